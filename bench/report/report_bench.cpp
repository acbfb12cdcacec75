// The report of all subjects written to PDF, against a bare loop that draws the
// same cell texts with QPainter onto a QPdfWriter.
//
//   report_bench time PROGRAM_FOLDER OUT_FOLDER RUNS
//       alternates the report and the bare loop RUNS times each in this process and
//       prints the median time of each and their ratio;
//   report_bench memory PROGRAM_FOLDER OUT_FILE streamed|held
//       writes the report once, laid out and written page by page ("streamed") or
//       laid out whole first as the preview holds it ("held"), and prints the
//       resident memory after every tenth of the pages and the peak.
#include "core/data_control.h"
#include "core/queries.h"
#include "core/report_layout.h"
#include "gui/fonts.h"
#include "print/report_designs.h"
#include "print/report_painter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

namespace {

long PeakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

long RssKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// The report as the scoring window fills it.
Report::Design FilledDesign()
{
    Report::Design d = DataRPrint::Design();
    d.setCaption(QStringLiteral("Section4"), QStringLiteral("Label9"), QStringLiteral("کلينيک روان درماني آرامش"));
    d.setCaption(QStringLiteral("Section3"), QStringLiteral("Label12"), QStringLiteral("تهران، خيابان وليعصر، پلاک 12"));
    d.setCaption(QStringLiteral("Section3"), QStringLiteral("Label13"),
                 QStringLiteral("info@aramesh-clinic.ir\r\nwww.aramesh-clinic.ir\r\n021-88776655\r\n"));
    return d;
}

// Lays the report out and writes it page by page; the number of pages.
int WriteReport(const DataControl &ide, const QString &path)
{
    const Report::Design design = FilledDesign();
    const Report::PageSetup setup = Report::PageSetup::A4();
    const Report::Layout layout(design, setup);
    int pages = 0;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return -1;
    {
        QPdfWriter writer(&file);
        ReportPainter::PageWriter out(writer, setup, QStringLiteral("report"));
        layout.Run(Report::DataControlRows(ide), [&](Report::Page &page) {
            ++pages;
            return out.write(page);
        });
        if (!out.finish())
            return -1;
    }
    return file.commit() ? pages : -1;
}

// The bare loop: the same nine cell texts of every row, in the same places, faces
// and sizes, as many rows a page, drawn straight onto a PDF writer. No headers,
// footers, ruling or bands.
int WriteBare(const DataControl &ide, const QString &path)
{
    const Report::Design design = DataRPrint::Design();
    const Report::Section &detail = design.section(Report::SectionRole::Detail);
    struct Cell {
        QRect rect;
        int column;
        bool number;
    };
    QList<Cell> cells;
    const QStringList fields = ide.fieldNames();
    for (const Report::Item &item : detail.items) {
        if (item.kind != Report::ItemKind::TextBox)
            continue;
        int column = -1;
        for (int c = 0; c < fields.size(); ++c) {
            if (fields[c].compare(item.field, Qt::CaseInsensitive) == 0)
                column = c;
        }
        cells << Cell{item.twips, column, item.format == Report::Format::RowNumber};
    }
    QFont font(Fonts::TextFamily());
    font.setPixelSize(220);  // 11 points in twips

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return -1;
    int pages = 1;
    {
        QPdfWriter writer(&file);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        const qreal scale = writer.width() / 11906.0;
        painter.scale(scale, scale);
        painter.setFont(font);
        // Where the report puts its rows on A4: the body's left edge, the first row
        // under the report and page headers, the top of the page footer, and the
        // first row of later pages.
        const int left = 1196;
        const int firstTop = 3195;
        const int bottom = 14807;
        int y = firstTop;
        int index = 0;
        ide.ForEachRow([&](const QVector<QVariant> &values) {
            if (y + detail.height > bottom) {
                writer.newPage();
                ++pages;
                y = 1365;
            }
            for (const Cell &cell : cells) {
                const QString text =
                    cell.number ? QString::number(index + 1) : values.value(cell.column).toString();
                if (text.isEmpty())
                    continue;
                painter.setLayoutDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
                painter.drawText(cell.rect.translated(left, y), Qt::AlignHCenter | Qt::AlignVCenter, text);
            }
            y += detail.height;
            ++index;
            return true;
        });
        painter.end();
    }
    return file.commit() ? pages : -1;
}

qint64 Median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

int Time(const DataControl &ide, const QString &out, int runs)
{
    QList<qint64> report;
    QList<qint64> bare;
    int reportPages = 0;
    int barePages = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        reportPages = WriteReport(ide, out + QStringLiteral("/report.pdf"));
        report << timer.elapsed();
        timer.restart();
        barePages = WriteBare(ide, out + QStringLiteral("/bare.pdf"));
        bare << timer.elapsed();
        if (reportPages < 0 || barePages < 0) {
            std::fprintf(stderr, "writing failed\n");
            return 1;
        }
    }
    const qint64 r = Median(report);
    const qint64 b = Median(bare);
    std::printf("rows %d report_ms %lld report_pages %d report_bytes %lld bare_ms %lld bare_pages %d bare_bytes %lld "
                "ratio %.2f\n",
                ide.RecordCount(), r, reportPages, QFile(out + QStringLiteral("/report.pdf")).size(), b, barePages,
                QFile(out + QStringLiteral("/bare.pdf")).size(), b > 0 ? double(r) / double(b) : 0.0);
    return 0;
}

int Memory(const DataControl &ide, const QString &path, bool held)
{
    const Report::Design design = FilledDesign();
    const Report::PageSetup setup = Report::PageSetup::A4();
    const Report::Layout layout(design, setup);
    // Pages to expect, from the first page's 30 rows and 35 on every other.
    const int rows = ide.RecordCount();
    const int expected = rows <= 30 ? 1 : 1 + (rows - 30 + 34) / 35;
    QList<long> samples;
    int written = 0;
    const long before = RssKb();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    {
        QPdfWriter writer(&file);
        ReportPainter::PageWriter out(writer, setup, QStringLiteral("report"));
        const auto write = [&](const Report::Page &page) {
            if (!out.write(page))
                return false;
            ++written;
            if (written % qMax(1, expected / 10) == 0)
                samples << RssKb();
            return true;
        };
        if (held) {
            const QList<Report::Page> pages = layout.Pages(Report::DataControlRows(ide));
            samples << RssKb();
            for (const Report::Page &page : pages)
                write(page);
        } else {
            layout.Run(Report::DataControlRows(ide), [&](Report::Page &page) { return write(page); });
        }
        out.finish();
    }
    file.commit();
    QStringList sampleTexts;
    for (long s : samples)
        sampleTexts << QString::number(s);
    std::printf("rows %d pages %d rss_before_kb %ld rss_kb_by_tenths %s peak_rss_kb %ld\n", rows, written, before,
                qPrintable(sampleTexts.join(QLatin1Char(','))), PeakRssKb());
    return 0;
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr,
                     "usage: report_bench time PROGRAM_FOLDER OUT_FOLDER RUNS\n"
                     "       report_bench memory PROGRAM_FOLDER OUT_FILE streamed|held\n");
        return 2;
    }
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const QString out = QString::fromLocal8Bit(argv[3]);
    DataControl ide(QStringLiteral("Adodc6"));
    if (!ide.open(Queries::File(Queries::Source::Ide, folder), Queries::Ide())) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(folder));
        return 1;
    }
    if (mode == QLatin1String("time"))
        return Time(ide, out, QString::fromLatin1(argv[4]).toInt());
    if (mode == QLatin1String("memory"))
        return Memory(ide, out, QString::fromLatin1(argv[4]) == QLatin1String("held"));
    return 2;
}
