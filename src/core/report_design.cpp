/*
 * Holds a report design as plain data: a fixed array of five sections indexed by role, each with a
 * list of items found by name without regard to case. The constructor names every section, and
 * each factory function fills in one kind of item. setCaption and setPicture let the starting
 * window change a label or an image afterwards, and they refuse an item of another kind.
 */
#include "core/report_design.h"

namespace Report {

Item *Section::item(const QString &itemName)
{
    // A linear search, so when two items share a name the first one added wins.
    for (Item &i : items) {
        if (i.name.compare(itemName, Qt::CaseInsensitive) == 0)
            return &i;
    }
    return nullptr;
}

const Item *Section::item(const QString &itemName) const
{
    // The const overload reuses the non-const search, which changes nothing.
    return const_cast<Section *>(this)->item(itemName);
}

Item &Section::add(const Item &newItem)
{
    // The returned reference points into the QList and holds only until the list changes again,
    // since a later append may reallocate.
    items.append(newItem);
    return items.last();
}

QString SectionName(SectionRole role)
{
    switch (role) {
    case SectionRole::Detail: return QStringLiteral("Section1");
    case SectionRole::PageHeader: return QStringLiteral("Section2");
    case SectionRole::PageFooter: return QStringLiteral("Section3");
    case SectionRole::ReportHeader: return QStringLiteral("Section4");
    case SectionRole::ReportFooter: return QStringLiteral("Section5");
    }
    return QString();
}

Design::Design(const QString &name, int widthTwips)
    : m_name(name), m_width(widthTwips)
{
    // The order of this loop does not matter: section(role) indexes the array by enum value, so
    // ReportHeader is slot 0 and Detail slot 2.
    for (SectionRole role : {SectionRole::ReportHeader, SectionRole::PageHeader, SectionRole::Detail,
                             SectionRole::PageFooter, SectionRole::ReportFooter}) {
        Section &s = section(role);
        s.role = role;
        s.name = SectionName(role);
    }
}

Section *Design::section(const QString &name)
{
    for (Section &s : m_sections) {
        if (s.name.compare(name, Qt::CaseInsensitive) == 0)
            return &s;
    }
    return nullptr;
}

const Section *Design::section(const QString &name) const
{
    return const_cast<Design *>(this)->section(name);
}

const Item *Design::item(const QString &sectionName, const QString &itemName) const
{
    const Section *s = section(sectionName);
    return s ? s->item(itemName) : nullptr;
}

bool Design::setCaption(const QString &sectionName, const QString &itemName, const QString &caption)
{
    Section *s = section(sectionName);
    Item *i = s ? s->item(itemName) : nullptr;
    // A text box or image with the same name is refused, so a caption can land only on a label.
    if (!i || i->kind != ItemKind::Label)
        return false;
    i->caption = caption;
    return true;
}

bool Design::setPicture(const QString &sectionName, const QString &itemName, const QVariant &picture)
{
    Section *s = section(sectionName);
    Item *i = s ? s->item(itemName) : nullptr;
    if (!i || i->kind != ItemKind::Image)
        return false;
    i->picture = picture;
    return true;
}

Item Label(const QString &name, const QRect &twips, const QString &caption, const TextFont &font,
           Qt::Alignment alignment)
{
    Item i;
    i.kind = ItemKind::Label;
    i.name = name;
    i.twips = twips;
    i.caption = caption;
    i.font = font;
    i.alignment = alignment;
    return i;
}

Item TextBox(const QString &name, const QRect &twips, const QString &field, const TextFont &font,
             Qt::Alignment alignment)
{
    Item i;
    i.kind = ItemKind::TextBox;
    i.name = name;
    i.twips = twips;
    i.field = field;
    i.font = font;
    i.alignment = alignment;
    return i;
}

Item Image(const QString &name, const QRect &twips)
{
    Item i;
    i.kind = ItemKind::Image;
    i.name = name;
    i.twips = twips;
    return i;
}

Item Band(const QString &name, const QRect &twips, const Rgb &backColor)
{
    Item i;
    i.kind = ItemKind::Band;
    i.name = name;
    i.twips = twips;
    i.backColor = backColor;
    return i;
}

Item HorizontalLine(const QString &name, int left, int top, int width)
{
    Item i;
    i.kind = ItemKind::Line;
    i.name = name;
    // A height of 0 makes the line run from (left, top) to (left + width, top).
    i.twips = QRect(left, top, width, 0);
    return i;
}

Item VerticalLine(const QString &name, int left, int top, int height)
{
    Item i;
    i.kind = ItemKind::Line;
    i.name = name;
    // A width of 0 makes the line run straight down from (left, top) by height twips.
    i.twips = QRect(left, top, 0, height);
    return i;
}

}  // namespace Report
