/*
 * Checks the profile chart window against fixed twip positions, captions and fill colours, and
 * checks how it turns a total score and 21 answers into words and bar sizes. Each test gets a
 * fresh TestProgram in init, and cleanup unloads every window through the same context. Show
 * builds ProfileChartValues and opens the chart through Navigation the way the scoring window
 * does. The later tests read widths back from each item's "twips" property, or paint the chart
 * into an image or grab the shown window, then sample pixels at twip positions converted to
 * pixels.
 */
#include "core/data_control.h"
#include "gui/navigation.h"
#include "platform/twips.h"
#include "gui/window_registry.h"
#include "main_window/frm1.h"
#include "profile/frm_nemudar.h"
#include "profile/profile_chart.h"
#include "test_main.h"
#include "test_program.h"
#include "ui_driver.h"

#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

QRect TwipsOf(QObject *item)
{
    // A null item yields an empty QRect, so a missing control fails the comparison instead of
    // crashing.
    return item ? item->property("twips").toRect() : QRect();
}

QString CaptionOf(QObject *item)
{
    // Returns "<missing>" for a null item so a failed lookup shows up plainly in the comparison
    // output.
    return item ? item->property("caption").toString() : QString("<missing>");
}

QColor FillOf(QObject *item)
{
    // A null item yields an invalid QColor, which never equals any of the expected colours below.
    return item ? item->property("fillColor").value<QColor>() : QColor();
}

// Expected fills for bars and bands, compared with the shapes' "fillColor" property and with
// painted pixels.
const QColor kLightGrey(224, 224, 224);
const QColor kGrey(192, 192, 192);
const QColor kDarkGrey(128, 128, 128);
const QColor kGreen(0, 192, 0);
const QColor kPurple(192, 0, 192);
const QColor kRed(255, 0, 0);

}  // namespace

class TestProfileChart : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void layout();
    void bandWordsAndTotalBar_data();
    void bandWordsAndTotalBar();
    void answersReadAsNumbers_data();
    void answersReadAsNumbers();
    void paintsSharplyAtAnyScale_data();
    void paintsSharplyAtAnyScale();
    void windowShowsThePaintedChart();
    void leavingWithoutScoringWindowShowsMainWindow();

private:
    // Stores the answers in m_answers before opening, so the chart's answers callback sees them on
    // its first activation.
    FrmNemudar *Show(const QString &total, const QStringList &answers);

    std::unique_ptr<TestProgram> m_p;
    QStringList m_answers;
};

void TestProfileChart::init()
{
    m_p = std::make_unique<TestProgram>();
    // One "0" per item, so tests that pass m_answers get a chart with no answer bars.
    m_answers = QStringList(21, "0");
}

void TestProfileChart::cleanup()
{
    m_p->ctx().windows().unloadAll();
    // Lets queued events and deferred deletions from unloadAll run while the program still exists.
    QTest::qWait(0);
    m_p.reset();
}

// Opens the chart as the scoring window does; the answers are read from m_answers
// whenever the chart becomes active.
FrmNemudar *TestProfileChart::Show(const QString &total, const QStringList &answers)
{
    m_answers = answers;
    ProfileChartValues values;
    values.total = total;
    values.unansweredCaption = "3";
    // Captures this rather than a copy, so a later change to m_answers shows on the next
    // activation.
    values.answers = [this] { return m_answers; };
    return qobject_cast<FrmNemudar *>(Navigation::ShowProfileChart(m_p->ctx(), values));
}

void TestProfileChart::layout()
{
    // Takes the form from the registry without Show, so these values are its loaded state before
    // any scoring data arrives.
    FrmNemudar *chart = m_p->ctx().windows().get<FrmNemudar>();
    QCOMPARE(chart->windowTitle(), QString());
    // The window size is in pixels, while the item rectangles below stay in twips.
    QCOMPARE(chart->size(), QSize(Twips(10035), Twips(8952)));
    QCOMPARE(chart->Adodc1()->objectName(), QString("Adodc1"));
    QVERIFY(chart->Adodc1()->isOpen());
    QCOMPARE(Named<QLineEdit>(chart, "Text1")->text(), QString("1"));

    QCOMPARE(CaptionOf(Named<QObject>(chart, "Label1")), QStringLiteral("پروفايل تست افسردگي هالدن "));
    QCOMPARE(TwipsOf(Named<QObject>(chart, "Label1")), QRect(1080, 180, 8745, 375));
    QCOMPARE(TwipsOf(Named<QObject>(chart, "Shape2")), QRect(1035, 720, 8880, 6180));
    // The line runs from x 1035 to 9900 at y 1035, stored as a zero-height rectangle.
    QCOMPARE(TwipsOf(Named<QObject>(chart, "Line2")), QRect(QPoint(1035, 1035), QSize(9900 - 1035, 0)));
    const int guides[] = {3555, 3870, 5895, 7875};
    // Four vertical guides from y 720 to 6885; 3870, 5895 and the band captions' left edges mark
    // where the Low, Moderate and Severe columns start.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(TwipsOf(Named<QObject>(chart, QString("Line1(%1)").arg(i))),
                 QRect(QPoint(guides[i], 720), QSize(0, 6885 - 720)));

    const QStringList names = {QStringLiteral("Sadness"), QStringLiteral("Pessimism"), QStringLiteral("Sense failure"), QStringLiteral("Dissatisfaction"), QStringLiteral("Guilt"), QStringLiteral("Punishment"),
                               QStringLiteral("Self dislike"), QStringLiteral("Self accusations"), QStringLiteral("Suicidal ideas"), QStringLiteral("Crying"), QStringLiteral("Agitation"), QStringLiteral("Social withdrawal"),
                               QStringLiteral("Indecisiveness"), QStringLiteral("Worthlessness"), QStringLiteral("Loss of energy"), QStringLiteral("Insomnia"), QStringLiteral("Irritability"), QStringLiteral("Lose of Appetite"),
                               QStringLiteral("Concentration difficulty"), QStringLiteral("Fatigability"), QStringLiteral("Lose of libido")};
    // Item names are right-aligned at x 3480 and spaced 270 twips apart; item i's name at y 1080 +
    // 270*i shares its row with score label i + 1, so scores are numbered from 1.
    for (int i = 0; i <= 20; ++i) {
        QObject *name = Named<QObject>(chart, QString("Label2(%1)").arg(i));
        QCOMPARE(CaptionOf(name), names[i]);
        const QRect r = TwipsOf(name);
        QCOMPARE(r.x() + r.width(), 3480);
        QCOMPARE(r.y(), 1080 + 270 * i);
        QCOMPARE(r.height(), 240);
        QCOMPARE(TwipsOf(Named<QObject>(chart, QString("LblNomreh(%1)").arg(i + 1))),
                 QRect(3600, 1080 + 270 * i, 240, 240));
        QCOMPARE(CaptionOf(Named<QObject>(chart, QString("LblNomreh(%1)").arg(i + 1))), QString("0"));
    }
    QCOMPARE(CaptionOf(Named<QObject>(chart, "Label2(21)")), QStringLiteral("Low"));
    QCOMPARE(CaptionOf(Named<QObject>(chart, "Label2(22)")), QStringLiteral("Moderate"));
    QCOMPARE(CaptionOf(Named<QObject>(chart, "Label2(23)")), QStringLiteral("Severe"));
    QCOMPARE(TwipsOf(Named<QObject>(chart, "Label2(21)")), QRect(3870, 765, 1995, 300));
    QCOMPARE(TwipsOf(Named<QObject>(chart, "Label2(22)")), QRect(5895, 765, 1950, 300));
    QCOMPARE(TwipsOf(Named<QObject>(chart, "Label2(23)")), QRect(7965, 765, 1950, 300));
    // The total's frame spans x 3870 to 9855; its width of 5985 is 63 points at 95 twips each.
    QCOMPARE(TwipsOf(Named<QObject>(chart, "Shape3")), QRect(3870, 7200, 5985, 465));
    QCOMPARE(TwipsOf(Named<QObject>(chart, "LblNom")), QRect(3330, 7245, 465, 375));
    QCOMPARE(TwipsOf(Named<QObject>(chart, "LblDep")), QRect(225, 7245, 2985, 375));
    QCOMPARE(TwipsOf(Named<QObject>(chart, "Lblpasokh")), QRect(6705, 7785, 2580, 375));
    QCOMPARE(CaptionOf(Named<QObject>(chart, "Lblpasokh")), QStringLiteral("تعداد بدون پاسخ"));

    // The bars' fills until an answer sets them.
    for (int k = 1; k <= 19; ++k)
        QCOMPARE(FillOf(Named<QObject>(chart, QString("Shape1(%1)").arg(k))), kLightGrey);
    // Before any answer, bars 1 to 19 are light grey, 20 grey, 21 dark grey, and the total bar
    // Shape1(0) is red.
    QCOMPARE(FillOf(Named<QObject>(chart, "Shape1(20)")), kGrey);
    QCOMPARE(FillOf(Named<QObject>(chart, "Shape1(21)")), kDarkGrey);
    QCOMPARE(FillOf(Named<QObject>(chart, "Shape1(0)")), kRed);

    QCOMPARE(Named<QPushButton>(chart, "CmdPrint")->text(), QStringLiteral("پرينت"));
    // Button geometry is checked in pixels through Twips, because the buttons are real widgets and
    // have no "twips" property.
    QCOMPARE(Named<QPushButton>(chart, "CmdPrint")->geometry(), QRect(Twips(2970), Twips(8280), Twips(915), Twips(465)));
    QCOMPARE(Named<QPushButton>(chart, "CmdExit")->text(), QStringLiteral("خروج"));
    QCOMPARE(Named<QPushButton>(chart, "CmdExit")->geometry(), QRect(Twips(1710), Twips(8280), Twips(915), Twips(465)));
}

void TestProfileChart::bandWordsAndTotalBar_data()
{
    // The chart first shows a total of 20; then the total below arrives and the
    // window becomes active again. Where no rule applies, the earlier look stays.
    QTest::addColumn<QString>("total");
    // The total is entered as text, so fractional and negative values go through the same reading.
    QTest::addColumn<QString>("words");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<int>("width");
    const QString moderate = QStringLiteral("ميزان افسردگي: متوسط");
    QTest::newRow("0") << "0" << QStringLiteral("ميزان افسردگي: افسردگي ندارد") << kLightGrey << 0;
    // The total bar is 95 twips per point, rounded: 13.5 gives 1282.5, compared as 1283.
    QTest::newRow("1") << "1" << QStringLiteral("ميزان افسردگي: جزئي") << kLightGrey << 95;
    QTest::newRow("13") << "13" << QStringLiteral("ميزان افسردگي: جزئي") << kLightGrey << 1235;
    QTest::newRow("13.5") << "13.5" << QStringLiteral("ميزان افسردگي: جزئي") << kLightGrey << 1283;
    // Fill bands as listed: up to 13.5 light grey, 14 to 19 green, 19.5 to 28 purple, 29 and above
    // red.
    QTest::newRow("14") << "14" << QStringLiteral("ميزان افسردگي: خفيف") << kGreen << 1330;
    QTest::newRow("19") << "19" << QStringLiteral("ميزان افسردگي: خفيف") << kGreen << 1805;
    QTest::newRow("19.5") << "19.5" << moderate << kPurple << 1853;
    QTest::newRow("20") << "20" << moderate << kPurple << 1900;
    QTest::newRow("28") << "28" << moderate << kPurple << 2660;
    QTest::newRow("29") << "29" << QStringLiteral("ميزان افسردگي: شديد") << kRed << 2755;
    QTest::newRow("63") << "63" << QStringLiteral("ميزان افسردگي: شديد") << kRed << 5985;
    // 64 gives 6080 twips, wider than the 5985-twip frame; the bar is not clamped.
    QTest::newRow("64") << "64" << moderate << kRed << 6080;
    // A negative total gives a zero-width bar.
    QTest::newRow("-1") << "-1" << QStringLiteral("ميزان افسردگي: جزئي") << kLightGrey << 0;
}

void TestProfileChart::bandWordsAndTotalBar()
{
    QFETCH(QString, total);
    QFETCH(QString, words);
    QFETCH(QColor, fill);
    QFETCH(int, width);
    FrmNemudar *chart = Show("20", m_answers);
    QVERIFY(chart);
    // A starting total of 20 lies in the purple band, so each row below starts from the same look.
    QCOMPARE(FillOf(Named<QObject>(chart, "Shape1(0)")), kPurple);
    Named<QLineEdit>(chart, "TxtNomreh")->setText(total);
    // The total is read only on activation, so the text is set first and activation is called
    // directly.
    chart->Form_Activate();
    QCOMPARE(CaptionOf(Named<QObject>(chart, "LblNom")), total);
    QCOMPARE(CaptionOf(Named<QObject>(chart, "LblDep")), words);
    QCOMPARE(FillOf(Named<QObject>(chart, "Shape1(0)")), fill);
    QCOMPARE(TwipsOf(Named<QObject>(chart, "Shape1(0)")).width(), width);
}

void TestProfileChart::answersReadAsNumbers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("width");
    QTest::addColumn<QColor>("fill");  // item 1's bar: light grey by design
    // Each answer point is 2000 twips of bar: "1.5" gives 3000 and " 3" gives 6000, so a leading
    // blank is still read as a number.
    QTest::newRow("empty") << "" << 0 << kLightGrey;
    QTest::newRow("0") << "0" << 0 << kLightGrey;
    // Only a whole 2 or 3 changes item 1's fill, to grey or dark grey; every other answer leaves
    // it light grey.
    QTest::newRow("2") << "2" << 4000 << kGrey;
    QTest::newRow("leading blank") << " 3" << 6000 << kDarkGrey;
    QTest::newRow("half point") << "1.5" << 3000 << kLightGrey;
    QTest::newRow("negative") << "-2" << 0 << kLightGrey;
    QTest::newRow("not a number") << "x" << 0 << kLightGrey;
    // The width comes out as 1000000 rather than 2000 times the answer, so a huge answer cannot
    // overflow the width.
    QTest::newRow("absurdly large") << "99999999999" << 1000000 << kLightGrey;
}

void TestProfileChart::answersReadAsNumbers()
{
    QFETCH(QString, answer);
    QFETCH(int, width);
    QFETCH(QColor, fill);
    QStringList answers(21, "0");
    answers[0] = answer;
    FrmNemudar *chart = Show("0", answers);
    QVERIFY(chart);
    // The score label shows the answer text unchanged, even when it is empty or not a number.
    QCOMPARE(CaptionOf(Named<QObject>(chart, "LblNomreh(1)")), answer);
    QCOMPARE(TwipsOf(Named<QObject>(chart, "Shape1(1)")).width(), width);
    QCOMPARE(FillOf(Named<QObject>(chart, "Shape1(1)")), fill);
}

void TestProfileChart::paintsSharplyAtAnyScale_data()
{
    // One point is 15 twips; 6.25 pixels per point is 600 dots per inch at 72 points per inch.
    QTest::addColumn<qreal>("scale");  // pixels per screen point of 15 twips
    QTest::newRow("screen") << 1.0;
    QTest::newRow("double") << 2.0;
    QTest::newRow("printer 600 dpi") << 6.25;
}

void TestProfileChart::paintsSharplyAtAnyScale()
{
    QFETCH(qreal, scale);
    QStringList answers(21, "0");
    answers[1] = "2";
    FrmNemudar *chart = Show("63", answers);
    QVERIFY(chart);

    // At scale 1 the image is 669 by 597 pixels, since 8952 / 15 = 596.8 rounds up.
    const qreal perTwip = scale / 15;
    QImage image(qRound(10035 * perTwip), qRound(8952 * perTwip), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    // Painting straight into an image of the target size is what the sharpness checks rely on,
    // since a scaled bitmap would blur the bar edges.
    ChartPainter::Paint(painter, *chart->chart(), QRectF(image.rect()));
    painter.end();

    // Flooring maps a twip coordinate to the pixel that contains it.
    auto at = [&](int x, int y) { return image.pixelColor(qFloor(x * perTwip), qFloor(y * perTwip)); };
    // Item rows are 270 twips apart starting at 1125, and 105 is the middle of a bar row.
    const int row2 = 1125 + 270 + 105;  // the middle of item 2's bar
    // Two pixels inside the bar's end (past its one-point border) the fill is pure;
    // one pixel past the end the page is white: no blur from a stretched picture.
    const int pixel = qCeil(15 / scale);
    // Item 2's answer of 2 gives a 4000-twip bar ending at 7885, so it starts at 3885.
    QCOMPARE(at(7885 - 15 - 2 * pixel, row2), kGrey);
    QCOMPARE(at(7885 + pixel, row2), QColor(Qt::white));
    QCOMPARE(at(5000, row2), kGrey);
    // Item 1 has no bar; the total of 63 fills its frame in red.
    QCOMPARE(at(5000, row2 - 270), QColor(Qt::white));
    QCOMPARE(at(9000, 7245 + 170), kRed);
    // 40 twips past the frame's left edge of 3870 clears the frame's border at every tested scale.
    QCOMPARE(at(3870 + 40 + 2 * pixel, 7245 + 170), kRed);
}

void TestProfileChart::windowShowsThePaintedChart()
{
    // Every item answers 1 (a 2000-twip light grey bar) except item 5, whose 3 gives a 6000-twip
    // dark grey bar reaching past x 9000.
    QStringList answers(21, "1");
    answers[4] = "3";
    FrmNemudar *chart = Show("23", answers);
    QVERIFY(chart);
    QVERIFY(QTest::qWaitForWindowExposed(chart));
    const QImage shot = chart->grab().toImage();
    auto at = [&](int x, int y) { return shot.pixelColor(Twips(x), Twips(y)); };
    const int row5 = 1125 + 4 * 270 + 105;
    QCOMPARE(at(9000, row5), kDarkGrey);
    // Item 4's bar runs from 3885 to 5885, so x 5000 is inside it and 6000 is past its end.
    QCOMPARE(at(5000, row5 - 270), kLightGrey);
    QCOMPARE(at(6000, row5 - 270), QColor(Qt::white));
    // A total of 23 is purple, and its bar of 2185 twips reaches x 6055, covering 4500.
    QCOMPARE(at(4500, 7245 + 170), kPurple);
}

void TestProfileChart::leavingWithoutScoringWindowShowsMainWindow()
{
    // QPointer becomes null once the chart is destroyed, which QTRY_VERIFY polls for after the
    // click.
    QPointer<FrmNemudar> chart = Show("5", m_answers);
    QVERIFY(chart);
    QVERIFY(UiDriver::Click(chart, "CmdExit"));
    QTRY_VERIFY(!chart);
    Frm1 *frm = m_p->ctx().windows().loaded<Frm1>();
    QVERIFY(frm);
    // Exiting without scoring leaves the main window loaded and visible.
    QVERIFY(frm->isVisible());
}

TALVEX_REGISTER_TEST(TestProfileChart);
#include "tst_profile_chart.moc"
