#include "core/data_control.h"
#include "core/report_layout.h"
#include "platform/twips.h"
#include "gui/window_registry.h"
#include "main_window/frm1.h"
#include "print/report_designs.h"
#include "print/report_preview.h"
#include "print_fixture.h"
#include "profile/frm_nemudar.h"
#include "profile/chart_item.h"
#include "profile/profile_chart.h"
#include "scoring/frmklid.h"
#include "core/safety_flag.h"
#include "test_main.h"
#include "test_program.h"
#include "ui_driver.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using Report::PlacedItem;

namespace {

// A4 in twips with margins of one centimetre; the report of all subjects is 9513
// twips wide and centred between the margins.
constexpr int kPaperWidth = 11906;
constexpr int kPaperHeight = 16838;
constexpr int kMargin = 567;
constexpr int kAllLeft = kMargin + (kPaperWidth - 2 * kMargin - 9513) / 2;
constexpr int kAllFooterTop = kPaperHeight - kMargin - 1464;
constexpr int kFirstRowTop = kMargin + 1830 + 798;  // under the report and page headers

const QStringList kColumns{"Text1", "txtCode", "txtGroup1", "txtScore", "Text6", "Text5", "Text4", "Text2", "Text3"};

// The items of the detail rows, row by row, each row's texts in column order.
QList<QStringList> TableRows(const ReportPreview *preview)
{
    QList<QStringList> rows;
    for (const Report::Page &page : preview->pages()) {
        for (const Report::PlacedSection &s : page.sections) {
            if (s.section->name != QLatin1String("Section1"))
                continue;
            QStringList row;
            for (const QString &column : kColumns) {
                for (int i = 0; i < s.section->items.size(); ++i) {
                    if (s.section->items[i].name == column)
                        row << s.texts.value(i);
                }
            }
            rows << row;
        }
    }
    return rows;
}

// An item of a page by section and name; a null item when it is not on the page.
PlacedItem Find(const Report::Page &page, const QString &section, const QString &name)
{
    for (const PlacedItem &p : Report::ItemsOf(page)) {
        if (p.section == section && p.item->name == name)
            return p;
    }
    return PlacedItem();
}

QStringList SectionsOf(const Report::Page &page)
{
    QStringList names;
    for (const Report::PlacedSection &s : page.sections)
        names << s.section->name;
    return names;
}

// Pages of a PDF file, by its page objects.
int PdfPages(const QString &path)
{
    const QByteArray bytes = FileBytes(path);
    if (!bytes.startsWith("%PDF-"))
        return -1;
    return int(QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

// Whether every pixel of a rectangle given in twips is white in a picture whose
// device-independent pixels are 15 twips each.
bool AllWhite(const QImage &picture, const QRect &twips)
{
    const qreal ratio = picture.devicePixelRatio();
    const QRect pixels(qRound(twips.x() / 15.0 * ratio), qRound(twips.y() / 15.0 * ratio),
                       qRound(twips.width() / 15.0 * ratio), qRound(twips.height() / 15.0 * ratio));
    const QImage area = picture.copy(pixels).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            if (area.pixel(x, y) != qRgb(255, 255, 255))
                return false;
        }
    }
    return !area.isNull();
}

}  // namespace

class TestPrints : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void allSubjectsTable();
    void clinicItemsOfAllSubjects();
    void rowNumbersStartAtOneOnEveryShowing();
    void rowThatDoesNotFitStartsNextPage();
    void footerOnEveryPage();
    void logoOnlyWithSwitch_data();
    void logoOnlyWithSwitch();
    void emptyIdeTable();
    void neverScoredSubject();
    void unreadableRowsAreReported();
    void previewIsNotModal();
    void navigationAndZoom();
    void saveAsPdf_data();
    void saveAsPdf();
    void printThroughDialog();
    void printOnOtherPaper();
    void profileReport_data();
    void profileReport();
    void profileReportWithoutFlagHasNoWarning();
    void chartCaptureIsClientAreaWithoutDecorations();
    void returningToChartRerunsActivation();

private:
    bool Start(bool logoSwitch = true);
    FrmkLID *Scoring();
    void Select(const QString &code);
    ReportPreview *PrintAll();
    FrmNemudar *OpenChart(const QString &code);
    ReportPreview *PrintChart(FrmNemudar *chart);

    std::unique_ptr<TestProgram> m_p;
    QString Out(const QString &name) const { return m_out->filePath(name); }
    std::unique_ptr<QTemporaryDir> m_out;
};

void TestPrints::init()
{
    m_p = std::make_unique<TestProgram>();
    m_out = std::make_unique<QTemporaryDir>();
    QVERIFY(PrintFixture::AddSubjects(*m_p, PrintFixture::ThreeSubjects()));
}

void TestPrints::cleanup()
{
    PrintFixture::CloseAllPreviews();
    m_p->ctx().windows().unloadAll();
    QTest::qWait(0);
    m_p.reset();
    m_out.reset();
}

// The clinic set up, the main window shown and the scoring window opened from it,
// subjects 101 and 102 scored; 103 is never scored.
bool TestPrints::Start(bool logoSwitch)
{
    if (!PrintFixture::SetUpClinic(*m_p, logoSwitch))
        return false;
    Frm1 *frm = Frm1::ShowMainWindow(m_p->ctx());
    if (!frm || !UiDriver::Click(frm, "Command3") || !Scoring())
        return false;
    Select("101");
    Select("102");
    m_p->dialogs.clear();
    m_p->busyPointer.changes.clear();
    return true;
}

FrmkLID *TestPrints::Scoring()
{
    return m_p->ctx().windows().loaded<FrmkLID>();
}

void TestPrints::Select(const QString &code)
{
    m_p->dialogs.nextInputs.enqueue(code);
    UiDriver::Click(Scoring(), "Command1");
}

// Clicks the scoring window's print button; the preview it opened.
ReportPreview *TestPrints::PrintAll()
{
    const QList<ReportPreview *> before = PrintFixture::OpenPreviews();
    if (!UiDriver::Click(Scoring(), "Command3"))
        return nullptr;
    for (ReportPreview *preview : PrintFixture::OpenPreviews()) {
        if (!before.contains(preview))
            return preview;
    }
    return nullptr;
}

FrmNemudar *TestPrints::OpenChart(const QString &code)
{
    Select(code);
    if (!UiDriver::Click(Scoring(), "Command8"))
        return nullptr;
    FrmNemudar *chart = m_p->ctx().windows().loaded<FrmNemudar>();
    return chart && QTest::qWaitForWindowExposed(chart) ? chart : nullptr;
}

ReportPreview *TestPrints::PrintChart(FrmNemudar *chart)
{
    const QList<ReportPreview *> before = PrintFixture::OpenPreviews();
    if (!UiDriver::Click(chart, "CmdPrint"))
        return nullptr;
    for (ReportPreview *preview : PrintFixture::OpenPreviews()) {
        if (!before.contains(preview))
            return preview;
    }
    return nullptr;
}

void TestPrints::allSubjectsTable()
{
    QVERIFY(Start());
    ReportPreview *preview = PrintAll();
    QVERIFY(preview);
    QCOMPARE(preview->design().name(), QStringLiteral("DataRPrint"));
    QCOMPARE(preview->setup().paper, QSize(kPaperWidth, kPaperHeight));
    QCOMPARE(preview->pageCount(), 1);
    // One row per subject in table order; the columns read from the right.
    const QList<QStringList> rows = TableRows(preview);
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[0], (QStringList{"1", "101", "A", "34", QStringLiteral("زن"), QStringLiteral("مجرد"),
                                   QStringLiteral("کارشناسي"), "21", QStringLiteral("افسردگي متوسط  دارد")}));
    QCOMPARE(rows[1], (QStringList{"2", "102", "B", "41", QStringLiteral("مرد"), QStringLiteral("متاهل"),
                                   QStringLiteral("ديپلم"), "38", QStringLiteral("افسردگي شديد دارد")}));
    QCOMPARE(rows[2], (QStringList{"3", "103", "A", "27", QStringLiteral("زن"), QStringLiteral("مجرد"),
                                   QStringLiteral("کارشناسي ارشد"), "", ""}));

    // Each row lies under the one before, every item at its design place.
    const Report::Page &page = preview->pages().first();
    const Report::Section &detail = *preview->design().section("Section1");
    int row = 0;
    for (const Report::PlacedSection &s : page.sections) {
        if (s.section != &detail)
            continue;
        QCOMPARE(s.origin, QPoint(kAllLeft, kFirstRowTop + 378 * row));
        ++row;
    }
    QCOMPARE(row, 3);
    QList<QRect> codes;
    for (const PlacedItem &p : Report::ItemsOf(page)) {
        if (p.section == QLatin1String("Section1") && p.item->name == QLatin1String("txtCode"))
            codes << p.rect;
    }
    QCOMPARE(codes, (QList<QRect>{QRect(kAllLeft + 8441, kFirstRowTop, 480, 360),
                                  QRect(kAllLeft + 8441, kFirstRowTop + 378, 480, 360),
                                  QRect(kAllLeft + 8441, kFirstRowTop + 756, 480, 360)}));
    QCOMPARE(Find(page, "Section2", "Label5").rect, QRect(kAllLeft + 8945, kMargin + 1830 + 192, 525, 465));
    QCOMPARE(m_p->dialogs.shown.size(), 0);
    QCOMPARE(m_p->busyPointer.changes, (QList<bool>{true, false}));
}

void TestPrints::clinicItemsOfAllSubjects()
{
    QVERIFY(Start());
    ReportPreview *preview = PrintAll();
    QVERIFY(preview);
    const Report::Page &page = preview->pages().first();
    QCOMPARE(Find(page, "Section4", "Label9").text, PrintFixture::ClinicName());
    QCOMPARE(Find(page, "Section3", "Label12").text, PrintFixture::ClinicAddress());
    // The contact block as the main window built it.
    QCOMPARE(Find(page, "Section3", "Label13").text, PrintFixture::ContactBlock());
    QCOMPARE(Find(page, "Section4", "Label3").text, QStringLiteral("گزارش نتيجه تست افسردگي هالدن فرم 21 سوالي   "));
    // The scoring window's record set stays as it was: unfiltered, on its first row.
    QCOMPARE(Scoring()->Adodc6()->filter(), QString());
}

void TestPrints::rowNumbersStartAtOneOnEveryShowing()
{
    QVERIFY(Start());
    ReportPreview *first = PrintAll();
    QVERIFY(first);
    ReportPreview *second = PrintAll();
    QVERIFY(second);
    QVERIFY(first != second);
    for (ReportPreview *preview : {first, second}) {
        QStringList numbers;
        for (const QStringList &row : TableRows(preview))
            numbers << row.first();
        QCOMPARE(numbers, (QStringList{"1", "2", "3"}));
    }
    // And once more after the first preview has closed.
    first->close();
    ReportPreview *third = PrintAll();
    QVERIFY(third);
    QCOMPARE(TableRows(third).first().first(), QString("1"));
}

void TestPrints::rowThatDoesNotFitStartsNextPage()
{
    QVERIFY(m_p->addManySubjects(40, 1000));
    QVERIFY(Start());
    ReportPreview *preview = PrintAll();
    QVERIFY(preview);
    // First page: rows from 3195 while they end above the footer at 14807: 30 rows.
    const int onFirstPage = (kAllFooterTop - kFirstRowTop) / 378;
    QCOMPARE(onFirstPage, 30);
    QCOMPARE(preview->pageCount(), 2);
    const QList<QStringList> rows = TableRows(preview);
    QCOMPARE(rows.size(), 43);
    const Report::Page &first = preview->pages()[0];
    const Report::Page &second = preview->pages()[1];
    QCOMPARE(SectionsOf(first).count("Section1"), onFirstPage);
    const Report::PlacedSection &last = first.sections.at(2 + onFirstPage - 1);
    QCOMPARE(last.origin.y(), kFirstRowTop + 378 * (onFirstPage - 1));
    QVERIFY(last.origin.y() + 2 * 378 > kAllFooterTop);  // the next row would cross the footer
    // Row 31 starts the second page directly under its own page header.
    QCOMPARE(SectionsOf(second).mid(0, 2), (QStringList{"Section2", "Section1"}));
    QCOMPARE(second.sections[0].origin, QPoint(kAllLeft, kMargin));
    QCOMPARE(second.sections[1].origin, QPoint(kAllLeft, kMargin + 798));
    QCOMPARE(Find(second, "Section1", "Text1").text, QString("31"));
    QCOMPARE(Find(second, "Section2", "Label11").text, QStringLiteral("درجات افسردگي"));
    QVERIFY(Find(second, "Section4", "Label9").item == nullptr);
    for (int i = 0; i < rows.size(); ++i)
        QCOMPARE(rows[i].first(), QString::number(i + 1));
}

void TestPrints::footerOnEveryPage()
{
    QVERIFY(m_p->addManySubjects(80, 1000));
    QVERIFY(Start());
    ReportPreview *preview = PrintAll();
    QVERIFY(preview);
    QCOMPARE(preview->pageCount(), 3);
    for (const Report::Page &page : preview->pages()) {
        QCOMPARE(SectionsOf(page).count("Section3"), 1);
        QCOMPARE(Find(page, "Section3", "Label12").rect, QRect(kAllLeft + 4878, kAllFooterTop + 103, 4614, 1343));
        QCOMPARE(Find(page, "Section3", "Label12").text, PrintFixture::ClinicAddress());
        QCOMPARE(Find(page, "Section3", "Label13").text, PrintFixture::ContactBlock());
        QCOMPARE(SectionsOf(page).count("Section2"), 1);
        QCOMPARE(SectionsOf(page).count("Section4"), page.number == 1 ? 1 : 0);
    }
}

void TestPrints::logoOnlyWithSwitch_data()
{
    QTest::addColumn<bool>("logoSwitch");
    QTest::newRow("switch on") << true;
    QTest::newRow("switch off") << false;
}

void TestPrints::logoOnlyWithSwitch()
{
    QFETCH(bool, logoSwitch);
    QVERIFY(Start(logoSwitch));
    ReportPreview *preview = PrintAll();
    QVERIFY(preview);
    const PlacedItem logo = Find(preview->pages().first(), "Section4", "Image4");
    QCOMPARE(logo.item != nullptr, logoSwitch);
    if (logoSwitch) {
        // The stored picture itself, not the scoring window's small copy of it.
        QCOMPARE(logo.item->picture.value<QImage>().size(), QSize(240, 220));
        QCOMPARE(logo.rect, QRect(kAllLeft + 128, kMargin + 227, 1253, 1159));
    }

    FrmNemudar *chart = OpenChart("101");
    QVERIFY(chart);
    ReportPreview *profile = PrintChart(chart);
    QVERIFY(profile);
    QCOMPARE(Find(profile->pages().first(), "Section1", "Image4").item != nullptr, logoSwitch);
}

void TestPrints::emptyIdeTable()
{
    QVERIFY(m_p->exec(m_p->mainDatabase(), "DELETE FROM IDE"));
    QVERIFY(Start());
    m_p->dialogs.clear();
    ReportPreview *preview = PrintAll();
    QVERIFY(preview);
    QCOMPARE(preview->pageCount(), 1);
    const Report::Page &page = preview->pages().first();
    QCOMPARE(SectionsOf(page), (QStringList{"Section4", "Section2", "Section5", "Section3"}));
    QCOMPARE(Find(page, "Section4", "Label9").text, PrintFixture::ClinicName());
    QCOMPARE(Find(page, "Section2", "Label5").text, QStringLiteral("رديف"));
    QCOMPARE(Find(page, "Section3", "Label12").text, PrintFixture::ClinicAddress());
    // No message of any kind, and the page paints and saves.
    QCOMPARE(m_p->dialogs.shown.size(), 0);
    QVERIFY(!preview->grab().isNull());
    const QString path = Out("empty.pdf");
    QVERIFY(preview->SaveToPdf(path));
    QCOMPARE(PdfPages(path), 1);
}

void TestPrints::neverScoredSubject()
{
    // One subject never scored (NULL total and verdict), one whose total and verdict
    // are empty texts; both print with an empty total and verdict.
    QVERIFY(m_p->addSubjects({"104"}));
    QVERIFY(m_p->exec(m_p->mainDatabase(), "UPDATE IDE SET Kol = '', comment = '' WHERE Code = '104'"));
    QVERIFY(Start());
    ReportPreview *preview = PrintAll();
    QVERIFY(preview);
    const QList<QStringList> rows = TableRows(preview);
    QCOMPARE(rows.size(), 4);
    for (int i : {2, 3}) {
        QCOMPARE(rows[i][7], QString());
        QCOMPARE(rows[i][8], QString());
        QVERIFY(!rows[i][1].isEmpty());
    }
    QCOMPARE(rows[3][0], QString("4"));
    QCOMPARE(m_p->dialogs.shown.size(), 0);
}

void TestPrints::unreadableRowsAreReported()
{
    // A record set that could not be opened prints nothing and says so; it is not
    // shown as an empty report.
    DataControl closed("Adodc6");
    QVERIFY(!closed.open(Out("no-such-folder/DBTX.mdb"), "SELECT * FROM IDE "));
    DataRPrint report;
    report.setRecordSet(&closed);
    QVERIFY(!report.Show(m_p->ctx(), nullptr));
    QVERIFY(PrintFixture::OpenPreviews().isEmpty());
    const QList<ShownDialog> messages = m_p->dialogs.ofKind(ShownDialog::Message);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].title, QStringLiteral("Error"));
    QVERIFY(messages[0].text.startsWith(QStringLiteral("خواندن اطلاعات گزارش ممکن نشد.")));
    QVERIFY(!m_p->busyPointer.isBusy());
}

void TestPrints::previewIsNotModal()
{
    QVERIFY(Start());
    ReportPreview *preview = PrintAll();
    QVERIFY(preview);
    QVERIFY(!preview->isModal());
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(preview->windowTitle(),
             QStringLiteral("پيش نمايش چاپ - ") + QStringLiteral("گزارش نتيجه تست افسردگي هالدن فرم 21 سوالي"));
    // The scoring window stays usable meanwhile.
    FrmkLID *scoring = Scoring();
    QVERIFY(scoring->isVisible());
    QVERIFY(scoring->isEnabled());
    Select("103");
    QCOMPARE(Named<QLineEdit>(scoring, "Text15")->text(), QString("103"));
    QVERIFY(m_p->dialogs.noticeTexts().contains(QStringLiteral("اطلاعات با موفقيت محاسبه و ذخيره شد")));
    // The preview keeps what it shows when the scoring window goes.
    QPointer<ReportPreview> alive(preview);
    QVERIFY(UiDriver::Click(scoring, "Command4"));
    QTRY_VERIFY(!m_p->ctx().windows().loaded<FrmkLID>());
    QVERIFY(alive);
    QCOMPARE(TableRows(preview).size(), 3);
    const QString path = Out("after-close.pdf");
    QVERIFY(preview->SaveToPdf(path));
    QCOMPARE(PdfPages(path), 1);
    QVERIFY(UiDriver::Click(preview, "CmdClose"));
    QTRY_VERIFY(!alive);
}

void TestPrints::navigationAndZoom()
{
    QVERIFY(m_p->addManySubjects(40, 1000));
    QVERIFY(Start());
    ReportPreview *preview = PrintAll();
    QVERIFY(preview);
    QCOMPARE(preview->pageCount(), 2);
    QCOMPARE(preview->currentPage(), 1);
    QCOMPARE(Named<QLabel>(preview, "LblPages")->text(), QStringLiteral("از 2"));
    QVERIFY(!Named<QPushButton>(preview, "CmdFirst")->isEnabled());
    QVERIFY(!Named<QPushButton>(preview, "CmdPrevious")->isEnabled());
    QVERIFY(UiDriver::Click(preview, "CmdNext"));
    QCOMPARE(preview->currentPage(), 2);
    QCOMPARE(Named<QSpinBox>(preview, "TxtPage")->value(), 2);
    QVERIFY(!Named<QPushButton>(preview, "CmdNext")->isEnabled());
    QVERIFY(!Named<QPushButton>(preview, "CmdLast")->isEnabled());
    QVERIFY(UiDriver::Click(preview, "CmdFirst"));
    QCOMPARE(preview->currentPage(), 1);
    QVERIFY(UiDriver::Click(preview, "CmdLast"));
    QCOMPARE(preview->currentPage(), 2);
    QTest::keyClick(preview, Qt::Key_PageUp);
    QCOMPARE(preview->currentPage(), 1);
    QTest::keyClick(preview, Qt::Key_PageDown);
    QCOMPARE(preview->currentPage(), 2);
    Named<QSpinBox>(preview, "TxtPage")->setValue(1);
    QCOMPARE(preview->currentPage(), 1);

    // Zoom: the page is shown at the chosen scale, 100 % being 15 twips a pixel.
    auto *zoom = Named<QComboBox>(preview, "CboZoom");
    auto *view = Named<QWidget>(preview, "PageView");
    QVERIFY(zoom && view);
    QVERIFY(UiDriver::Pick(preview, "CboZoom", "100%"));
    QCOMPARE(view->width(), qRound(kPaperWidth / 15.0) + 24);
    QVERIFY(UiDriver::Pick(preview, "CboZoom", "200%"));
    QCOMPARE(view->width(), qRound(kPaperWidth * 2 / 15.0) + 24);
    QCOMPARE(view->height(), qRound(kPaperHeight * 2 / 15.0) + 24);
    QTest::keyClick(preview, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(zoom->currentText(), QString("150%"));
    QVERIFY(UiDriver::Pick(preview, "CboZoom", QStringLiteral("تمام صفحه")));
    QVERIFY(view->height() <= Named<QWidget>(preview, "PageArea")->height());
    // What is shown is the page itself: white paper with black text on it.
    const QImage shown = view->grab().toImage();
    QVERIFY(!shown.isNull());
    QCOMPARE(QColor(shown.pixel(shown.width() / 2, shown.height() / 2 + 20)).lightness() > 200, true);
}

void TestPrints::saveAsPdf_data()
{
    QTest::addColumn<QString>("chosen");     // the name the file dialog answers; "" cancels
    QTest::addColumn<bool>("exists");        // a file of that name is there already
    QTest::addColumn<int>("overwrite");      // the answer to the overwrite question, -1 none asked
    QTest::addColumn<QString>("written");    // the file that must hold the PDF; "" none
    QTest::addColumn<bool>("failure");       // an "Error" message is expected

    QTest::newRow("new file") << "report.pdf" << false << -1 << "report.pdf" << false;
    QTest::newRow("suffix added") << "report" << false << -1 << "report.pdf" << false;
    QTest::newRow("upper-case suffix kept") << "REPORT.PDF" << false << -1 << "REPORT.PDF" << false;
    QTest::newRow("cancelled") << "" << false << -1 << "" << false;
    QTest::newRow("existing, not replaced") << "old.pdf" << true << 0 << "" << false;
    QTest::newRow("existing, replaced") << "old.pdf" << true << 1 << "old.pdf" << false;
    QTest::newRow("folder missing") << "missing/report.pdf" << false << -1 << "" << true;
}

void TestPrints::saveAsPdf()
{
    QFETCH(QString, chosen);
    QFETCH(bool, exists);
    QFETCH(int, overwrite);
    QFETCH(QString, written);
    QFETCH(bool, failure);
    QVERIFY(Start());
    ReportPreview *preview = PrintAll();
    QVERIFY(preview);
    m_p->dialogs.clear();
    if (exists)
        QVERIFY(WriteBytes(Out(chosen), "old bytes"));
    m_p->dialogs.nextFileNames.enqueue(chosen.isEmpty() ? QString() : Out(chosen));
    if (overwrite >= 0)
        m_p->dialogs.nextMessageAnswers.enqueue(overwrite ? MsgAnswer::Yes : MsgAnswer::No);
    QVERIFY(UiDriver::Click(preview, "CmdPdf"));

    const QList<ShownDialog> files = m_p->dialogs.ofKind(ShownDialog::SaveFile);
    QCOMPARE(files.size(), 1);
    QCOMPARE(files[0].file.title, QStringLiteral("ذخيره گزارش به صورت فايل PDF"));
    QCOMPARE(files[0].file.fileName, QStringLiteral("report-all-subjects.pdf"));
    QCOMPARE(files[0].file.filter, QStringLiteral("PDF (*.pdf)"));
    QCOMPARE(files[0].owner, preview);

    const QList<ShownDialog> messages = m_p->dialogs.ofKind(ShownDialog::Message);
    if (overwrite >= 0) {
        QVERIFY(messages.size() >= 1);
        QVERIFY(messages[0].text.startsWith(QStringLiteral("اين فايل از قبل وجود دارد. آيا جايگزين شود؟")));
        QCOMPARE(messages[0].buttons, MsgButtons::YesNo);
    }
    if (exists && !overwrite)
        QCOMPARE(FileBytes(Out(chosen)), QByteArray("old bytes"));
    if (!written.isEmpty()) {
        QCOMPARE(PdfPages(Out(written)), 1);
        QCOMPARE(m_p->dialogs.noticeTexts().size(), 1);
        QVERIFY(m_p->dialogs.noticeTexts()[0].endsWith(QDir::toNativeSeparators(Out(written))));
    } else {
        QCOMPARE(m_p->dialogs.noticeTexts().size(), 0);
    }
    QCOMPARE(!messages.isEmpty() && messages.last().title == QLatin1String("Error"), failure);
    if (failure) {
        QVERIFY(messages.last().text.startsWith(QStringLiteral("ذخيره گزارش در اين فايل ممکن نشد:")));
        QVERIFY(!QFile::exists(Out(chosen)));
    }
}

void TestPrints::printThroughDialog()
{
    QVERIFY(Start());
    ReportPreview *preview = PrintAll();
    QVERIFY(preview);
    m_p->dialogs.clear();
    // Cancelled: nothing printed, nothing said.
    m_p->dialogs.nextPrintAnswers.enqueue(false);
    QVERIFY(UiDriver::Click(preview, "CmdPrint"));
    QCOMPARE(m_p->dialogs.ofKind(ShownDialog::Print).size(), 1);
    QCOMPARE(m_p->dialogs.ofKind(ShownDialog::Print)[0].owner, preview);
    QCOMPARE(m_p->dialogs.ofKind(ShownDialog::Message).size(), 0);
    // Accepted, but this machine has no printer to print to: the failure is said,
    // never passed over, and the preview stays.
    m_p->dialogs.nextPrintAnswers.enqueue(true);
    QVERIFY(UiDriver::Click(preview, "CmdPrint"));
    const QList<ShownDialog> messages = m_p->dialogs.ofKind(ShownDialog::Message);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].title, QStringLiteral("Error"));
    QVERIFY(messages[0].text.startsWith(QStringLiteral("چاپ گزارش ممکن نشد.")));
    QVERIFY(preview->isVisible());
}

void TestPrints::printOnOtherPaper()
{
    QVERIFY(m_p->addManySubjects(40, 1000));
    QVERIFY(Start());
    ReportPreview *preview = PrintAll();
    QVERIFY(preview);
    QCOMPARE(preview->pageCount(), 2);

    // A printer with Letter paper: the rows are laid out anew on it. Letter is
    // 12240 × 15840 twips: the first page holds (15840 - 567 - 1464 - 3195) / 378 =
    // 28 rows, the second the other 15.
    QPrinter letter(QPrinter::HighResolution);
    letter.setOutputFormat(QPrinter::PdfFormat);
    letter.setOutputFileName(Out("letter.pdf"));
    letter.setPageSize(QPageSize(QPageSize::Letter));
    QVERIFY(preview->PrintTo(letter));
    QCOMPARE(PdfPages(Out("letter.pdf")), 2);

    // A range of pages: only the second.
    QPrinter range(QPrinter::HighResolution);
    range.setOutputFormat(QPrinter::PdfFormat);
    range.setOutputFileName(Out("range.pdf"));
    range.setPageSize(QPageSize(QPageSize::A4));
    range.setPrintRange(QPrinter::PageRange);
    range.setFromTo(2, 2);
    QVERIFY(preview->PrintTo(range));
    QCOMPARE(PdfPages(Out("range.pdf")), 1);
    QCOMPARE(m_p->dialogs.ofKind(ShownDialog::Message).size(), 0);
    // The preview keeps its own pages.
    QCOMPARE(preview->pageCount(), 2);
}

void TestPrints::profileReport_data()
{
    QTest::addColumn<bool>("logoSwitch");
    QTest::newRow("logo on") << true;
    QTest::newRow("logo off") << false;
}

void TestPrints::profileReport()
{
    QFETCH(bool, logoSwitch);
    QVERIFY(Start(logoSwitch));
    FrmNemudar *chart = OpenChart("102");
    QVERIFY(chart);
    ReportPreview *preview = PrintChart(chart);
    QVERIFY(preview);
    QCOMPARE(preview->design().name(), QStringLiteral("DR1"));
    // The settings table has one row: the detail is printed once, on one page.
    QCOMPARE(preview->pageCount(), 1);
    const Report::Page &page = preview->pages().first();
    QCOMPARE(SectionsOf(page), (QStringList{"Section4", "Section2", "Section1", "Section5", "Section3"}));

    const QList<QPair<QString, QString>> values{
        {"Label170", "102"},
        {"Label184", "B"},
        {"Label172", QStringLiteral("علي")},
        {"Label174", QStringLiteral("رضايي")},
        {"Label176", QStringLiteral("مرد")},
        {"Label178", "41"},
        {"Label180", QStringLiteral("متاهل")},
        {"Label182", QStringLiteral("ديپلم")},
        {"Label2", "2"},
        {"Label8", PrintFixture::ClinicName()},
        {"Label169", PrintFixture::CodeTerm()},
        {"Label188", "1403/02/05"},
        {"Label186", QStringLiteral("پرسشنامه افسردگي هالدن فرم 21 سوالي")},
    };
    for (const auto &[item, text] : values)
        QCOMPARE(Find(page, "Section1", item).text, text);
    QCOMPARE(Find(page, "Section3", "Label5").text, PrintFixture::ClinicAddress());
    QCOMPARE(Find(page, "Section3", "Label10").text, PrintFixture::ContactBlock());
    // The chart's picture, as captured.
    const PlacedItem picture = Find(page, "Section1", "Image2");
    QVERIFY(picture.item);
    QCOMPARE(picture.item->picture.value<QImage>(), chart->Picture1());
    QCOMPARE(Find(page, "Section1", "Image4").item != nullptr, logoSwitch);
    // 102 answered item 9, suicidal ideas, with 2: one red line says so.
    QCOMPARE(Find(page, "Section1", "LblSafety").text, SafetyFlag::Warning(2));
    // The proposed file name carries the subject's code.
    m_p->dialogs.clear();
    QVERIFY(UiDriver::Click(preview, "CmdPdf"));
    QCOMPARE(m_p->dialogs.ofKind(ShownDialog::SaveFile).value(0).file.fileName, QStringLiteral("profile-102.pdf"));
    // The chart's record set was opened anew.
    QVERIFY(chart->Adodc1()->isOpen());
    QCOMPARE(chart->Adodc1()->RecordCount(), 1);
}

void TestPrints::profileReportWithoutFlagHasNoWarning()
{
    QVERIFY(Start());
    FrmNemudar *chart = OpenChart("103");  // item 9 answered 0
    QVERIFY(chart);
    ReportPreview *preview = PrintChart(chart);
    QVERIFY(preview);
    QCOMPARE(Find(preview->pages().first(), "Section1", "LblSafety").text, QString());
}

void TestPrints::chartCaptureIsClientAreaWithoutDecorations()
{
    QVERIFY(Start());
    FrmNemudar *chart = OpenChart("102");
    QVERIFY(chart);
    const QImage before = chart->grab().toImage();
    // Where the title, the unanswered count and the buttons are, in twips.
    const QRect title(1200, 200, 8500, 330);
    const QRect unanswered(6720, 7800, 2550, 340);
    const QRect buttons(1730, 8300, 2140, 420);
    // The window shows them on screen (so the checks below can tell).
    const QImage screen = before.convertToFormat(QImage::Format_RGB32);
    for (const QRect &r : {title, unanswered, buttons})
        QVERIFY(!AllWhite(screen, r));

    m_p->busyPointer.changes.clear();
    QVERIFY(PrintChart(chart));
    const QImage picture = chart->Picture1();
    QVERIFY(!picture.isNull());
    // The client area's size: no frame, no title bar.
    QCOMPARE(picture.deviceIndependentSize().toSize(), chart->size());
    QCOMPARE(chart->size(), QSize(Twips(10035), Twips(8952)));
    for (const QRect &r : {title, unanswered, buttons})
        QVERIFY(AllWhite(picture, r));
    // The chart itself is there: the frame's border and the total's bar.
    QVERIFY(!AllWhite(picture, QRect(1035, 2000, 45, 1000)));
    QVERIFY(!AllWhite(picture, QRect(3900, 7300, 200, 200)));

    // The window and the pointer are as they were.
    QVERIFY(Named<QPushButton>(chart, "CmdPrint")->isVisible());
    QVERIFY(Named<QPushButton>(chart, "CmdExit")->isVisible());
    QVERIFY(chart->chart()->title()->isVisible());
    QVERIFY(chart->chart()->unanswered()->isVisible());
    QCOMPARE(m_p->busyPointer.changes.first(), true);
    QCOMPARE(m_p->busyPointer.changes.last(), false);
    QVERIFY(!m_p->busyPointer.isBusy());
    QVERIFY(chart->isVisible());
    QVERIFY(!Scoring()->isVisible());
}

void TestPrints::returningToChartRerunsActivation()
{
    QVERIFY(Start());
    FrmNemudar *chart = OpenChart("102");
    QVERIFY(chart);
    ReportPreview *preview = PrintChart(chart);
    QVERIFY(preview);
    const QImage picture = chart->Picture1();
    QTRY_VERIFY(preview->isActiveWindow());
    // An answer changes meanwhile; back on the chart, the activation reads it.
    Named<QLineEdit>(Scoring(), "Txt3(4)")->setText("3");
    preview->close();
    chart->activateWindow();
    QTRY_VERIFY(chart->isActiveWindow());
    QCOMPARE(Named<QObject>(chart, "LblNomreh(4)")->property("caption").toString(), QString("3"));
    QCOMPARE(Named<QObject>(chart, "Shape1(4)")->property("twips").toRect().width(), 6000);
    // The picture of the print is unchanged.
    QCOMPARE(chart->Picture1(), picture);
}

TALVEX_REGISTER_TEST(TestPrints);
#include "tst_prints.moc"
