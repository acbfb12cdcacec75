/*
 * Builds the two report layouts in code, section by section, as bands, labels, text boxes, images
 * and ruling lines placed in twips. In DataRPrint, the page-header captions and the detail text
 * boxes share column positions, and both sections draw their vertical rules from one list of x
 * positions. DR1 puts the whole profile of one subject into one tall detail section. Each
 * constructor hands its Design to ReportObject with a title and a default PDF file name. Labels
 * with an empty caption are left for the caller to fill.
 */
#include "print/report_designs.h"

#include "print/report_texts.h"

namespace {

using Report::Face;
using Report::TextFont;
using Report::Rgb;
using Report::SectionRole;

constexpr Qt::Alignment kRight = Qt::AlignRight;
constexpr Qt::Alignment kLeft = Qt::AlignLeft;
const Rgb kNavy{0, 0, 128};

// Builds item names such as Line3 from a prefix and a counter.
QString Numbered(const char *name, int n)
{
    return QString::fromLatin1(name) + QString::number(n);
}

// A label of several lines from the top: the clinic's address and contact block.
Report::Item Block(const QString &name, const QRect &twips, Qt::Alignment alignment)
{
    // Starts with an empty caption; wordWrap lets the caller's text break over the box's height.
    Report::Item item = Report::Label(name, twips, QString(), TextFont{Face::Text, 11, false}, alignment);
    item.wordWrap = true;
    return item;
}

}  // namespace

// Hands the design to ReportObject with the all-subjects heading as the title, trimmed of
// surrounding spaces, and a default PDF name; Label3 shows the untrimmed heading.
DataRPrint::DataRPrint()
    : ReportObject(Design(), ReportTexts::AllSubjectsTitle().trimmed(), QStringLiteral("report-all-subjects.pdf"))
{
}

Report::Design DataRPrint::Design()
{
    // The design width in twips, about 6.6 inches; the last column rule sits at this x.
    constexpr int kWidth = 9513;
    Report::Design d(QStringLiteral("DataRPrint"), kWidth);
    const TextFont title{Face::Title, 14, false};
    const TextFont heading{Face::Text, 12, true};
    const TextFont cell{Face::Text, 11, false};

    Report::Section &reportHeader = d.section(SectionRole::ReportHeader);
    reportHeader.height = 1830;
    reportHeader.add(Report::Band(QStringLiteral("Image2"), QRect(0, 0, 9512, 1827), Rgb{192, 192, 192}));
    reportHeader.add(Report::Label(QStringLiteral("Label9"), QRect(1386, 189, 6105, 510), QString(), title));
    reportHeader.add(Report::Label(QStringLiteral("Label3"), QRect(1449, 882, 6105, 510),
                                   ReportTexts::AllSubjectsTitle(), title));
    reportHeader.add(Report::Image(QStringLiteral("Image4"), QRect(128, 227, 1253, 1159)));

    // The columns, read from the right: row number, code, group, age, gender,
    // marital status, education, total, verdict.
    Report::Section &pageHeader = d.section(SectionRole::PageHeader);
    pageHeader.height = 798;
    pageHeader.add(Report::Band(QStringLiteral("Image1"), QRect(0, 0, 9510, 795), Rgb{224, 224, 224}));
    // Each entry names a heading label and gives its rectangle in twips and its caption; the loop
    // below gives every entry the bold heading font.
    const struct {
        const char *name;
        QRect twips;
        QString caption;
    } headings[] = {
        {"Label5", QRect(8945, 192, 525, 465), ReportTexts::RowHeading()},
        {"Label2", QRect(8378, 192, 525, 465), ReportTexts::CodeHeading()},
        {"Label7", QRect(7721, 192, 660, 465), ReportTexts::GroupHeading()},
        {"Label10", QRect(7155, 192, 600, 465), ReportTexts::AgeHeading()},
        {"Label6", QRect(6528, 192, 600, 465), ReportTexts::GenderHeading()},
        {"Label4", QRect(5856, 192, 594, 465), ReportTexts::MaritalHeading()},
        {"Label1", QRect(4320, 192, 1350, 465), ReportTexts::EducationHeading()},
        {"Label8", QRect(3648, 192, 600, 465), ReportTexts::TotalHeading()},
        {"Label11", QRect(30, 190, 3578, 449), ReportTexts::VerdictHeading()},
    };
    for (const auto &h : headings)
        pageHeader.add(Report::Label(QString::fromLatin1(h.name), h.twips, h.caption, heading));

    Report::Section &detail = d.section(SectionRole::Detail);
    // Each row is 378 twips tall, which is also the height the detail's vertical rules are drawn
    // to.
    detail.height = 378;
    // Text1 shows the row's number in place of its code: 1 for the first row every
    // time the report is laid out.
    Report::Item &number = detail.add(Report::TextBox(QStringLiteral("Text1"), QRect(9008, 0, 495, 360),
                                                      QStringLiteral("Code"), cell));
    number.format = Report::Format::RowNumber;
    // The Code field is bound twice: Text1 uses it under the row-number format, and txtCode prints
    // the value itself.
    detail.add(Report::TextBox(QStringLiteral("txtCode"), QRect(8441, 0, 480, 360), QStringLiteral("Code"), cell));
    // Only the group box uses a 9-point font; it is inset 76 twips from the row's top and is 284
    // twips tall.
    detail.add(Report::TextBox(QStringLiteral("txtGroup1"), QRect(7721, 76, 690, 284), QStringLiteral("Group"),
                               TextFont{Face::Text, 9, false}));
    detail.add(Report::TextBox(QStringLiteral("txtScore"), QRect(7200, 0, 474, 360), QStringLiteral("Sen"), cell));
    detail.add(Report::TextBox(QStringLiteral("Text6"), QRect(6528, 0, 570, 360), QStringLiteral("Jens"), cell));
    detail.add(Report::TextBox(QStringLiteral("Text5"), QRect(5760, 0, 675, 360), QStringLiteral("Taahol"), cell));
    detail.add(Report::TextBox(QStringLiteral("Text4"), QRect(4320, 0, 1446, 360), QStringLiteral("Tahsil"), cell));
    detail.add(Report::TextBox(QStringLiteral("Text2"), QRect(3648, 0, 570, 360), QStringLiteral("Kol"), cell));
    detail.add(Report::TextBox(QStringLiteral("Text3"), QRect(0, 0, 3615, 360), QStringLiteral("Comment"), cell));

    // The ruling between the columns, in the page header and every row.
    const int rules[] = {0, 3594, 4266, 5760, 6474, 7167, 7725, 8379, 8946, 9513};
    // headerLine and detailLine count separately, so each section numbers its own lines from
    // Line1. The header gets Line1 to Line3 here and Line4 to Line13 in the loop; the detail gets
    // Line1 to Line10 in the loop and then Line11.
    int headerLine = 0;
    pageHeader.add(Report::HorizontalLine(Numbered("Line", ++headerLine), 0, 0, 9512));
    pageHeader.add(Report::HorizontalLine(Numbered("Line", ++headerLine), 0, 792, 9512));
    // Besides the ten column rules, the header gets one more vertical line at x 14, just inside
    // the rule at 0.
    pageHeader.add(Report::VerticalLine(Numbered("Line", ++headerLine), 14, 0, pageHeader.height));
    int detailLine = 0;
    for (int x : rules) {
        pageHeader.add(Report::VerticalLine(Numbered("Line", ++headerLine), x, 0, pageHeader.height));
        detail.add(Report::VerticalLine(Numbered("Line", ++detailLine), x, 0, detail.height));
    }
    // The bottom rule closes each row at its full 378-twip height and runs to 9504, 9 twips short
    // of the design width.
    detail.add(Report::HorizontalLine(Numbered("Line", ++detailLine), 0, 378, 9504));

    Report::Section &pageFooter = d.section(SectionRole::PageFooter);
    pageFooter.height = 1464;
    // Two close horizontal rules, at y 29 and y 67, cross the top of the footer over the full
    // width.
    pageFooter.add(Report::HorizontalLine(QStringLiteral("Line1"), 0, 29, kWidth));
    pageFooter.add(Report::HorizontalLine(QStringLiteral("Line2"), 0, 67, kWidth));
    pageFooter.add(Block(QStringLiteral("Label12"), QRect(4878, 103, 4614, 1343), kRight));
    pageFooter.add(Block(QStringLiteral("Label13"), QRect(38, 113, 4801, 1350), kLeft));

    // A zero-height report footer adds nothing after the last row.
    d.section(SectionRole::ReportFooter).height = 0;
    return d;
}

DR1::DR1()
    : ReportObject(Design(), ReportTexts::ProfileTitle(), QStringLiteral("profile.pdf"))
{
}

Report::Design DR1::Design()
{
    // The length of the horizontal rules, 20 twips short of the 10747-twip design width.
    constexpr int kRule = 10727;
    Report::Design d(QStringLiteral("DR1"), 10747);
    const TextFont identity{Face::Text, 10, true};

    Report::Section &detail = d.section(SectionRole::Detail);
    // The whole profile sits in one 11850-twip detail section.
    detail.height = 11850;
    // Image1 and Image3 are bands of the same light colour, behind the title block and behind the
    // identity rows.
    detail.add(Report::Band(QStringLiteral("Image1"), QRect(322, 18, 10425, 1740), Rgb{232, 253, 255}));
    detail.add(Report::Image(QStringLiteral("Image4"), QRect(114, 18, 1515, 1395)));
    detail.add(Report::Label(QStringLiteral("Label8"), QRect(2134, 131, 8475, 555), QString(),
                             TextFont{Face::Title, 15, false}));
    detail.add(Report::Label(QStringLiteral("Label186"), QRect(2161, 887, 8445, 435), ReportTexts::ProfileTitle(),
                             TextFont{Face::Title, 12, false}));
    detail.add(Report::HorizontalLine(QStringLiteral("Line3"), 0, 1667, kRule));
    detail.add(Report::HorizontalLine(QStringLiteral("Line4"), 0, 1705, kRule));
    detail.add(Report::Band(QStringLiteral("Image3"), QRect(18, 1917, 10425, 525), Rgb{232, 253, 255}));

    // The two identity rows and the test date, in navy; values right-aligned.
    const struct {
        const char *name;
        QRect twips;
        QString caption;
        Qt::Alignment alignment;
    } labels[] = {
        {"Label187", QRect(1983, 1777, 1485, 270), ReportTexts::TestDateLabel(), Qt::AlignHCenter},
        {"Label188", QRect(650, 1777, 1350, 270), QString(), kRight},
        {"Label169", QRect(8882, 2079, 1575, 330), ReportTexts::CodeTermDesign(), kLeft},
        {"Label170", QRect(7703, 2132, 1155, 333), QString(), kRight},
        {"Label183", QRect(7181, 2069, 516, 345), ReportTexts::GroupLabel(), Qt::AlignHCenter},
        {"Label184", QRect(6878, 2132, 348, 333), QString(), kRight},
        {"Label171", QRect(6463, 2069, 405, 333), ReportTexts::FirstNameLabel(), Qt::AlignHCenter},
        {"Label172", QRect(5208, 2069, 1233, 333), QString(), kRight},
        {"Label173", QRect(4047, 2069, 1200, 333), ReportTexts::LastNameLabel(), Qt::AlignHCenter},
        {"Label174", QRect(2438, 2069, 1647, 333), QString(), kRight},
        {"Label175", QRect(1763, 2069, 650, 333), ReportTexts::GenderLabel(), Qt::AlignHCenter},
        {"Label176", QRect(1261, 2069, 510, 270), QString(), kRight},
        {"Label177", QRect(632, 2069, 471, 333), ReportTexts::AgeLabel(), Qt::AlignHCenter},
        {"Label178", QRect(237, 2069, 345, 333), QString(), kRight},
        {"Label179", QRect(9636, 2447, 525, 330), ReportTexts::MaritalLabel(), Qt::AlignHCenter},
        {"Label180", QRect(9075, 2447, 555, 330), QString(), kRight},
        {"Label181", QRect(8067, 2447, 861, 333), ReportTexts::EducationLabel(), Qt::AlignHCenter},
        {"Label182", QRect(6419, 2447, 1602, 333), QString(), kRight},
        {"Label1", QRect(5112, 2475, 1170, 333), ReportTexts::UnansweredLabel(), Qt::AlignHCenter},
        {"Label2", QRect(4543, 2475, 525, 333), QString(), kRight},
    };
    // Each caption label is followed by an empty value label placed to its left for the caller to
    // fill; all of them get the bold 10-point font and navy text.
    for (const auto &l : labels) {
        Report::Item &item =
            detail.add(Report::Label(QString::fromLatin1(l.name), l.twips, l.caption, identity, l.alignment));
        item.foreColor = kNavy;
    }
    // Image2, the chart's picture, fills most of the section: it is 8952 twips tall from y 2898,
    // so it ends at 11850, the section's full height.
    detail.add(Report::Image(QStringLiteral("Image2"), QRect(378, 2898, 10035, 8952)));
    // The item 9 warning, when the window fills it: one red line under the identity
    // rows, over the white top of the chart's picture.
    Report::Item &safety = detail.add(Report::Label(QStringLiteral("LblSafety"), QRect(378, 2800, 10035, 300),
                                                    QString(), TextFont{Face::Text, 10, true}, kRight));
    // The warning is drawn in dark red; it spans y 2800 to 3100, so it overlaps Image2, which
    // starts at 2898, by 202 twips.
    safety.foreColor = Rgb{192, 0, 0};

    Report::Section &pageFooter = d.section(SectionRole::PageFooter);
    pageFooter.height = 1449;
    pageFooter.add(Report::HorizontalLine(QStringLiteral("Line1"), 0, 29, kRule));
    pageFooter.add(Report::HorizontalLine(QStringLiteral("Line2"), 0, 67, kRule));
    // The address block takes the right part of the footer and the contact block the left, as in
    // the all-subjects report.
    pageFooter.add(Block(QStringLiteral("Label5"), QRect(5448, 103, 5146, 1343), kRight));
    pageFooter.add(Block(QStringLiteral("Label10"), QRect(29, 103, 5302, 1343), kLeft));

    // A 30-twip report footer closes the report.
    d.section(SectionRole::ReportFooter).height = 30;
    return d;
}
