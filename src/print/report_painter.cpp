/*
 * Paints laid-out report pages, measured in twips, onto any QPainter, and writes them to printers
 * and PDF files. PaintPage scales a page's paper onto the target rectangle and hands each placed
 * item to an ItemPainter, which caches its font and pen and batches runs of lines. SetupOf and
 * DefaultSetup turn a printer's paper into a page setup in twips. PageWriter begins its painter on
 * the first page and asks the device for a new page before each later one. WritePdf streams pages
 * through a PageWriter into a QSaveFile that replaces the target only when every step succeeded.
 */
#include "print/report_painter.h"

#include "gui/fonts.h"

#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QtMath>
#include <functional>

namespace ReportPainter {

namespace {

// 1440 twips per inch divided by 2.54 gives about 567 twips per centimetre.
constexpr int kMinimumMargin = 567;  // one centimetre
constexpr qreal kTwipsPerPoint = 20;

QColor ColorOf(const Report::Rgb &rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// Takes either an image or a pixmap; any other value gives a null image, which paintImage then
// skips.
QImage PictureOf(const QVariant &picture)
{
    if (picture.canConvert<QImage>())
        return picture.value<QImage>();
    if (picture.canConvert<QPixmap>())
        return picture.value<QPixmap>().toImage();
    return QImage();
}

// The painter's state for one page: fonts are made once per description and set
// only when they change, as is the pen; lines wait to be drawn together.
class ItemPainter {
public:
    explicit ItemPainter(QPainter &painter) : m_painter(painter) {}

    // Every other kind of item first draws the pending lines, so items are stacked in design order
    // and a later band's fill covers earlier lines.
    void paint(const Report::Item &item, const QRect &rect, const QString &text)
    {
        if (item.kind == Report::ItemKind::Line) {
            addLine(item, rect);
            return;
        }
        drawLines();
        switch (item.kind) {
        case Report::ItemKind::Band:
            if (item.backColor)
                m_painter.fillRect(rect, ColorOf(*item.backColor));
            break;
        case Report::ItemKind::Label:
        case Report::ItemKind::TextBox:
            if (item.backColor)
                m_painter.fillRect(rect, ColorOf(*item.backColor));
            paintText(item, rect, text);
            break;
        case Report::ItemKind::Image: paintImage(item, rect); break;
        case Report::ItemKind::Line: break;
        }
    }

    // Draws the lines gathered so far; call before the painter is used otherwise.
    void drawLines()
    {
        if (m_lines.isEmpty())
            return;
        usePen(m_linePen);
        m_painter.drawLines(m_lines);
        m_lines.clear();
    }

private:
    void paintText(const Report::Item &item, const QRect &rect, const QString &text)
    {
        if (text.isEmpty())
            return;
        useFont(item.font);
        usePen(QPen(ColorOf(item.foreColor)));
        // Only the item's horizontal alignment is kept, and the wrap setting decides the vertical
        // one. AlignAbsolute keeps "left" meaning left even when the painter's direction is
        // right-to-left.
        int flags = int(item.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignAbsolute;
        QString shown = text;
        if (item.wordWrap) {
            flags |= Qt::AlignTop | Qt::TextWordWrap;
            // Carriage returns are dropped so that a CR-LF pair breaks the line only once, on its
            // line feed.
            shown.remove(QLatin1Char('\r'));
        } else {
            flags |= Qt::AlignVCenter;
        }
        // The direction comes from the text itself, so right-to-left text is laid out as such
        // inside its box.
        m_painter.setLayoutDirection(shown.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        m_painter.drawText(rect, flags, shown);
    }

    void paintImage(const Report::Item &item, const QRect &rect)
    {
        const QImage image = PictureOf(item.picture);
        if (image.isNull() || rect.isEmpty())
            return;
        // Scaled to fit its frame, keeping its proportions, centred.
        QSizeF size = image.size();
        // Example: a 400×200 image in a 1000×1000 frame scales to 1000×500 and is centred, leaving
        // 250 above and 250 below.
        size.scale(rect.size(), Qt::KeepAspectRatio);
        QRectF target(QPointF(), size);
        target.moveCenter(QRectF(rect).center());
        m_painter.save();
        m_painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        // A PDF keeps the picture as it is: a chart's thin lines and small figures
        // would blur under lossy compression.
        m_painter.setRenderHint(QPainter::LosslessImageRendering, true);
        m_painter.drawImage(target, image);
        m_painter.restore();
    }

    // Lines in a row with the same pen are drawn together: one stroke, not many.
    void addLine(const Report::Item &item, const QRect &rect)
    {
        // The width is at least 1. Square caps extend each end by half the width, so two lines
        // meeting at a corner close it.
        QPen pen(ColorOf(item.foreColor), qMax(1, item.lineWidth));
        pen.setCapStyle(Qt::SquareCap);
        // A pen that differs from the current batch's pen flushes that batch first, so each line
        // keeps its own colour and width.
        if (!m_lines.isEmpty() && pen != m_linePen)
            drawLines();
        m_linePen = pen;
        // The line runs from the frame's top-left to its bottom-right corner: a frame of zero
        // height gives a horizontal line, and one of zero width a vertical line.
        m_lines << QLineF(rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height());
    }

    void useFont(const Report::TextFont &wanted)
    {
        // A QFont is built only when the wanted description differs from the last one set on this
        // painter.
        if (m_hasFont && m_font == wanted)
            return;
        QFont font;
        switch (wanted.face) {
        case Report::Face::Text: font.setFamily(Fonts::TextFamily()); break;
        case Report::Face::Title: font.setFamily(Fonts::TitleFamily()); break;
        case Report::Face::Latin: font.setFamily(QStringLiteral("Arial")); break;
        }
        // The painter works in twips: a point is 20 of them.
        font.setPixelSize(qMax(1, qRound(wanted.pointSize * kTwipsPerPoint)));
        font.setBold(wanted.bold);
        m_painter.setFont(font);
        m_font = wanted;
        m_hasFont = true;
    }

    void usePen(const QPen &pen)
    {
        if (m_painter.pen() != pen)
            m_painter.setPen(pen);
    }

    QPainter &m_painter;
    QVector<QLineF> m_lines;
    QPen m_linePen;
    Report::TextFont m_font;
    bool m_hasFont = false;
};

}  // namespace

void PaintPage(QPainter &painter, const Report::Page &page, const QRectF &paper)
{
    // A page with empty paper would divide by zero in the scale below, so it paints nothing.
    if (page.paper.isEmpty())
        return;
    painter.save();
    painter.translate(paper.topLeft());
    // Example: paper 11906 twips wide painted into 794 pixels gives 794/11906 ≈ 0.0667, which is
    // 1/15 pixel per twip.
    painter.scale(paper.width() / page.paper.width(), paper.height() / page.paper.height());
    painter.fillRect(QRect(QPoint(0, 0), page.paper), Qt::white);
    // Fills and lines are drawn without antialiasing, while text keeps it.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    ItemPainter items(painter);
    for (const Report::PlacedSection &placed : page.sections) {
        const QList<Report::Item> &designItems = placed.section->items;
        for (int i = 0; i < designItems.size(); ++i) {
            const Report::Item &item = designItems.at(i);
            // Item rectangles are relative to their section; origin is where that section was
            // placed on the page.
            const QRect rect = item.twips.translated(placed.origin);
            switch (item.kind) {
            case Report::ItemKind::Label: items.paint(item, rect, item.caption); break;
            // Text boxes take their text by item index; value(i) gives an empty string when there
            // is no entry, and an empty string draws nothing.
            case Report::ItemKind::TextBox: items.paint(item, rect, placed.texts.value(i)); break;
            default: items.paint(item, rect, QString()); break;
            }
        }
    }
    // The lines gathered last must be drawn before restore, or they would be lost.
    items.drawLines();
    painter.restore();
}

Report::PageSetup SetupOf(const QPrinter &printer)
{
    const QPageLayout layout = printer.pageLayout();
    const QRectF full = layout.fullRect(QPageLayout::Point);
    Report::PageSetup setup;
    // Points become twips, in the orientation the printer has. Example: A4 portrait at
    // 595.28×841.89 pt gives 11906×16838.
    setup.paper = QSize(qRound(full.width() * kTwipsPerPoint), qRound(full.height() * kTwipsPerPoint));
    const QMarginsF least = layout.minimumMargins() * kTwipsPerPoint;
    // Each margin is the printer's minimum rounded up, but never less than 567.
    setup.margins = QMargins(qMax(kMinimumMargin, qCeil(least.left())), qMax(kMinimumMargin, qCeil(least.top())),
                             qMax(kMinimumMargin, qCeil(least.right())), qMax(kMinimumMargin, qCeil(least.bottom())));
    return setup;
}

Report::PageSetup DefaultSetup()
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    // With no default printer, or an invalid page size, the A4 preset is used.
    const QPageSize size = printer.isNull() ? QPageSize() : printer.defaultPageSize();
    if (!size.isValid())
        return Report::PageSetup::A4();
    const QSizeF points = size.size(QPageSize::Point);
    Report::PageSetup setup;
    // The shorter side always becomes the width, so the setup is portrait. Example: 792×612 pt
    // gives 12240×15840 twips.
    setup.paper = QSize(qRound(qMin(points.width(), points.height()) * kTwipsPerPoint),
                        qRound(qMax(points.width(), points.height()) * kTwipsPerPoint));
    return setup;
}

PageWriter::PageWriter(QPdfWriter &writer, const Report::PageSetup &setup, const QString &documentTitle)
    : m_device(writer)
{
    // Wide paper is given as its portrait size with Landscape orientation, so the writer's page is
    // still setup.paper wide. The zero margins make the device rectangle the whole paper.
    const QSizeF points = QSizeF(setup.paper) / kTwipsPerPoint;
    const bool wide = points.width() > points.height();
    const QPageSize size(wide ? points.transposed() : points, QPageSize::Point);
    writer.setPageLayout(QPageLayout(size, wide ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
    writer.setTitle(documentTitle);
    // The PDF creator field is set to a fixed string.
    writer.setCreator(QStringLiteral("Talvex"));
}

PageWriter::PageWriter(QPrinter &printer, const QString &documentTitle)
    : m_device(printer), m_fullPrinterPage(true)
{
    // A full page puts the painter's origin at the paper's corner, which is what write relies on
    // when it paints across paperRect.
    printer.setFullPage(true);
    printer.setDocName(documentTitle);
}

PageWriter::~PageWriter()
{
    // If finish was never called, a still-active painter is ended here before it is deleted.
    if (m_painter && m_painter->isActive())
        m_painter->end();
    delete m_painter;
}

bool PageWriter::write(const Report::Page &page)
{
    // After one failure, every later write returns false without touching the device.
    if (m_failed)
        return false;
    // begin opens the first page itself, so newPage is called only for the second page and later
    // ones.
    if (!m_painter) {
        m_painter = new QPainter;
        if (!m_painter->begin(&m_device)) {
            m_failed = true;
            return false;
        }
    } else if (!m_device.newPage()) {
        m_failed = true;
        return false;
    }
    QRectF paper(0, 0, m_device.width(), m_device.height());
    // A printer's page is painted across its full paper rectangle in device pixels; a PDF writer
    // uses its own width and height, which with zero margins cover the paper.
    if (m_fullPrinterPage)
        paper = QRectF(QPointF(0, 0), static_cast<QPrinter &>(m_device).paperRect(QPrinter::DevicePixel).size());
    PaintPage(*m_painter, page, paper);
    ++m_written;
    return true;
}

bool PageWriter::finish()
{
    // Without a painter no page was begun: an empty document counts as success unless a begin
    // failed.
    if (!m_painter)
        return !m_failed && m_written == 0;
    // The painter may already have been ended; otherwise the result of end decides.
    const bool ended = !m_painter->isActive() || m_painter->end();
    return ended && !m_failed;
}

namespace {

// Writes the pages that `pages` hands to its sink into a PDF file.
bool WritePdfPages(const QString &path, const Report::PageSetup &setup, const QString &documentTitle,
                   const std::function<bool(const std::function<bool(const Report::Page &)> &)> &pages,
                   QString *error)
{
    // QSaveFile writes to a temporary file and replaces path only on commit, so a failed write
    // leaves any existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    {
        // The inner block destroys the PageWriter and the QPdfWriter before commit, so everything
        // they write reaches the file first.
        QPdfWriter writer(&file);
        PageWriter out(writer, setup, documentTitle);
        const bool produced = pages([&out](const Report::Page &page) { return out.write(page); });
        if (!out.finish() || !produced) {
            // An error already set by the page source, such as the layout's, is kept; otherwise
            // the file's own error is used, or an empty string when the file reports none.
            if (error && error->isEmpty())
                *error = file.error() != QFileDevice::NoError ? file.errorString() : QString();
            // The temporary file is discarded and path keeps its old content.
            file.cancelWriting();
            return false;
        }
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

}  // namespace

bool WritePdf(const QString &path, const QList<Report::Page> &pages, const Report::PageSetup &setup,
              const QString &documentTitle, QString *error)
{
    // Stops at the first page that cannot be written, so the source reports the failure.
    return WritePdfPages(path, setup, documentTitle, [&pages](const std::function<bool(const Report::Page &)> &write) {
        for (const Report::Page &page : pages) {
            if (!write(page))
                return false;
        }
        return true;
    }, error);
}

bool WritePdf(const QString &path, const Report::Layout &layout, const Report::Rows &rows,
              const Report::PageSetup &setup, const QString &documentTitle, QString *error)
{
    return WritePdfPages(path, setup, documentTitle, [&](const std::function<bool(const Report::Page &)> &write) {
        // Each page goes to the writer as soon as it is laid out. The same error string is shared,
        // so the layout's message survives the isEmpty check in WritePdfPages.
        return layout.Run(rows, [&write](Report::Page &page) { return write(page); }, error);
    }, error);
}

}  // namespace ReportPainter
