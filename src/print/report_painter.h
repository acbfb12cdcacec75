#pragma once

#include "core/report_layout.h"

#include <QString>

class QIODevice;
class QPagedPaintDevice;
class QPainter;
class QPdfWriter;
class QPrinter;
class QRectF;

// Paints laid-out report pages onto any painter: the preview, a printer, a PDF
// writer or a picture. Twips are scaled to the target, so lines and text are drawn
// at the device's own resolution.
namespace ReportPainter {

// Paints a page's paper (white) and items into `paper`, the paper's rectangle in the
// painter's coordinates.
void PaintPage(QPainter &painter, const Report::Page &page, const QRectF &paper);

// The paper of a printer, as the report lays itself out on it: the paper's size in
// the printer's orientation, with margins of at least a centimetre.
Report::PageSetup SetupOf(const QPrinter &printer);

// The paper for a new report: the default printer's, A4 portrait when there is no
// printer.
Report::PageSetup DefaultSetup();

// Writes pages one after another onto a printer or a PDF writer, holding none of
// them: a report of any length is written in the memory of one page.
class PageWriter {
public:
    // A PDF writer gets the paper's size and no margins; a printer prints on its full
    // paper. `documentTitle` names the document (PDF title, print job).
    PageWriter(QPdfWriter &writer, const Report::PageSetup &setup, const QString &documentTitle);
    PageWriter(QPrinter &printer, const QString &documentTitle);
    ~PageWriter();
    PageWriter(const PageWriter &) = delete;
    PageWriter &operator=(const PageWriter &) = delete;

    // False when the device could not be started or a new page could not be made.
    bool write(const Report::Page &page);
    // Ends the document; false when the device failed.
    bool finish();

private:
    QPagedPaintDevice &m_device;
    QPainter *m_painter = nullptr;
    bool m_fullPrinterPage = false;
    bool m_failed = false;
    int m_written = 0;
};

// Writes pages to a PDF file, replacing it only once the whole file is written.
// False, with the reason in `error`, when it could not be written.
bool WritePdf(const QString &path, const QList<Report::Page> &pages, const Report::PageSetup &setup,
              const QString &documentTitle, QString *error);

// Lays rows out and writes each page to a PDF file as soon as it is laid out, so
// that a report of any length takes the memory of one page. The layout's paper must
// be the setup's.
bool WritePdf(const QString &path, const Report::Layout &layout, const Report::Rows &rows,
              const Report::PageSetup &setup, const QString &documentTitle, QString *error);

}  // namespace ReportPainter
