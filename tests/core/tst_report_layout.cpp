#include "core/data_control.h"
#include "core/report_layout.h"
#include "test_folder.h"
#include "test_main.h"

#include <QTest>

using namespace Report;

namespace {

// A small design on a small paper, so that the numbers are easy to follow:
// paper 2000 × 3000 with margins of 100; the page footer starts at 3000 - 100 - 400
// = 2500. The first page holds the report header (500) and the page header (200)
// from y = 100, so its rows start at 800 and five fit (the fifth ends at 2300); later
// pages start their rows at 300 and hold seven.
constexpr int kFooterTop = 2500;
const PageSetup kSmallPaper{QSize(2000, 3000), QMargins(100, 100, 100, 100)};
constexpr int kLeft = 100 + (2000 - 200 - 1000) / 2;  // the body is centred

Design SmallDesign(int reportFooterHeight = 100, int detailHeight = 300)
{
    Design d(QStringLiteral("Small"), 1000);
    const TextFont font;
    Section &reportHeader = d.section(SectionRole::ReportHeader);
    reportHeader.height = 500;
    reportHeader.add(Label(QStringLiteral("Title"), QRect(0, 0, 1000, 400), QStringLiteral("عنوان"), font));
    reportHeader.add(Image(QStringLiteral("Logo"), QRect(0, 0, 300, 300)));
    Section &pageHeader = d.section(SectionRole::PageHeader);
    pageHeader.height = 200;
    pageHeader.add(Label(QStringLiteral("Head"), QRect(0, 0, 1000, 200), QStringLiteral("سر صفحه"), font));
    Section &detail = d.section(SectionRole::Detail);
    detail.height = detailHeight;
    Item &number = detail.add(TextBox(QStringLiteral("No"), QRect(800, 0, 200, 300), QStringLiteral("v"), font));
    number.format = Format::RowNumber;
    detail.add(TextBox(QStringLiteral("Value"), QRect(100, 20, 600, 260), QStringLiteral("V"), font));
    detail.add(TextBox(QStringLiteral("Other"), QRect(0, 0, 100, 300), QStringLiteral("w"), font));
    detail.add(TextBox(QStringLiteral("Missing"), QRect(700, 0, 100, 300), QStringLiteral("nowhere"), font));
    detail.add(HorizontalLine(QStringLiteral("Rule"), 0, 300, 1000));
    Section &pageFooter = d.section(SectionRole::PageFooter);
    pageFooter.height = 400;
    pageFooter.add(Label(QStringLiteral("Foot"), QRect(0, 50, 1000, 300), QStringLiteral("پا"), font));
    Section &reportFooter = d.section(SectionRole::ReportFooter);
    reportFooter.height = reportFooterHeight;
    reportFooter.add(Label(QStringLiteral("End"), QRect(0, 0, 1000, 100), QStringLiteral("پايان"), font));
    return d;
}

// Rows "r1", "r2", … in field v, with w empty (null) for every row.
ListRows SomeRows(int count)
{
    QList<QVector<QVariant>> rows;
    for (int i = 1; i <= count; ++i)
        rows << QVector<QVariant>{QStringLiteral("r%1").arg(i), QVariant()};
    return ListRows({QStringLiteral("v"), QStringLiteral("w")}, rows);
}

QStringList SectionsOf(const Page &page)
{
    QStringList names;
    for (const PlacedSection &s : page.sections)
        names << s.section->name;
    return names;
}

// The texts of one item over every detail row of the pages.
QStringList Column(const QList<Page> &pages, const QString &item)
{
    QStringList texts;
    for (const Page &page : pages) {
        for (const PlacedItem &p : ItemsOf(page)) {
            if (p.section == QLatin1String("Section1") && p.item->name == item)
                texts << p.text;
        }
    }
    return texts;
}

QList<int> RowsPerPage(const QList<Page> &pages)
{
    QList<int> counts;
    for (const Page &page : pages)
        counts << int(SectionsOf(page).count(QStringLiteral("Section1")));
    return counts;
}

// Rows that note how many rows had been read each time a page was handed over.
class CountingRows : public Rows {
public:
    explicit CountingRows(int count) : m_count(count) {}
    QStringList fieldNames() const override { return {QStringLiteral("v")}; }
    bool forEach(const std::function<bool(const QVector<QVariant> &)> &visit) const override
    {
        for (int i = 1; i <= m_count; ++i) {
            read = i;
            if (!visit({QString::number(i)}))
                break;
        }
        return true;
    }
    mutable int read = 0;

private:
    int m_count;
};

}  // namespace

class TestReportLayout : public QObject {
    Q_OBJECT
private slots:
    void pagination_data();
    void pagination();
    void rowThatDoesNotFitStartsNextPage();
    void headersAndFootersOnEveryPage();
    void rowNumbersAndFields();
    void rowNumbersStartAtOneEveryTime();
    void sectionTallerThanPageStillEnds();
    void reportWiderThanPaperIsScaled();
    void pagesAreHandedOverAsTheyFill();
    void reflowKeepsRowsAndNumbers();
    void designOperations();
    void imagesPrintOnlyWithPicture();
    void dataControlRowsInTableOrder();
};

void TestReportLayout::pagination_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("reportFooter");
    QTest::addColumn<QList<int>>("rowsPerPage");
    QTest::addColumn<int>("reportFooterPage");

    QTest::newRow("empty table") << 0 << 100 << QList<int>{0} << 1;
    QTest::newRow("one row") << 1 << 100 << QList<int>{1} << 1;
    QTest::newRow("first page full") << 5 << 100 << QList<int>{5} << 1;
    QTest::newRow("one row over") << 6 << 100 << QList<int>{5, 1} << 2;
    QTest::newRow("two pages full") << 12 << 100 << QList<int>{5, 7} << 2;
    QTest::newRow("three pages") << 13 << 100 << QList<int>{5, 7, 1} << 3;
    // 12 rows end at 2400 on page 2; a report footer of 200 would reach 2600.
    QTest::newRow("report footer alone on a new page") << 12 << 200 << QList<int>{5, 7, 0} << 3;
    QTest::newRow("empty report footer") << 12 << 0 << QList<int>{5, 7} << 2;
}

void TestReportLayout::pagination()
{
    QFETCH(int, rows);
    QFETCH(int, reportFooter);
    QFETCH(QList<int>, rowsPerPage);
    QFETCH(int, reportFooterPage);
    const Design design = SmallDesign(reportFooter);
    QString error;
    const QList<Page> pages = Layout(design, kSmallPaper).Pages(SomeRows(rows), &error);
    QCOMPARE(error, QString());
    QCOMPARE(RowsPerPage(pages), rowsPerPage);
    for (int i = 0; i < pages.size(); ++i) {
        QCOMPARE(pages[i].number, i + 1);
        QCOMPARE(pages[i].paper, kSmallPaper.paper);
        QCOMPARE(SectionsOf(pages[i]).count("Section5"), i + 1 == reportFooterPage ? 1 : 0);
    }
    // The report footer follows the last row directly.
    const Page &last = pages.last();
    const int footer = int(SectionsOf(last).indexOf("Section5"));
    const PlacedSection &before = last.sections.at(footer - 1);
    QCOMPARE(last.sections.at(footer).origin.y(), before.origin.y() + before.section->height);
}

void TestReportLayout::rowThatDoesNotFitStartsNextPage()
{
    const Design design = SmallDesign();
    const QList<Page> pages = Layout(design, kSmallPaper).Pages(SomeRows(6));
    QCOMPARE(pages.size(), 2);
    // The fifth row ends at 2300; the sixth would end at 2600, past the footer at 2500.
    const PlacedSection &fifth = pages[0].sections.at(2 + 4);
    QCOMPARE(fifth.row, 4);
    QCOMPARE(fifth.origin, QPoint(kLeft, 2000));
    QVERIFY(fifth.origin.y() + 2 * 300 > kFooterTop);
    // It starts page 2 directly under a new page header.
    QCOMPARE(SectionsOf(pages[1]), (QStringList{"Section2", "Section1", "Section5", "Section3"}));
    QCOMPARE(pages[1].sections[0].origin, QPoint(kLeft, 100));
    QCOMPARE(pages[1].sections[1].origin, QPoint(kLeft, 300));
    QCOMPARE(pages[1].sections[1].row, 5);
    QCOMPARE(pages[1].sections[1].texts.value(1), QStringLiteral("r6"));
}

void TestReportLayout::headersAndFootersOnEveryPage()
{
    const Design design = SmallDesign();
    const QList<Page> pages = Layout(design, kSmallPaper).Pages(SomeRows(20));
    QCOMPARE(RowsPerPage(pages), (QList<int>{5, 7, 7, 1}));
    for (const Page &page : pages) {
        const QStringList sections = SectionsOf(page);
        QCOMPARE(sections.count("Section4"), page.number == 1 ? 1 : 0);
        QCOMPARE(sections.count("Section2"), 1);
        QCOMPARE(sections.count("Section3"), 1);
        QCOMPARE(sections.last(), QStringLiteral("Section3"));
        const QList<PlacedItem> items = ItemsOf(page);
        const auto at = [&items](const char *name) {
            for (const PlacedItem &p : items) {
                if (p.item->name == QLatin1String(name))
                    return p.rect;
            }
            return QRect();
        };
        QCOMPARE(at("Foot"), QRect(kLeft, kFooterTop + 50, 1000, 300));
        QCOMPARE(at("Head"), QRect(kLeft, page.number == 1 ? 600 : 100, 1000, 200));
        if (page.number == 1)
            QCOMPARE(at("Title"), QRect(kLeft, 100, 1000, 400));
        // No row reaches into the footer.
        for (const PlacedSection &s : page.sections) {
            if (s.section->name == QLatin1String("Section1"))
                QVERIFY(s.origin.y() + s.section->height <= kFooterTop);
        }
    }
}

void TestReportLayout::rowNumbersAndFields()
{
    const Design design = SmallDesign();
    const QList<Page> pages = Layout(design, kSmallPaper).Pages(SomeRows(8));
    QCOMPARE(Column(pages, "No"), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
    // Field names match whatever their case; a null value and a missing field print empty.
    QCOMPARE(Column(pages, "Value"), (QStringList{"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8"}));
    QCOMPARE(Column(pages, "Other"), QStringList(8, QString()));
    QCOMPARE(Column(pages, "Missing"), QStringList(8, QString()));
    // Items lie at their design places within the row.
    const QList<PlacedItem> items = ItemsOf(pages[0]);
    QList<QRect> values;
    for (const PlacedItem &p : items) {
        if (p.item->name == QLatin1String("Value"))
            values << p.rect;
    }
    QCOMPARE(values.size(), 5);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(values[i], QRect(kLeft + 100, 800 + 300 * i + 20, 600, 260));
}

void TestReportLayout::rowNumbersStartAtOneEveryTime()
{
    const Design design = SmallDesign();
    const Layout layout(design, kSmallPaper);
    const ListRows rows = SomeRows(3);
    QCOMPARE(Column(layout.Pages(rows), "No"), (QStringList{"1", "2", "3"}));
    QCOMPARE(Column(layout.Pages(rows), "No"), (QStringList{"1", "2", "3"}));
}

void TestReportLayout::sectionTallerThanPageStillEnds()
{
    // A row taller than any page goes on a page of its own instead of waiting
    // forever for room.
    const Design design = SmallDesign(100, 5000);
    const QList<Page> pages = Layout(design, kSmallPaper).Pages(SomeRows(3));
    QCOMPARE(RowsPerPage(pages), (QList<int>{1, 1, 1, 0}));
    QCOMPARE(Column(pages, "No"), (QStringList{"1", "2", "3"}));
}

void TestReportLayout::reportWiderThanPaperIsScaled()
{
    Design design = SmallDesign();
    Design wide(QStringLiteral("Wide"), 3600);
    wide.section(SectionRole::Detail) = design.section(SectionRole::Detail);
    // Printable width 1800 for a report 3600 wide: laid out on a paper twice as
    // large, which the painter shrinks back onto the real one.
    const QList<Page> pages = Layout(wide, kSmallPaper).Pages(SomeRows(1));
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages[0].paper, QSize(4000, 6000));
    QCOMPARE(pages[0].sections.at(1).origin.x(), 100 + (4000 - 200 - 3600) / 2);
}

void TestReportLayout::pagesAreHandedOverAsTheyFill()
{
    const Design design = SmallDesign();
    CountingRows rows(30);
    QList<int> readWhenHanded;
    const bool done = Layout(design, kSmallPaper).Run(rows, [&](Page &) {
        readWhenHanded << rows.read;
        return true;
    });
    QVERIFY(done);
    // A page is handed over as soon as the row that does not fit arrives, before
    // any later row is read: only one page is held at a time.
    QCOMPARE(readWhenHanded, (QList<int>{6, 13, 20, 27, 30}));

    // Stopping after the second page reads no further.
    CountingRows again(30);
    int handed = 0;
    QVERIFY(!Layout(design, kSmallPaper).Run(again, [&](Page &) { return ++handed < 2; }));
    QCOMPARE(handed, 2);
    QCOMPARE(again.read, 13);
}

void TestReportLayout::reflowKeepsRowsAndNumbers()
{
    const Design design = SmallDesign();
    const QList<Page> small = Layout(design, kSmallPaper).Pages(SomeRows(13));
    const PageSetup tall{QSize(2000, 6000), QMargins(100, 100, 100, 100)};
    const QList<Page> reflowed = Layout(design, tall).Reflow(small);
    // Rows from 800 to the footer at 5500: room for fifteen, so all thirteen fit.
    QCOMPARE(RowsPerPage(reflowed), (QList<int>{13}));
    QCOMPARE(reflowed[0].paper, QSize(2000, 6000));
    QCOMPARE(Column(reflowed, "No"), Column(small, "No"));
    QCOMPARE(Column(reflowed, "Value"), Column(small, "Value"));
}

void TestReportLayout::designOperations()
{
    Design design = SmallDesign();
    // Sections answer to their names in any case; items too.
    QVERIFY(design.setCaption("section4", "title", QStringLiteral("کلينيک")));
    QCOMPARE(design.item("Section4", "Title")->caption, QStringLiteral("کلينيک"));
    // Only labels take captions and only images pictures; unknown names change nothing.
    QVERIFY(!design.setCaption("Section4", "Logo", "x"));
    QVERIFY(!design.setCaption("Section9", "Title", "x"));
    QVERIFY(!design.setCaption("Section4", "Nothing", "x"));
    QVERIFY(!design.setPicture("Section4", "Title", QVariant(1)));
    QVERIFY(design.setPicture("Section4", "Logo", QVariant(1)));
    QCOMPARE(SectionName(SectionRole::ReportHeader), QStringLiteral("Section4"));
    QCOMPARE(SectionName(SectionRole::PageHeader), QStringLiteral("Section2"));
    QCOMPARE(SectionName(SectionRole::Detail), QStringLiteral("Section1"));
    QCOMPARE(SectionName(SectionRole::PageFooter), QStringLiteral("Section3"));
    QCOMPARE(SectionName(SectionRole::ReportFooter), QStringLiteral("Section5"));
}

void TestReportLayout::imagesPrintOnlyWithPicture()
{
    Design design = SmallDesign();
    const auto logoOnFirstPage = [&design] {
        const QList<Page> pages = Layout(design, kSmallPaper).Pages(SomeRows(1));
        for (const PlacedItem &p : ItemsOf(pages[0])) {
            if (p.item->name == QLatin1String("Logo"))
                return true;
        }
        return false;
    };
    QVERIFY(!logoOnFirstPage());
    QVERIFY(design.setPicture("Section4", "Logo", QVariant(QByteArray("picture"))));
    QVERIFY(logoOnFirstPage());
}

void TestReportLayout::dataControlRowsInTableOrder()
{
    TestFolder folder;
    QVERIFY(folder.addSubjects({"30", "10", "20"}));
    QVERIFY(folder.exec(folder.mainDatabase(), "UPDATE IDE SET Kol = '7' WHERE Code = '10'"));
    DataControl ide("Adodc6");
    QVERIFY(ide.open(folder.mainDatabase(), "SELECT * FROM IDE "));
    ide.MoveNext();
    QCOMPARE(ide.text("Code"), QStringLiteral("10"));

    Design design(QStringLiteral("Codes"), 1000);
    design.section(SectionRole::Detail).height = 300;
    design.section(SectionRole::Detail).add(TextBox("Code", QRect(0, 0, 500, 300), "code", TextFont()));
    design.section(SectionRole::Detail).add(TextBox("Total", QRect(500, 0, 500, 300), "Kol", TextFont()));
    const QList<Page> pages = Layout(design).Pages(DataControlRows(ide));
    QCOMPARE(Column(pages, "Code"), (QStringList{"30", "10", "20"}));
    QCOMPARE(Column(pages, "Total"), (QStringList{"", "7", ""}));
    // The control's current row stays where it was.
    QCOMPARE(ide.text("Code"), QStringLiteral("10"));
}

TALVEX_REGISTER_TEST(TestReportLayout);
#include "tst_report_layout.moc"
