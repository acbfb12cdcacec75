#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>

// A banded report as data: five named sections, each with a height and named items
// (labels, bound text boxes, images, lines and filled bands) at places in twips. The
// window that starts a report sets label captions and pictures by section and item
// name before the report is laid out; nothing here paints.
namespace Report {

// A colour as red, green and blue, 0 to 255 each.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb &a, const Rgb &b)
    {
        return a.red == b.red && a.green == b.green && a.blue == b.blue;
    }
};

// The faces a report uses: the Persian text face (the "B Nazanin" stand-in), the
// Persian title face (the "B Titr" stand-in) and a Latin sans face.
enum class Face { Text, Title, Latin };

struct TextFont {
    Face face = Face::Text;
    qreal pointSize = 11;
    bool bold = false;
    friend bool operator==(const TextFont &a, const TextFont &b)
    {
        return a.face == b.face && qFuzzyCompare(a.pointSize, b.pointSize) && a.bold == b.bold;
    }
};

enum class ItemKind {
    Label,    // fixed text, set by the design or by the starting window
    TextBox,  // shows a field of the current row
    Image,    // a picture set by the starting window; nothing printed without one
    Line,     // from the top-left corner of its rectangle to the bottom-right one
    Band,     // a rectangle filled with its back colour
};

// What a bound text box shows: its field, or the number of the row in the report
// (1 for the first row of every laying out).
enum class Format { Field, RowNumber };

struct Item {
    ItemKind kind = ItemKind::Label;
    QString name;
    QRect twips;  // left, top, width, height within the section
    Qt::Alignment alignment = Qt::AlignHCenter;
    TextFont font;
    Rgb foreColor;
    std::optional<Rgb> backColor;
    bool wordWrap = false;  // several lines, from the top; otherwise one line, centred vertically
    QString caption;        // labels
    QString field;          // text boxes
    Format format = Format::Field;
    QVariant picture;       // images: kept as given, the painter knows the type
    int lineWidth = 15;     // lines, in twips
};

enum class SectionRole { ReportHeader, PageHeader, Detail, PageFooter, ReportFooter };

struct Section {
    QString name;
    SectionRole role = SectionRole::Detail;
    int height = 0;
    QList<Item> items;

    Item *item(const QString &itemName);
    const Item *item(const QString &itemName) const;
    // Adds an item and returns it for the finishing touches.
    Item &add(const Item &item);
};

// The section names: the report header is Section4, the page header Section2, the
// detail Section1, the page footer Section3 and the report footer Section5.
QString SectionName(SectionRole role);

class Design {
public:
    Design(const QString &name, int widthTwips);

    QString name() const { return m_name; }
    // The width of the report's body: every section is as wide.
    int width() const { return m_width; }

    Section &section(SectionRole role) { return m_sections[std::size_t(role)]; }
    const Section &section(SectionRole role) const { return m_sections[std::size_t(role)]; }
    // By name ("Section1", also "section1"); null for another name.
    Section *section(const QString &name);
    const Section *section(const QString &name) const;

    const Item *item(const QString &section, const QString &item) const;

    // What the starting window does: set the caption of a label and the picture of
    // an image. False, and nothing changed, when the section has no such item.
    bool setCaption(const QString &section, const QString &item, const QString &caption);
    bool setPicture(const QString &section, const QString &item, const QVariant &picture);

private:
    QString m_name;
    int m_width;
    std::array<Section, 5> m_sections;
};

// Building items in designs.
Item Label(const QString &name, const QRect &twips, const QString &caption, const TextFont &font,
           Qt::Alignment alignment = Qt::AlignHCenter);
Item TextBox(const QString &name, const QRect &twips, const QString &field, const TextFont &font,
             Qt::Alignment alignment = Qt::AlignHCenter);
Item Image(const QString &name, const QRect &twips);
Item Band(const QString &name, const QRect &twips, const Rgb &backColor);
// A horizontal line of a width, or a vertical one of a height, from a point.
Item HorizontalLine(const QString &name, int left, int top, int width);
Item VerticalLine(const QString &name, int left, int top, int height);

}  // namespace Report
