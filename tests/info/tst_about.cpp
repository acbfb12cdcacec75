/*
 * Checks the about window: its layout on load, and how eight credit lines are recycled through
 * four scrolling labels. It also covers the spread-out sentence that Timer3 gathers one gap a
 * tick, the colours Timer1 sets, and the ways the window closes. Most tests load it with LoadStill
 * and call the timer slots by hand, so every tick is counted exactly; only timersRunWithoutHelp
 * lets the real timers run. Each test unloads the window from the registry, so the next test loads
 * it anew.
 */
#include "info/about.h"
#include "info/about_texts.h"
#include "main_window/frm1.h"
#include "modal_watch.h"
#include "platform/maker_addresses.h"
#include "test_main.h"
#include "test_program.h"
#include "ui_driver.h"
#include "gui/window_registry.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Object names of the four scrolling labels, top to bottom as loaded; Label takes an index 0 to 3
// into this table.
const char *const kLabels[4] = {"Label1", "Label2", "Label3", "Label4"};

// Loads the about window with its own timers stopped: the test steps them.
About *LoadStill(TestProgram &p)
{
    // Getting the window from the registry loads it and starts its timers, so stopping them all
    // here hands every tick to the test.
    About *about = p.ctx().windows().get<About>();
    for (QTimer *timer : about->findChildren<QTimer *>())
        timer->stop();
    return about;
}

QLabel *Label(About *about, int index)
{
    return Named<QLabel>(about, kLabels[index]);
}

QColor TextColour(QLabel *label)
{
    return label->palette().color(QPalette::WindowText);
}

// Turns each single space into a point, giving the form the stored sentence takes once all its
// blanks are gone.
QString Compact(const QString &sentence)
{
    return sentence.split(' ').join('.');
}

const QString kSentence = "It was made by Reza Nami at Talvex Soft";

}  // namespace

class TestAbout : public QObject {
    Q_OBJECT
private slots:
    void loadPlacesEverything();
    void creditLinesAreTheMakersAndFit();
    void storedSentenceIsSpreadOut();
    void sentenceAssembles_data();
    void sentenceAssembles();
    void scrollOrder();
    void scrollMovesAndRecycles();
    void label1WalksClassicPalette();
    void label3TakesRandomColour_data();
    void label3TakesRandomColour();
    void timersRunWithoutHelp();
    void waysOut_data();
    void waysOut();
    void mainWindowOpensItModally();
};

void TestAbout::loadPlacesEverything()
{
    TestProgram p;
    About *about = p.ctx().windows().get<About>();
    QCOMPARE(about->objectName(), QStringLiteral("About"));
    QCOMPARE(about->windowTitle(), QStringLiteral("about"));
    // Pixels here are twips divided by 15: 8430 / 15 = 562.
    QCOMPARE(about->size(), QSize(562, 480));  // 8430 x 7200 twips
    QCOMPARE(about->pos(), QPoint(153, 80));    // 2300 from the left, 1200 from the top
    const QStringList first = {"نام نرم افزار:", " نرم افزار تست افسردگي هالدن فرم 21 سوالي",
                               AboutTexts::ProgrammerLine(), AboutTexts::PhoneLine()};
    const int tops[4] = {128, 176, 216, 256};     // 1920, 2640, 3240, 3840 twips
    const int rights[4] = {507, 509, 510, 509};   // left + 1005 twips
    for (int i = 0; i < 4; ++i) {
        QLabel *label = Label(about, i);
        QVERIFY2(label, kLabels[i]);
        QCOMPARE(label->text(), first[i]);
        QCOMPARE(label->y(), tops[i]);
        QCOMPARE(label->height(), 24);
        QCOMPARE(label->x() + label->width(), rights[i]);
        QCOMPARE(label->font().family(), QStringLiteral("Arial"));
    }
    auto *text1 = Named<QLineEdit>(about, "Text1");
    QCOMPARE(text1->text(), AboutTexts::SpreadCreditSentence());
    QCOMPARE(text1->geometry(), QRect(136, 440, 273, 19));
    auto *command1 = Named<QPushButton>(about, "Command1");
    QCOMPARE(command1->text(), QStringLiteral("خروج"));
    QCOMPARE(command1->geometry(), QRect(459, 426, 61, 42));

    // Each timer's interval in milliseconds. All three must already be running after load, which
    // is why LoadStill has to stop them.
    const struct {
        const char *name;
        int interval;
    } timers[] = {{"Timer1", 700}, {"Timer3", 1}, {"Timer10", 55}};
    for (const auto &t : timers) {
        auto *timer = Named<QTimer>(about, t.name);
        QVERIFY2(timer, t.name);
        QCOMPARE(timer->interval(), t.interval);
        QVERIFY2(timer->isActive(), t.name);
    }
    p.ctx().windows().unload(about);
}

void TestAbout::creditLinesAreTheMakersAndFit()
{
    QCOMPARE(AboutTexts::CreditLine(1), QStringLiteral("نام نرم افزار:"));
    QCOMPARE(AboutTexts::CreditLine(2), QStringLiteral(" نرم افزار تست افسردگي هالدن فرم 21 سوالي"));
    QVERIFY(AboutTexts::CreditLine(3).contains("رضا نامي"));
    QVERIFY(AboutTexts::CreditLine(4).endsWith(MakerAddresses::MessagingPhone()));
    QVERIFY(AboutTexts::CreditLine(5).endsWith(MakerAddresses::Email()));
    QVERIFY(AboutTexts::CreditLine(6).endsWith("www.talvex-soft.ir"));
    QVERIFY(AboutTexts::CreditLine(7).endsWith(MakerAddresses::ShopHost()));
    QVERIFY(AboutTexts::CreditLine(8).endsWith(MakerAddresses::ChannelHandle()));
    // Numbers outside 1 to 8 give an empty string, and the scroll's blank line between rounds is
    // empty as well.
    for (int n : {0, 9})
        QCOMPARE(AboutTexts::CreditLine(n), QString());

    // Every line shows whole in the labels it passes through.
    TestProgram p;
    About *about = LoadStill(p);
    // Any line can be recycled into any label, so each of the eight lines is measured against all
    // four label widths.
    for (int n = 1; n <= 8; ++n) {
        for (int i = 0; i < 4; ++i) {
            QLabel *label = Label(about, i);
            const int width = QFontMetrics(label->font()).horizontalAdvance(AboutTexts::CreditLine(n));
            QVERIFY2(width <= label->width(), qPrintable(QString("line %1 in %2: %3 > %4")
                                                             .arg(n).arg(kLabels[i]).arg(width).arg(label->width())));
        }
    }
    p.ctx().windows().unload(about);
}

void TestAbout::storedSentenceIsSpreadOut()
{
    const QString spread = AboutTexts::SpreadCreditSentence();
    // 353 = 39 characters of the compacted sentence plus 314 blanks; the 8 points sit where the
    // sentence's word gaps are.
    QCOMPARE(spread.size(), 353);
    QCOMPARE(spread.count(' '), 314);
    QCOMPARE(spread.count('.'), 8);
    QString squeezed = spread;
    squeezed.remove(' ');
    QCOMPARE(squeezed, Compact(kSentence));
    // The letters stand apart: no two characters touch.
    for (int i = 1; i < spread.size(); ++i)
        QVERIFY2(spread[i] == ' ' || spread[i - 1] == ' ', qPrintable(QString("touching at %1").arg(i)));
}

void TestAbout::sentenceAssembles_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("expected");
    // Removing the first blank found by indexOf models one tick, which drops the leftmost blank
    // still there.
    QString oneBlankLess = AboutTexts::SpreadCreditSentence();
    oneBlankLess.remove(oneBlankLess.indexOf(' '), 1);
    QString firstBlanks = AboutTexts::SpreadCreditSentence();
    for (int i = 0; i < 10; ++i)
        firstBlanks.remove(firstBlanks.indexOf(' '), 1);
    QTest::newRow("loaded") << 0 << AboutTexts::SpreadCreditSentence();
    QTest::newRow("first blank gone") << 1 << oneBlankLess;
    QTest::newRow("blanks go from the left") << 10 << firstBlanks;
    QTest::newRow("every blank gone") << 314 << Compact(kSentence);
    // With no blank left, one tick turns the search to the points.
    QTest::newRow("search turns to points") << 315 << Compact(kSentence);
    // Each tick after 315 turns the leftmost remaining point into a space. Tick 316 restores the
    // first word gap and tick 323 the eighth and last.
    QTest::newRow("first point a blank") << 316 << QString("It was.made.by.Reza.Nami.at.Talvex.Soft");
    QTest::newRow("seven points blanks") << 322 << QString("It was made by Reza Nami at Talvex.Soft");
    QTest::newRow("whole sentence") << 323 << kSentence;
    // Once no blank or point is left, further ticks leave the text as it is, even after 5000 of
    // them.
    QTest::newRow("unchanged after") << 324 << kSentence;
    QTest::newRow("unchanged long after") << 5000 << kSentence;
}

void TestAbout::sentenceAssembles()
{
    QFETCH(int, ticks);
    QFETCH(QString, expected);
    TestProgram p;
    About *about = LoadStill(p);
    for (int i = 0; i < ticks; ++i)
        about->Timer3_Timer();
    const QString text = Named<QLineEdit>(about, "Text1")->text();
    QCOMPARE(text, expected);
    // After 314 ticks only the 39 non-blank characters remain.
    if (ticks == 314)
        QCOMPARE(text.size(), 39);
    p.ctx().windows().unload(about);
}

void TestAbout::scrollOrder()
{
    TestProgram p;
    About *about = LoadStill(p);
    // The lines in the order they come into view: the first four as loaded (top
    // to bottom), then each line a recycled label is given.
    QStringList order;
    for (int i = 0; i < 4; ++i)
        order << Label(about, i)->text();
    // Stops once 20 lines are collected, a little over two rounds of nine, or after 3000 ticks if
    // recycling never happens.
    for (int tick = 0; tick < 3000 && order.size() < 20; ++tick) {
        int before[4];
        for (int i = 0; i < 4; ++i)
            before[i] = Label(about, i)->y();
        about->Timer10_Timer();
        int recycled = 0;
        for (int i = 0; i < 4; ++i) {
            // A recycled label jumps down to 5700 twips, then moves up one step.
            if (Label(about, i)->y() > before[i]) {
                // 379 px is 5685 twips: the 5700-twip restart less the 15-twip step taken in the
                // same tick.
                QCOMPARE(Label(about, i)->y(), 379);
                order << Label(about, i)->text();
                ++recycled;
            } else {
                // Every label that was not recycled moves up exactly one pixel.
                QCOMPARE(Label(about, i)->y(), before[i] - 1);
            }
        }
        QVERIFY2(recycled <= 1, "one label a tick");
    }
    QStringList expected;
    for (int round = 0; round < 3; ++round) {
        for (int n = 1; n <= 8; ++n)
            expected << AboutTexts::CreditLine(n);
        expected << QString();
    }
    QCOMPARE(order, expected.mid(0, 20));
    QCOMPARE(order[4], AboutTexts::CreditLine(5));  // the fifth line to appear
    QCOMPARE(order[8], QString());                  // the ninth: the empty line
    QCOMPARE(order[9], AboutTexts::CreditLine(1));  // the tenth: line 1 again
    p.ctx().windows().unload(about);
}

void TestAbout::scrollMovesAndRecycles()
{
    TestProgram p;
    About *about = LoadStill(p);
    about->Timer10_Timer();
    // Every label moves up 15 twips (one pixel) a tick.
    QCOMPARE(Label(about, 0)->y(), 127);
    QCOMPARE(Label(about, 3)->y(), 255);
    // Label1 starts at 1920 twips; after 62 ticks it stands at 990 twips, at most
    // 1000, so the 63rd tick sends it to 5700 twips before all move up again.
    for (int i = 1; i < 62; ++i)
        about->Timer10_Timer();
    QCOMPARE(Label(about, 0)->y(), 66);
    QCOMPARE(Label(about, 0)->text(), AboutTexts::CreditLine(1));
    about->Timer10_Timer();
    QCOMPARE(Label(about, 0)->y(), 379);  // (5700 - 15) twips
    QCOMPARE(Label(about, 0)->text(), AboutTexts::CreditLine(5));
    QCOMPARE(Label(about, 1)->y(), 176 - 63);
    QCOMPARE(Label(about, 1)->text(), AboutTexts::CreditLine(2));
    p.ctx().windows().unload(about);
}

void TestAbout::label1WalksClassicPalette()
{
    TestProgram p;
    About *about = LoadStill(p);
    // Fixed random draws keep Label3's colour steady while only Label1's sequence is checked.
    about->setRandomSource([] { return 0.5; });
    const QList<QColor> cycle = {QColor(0, 0, 0),       QColor(0, 128, 0),   QColor(128, 0, 0),
                                 QColor(128, 128, 0),   QColor(128, 128, 128), QColor(0, 255, 0),
                                 QColor(255, 0, 0),     QColor(255, 255, 0)};
    for (int tick = 0; tick < 3 * 8; ++tick) {
        about->Timer1_Timer();
        // Tick 0 gives black and the cycle repeats every eight ticks, so tick 9 is green again.
        QCOMPARE(TextColour(Label(about, 0)), cycle[tick % 8]);
    }
    p.ctx().windows().unload(about);
}

void TestAbout::label3TakesRandomColour_data()
{
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("lowest") << QList<double>{0.0, 0.0, 0.0} << QColor(0, 0, 0);
    QTest::newRow("red, green, blue in that order") << QList<double>{0.2, 0.6, 0.0} << QColor(51, 153, 0);
    // Each draw is scaled by 255 and rounded: 0.9999 gives 254.97 and so 255, 0.501 gives 127.76
    // and so 128, and 0.0039 gives 0.99 and so 1.
    QTest::newRow("rounded to the nearest") << QList<double>{0.9999, 0.501, 0.0039} << QColor(255, 128, 1);
}

void TestAbout::label3TakesRandomColour()
{
    QFETCH(QList<double>, draws);
    QFETCH(QColor, expected);
    TestProgram p;
    About *about = LoadStill(p);
    int next = 0;
    // Draws past the end of the list give 0.0; next counts how many draws Timer1 made.
    about->setRandomSource([&] { return draws.value(next++, 0.0); });
    const QColor label1Before = TextColour(Label(about, 1));
    about->Timer1_Timer();
    QCOMPARE(next, 3);  // three draws a tick
    QCOMPARE(TextColour(Label(about, 2)), expected);
    QCOMPARE(TextColour(Label(about, 1)), label1Before);  // Label2 keeps its colour
    p.ctx().windows().unload(about);
}

void TestAbout::timersRunWithoutHelp()
{
    // The window's own timers drive it: the credits move, Label1 changes colour
    // and the sentence completes, without the test stepping anything.
    TestProgram p;
    About *about = p.ctx().windows().get<About>();
    about->show();
    const int firstTop = Label(about, 1)->y();
    QTRY_VERIFY(Label(about, 1)->y() != firstTop);
    // Green follows black in the cycle, so this passes from Timer1's second tick on, allowing 8
    // seconds for it.
    QTRY_COMPARE_WITH_TIMEOUT(TextColour(Label(about, 0)), QColor(0, 128, 0), 8000);
    // Gathering the sentence takes 323 Timer3 ticks, hence the 60-second allowance.
    QTRY_COMPARE_WITH_TIMEOUT(Named<QLineEdit>(about, "Text1")->text(), kSentence, 60000);
    p.ctx().windows().unload(about);
}

void TestAbout::waysOut_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Command1") << "click";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("Esc on Command1") << "Esc on button";
}

void TestAbout::waysOut()
{
    QFETCH(QString, way);
    TestProgram p;
    // WatchModal hands the shown window to CloseAsUser, which closes it the way the row names.
    // closedByTest stays true only if that happened before the five-second give-up.
    const ModalSeen seen = WatchModal([&] { About::ShowModal(p.ctx()); },
                                      [&](QWidget *w) { CloseAsUser(w, way, "Command1"); });
    QCOMPARE(seen.name, QStringLiteral("About"));
    QVERIFY(seen.modal);
    QVERIFY(seen.closedByTest);
    // Closed windows are unloaded: the next opening loads anew.
    QTRY_VERIFY(!p.ctx().windows().loaded<About>());
}

void TestAbout::mainWindowOpensItModally()
{
    // Runs once with no subjects and once with one subject, each time in a fresh program.
    for (bool withRows : {false, true}) {
        TestProgram p;
        if (withRows)
            QVERIFY(p.addSubjects({"1"}));
        Frm1 *frm = Frm1::ShowMainWindow(p.ctx());
        QVERIFY(frm);
        // Command9 is clicked first so that Frame8 is open when Command12 is pressed.
        UiDriver::Click(frm, "Command9");
        bool panelOpenWhileShown = true;
        const ModalSeen seen = WatchModal([&] { UiDriver::Click(frm, "Command12"); },
                                          [&](QWidget *w) {
                                              // Recorded while the about window is up, before Esc
                                              // closes it.
                                              panelOpenWhileShown = Named<QFrame>(frm, "Frame8")->isVisible();
                                              QTest::keyClick(w, Qt::Key_Escape);
                                          });
        if (withRows) {
            QCOMPARE(seen.name, QStringLiteral("About"));
            QVERIFY(seen.modal);
            QVERIFY(!panelOpenWhileShown);  // the panels were hidden first
            QVERIFY(seen.closedByTest);
        } else {
            // With no answer rows the button does nothing at all.
            QCOMPARE(seen.name, QString());
            QVERIFY(Named<QFrame>(frm, "Frame8")->isVisible());
        }
        QVERIFY(frm->isVisible());
        p.ctx().windows().unload(frm);
    }
}

TALVEX_REGISTER_TEST(TestAbout);
#include "tst_about.moc"
