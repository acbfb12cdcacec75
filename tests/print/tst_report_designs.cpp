/*
 * Pins the two built-in report designs, DataRPrint and DR1, to fixed layouts. Data-driven slots
 * look up each item by section and item name, then compare its twips rectangle and the one-line
 * text that Describe builds. The other slots check section heights, ruling lines, colours, fonts
 * and alignment. VerticalRules and HorizontalRules pick the zero-width and zero-height Line items
 * out of a section, so the table grid can be compared as plain coordinate lists. Each slot builds
 * its own Design, so the slots share no state.
 */
#include "core/report_layout.h"
#include "print/report_designs.h"
#include "test_main.h"

#include <QTest>

using Report::ItemKind;

namespace {

// What an item is, as one line: "label <caption>", "field <name>", "number <name>",
// "band r,g,b", "image", "line".
QString Describe(const Report::Item &item)
{
    // Five kinds are handled here; any other kind falls through to an empty string, which matches
    // no expected content.
    switch (item.kind) {
    case ItemKind::Label: return "label " + item.caption;
    case ItemKind::TextBox:
        // A TextBox with the RowNumber format is written as "number" so the running counter can be
        // told apart from a bound field. For example, DataRPrint's Text1 gives "number Code".
        return (item.format == Report::Format::RowNumber ? "number " : "field ") + item.field;
    case ItemKind::Band:
        // The three colour components are joined with commas. For example, Section4's Image2 gives
        // "band 192,192,192".
        return QString("band %1,%2,%3").arg(item.backColor->red).arg(item.backColor->green).arg(item.backColor->blue);
    case ItemKind::Image: return "image";
    case ItemKind::Line: return "line";
    }
    return QString();
}

// Collects the x positions of a section's vertical rules, which are the Line items of zero width.
QList<int> VerticalRules(const Report::Section &section)
{
    QList<int> xs;
    for (const Report::Item &item : section.items) {
        if (item.kind == ItemKind::Line && item.twips.width() == 0)
            xs << item.twips.x();
    }
    // Sorting makes the comparison independent of the order in which the design lists its lines.
    std::sort(xs.begin(), xs.end());
    return xs;
}

// Horizontal rules are kept in design order, not sorted. Expected lists must follow that order: in
// Section2, [0] is at y=0 and [1] is at y=792.
QList<QRect> HorizontalRules(const Report::Section &section)
{
    QList<QRect> rules;
    for (const Report::Item &item : section.items) {
        if (item.kind == ItemKind::Line && item.twips.height() == 0)
            rules << item.twips;
    }
    return rules;
}

// This is the expected caption of Section4's Label3. The trailing spaces are part of it, and
// QCOMPARE matches them exactly.
const QString kTitle = QStringLiteral("گزارش نتيجه تست افسردگي هالدن فرم 21 سوالي   ");

}  // namespace

// Qt runs each private slot as a test. A slot ending in _data supplies rows to the slot of the
// same name without the suffix.
class TestReportDesigns : public QObject {
    Q_OBJECT
private slots:
    void dataRPrintItems_data();
    void dataRPrintItems();
    void dataRPrintSectionsAndRuling();
    void dr1Items_data();
    void dr1Items();
    void dr1SectionsAndLook();
    void fontsAndAlignment();
};

void TestReportDesigns::dataRPrintItems_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("content");
    // Tags each row "Section.Item", so a failing row names the exact item.
    const auto row = [](const char *section, const char *item, QRect r, const QString &content) {
        QTest::newRow(QByteArray(section) + "." + item) << section << item << r << content;
    };
    row("Section4", "Image2", QRect(0, 0, 9512, 1827), "band 192,192,192");
    // "label " with nothing after it means the caption is empty in the design.
    row("Section4", "Label9", QRect(1386, 189, 6105, 510), "label ");
    row("Section4", "Label3", QRect(1449, 882, 6105, 510), "label " + kTitle);
    row("Section4", "Image4", QRect(128, 227, 1253, 1159), "image");
    row("Section2", "Image1", QRect(0, 0, 9510, 795), "band 224,224,224");
    row("Section2", "Label5", QRect(8945, 192, 525, 465), QStringLiteral("label رديف"));
    row("Section2", "Label2", QRect(8378, 192, 525, 465), QStringLiteral("label کد"));
    row("Section2", "Label7", QRect(7721, 192, 660, 465), QStringLiteral("label گروه"));
    row("Section2", "Label10", QRect(7155, 192, 600, 465), QStringLiteral("label سن"));
    row("Section2", "Label6", QRect(6528, 192, 600, 465), QStringLiteral("label جنس"));
    row("Section2", "Label4", QRect(5856, 192, 594, 465), QStringLiteral("label تاهل"));
    row("Section2", "Label1", QRect(4320, 192, 1350, 465), QStringLiteral("label تحصيلات"));
    row("Section2", "Label8", QRect(3648, 192, 600, 465), QStringLiteral("label نمره"));
    row("Section2", "Label11", QRect(30, 190, 3578, 449), QStringLiteral("label درجات افسردگي"));
    // The row-number box still carries the Code field name. Only its RowNumber format turns it
    // into "number".
    row("Section1", "Text1", QRect(9008, 0, 495, 360), "number Code");
    row("Section1", "txtCode", QRect(8441, 0, 480, 360), "field Code");
    row("Section1", "txtGroup1", QRect(7721, 76, 690, 284), "field Group");
    row("Section1", "txtScore", QRect(7200, 0, 474, 360), "field Sen");
    row("Section1", "Text6", QRect(6528, 0, 570, 360), "field Jens");
    row("Section1", "Text5", QRect(5760, 0, 675, 360), "field Taahol");
    row("Section1", "Text4", QRect(4320, 0, 1446, 360), "field Tahsil");
    row("Section1", "Text2", QRect(3648, 0, 570, 360), "field Kol");
    row("Section1", "Text3", QRect(0, 0, 3615, 360), "field Comment");
    row("Section3", "Label12", QRect(4878, 103, 4614, 1343), "label ");
    row("Section3", "Label13", QRect(38, 113, 4801, 1350), "label ");
}

// Each row builds the design afresh. QVERIFY(i) ends the row before a missing item would be
// dereferenced.
void TestReportDesigns::dataRPrintItems()
{
    QFETCH(QString, section);
    QFETCH(QString, item);
    QFETCH(QRect, twips);
    QFETCH(QString, content);
    const Report::Design design = DataRPrint::Design();
    const Report::Item *i = design.item(section, item);
    QVERIFY(i);
    QCOMPARE(i->twips, twips);
    QCOMPARE(Describe(*i), content);
}

void TestReportDesigns::dataRPrintSectionsAndRuling()
{
    const Report::Design d = DataRPrint::Design();
    QCOMPARE(d.name(), QStringLiteral("DataRPrint"));
    QCOMPARE(d.section("Section4")->height, 1830);
    QCOMPARE(d.section("Section2")->height, 798);
    QCOMPARE(d.section("Section1")->height, 378);
    QCOMPARE(d.section("Section3")->height, 1464);
    // Section5 is present in the design but has zero height and no items.
    QCOMPARE(d.section("Section5")->height, 0);
    QVERIFY(d.section("Section5")->items.isEmpty());

    // These are the x positions of Section1's vertical rules, from the left edge at 0 to the right
    // edge at 9513.
    const QList<int> rules{0, 3594, 4266, 5760, 6474, 7167, 7725, 8379, 8946, 9513};
    QCOMPARE(VerticalRules(*d.section("Section1")), rules);
    QList<int> headerRules = rules;
    // The header has one extra rule at x=14. Inserting it at index 1 keeps the list sorted: {0,
    // 14, 3594, …}.
    headerRules.insert(1, 14);
    QCOMPARE(VerticalRules(*d.section("Section2")), headerRules);
    // Every vertical rule in the header spans the full 798-twip section height.
    for (const Report::Item &item : d.section("Section2")->items) {
        if (item.kind == ItemKind::Line && item.twips.width() == 0)
            QCOMPARE(item.twips.height(), 798);
    }
    // The extra parentheses stop the macro from splitting its arguments at the commas inside the
    // braces.
    QCOMPARE(HorizontalRules(*d.section("Section2")), (QList<QRect>{QRect(0, 0, 9512, 0), QRect(0, 792, 9512, 0)}));
    QCOMPARE(HorizontalRules(*d.section("Section1")), (QList<QRect>{QRect(0, 378, 9504, 0)}));
    QCOMPARE(HorizontalRules(*d.section("Section3")).size(), 2);
    QCOMPARE(HorizontalRules(*d.section("Section3"))[0].y(), 29);
    QCOMPARE(HorizontalRules(*d.section("Section3"))[1].y(), 67);

    // The columns read from the right: row number, code, group, age, gender,
    // marital status, education, total, verdict.
    const QStringList order{"Text1", "txtCode", "txtGroup1", "txtScore", "Text6", "Text5", "Text4", "Text2", "Text3"};
    // Each column's x must be strictly greater than the next one's, so the row runs right to left.
    // The item that breaks the order is printed as the failure message.
    for (int i = 1; i < order.size(); ++i)
        QVERIFY2(d.item("Section1", order[i - 1])->twips.x() > d.item("Section1", order[i])->twips.x(),
                 qPrintable(order[i]));
}

// This is the DR1 counterpart of dataRPrintItems_data and uses the same row format.
void TestReportDesigns::dr1Items_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("content");
    const auto row = [](const char *section, const char *item, QRect r, const QString &content) {
        QTest::newRow(QByteArray(section) + "." + item) << section << item << r << content;
    };
    row("Section1", "Image1", QRect(322, 18, 10425, 1740), "band 232,253,255");
    row("Section1", "Image4", QRect(114, 18, 1515, 1395), "image");
    row("Section1", "Label8", QRect(2134, 131, 8475, 555), "label ");
    row("Section1", "Label186", QRect(2161, 887, 8445, 435), QStringLiteral("label پرسشنامه افسردگي هالدن فرم 21 سوالي"));
    // Line3 and Line4 have zero height, so they are horizontal rules 38 twips apart.
    row("Section1", "Line3", QRect(0, 1667, 10727, 0), "line");
    row("Section1", "Line4", QRect(0, 1705, 10727, 0), "line");
    row("Section1", "Label187", QRect(1983, 1777, 1485, 270), QStringLiteral("label تاريخ اجراي آزمون:"));
    row("Section1", "Label188", QRect(650, 1777, 1350, 270), "label ");
    row("Section1", "Image3", QRect(18, 1917, 10425, 525), "band 232,253,255");
    row("Section1", "Label169", QRect(8882, 2079, 1575, 330), QStringLiteral("label كد:"));
    row("Section1", "Label170", QRect(7703, 2132, 1155, 333), "label ");
    row("Section1", "Label183", QRect(7181, 2069, 516, 345), QStringLiteral("label گروه:"));
    row("Section1", "Label184", QRect(6878, 2132, 348, 333), "label ");
    row("Section1", "Label171", QRect(6463, 2069, 405, 333), QStringLiteral("label نام:"));
    row("Section1", "Label172", QRect(5208, 2069, 1233, 333), "label ");
    row("Section1", "Label173", QRect(4047, 2069, 1200, 333), QStringLiteral("label نام خانوادگي:"));
    row("Section1", "Label174", QRect(2438, 2069, 1647, 333), "label ");
    row("Section1", "Label175", QRect(1763, 2069, 650, 333), QStringLiteral("label جنس:"));
    row("Section1", "Label176", QRect(1261, 2069, 510, 270), "label ");
    row("Section1", "Label177", QRect(632, 2069, 471, 333), QStringLiteral("label سن:"));
    row("Section1", "Label178", QRect(237, 2069, 345, 333), "label ");
    row("Section1", "Label179", QRect(9636, 2447, 525, 330), QStringLiteral("label تاهل:"));
    row("Section1", "Label180", QRect(9075, 2447, 555, 330), "label ");
    row("Section1", "Label181", QRect(8067, 2447, 861, 333), QStringLiteral("label تحصيلات:"));
    row("Section1", "Label182", QRect(6419, 2447, 1602, 333), "label ");
    row("Section1", "Label1", QRect(5112, 2475, 1170, 333), QStringLiteral("label تعداد بدون پاسخ:"));
    row("Section1", "Label2", QRect(4543, 2475, 525, 333), "label ");
    row("Section1", "Image2", QRect(378, 2898, 10035, 8952), "image");
    row("Section3", "Line1", QRect(0, 29, 10727, 0), "line");
    row("Section3", "Line2", QRect(0, 67, 10727, 0), "line");
    row("Section3", "Label5", QRect(5448, 103, 5146, 1343), "label ");
    row("Section3", "Label10", QRect(29, 103, 5302, 1343), "label ");
}

// Same check as dataRPrintItems, but run against DR1::Design.
void TestReportDesigns::dr1Items()
{
    QFETCH(QString, section);
    QFETCH(QString, item);
    QFETCH(QRect, twips);
    QFETCH(QString, content);
    const Report::Design design = DR1::Design();
    const Report::Item *i = design.item(section, item);
    QVERIFY(i);
    QCOMPARE(i->twips, twips);
    QCOMPARE(Describe(*i), content);
}

// In DR1, only Section1, Section3 and Section5 have height. Section5 is 30 twips high yet holds no
// items.
void TestReportDesigns::dr1SectionsAndLook()
{
    const Report::Design d = DR1::Design();
    QCOMPARE(d.name(), QStringLiteral("DR1"));
    QCOMPARE(d.section("Section4")->height, 0);
    QCOMPARE(d.section("Section2")->height, 0);
    QCOMPARE(d.section("Section1")->height, 11850);
    QCOMPARE(d.section("Section3")->height, 1449);
    QCOMPARE(d.section("Section5")->height, 30);
    for (const char *empty : {"Section4", "Section2", "Section5"})
        QVERIFY(d.section(empty)->items.isEmpty());
    // The identity rows and the test date are navy; values right-aligned, the code
    // term left-aligned.
    for (int n : {169, 170, 171, 172, 173, 174, 175, 176, 177, 178, 179, 180, 181, 182, 183, 184, 1, 2, 187, 188}) {
        // Item names are built from the numbers; for example, n=169 gives "Label169".
        const Report::Item *i = d.item("Section1", QString("Label%1").arg(n));
        QVERIFY(i);
        QCOMPARE(i->foreColor, (Report::Rgb{0, 0, 128}));
    }
    // These are the value labels of each caption/value pair, plus Label2 and Label188.
    for (int n : {170, 184, 172, 174, 176, 178, 180, 182, 2, 188})
        QCOMPARE(d.item("Section1", QString("Label%1").arg(n))->alignment, Qt::Alignment(Qt::AlignRight));
    QCOMPARE(d.item("Section1", "Label169")->alignment, Qt::Alignment(Qt::AlignLeft));
    // Label8 stays black, so the navy colour is limited to the labels listed above.
    QCOMPARE(d.item("Section1", "Label8")->foreColor, (Report::Rgb{0, 0, 0}));
}

void TestReportDesigns::fontsAndAlignment()
{
    const Report::Design all = DataRPrint::Design();
    const Report::Design profile = DR1::Design();
    // Headers in the title face, the rest in the text face.
    for (const auto &[design, section, item] :
         {std::tuple{&all, "Section4", "Label9"}, {&all, "Section4", "Label3"}, {&profile, "Section1", "Label8"},
          {&profile, "Section1", "Label186"}})
        QCOMPARE(design->item(section, item)->font.face, Report::Face::Title);
    // The explicit std::tuple on the first element fixes the element type for the rest of the
    // braced list.
    for (const auto &[design, section, item] :
         {std::tuple{&all, "Section2", "Label5"}, {&all, "Section1", "Text3"}, {&all, "Section3", "Label12"},
          {&profile, "Section1", "Label170"}, {&profile, "Section3", "Label10"}})
        QCOMPARE(design->item(section, item)->font.face, Report::Face::Text);
    // Address right-aligned, contact block left-aligned, both on several lines.
    for (const auto &[design, address, contacts] :
         {std::tuple{&all, "Label12", "Label13"}, {&profile, "Label5", "Label10"}}) {
        // The same pair of checks runs for both designs' footers in Section3.
        QCOMPARE(design->item("Section3", address)->alignment, Qt::Alignment(Qt::AlignRight));
        QCOMPARE(design->item("Section3", contacts)->alignment, Qt::Alignment(Qt::AlignLeft));
        QVERIFY(design->item("Section3", address)->wordWrap);
        QVERIFY(design->item("Section3", contacts)->wordWrap);
    }
    // The table's cells are centred.
    for (const Report::Item &item : all.section(Report::SectionRole::Detail).items) {
        // Only TextBox cells are checked; labels, bands and lines in the detail section are
        // skipped.
        if (item.kind == ItemKind::TextBox)
            QCOMPARE(item.alignment, Qt::Alignment(Qt::AlignHCenter));
    }
}

TALVEX_REGISTER_TEST(TestReportDesigns);
#include "tst_report_designs.moc"
