/*
 * Builds the profile chart as an ordered list of named items placed in twips, and paints that
 * list. Every item's changed signal is relayed as the chart's own changed, so a canvas only needs
 * to listen to the chart. Paint scales twips to the target rectangle and draws the visible items
 * in list order, so an item added later covers earlier ones. Items are reached through the
 * accessors or by name through item.
 */
#include "profile/profile_chart.h"

#include "gui/fonts.h"
#include "core/safety_flag.h"
#include "profile/chart_bands.h"
#include "profile/chart_item.h"
#include "profile/frm_nemudar_texts.h"

#include <QPainter>
#include <QPen>

namespace {

// Row k of the items, counting from 1, starts at 1080 + 270 × (k − 1) twips, so item 21 starts at
// 6480.
constexpr int kRowPitch = 270;     // one item's row
constexpr int kNamesRight = 3480;  // right edge of the item names
constexpr int kNamesLeft = 1080;
constexpr int kBarsLeft = 3885;
constexpr qreal kTwipsPerPoint = 15;  // a screen point at 96 dots per inch
const QColor kSafetyRed(192, 0, 0);   // the mark of item 9, apart from the chart's own colours

QString Indexed(const char *name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

QFont ScaleFont()
{
    // Arial, as the chart was designed; fontconfig serves a metric twin where
    // Arial itself is missing.
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    return font;
}

ChartItem *Label(const QString &name, const QRect &twips, const QString &caption, const QFont &font,
                 Qt::Alignment alignment, QObject *parent)
{
    auto *item = new ChartItem(ChartItem::Kind::Label, name, twips, parent);
    item->setCaption(caption);
    item->setFont(font);
    item->setAlignment(alignment);
    return item;
}

ChartItem *Shape(const QString &name, const QRect &twips, int borderWidth, QObject *parent)
{
    auto *item = new ChartItem(ChartItem::Kind::Shape, name, twips, parent);
    item->setBorderWidth(borderWidth);
    return item;
}

ChartItem *Line(const QString &name, QPoint from, QPoint to, QObject *parent)
{
    // The rectangle stores the offset to the end point, so a guide from (3555, 720) to (3555,
    // 6885) has width 0 and height 6165.
    return new ChartItem(ChartItem::Kind::Line, name, QRect(from, QSize(to.x() - from.x(), to.y() - from.y())),
                         parent);
}

}  // namespace

ProfileChart::ProfileChart(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("ProfileChart"));
    const QStringList names = FrmNemudarTexts::ItemNames();

    m_title = add(Label(QStringLiteral("Label1"), QRect(1080, 180, 8745, 375), FrmNemudarTexts::Title(),
                        Fonts::Text(14.25, true), Qt::AlignHCenter, this));
    add(Line(QStringLiteral("Line2"), {1035, 1035}, {9900, 1035}, this));
    const int guides[] = {3555, 3870, 5895, 7875};
    for (int i = 0; i < 4; ++i)
        add(Line(Indexed("Line1", i), {guides[i], 720}, {guides[i], 6885}, this));

    add(Label(Indexed("Label2", 21), QRect(3870, 765, 1995, 300), FrmNemudarTexts::ScaleLow(), ScaleFont(),
              Qt::AlignHCenter, this));
    add(Label(Indexed("Label2", 22), QRect(5895, 765, 1950, 300), FrmNemudarTexts::ScaleModerate(), ScaleFont(),
              Qt::AlignHCenter, this));
    add(Label(Indexed("Label2", 23), QRect(7965, 765, 1950, 300), FrmNemudarTexts::ScaleSevere(), ScaleFont(),
              Qt::AlignHCenter, this));

    for (int i = 0; i < 21; ++i) {
        // Names are right-aligned up to 3480 twips, just left of the score labels at 3600.
        add(Label(Indexed("Label2", i), QRect(kNamesLeft, 1080 + kRowPitch * i, kNamesRight - kNamesLeft, 240),
                  names.value(i), ScaleFont(), Qt::AlignRight, this));
    }
    for (int k = 1; k <= 21; ++k) {
        m_scores << add(Label(Indexed("LblNomreh", k), QRect(3600, 1080 + kRowPitch * (k - 1), 240, 240),
                              FrmNemudarTexts::ScoreDesign(), Fonts::Text(9.75, true), Qt::AlignHCenter, this));
    }
    // The placeholder keeps bar(k) at index k; the total bar takes its place later, after the
    // frame in the item list.
    m_bars << nullptr;  // Shape1(0), the total bar, comes with the total below
    for (int k = 1; k <= 21; ++k) {
        // Item bars start at width 0, which PaintShape skips, until an answer gives them a width.
        ChartItem *bar = add(Shape(Indexed("Shape1", k), QRect(kBarsLeft, 1125 + kRowPitch * (k - 1), 0, 210), 1, this));
        bar->setFillColor(ChartBands::DesignBarColour(k));
        m_bars << bar;
    }

    // The frame is drawn over the bars, so that a bar of 3 ends under its border.
    add(Shape(QStringLiteral("Shape2"), QRect(1035, 720, 8880, 6180), 3, this));

    // The total bar starts at the left edge of its box Shape3, which is added after it so that the
    // box's border is drawn over the bar's end.
    ChartItem *totalBar = add(Shape(Indexed("Shape1", 0), QRect(3870, 7245, 0, 345), 1, this));
    totalBar->setFillColor(ChartBands::DesignBarColour(0));
    m_bars[0] = totalBar;
    add(Shape(QStringLiteral("Shape3"), QRect(3870, 7200, 5985, 465), 2, this));

    m_total = add(Label(QStringLiteral("LblNom"), QRect(3330, 7245, 465, 375), QString(), Fonts::Text(15.75),
                        Qt::AlignHCenter, this));
    m_total->setTextColor(QColor(0, 0, 128));
    m_band = add(Label(QStringLiteral("LblDep"), QRect(225, 7245, 2985, 375), QString(), Fonts::Text(12, true),
                       Qt::AlignRight, this));
    m_unanswered = add(Label(QStringLiteral("Lblpasokh"), QRect(6705, 7785, 2580, 375),
                             FrmNemudarTexts::LblpasokhDesign(), Fonts::Text(12, true), Qt::AlignRight, this));
}

void ProfileChart::markSuicidalIdeas(bool marked)
{
    // The name gets a mark after it and the bar a red outline; the fill colours stay.
    ChartItem *name = item(QStringLiteral("Label2(%1)").arg(SafetyFlag::kItem - 1));
    const QString plain = FrmNemudarTexts::ItemNames().value(SafetyFlag::kItem - 1);
    // Unmarking writes the plain name back, so repeated calls never stack marks.
    name->setCaption(marked ? plain + FrmNemudarTexts::SafetyMark() : plain);
    name->setTextColor(marked ? kSafetyRed : QColor(Qt::black));
    ChartItem *itemBar = bar(SafetyFlag::kItem);
    itemBar->setBorderColor(marked ? kSafetyRed : QColor(Qt::black));
    // The border grows from 15 to 30 twips inside the bar, so a marked bar keeps its length.
    itemBar->setBorderWidth(marked ? 2 : 1);
    m_suicidalIdeasMarked = marked;
}

ChartItem *ProfileChart::add(ChartItem *item)
{
    m_items << item;
    connect(item, &ChartItem::changed, this, &ProfileChart::changed);
    return item;
}

ChartItem *ProfileChart::item(const QString &name) const
{
    // A linear search by object name in which the first match wins; an unknown name gives nullptr.
    for (ChartItem *item : m_items) {
        if (item->objectName() == name)
            return item;
    }
    return nullptr;
}

namespace ChartPainter {

namespace {

void PaintLabel(QPainter &painter, const ChartItem &item)
{
    const QString caption = item.caption();
    // An empty caption draws nothing, so the total and band labels stay blank until they are set.
    if (caption.isEmpty())
        return;
    // The painter works in twips: a point is 20 of them.
    QFont font = item.font();
    // Because the painter is scaled to twips, a 9.75-point font becomes 195 units; a font with no
    // point size (−1) falls back to 1.
    font.setPixelSize(qMax(1, qRound(font.pointSizeF() * 20)));
    painter.setFont(font);
    painter.setPen(item.textColor());
    // The direction follows each caption's own text, so Persian captions run right to left while
    // the English item names run left to right.
    painter.setLayoutDirection(caption.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    // AlignAbsolute keeps AlignRight at the right edge even in a right-to-left layout.
    painter.drawText(QRectF(item.twips()), int(item.alignment() | Qt::AlignAbsolute | Qt::AlignVCenter), caption);
}

void PaintShape(QPainter &painter, const ChartItem &item)
{
    const QRectF area(item.twips());
    // A zero-width bar, such as one for an answer of 0, is skipped entirely, border included.
    if (area.width() <= 0 || area.height() <= 0)
        return;
    if (item.isFilled())
        painter.fillRect(area, item.fillColor());
    if (item.borderWidth() > 0) {
        // The border lies inside the shape, so a bar ends where its width says.
        const qreal width = item.borderWidth() * kTwipsPerPoint;
        QPen pen(item.borderColor(), width);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // A 1-point border is 15 twips wide, so the rectangle is inset by 7.5 twips and the
        // stroke's outer edge meets the shape's edge.
        painter.drawRect(area.adjusted(width / 2, width / 2, -width / 2, -width / 2));
    }
}

void PaintLine(QPainter &painter, const ChartItem &item)
{
    // A line's pen is never thinner than 1 point, so a border width of 0 still draws 15 twips
    // wide.
    QPen pen(Qt::black, qMax(1, item.borderWidth()) * kTwipsPerPoint);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    const QRect r = item.twips();
    painter.drawLine(QPointF(r.x(), r.y()), QPointF(r.x() + r.width(), r.y() + r.height()));
}

}  // namespace

void Paint(QPainter &painter, const ProfileChart &chart, const QRectF &target)
{
    const QSize size = chart.sizeTwips();
    painter.save();
    painter.translate(target.topLeft());
    // A 9000-twip-wide chart in a target 600 pixels wide scales x by 600 / 9000, one pixel per 15
    // twips.
    painter.scale(target.width() / size.width(), target.height() / size.height());
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    // Straight edges fall on whole pixels; only the text is smoothed.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const ChartItem *item : chart.items()) {
        if (!item->isVisible())
            continue;
        switch (item->kind()) {
        case ChartItem::Kind::Label: PaintLabel(painter, *item); break;
        case ChartItem::Kind::Shape: PaintShape(painter, *item); break;
        case ChartItem::Kind::Line: PaintLine(painter, *item); break;
        }
    }
    // The caller's transform and render hints are restored, so Paint can draw into part of a
    // larger page.
    painter.restore();
}

}  // namespace ChartPainter
