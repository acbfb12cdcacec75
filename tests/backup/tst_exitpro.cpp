/*
 * Tests the exit confirmation window exitpro: its layout, the four pictures that swap while the
 * mouse hovers, the yes and no answers, the caption animation driven by three timers, the close
 * box, and how the main window shows it. Pictures encodes which of k1, k2, C1 and C2 are visible
 * as a four-digit string. HoverOver sends mouse moves through the window the way a user's moves
 * arrive. Tick fires a named timer by hand.
 */
#include "backup/exitpro.h"
#include "backup/exitpro_texts.h"
#include "test_program.h"
#include "ui_driver.h"
#include "main_window/frm1.h"
#include "backup/frmbackup.h"
#include "test_main.h"
#include "platform/twips.h"
#include "gui/window_registry.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

QWidget *Child(QWidget *w, const char *name)
{
    // findChild searches all descendants and returns null when no child has that name.
    return w->findChild<QWidget *>(QString::fromLatin1(name));
}

bool Shown(QWidget *w, const char *name)
{
    QWidget *c = Child(w, name);
    return c && c->isVisible();
}

// Which of the four pictures show, in the order k1 k2 C1 C2.
QString Pictures(QWidget *x)
{
    // For example, "1010" means k1 and C1 are shown and k2 and C2 are hidden.
    QString s;
    for (const char *name : {"k1", "k2", "C1", "C2"})
        s += Shown(x, name) ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

// Moves the mouse over a child as a user would: the window routes the move.
void HoverOver(QWidget *window, const char *child)
{
    // With no child given, the move goes to (6, 6), a point on the window's background.
    QWidget *target = child ? Child(window, child) : window;
    QVERIFY2(target, child);
    // Moves are sent to the window, so the child's centre is converted to window coordinates.
    const QPoint at = child ? target->mapTo(window, target->rect().center()) : QPoint(6, 6);
    QTest::mouseMove(window, at);
    // A second move at the same spot reaches whatever now shows there.
    QTest::mouseMove(window, at + QPoint(1, 0));
}

void Tick(QWidget *x, const char *timer)
{
    QTimer *t = x->findChild<QTimer *>(QString::fromLatin1(timer));
    QVERIFY2(t, timer);
    // Emits timeout at once, so the handler runs without waiting for the interval, whether or not
    // the timer is running.
    QVERIFY(QMetaObject::invokeMethod(t, "timeout"));
}

QList<exitpro *> VisibleExitConfirmations()
{
    QList<exitpro *> found;
    // Counts every visible confirmation among the top-level windows, so a duplicate would show up.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *x = qobject_cast<exitpro *>(w); x && x->isVisible())
            found << x;
    }
    return found;
}

exitpro *ShowExitConfirmation(TestProgram &p)
{
    exitpro *x = exitpro::ShowAt(p.ctx(), 5000, 4500);
    // Returns null when the window is never exposed, which makes the callers' QVERIFY(x) fail.
    if (!QTest::qWaitForWindowExposed(x))
        return nullptr;
    return x;
}

}  // namespace

class TestExitpro : public QObject {
    Q_OBJECT
private slots:
    void loadShowsQuestionAndNormalPictures();
    void yes_data();
    void yes();
    void hoverSwapsAndRestoresPictures();
    void noReloadsMainWindow();
    void captionAnimation();
    void closeBoxUnloadsAndEndsWhenLast();
    void mainWindowShowsIt_data();
    void mainWindowShowsIt();
};

void TestExitpro::loadShowsQuestionAndNormalPictures()
{
    TestProgram p;
    exitpro *x = ShowExitConfirmation(p);
    QVERIFY(x);
    QCOMPARE(x->objectName(), QStringLiteral("exitpro"));
    QCOMPARE(x->windowTitle(), ExitproTexts::Caption());
    QCOMPARE(x->size(), QSize(287, 222));
    // 333 and 300 are 5000 and 4500 divided by 15, with the fraction dropped.
    QCOMPARE(x->pos(), QPoint(333, 300));
    QCOMPARE(Named<QLabel>(x, "Label1")->text(), ExitproTexts::Label1());
    QCOMPARE(Child(x, "Label1")->geometry(), QRect(24, 32, 237, 69));
    auto *check = Named<QCheckBox>(x, "Check1");
    QCOMPARE(check->text(), QStringLiteral("تهيه نسخه پشتيبان"));
    QCOMPARE(check->checkState(), Qt::Unchecked);
    QCOMPARE(check->geometry(), QRect(56, 96, 165, 25));
    QCOMPARE(Pictures(x), QStringLiteral("1010"));
    QCOMPARE(Child(x, "k1")->geometry(), QRect(164, 148, 96, 35));
    QCOMPARE(Child(x, "k2")->geometry(), Child(x, "k1")->geometry());
    QCOMPARE(Child(x, "C1")->geometry(), QRect(24, 148, 96, 35));
    QCOMPARE(Child(x, "C2")->geometry(), Child(x, "C1")->geometry());
    for (const char *name : {"k1", "k2", "C1", "C2"})
        QCOMPARE(Child(x, name)->cursor().shape(), Qt::PointingHandCursor);
    // The highlighted artwork differs from the normal one.
    QVERIFY(Named<QLabel>(x, "k1")->pixmap().toImage() != Named<QLabel>(x, "k2")->pixmap().toImage());
    QVERIFY(Named<QLabel>(x, "C1")->pixmap().toImage() != Named<QLabel>(x, "C2")->pixmap().toImage());
    auto *command1 = Named<QPushButton>(x, "Command1");
    QCOMPARE(command1->text(), QStringLiteral("Command1"));
    // Command1 lies outside the window's area, so the user never sees it.
    QVERIFY(!x->rect().intersects(command1->geometry()));
    for (const char *name : {"Timer2", "Timer3", "tmCaptionAnimate"}) {
        auto *t = x->findChild<QTimer *>(QString::fromLatin1(name));
        // All three timers run at 500 ms as soon as the window loads.
        QVERIFY2(t && t->isActive() && t->interval() == 500, name);
    }
    QCOMPARE(p.shell.endCount, 0);
}

void TestExitpro::yes_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::addColumn<Qt::CheckState>("box");
    QTest::addColumn<bool>("backup");
    QTest::newRow("click, unticked") << false << Qt::Unchecked << false;
    QTest::newRow("click, ticked") << false << Qt::Checked << true;
    // A grayed box counts as unticked: no backup is made and the program ends.
    QTest::newRow("click, grayed") << false << Qt::PartiallyChecked << false;
    QTest::newRow("Esc, unticked") << true << Qt::Unchecked << false;
    QTest::newRow("Esc, ticked") << true << Qt::Checked << true;
    QTest::newRow("Esc, grayed") << true << Qt::PartiallyChecked << false;
}

void TestExitpro::yes()
{
    QFETCH(bool, byEscape);
    QFETCH(Qt::CheckState, box);
    QFETCH(bool, backup);
    TestProgram p;
    exitpro *x = ShowExitConfirmation(p);
    QVERIFY(x);
    auto *check = Named<QCheckBox>(x, "Check1");
    // A click moves an unticked box only to ticked, so the grayed state is set directly.
    if (box == Qt::Checked)
        QTest::mouseClick(check, Qt::LeftButton);
    else
        check->setCheckState(box);
    QCOMPARE(check->checkState(), box);
    if (byEscape) {
        // Escape sent to the focused box answers yes, the same as clicking.
        check->setFocus();
        QTest::keyClick(check, Qt::Key_Escape);
    } else {
        // Only the highlighted picture answers clicks, so the hover must first bring up k2.
        HoverOver(x, "k1");
        QVERIFY(Shown(x, "k2"));
        QTest::mouseClick(Child(x, "k2"), Qt::LeftButton);
    }
    if (backup) {
        QCOMPARE(p.shell.endCount, 0);
        Frmbackup *b = p.ctx().windows().loaded<Frmbackup>();
        QVERIFY(b && b->isVisible());
        // The backup window opens at (156, 51).
        QCOMPARE(b->pos(), QPoint(156, 51));
        QVERIFY(!x->isVisible());
        QCOMPARE(p.ctx().windows().loaded<exitpro>(), x);  // hidden, still loaded
    } else {
        QCOMPARE(p.shell.endCount, 1);
        QVERIFY(!p.ctx().windows().loaded<Frmbackup>());
    }
}

void TestExitpro::hoverSwapsAndRestoresPictures()
{
    TestProgram p;
    exitpro *x = ShowExitConfirmation(p);
    QVERIFY(x);
    HoverOver(x, "k1");
    // Hovering k1 hides k1 and shows k2; C1 stays as it was.
    QCOMPARE(Pictures(x), QStringLiteral("0110"));
    HoverOver(x, nullptr);  // straight from "yes" onto the background
    QCOMPARE(Pictures(x), QStringLiteral("1010"));
    HoverOver(x, "C1");
    QCOMPARE(Pictures(x), QStringLiteral("1001"));
    HoverOver(x, "C2");  // moving on the highlighted picture changes nothing
    QCOMPARE(Pictures(x), QStringLiteral("1001"));
    HoverOver(x, nullptr);
    QCOMPARE(Pictures(x), QStringLiteral("1010"));
    // Only the highlighted pictures answer clicks.
    QTest::mouseClick(Child(x, "k1"), Qt::LeftButton);
    QTest::mouseClick(Child(x, "C1"), Qt::LeftButton);
    // Clicking the normal pictures neither ends the program nor reloads the main window.
    QCOMPARE(p.shell.endCount, 0);
    QVERIFY(!p.ctx().windows().loaded<Frm1>());
}

void TestExitpro::noReloadsMainWindow()
{
    TestProgram p;
    QPointer<Frm1> first = Frm1::ShowMainWindow(p.ctx());
    QVERIFY(first);
    // Flag "1" makes the main window's Command6 show the confirmation; the test then checks that
    // answering no loads a new main window.
    first->setCloseFlag("1");
    QTest::mouseClick(first->button("Command6"), Qt::LeftButton);
    QTRY_VERIFY(first.isNull());
    QPointer<exitpro> x = p.ctx().windows().loaded<exitpro>();
    QVERIFY(x && x->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(x));

    HoverOver(x, "C1");
    QTest::mouseClick(Child(x, "C2"), Qt::LeftButton);
    // A new main window, loaded afresh: its load sets the close flag to 2 again.
    Frm1 *second = p.ctx().windows().loaded<Frm1>();
    QVERIFY(second && second->isVisible());
    QCOMPARE(second->closeFlag(), QStringLiteral("2"));
    QCOMPARE(second->pos(), QPoint(156, 51));
    QVERIFY(!p.ctx().windows().loaded<exitpro>());
    // The confirmation is deleted later, so this waits for the event loop.
    QTRY_VERIFY(x.isNull());
    QCOMPARE(p.shell.endCount, 0);
}

void TestExitpro::captionAnimation()
{
    TestProgram p;
    exitpro *x = ShowExitConfirmation(p);
    QVERIFY(x);
    auto *check = Named<QCheckBox>(x, "Check1");
    auto *timer2 = x->findChild<QTimer *>("Timer2");
    auto *timer3 = x->findChild<QTimer *>("Timer3");
    // With every timer stopped, only the hand-driven ticks change anything. Timer3 is restarted so
    // the test can see the ticks switch which of Timer2 and Timer3 is running.
    for (QTimer *t : x->findChildren<QTimer *>())
        t->stop();  // ticks are driven by hand first
    timer3->start();

    // A Timer2 tick sets the backup title, stops Timer2 and starts Timer3; the Timer3 tick below
    // does the reverse.
    Tick(x, "Timer2");
    QCOMPARE(x->windowTitle(), ExitproTexts::TitleBackup());
    QCOMPARE(x->windowTitle().left(1), QStringLiteral(" "));
    QVERIFY(!timer2->isActive());
    QVERIFY(timer3->isActive());
    QCOMPARE(check->text(), QStringLiteral("تهيه نسخه پشتيبان"));  // before the caption timer, no blank
    // The caption timer copies the window title into the box's text, blank included.
    Tick(x, "tmCaptionAnimate");
    QCOMPARE(check->text(), ExitproTexts::TitleBackup());

    Tick(x, "Timer3");
    QCOMPARE(x->windowTitle(), ExitproTexts::TitleBackingUp());
    QVERIFY(timer2->isActive());
    QVERIFY(!timer3->isActive());
    Tick(x, "tmCaptionAnimate");
    QCOMPARE(check->text(), QStringLiteral("پشتيبان گيري"));

    // A title of one character or less is put back instead of copied.
    x->setWindowTitle("x");
    Tick(x, "tmCaptionAnimate");
    QCOMPARE(x->windowTitle(), ExitproTexts::TitleBackup());
    QCOMPARE(check->text(), ExitproTexts::TitleBackingUp());

    // Left to the real timers, the box's text keeps switching.
    x->findChild<QTimer *>("tmCaptionAnimate")->start();
    QTRY_COMPARE_WITH_TIMEOUT(check->text(), ExitproTexts::TitleBackup(), 3000);
    QTRY_COMPARE_WITH_TIMEOUT(check->text(), ExitproTexts::TitleBackingUp(), 3000);
    QTRY_COMPARE_WITH_TIMEOUT(check->text(), ExitproTexts::TitleBackup(), 3000);
}

void TestExitpro::closeBoxUnloadsAndEndsWhenLast()
{
    {
        TestProgram p;
        exitpro *x = ShowExitConfirmation(p);
        QVERIFY(x);
        // close() returns true, so the window accepted the close and unloaded itself.
        QVERIFY(x->close());
        QVERIFY(!p.ctx().windows().loaded<exitpro>());
        // With no other window open, closing the confirmation ends the program once.
        QCOMPARE(p.shell.endCount, 1);
        QVERIFY(!p.ctx().windows().loaded<Frmbackup>());
    }
    {
        TestProgram p;
        QWidget other;
        // This visible top-level widget keeps the program alive when the confirmation closes.
        other.show();
        exitpro *x = ShowExitConfirmation(p);
        QVERIFY(x);
        QVERIFY(x->close());
        QVERIFY(!p.ctx().windows().loaded<exitpro>());
        QCOMPARE(p.shell.endCount, 0);  // another window is still open
    }
}

void TestExitpro::mainWindowShowsIt_data()
{
    QTest::addColumn<bool>("byCommand6");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<int>("top");  // pixels; -1 when the confirmation does not show
    QTest::newRow("Command6, flag 2") << true << "2" << 100;
    QTest::newRow("Command6, flag 1") << true << "1" << 300;
    QTest::newRow("close box, flag 2") << false << "2" << 100;
    // The close box with flag "1" does not show the confirmation.
    QTest::newRow("close box, flag 1") << false << "1" << -1;
}

void TestExitpro::mainWindowShowsIt()
{
    QFETCH(bool, byCommand6);
    QFETCH(QString, flag);
    QFETCH(int, top);
    TestProgram p;
    QPointer<Frm1> frm = Frm1::ShowMainWindow(p.ctx());
    QVERIFY(frm);
    frm->setCloseFlag(flag);
    // Command9 shows Frame8, and Command6 must hide it again before the confirmation appears.
    QTest::mouseClick(frm->button("Command9"), Qt::LeftButton);
    QVERIFY(Shown(frm, "Frame8"));
    if (byCommand6) {
        QTest::mouseClick(frm->button("Command6"), Qt::LeftButton);
        QVERIFY(!Named<QFrame>(frm, "Frame8")->isVisibleTo(frm));
    } else {
        QVERIFY(frm->close());
    }
    if (top < 0) {
        QVERIFY(!p.ctx().windows().loaded<exitpro>());
    } else {
        exitpro *x = p.ctx().windows().loaded<exitpro>();
        QVERIFY(x && x->isVisible());
        // The left edge is always 333; the top is 100 for flag "2" and 300 for Command6 with flag
        // "1".
        QCOMPARE(x->pos(), QPoint(333, top));
        // Exactly one confirmation is visible, even when the close box and the unload both run.
        QCOMPARE(VisibleExitConfirmations().size(), 1);
    }
    QTRY_VERIFY(frm.isNull());  // the main window unloaded itself
    // Unloading the main window this way does not end the program.
    QCOMPARE(p.shell.endCount, 0);
}

TALVEX_REGISTER_TEST(TestExitpro);
#include "tst_exitpro.moc"
