/*
 * Shows laid-out report pages one at a time in a window that deletes itself when closed, with page
 * navigation, zoom, printing and PDF export. ReportPreview holds the pages, the page setup and the
 * design it may need to reflow them, and it keeps the toolbar, the spin box and m_current in step
 * through UpdatePage. ReportPageView paints the current page once into a QImage at the chosen
 * scale and then only blits that image inside a grey border. Zoom is stored as item data in the
 * combo box: a positive value is a factor, and the negative markers select fit-to-width or
 * whole-page, which scale() computes from the scroll area's size.
 */
#include "print/report_preview.h"

#include "gui/app_context.h"
#include "gui/file_to_write.h"
#include "gui/messages.h"
#include "print/report_painter.h"
#include "print/report_preview_texts.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// 1440 twips per inch divided by 96 pixels per inch gives 15.
constexpr qreal kTwipsPerPixel = 15;  // at 96 dots per inch, 100 %
constexpr int kGap = 12;              // grey around the page
// Negative values mark the fit modes in the combo box's data; scale() treats any positive value as
// a zoom factor.
constexpr qreal kFitWidth = -1;
constexpr qreal kWholePage = -2;
// These steps reach beyond the combo box's fixed entries; StepZoom adds any step that is not
// listed yet.
const qreal kZoomSteps[] = {0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};

// Where the last PDF of this run was saved: the next one is proposed there.
QPushButton *AddButton(QWidget *parent, QLayout *layout, const char *name, const QString &caption)
{
    // Buttons are not auto-default and take focus only by Tab, so clicking one leaves keyboard
    // focus where it was.
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::TabFocus);
    layout->addWidget(button);
    return button;
}

}  // namespace

ReportPreview::ReportPreview(AppContext &ctx, std::shared_ptr<const Report::Design> design,
                             QList<Report::Page> pages, const Report::PageSetup &setup, const QString &title,
                             const QString &pdfFileName)
    : QWidget(nullptr),
      m_ctx(ctx),
      m_design(std::move(design)),
      m_pages(std::move(pages)),
      m_setup(setup),
      m_title(title),
      m_pdfFileName(pdfFileName)
{
    setObjectName(QStringLiteral("ReportPreview"));
    // The window deletes itself on close; whoever opened it does not free it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(ReportPreviewTexts::Caption(title));
    // The toolbar is laid out right to left; ReportPageView sets its own direction to left to
    // right.
    setLayoutDirection(Qt::RightToLeft);
    BuildControls();

    // Wide enough for a page at 100 %, as tall as the screen allows.
    const QSize paper = m_pages.isEmpty() ? m_setup.paper : m_pages.first().paper;
    // Example: an A4 page is 11906/15 ≈ 794 pixels wide, plus 24 for the gaps and 60 spare, giving
    // 878×1000 before the screen limit is applied.
    QSize size(qRound(paper.width() / kTwipsPerPixel) + 2 * kGap + 60, 1000);
    if (const QScreen *screen = this->screen()) {
        const QRect room = screen->availableGeometry();
        // The window is limited to 90% of the screen's free area and then centred on it.
        size = size.boundedTo(QSize(room.width() * 9 / 10, room.height() * 9 / 10));
        resize(size);
        move(room.center() - rect().center());
    } else {
        resize(size);
    }
    UpdatePage();
}

ReportPreview::~ReportPreview() = default;

void ReportPreview::BuildControls()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    auto *bar = new QHBoxLayout;
    outer->addLayout(bar);

    auto *cmdPrint = AddButton(this, bar, "CmdPrint", ReportPreviewTexts::Print());
    auto *cmdPdf = AddButton(this, bar, "CmdPdf", ReportPreviewTexts::SavePdf());
    bar->addSpacing(18);
    m_cmdFirst = AddButton(this, bar, "CmdFirst", ReportPreviewTexts::FirstPage());
    m_cmdPrevious = AddButton(this, bar, "CmdPrevious", ReportPreviewTexts::PreviousPage());
    auto *pageWord = new QLabel(ReportPreviewTexts::PageWord(), this);
    bar->addWidget(pageWord);
    m_txtPage = new QSpinBox(this);
    m_txtPage->setObjectName(QStringLiteral("TxtPage"));
    // The upper bound is at least 1, so the spin box has a valid range even when there are no
    // pages.
    m_txtPage->setRange(1, qMax(1, pageCount()));
    m_txtPage->setAlignment(Qt::AlignCenter);
    bar->addWidget(m_txtPage);
    m_lblPages = new QLabel(ReportPreviewTexts::OfPages(pageCount()), this);
    m_lblPages->setObjectName(QStringLiteral("LblPages"));
    bar->addWidget(m_lblPages);
    m_cmdNext = AddButton(this, bar, "CmdNext", ReportPreviewTexts::NextPage());
    m_cmdLast = AddButton(this, bar, "CmdLast", ReportPreviewTexts::LastPage());
    bar->addSpacing(18);
    bar->addWidget(new QLabel(ReportPreviewTexts::Zoom(), this));
    m_cboZoom = new QComboBox(this);
    m_cboZoom->setObjectName(QStringLiteral("CboZoom"));
    for (qreal step : {0.5, 0.75, 1.0, 1.25, 1.5, 2.0})
        m_cboZoom->addItem(QStringLiteral("%1%").arg(qRound(step * 100)), step);
    m_cboZoom->addItem(ReportPreviewTexts::FitWidth(), kFitWidth);
    m_cboZoom->addItem(ReportPreviewTexts::WholePage(), kWholePage);
    // Each preview opens in fit-to-width mode.
    m_cboZoom->setCurrentIndex(m_cboZoom->findData(kFitWidth));
    bar->addWidget(m_cboZoom);
    bar->addStretch(1);
    auto *cmdClose = AddButton(this, bar, "CmdClose", ReportPreviewTexts::Close());

    m_area = new QScrollArea(this);
    m_area->setObjectName(QStringLiteral("PageArea"));
    m_area->setAlignment(Qt::AlignCenter);
    m_area->setBackgroundRole(QPalette::Dark);
    // The filter sits on the viewport so that Ctrl+wheel reaches StepZoom before the scroll area
    // scrolls.
    m_area->viewport()->installEventFilter(this);
    m_view = new ReportPageView(m_area);
    m_area->setWidget(m_view);
    outer->addWidget(m_area, 1);

    connect(cmdPrint, &QPushButton::clicked, this, &ReportPreview::CmdPrint_Click);
    connect(cmdPdf, &QPushButton::clicked, this, &ReportPreview::CmdPdf_Click);
    connect(m_cmdFirst, &QPushButton::clicked, this, &ReportPreview::CmdFirst_Click);
    connect(m_cmdPrevious, &QPushButton::clicked, this, &ReportPreview::CmdPrevious_Click);
    connect(m_cmdNext, &QPushButton::clicked, this, &ReportPreview::CmdNext_Click);
    connect(m_cmdLast, &QPushButton::clicked, this, &ReportPreview::CmdLast_Click);
    connect(cmdClose, &QPushButton::clicked, this, &ReportPreview::CmdClose_Click);
    connect(m_txtPage, qOverload<int>(&QSpinBox::valueChanged), this, &ReportPreview::TxtPage_Change);
    connect(m_cboZoom, qOverload<int>(&QComboBox::currentIndexChanged), this, &ReportPreview::CboZoom_Change);

}

qreal ReportPreview::scale() const
{
    const qreal zoom = m_cboZoom->currentData().toReal();
    // Example: a zoom of 1.0 gives 1/15. A fit mode with no pages falls here, and qMax turns its
    // negative marker into 0.1.
    if (zoom > 0 || m_pages.isEmpty())
        return qMax<qreal>(zoom, 0.1) / kTwipsPerPixel;
    const QSize paper = m_pages.at(m_current).paper;
    const int scrollBar = m_area->verticalScrollBar()->sizeHint().width();
    // The room left after the frame, a vertical scroll bar and the gaps, but at least 100 pixels.
    const qreal width = qMax(100, m_area->width() - 2 * m_area->frameWidth() - scrollBar - 2 * kGap);
    const qreal height = qMax(100, m_area->height() - 2 * m_area->frameWidth() - 2 * kGap);
    // Example: 800 pixels across an 11906-twip page gives ≈ 0.0672. Whole-page mode takes the
    // smaller of the width and height fits.
    const qreal fitWidth = width / paper.width();
    return zoom == kFitWidth ? fitWidth : qMin(fitWidth, height / paper.height());
}

void ReportPreview::showPage(int number)
{
    // Numbers outside the range are clamped to the first or last page; asking for the page already
    // on show redraws nothing.
    const int index = qBound(0, number - 1, qMax(0, pageCount() - 1));
    if (index == m_current)
        return;
    m_current = index;
    UpdatePage();
}

void ReportPreview::UpdatePage()
{
    m_view->setPage(m_pages.isEmpty() ? nullptr : &m_pages.at(m_current), scale());
    const bool first = m_current == 0;
    const bool last = m_current >= pageCount() - 1;
    m_cmdFirst->setEnabled(!first);
    m_cmdPrevious->setEnabled(!first);
    m_cmdNext->setEnabled(!last);
    m_cmdLast->setEnabled(!last);
    // Blocking signals keeps setValue from calling TxtPage_Change again.
    const QSignalBlocker quiet(m_txtPage);
    m_txtPage->setValue(currentPage());
}

void ReportPreview::CmdFirst_Click()
{
    showPage(1);
}

void ReportPreview::CmdPrevious_Click()
{
    showPage(currentPage() - 1);
}

void ReportPreview::CmdNext_Click()
{
    showPage(currentPage() + 1);
}

void ReportPreview::CmdLast_Click()
{
    showPage(pageCount());
}

void ReportPreview::CmdClose_Click()
{
    close();
}

void ReportPreview::TxtPage_Change(int number)
{
    showPage(number);
}

void ReportPreview::CboZoom_Change(int)
{
    UpdatePage();
}

void ReportPreview::StepZoom(int steps)
{
    // In a fit mode this is the fitted factor, for example 0.0672 × 15 ≈ 1.01.
    const qreal now = scale() * kTwipsPerPixel;
    qreal next = now;
    if (steps > 0) {
        for (qreal step : kZoomSteps) {
            // The 0.01 tolerance skips a step the zoom already sits on; past the last step, next
            // stays the same and nothing changes.
            if (step > now + 0.01) {
                next = step;
                break;
            }
        }
    } else {
        // The loop keeps overwriting next, so it ends on the largest step below the current zoom.
        for (qreal step : kZoomSteps) {
            if (step < now - 0.01)
                next = step;
        }
    }
    // A step missing from the combo box, such as 0.25, is added as a new entry. Changing the index
    // emits currentIndexChanged, which redraws through CboZoom_Change.
    int index = m_cboZoom->findData(next);
    if (index < 0) {
        m_cboZoom->addItem(QStringLiteral("%1%").arg(qRound(next * 100)), next);
        index = m_cboZoom->count() - 1;
    }
    m_cboZoom->setCurrentIndex(index);
}

void ReportPreview::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Print)) {
        CmdPrint_Click();
        return event->accept();
    }
    if (event->matches(QKeySequence::ZoomIn) || event->matches(QKeySequence::ZoomOut)) {
        StepZoom(event->matches(QKeySequence::ZoomIn) ? 1 : -1);
        return event->accept();
    }
    // Home and End move between pages only with Ctrl held; without it they go to the base class.
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_PageDown: CmdNext_Click(); break;
    case Qt::Key_PageUp: CmdPrevious_Click(); break;
    case Qt::Key_Home:
        if (!control)
            return QWidget::keyPressEvent(event);
        CmdFirst_Click();
        break;
    case Qt::Key_End:
        if (!control)
            return QWidget::keyPressEvent(event);
        CmdLast_Click();
        break;
    case Qt::Key_Escape: close(); break;
    default: return QWidget::keyPressEvent(event);
    }
    event->accept();
}

void ReportPreview::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Only the fit modes depend on the window's size, so a fixed zoom is not redrawn on resize.
    if (m_cboZoom->currentData().toReal() < 0)
        UpdatePage();
}

bool ReportPreview::eventFilter(QObject *watched, QEvent *event)
{
    // Ctrl+wheel zooms and is consumed; any other wheel event still scrolls the area.
    if (watched == m_area->viewport() && event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            StepZoom(wheel->angleDelta().y() > 0 ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ReportPreview::CmdPrint_Click()
{
    QPrinter printer(QPrinter::HighResolution);
    // The paper the preview shows, unless the user chooses another in the dialog.
    const QSizeF points = QSizeF(m_setup.paper) / 20.0;
    printer.setPageSize(QPageSize(points, QPageSize::Point));
    printer.setPageOrientation(QPageLayout::Portrait);
    // The range offered in the dialog runs over the preview's pages.
    printer.setFromTo(1, pageCount());
    printer.setDocName(m_title);
    if (!m_ctx.dialogs().printDialog(this, &printer))
        return;
    PrintTo(printer);
}

bool ReportPreview::PrintTo(QPrinter &printer)
{
    BusyScope busy(m_ctx.busyPointer());
    const Report::PageSetup setup = ReportPainter::SetupOf(printer);
    // When the printer's paper matches the preview's setup, the stored pages are printed as they
    // are; otherwise they are reflowed onto the printer's paper with the same design.
    const QList<Report::Page> pages = setup == m_setup ? m_pages : Report::Layout(*m_design, setup).Reflow(m_pages);
    int from = 1;
    int to = int(pages.size());
    // Example: with 10 pages, a request for 3–20 prints 3–10 and one for 5–2 prints page 5 only.
    // CurrentPage prints the page on show, capped at the page count.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = qMax(1, printer.fromPage());
        to = qMin(to, qMax(from, printer.toPage()));
    } else if (printer.printRange() == QPrinter::CurrentPage) {
        from = to = qMin(currentPage(), to);
    }
    ReportPainter::PageWriter writer(printer, m_title);
    bool written = true;
    // The loop stops at the first page that cannot be written.
    for (int number = from; number <= to && written; ++number)
        written = writer.write(pages.at(number - 1));
    // finish is always called, even after a failed write, and the printer's error state also
    // counts as a failure.
    written = writer.finish() && written && printer.printerState() != QPrinter::Error;
    if (!written) {
        // The message names the output file when printing to a file, and the printer otherwise.
        const QString name = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
        Messages::UnexpectedError(m_ctx, this, ReportPreviewTexts::PrintFailed(name));
    }
    return written;
}

void ReportPreview::CmdPdf_Click()
{
    FileDialogRequest request;
    request.title = ReportPreviewTexts::PdfDialogTitle();
    request.fileName = m_pdfFileName;
    request.filter = ReportPreviewTexts::PdfFilter();
    // An empty path means the dialog was cancelled.
    const QString path = ChooseFileToWrite(m_ctx, this, request, QStringLiteral("pdf"));
    if (!path.isEmpty())
        SaveToPdf(path);
}

bool ReportPreview::SaveToPdf(const QString &path)
{
    QString error;
    bool saved = false;
    {
        BusyScope busy(m_ctx.busyPointer());
        // The busy scope ends before any message box or notice appears.
        saved = ReportPainter::WritePdf(path, m_pages, m_setup, m_title, &error);
    }
    const QString shown = QDir::toNativeSeparators(path);
    if (!saved) {
        Messages::UnexpectedError(m_ctx, this, ReportPreviewTexts::PdfFailed(shown, error));
        return false;
    }
    // The notice is shown for 2000 milliseconds.
    ShowTimedNotice(m_ctx, this, ReportPreviewTexts::PdfSaved(shown), 2000);
    return true;
}

ReportPageView::ReportPageView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PageView"));
    // paintEvent fills the whole widget, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The page's own directions: nothing on it is mirrored.
    setLayoutDirection(Qt::LeftToRight);
}

void ReportPageView::setPage(const Report::Page *page, qreal scale)
{
    m_page = page;
    m_scale = scale;
    // Without a page, the picture is cleared and the view shrinks to the two gaps.
    if (!page) {
        m_picture = QImage();
        setFixedSize(2 * kGap, 2 * kGap);
        update();
        return;
    }
    // Size in logical pixels, at least 1×1. Example: 11906 × 1/15 ≈ 794 pixels wide.
    const QSize size(qMax(1, qRound(page->paper.width() * scale)), qMax(1, qRound(page->paper.height() * scale)));
    const qreal ratio = devicePixelRatioF();
    // The image is allocated in device pixels, so on a high-DPI screen (ratio 2) a 794-pixel page
    // is painted at 1588 pixels wide.
    m_picture = QImage(size * ratio, QImage::Format_RGB32);
    m_picture.setDevicePixelRatio(ratio);
    m_picture.fill(Qt::white);
    QPainter painter(&m_picture);
    ReportPainter::PaintPage(painter, *page, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    // The gap is added on every side of the page.
    setFixedSize(size + QSize(2 * kGap, 2 * kGap));
    update();
}

void ReportPageView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    if (m_picture.isNull())
        return;
    // deviceIndependentSize returns the logical size, matching the setFixedSize call in setPage.
    const QRect page(QPoint(kGap, kGap), m_picture.deviceIndependentSize().toSize());
    painter.fillRect(page.translated(4, 4), QColor(0, 0, 0, 90));  // shadow
    painter.drawImage(page.topLeft(), m_picture);
    painter.setPen(QColor(120, 120, 120));
    // The border is shrunk by one pixel so it lies inside the page rectangle.
    painter.drawRect(page.adjusted(0, 0, -1, -1));
}
