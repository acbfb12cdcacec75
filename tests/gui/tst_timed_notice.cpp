/*
 * Exercises RealDialogs::timedNotice, which blocks until its box closes. Each test schedules a
 * single-shot timer that fires inside that wait to inspect or press the box. It then checks the
 * elapsed time and what is still visible after the call returns. OpenNotice finds the box by
 * object name and visibility, so no test depends on window order.
 */
#include "platform/real_seams.h"
#include "test_main.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// The real timed notice: one box titled "پيام", OK only, no icon, that presses its
// own OK after the delay and never touches another window.
class TestTimedNotice : public QObject {
    Q_OBJECT
private slots:
    void closesItselfAfterDelay();
    void pressingOkEarlyLeavesNothingBehind();
    void neverPressesAnotherBox();
};

namespace {

// Scans the top-level widgets for a visible message box named TimedNotice. It returns nullptr when
// none is open, which is what the tests expect once a notice has returned.
QMessageBox *OpenNotice()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(w); box && box->objectName() == "TimedNotice" && box->isVisible())
            return box;
    }
    return nullptr;
}

}  // namespace

void TestTimedNotice::closesItselfAfterDelay()
{
    RealDialogs dialogs;
    QWidget owner;
    owner.show();
    bool sawBox = false;
    QTimer::singleShot(20, [&] {
        QMessageBox *box = OpenNotice();
        // A failure here only returns from the lambda, so sawBox stays false and the check after
        // the call fails instead.
        QVERIFY(box);
        sawBox = true;
        QCOMPARE(box->windowTitle(), QStringLiteral("پيام"));
        QCOMPARE(box->text(), QStringLiteral("شروع"));
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->standardButton(box->buttons().first()), QMessageBox::Ok);
        QVERIFY(box->isModal());
    });
    QElapsedTimer timer;
    timer.start();
    dialogs.timedNotice(&owner, QStringLiteral("شروع"), 150);
    QVERIFY(sawBox);
    // Allows 10 ms of timer slack under the 150 ms delay.
    QVERIFY(timer.elapsed() >= 140);
    QVERIFY(!OpenNotice());
}

void TestTimedNotice::pressingOkEarlyLeavesNothingBehind()
{
    RealDialogs dialogs;
    QWidget owner;
    owner.show();
    QTimer::singleShot(10, [] {
        if (QMessageBox *box = OpenNotice())
            box->button(QMessageBox::Ok)->click();
    });
    QElapsedTimer timer;
    timer.start();
    dialogs.timedNotice(&owner, QStringLiteral("x"), 5000);
    // Clicking OK at about 10 ms must end the wait long before the 5000 ms delay runs out.
    QVERIFY(timer.elapsed() < 4000);
    // The notice's timer died with its box: a later modal box is not pressed by it.
    QMessageBox other(QMessageBox::Information, "other", "stays", QMessageBox::Ok, &owner);
    other.show();
    QTest::qWait(50);
    QVERIFY(other.isVisible());
}

void TestTimedNotice::neverPressesAnotherBox()
{
    RealDialogs dialogs;
    QWidget owner;
    owner.show();
    QMessageBox other(QMessageBox::Information, QStringLiteral("پيام"), "another box with the same title",
                      QMessageBox::Ok, &owner);
    other.show();
    // The other box shares the notice's title and is already visible before the call, so closing
    // by title would hit it.
    dialogs.timedNotice(&owner, QStringLiteral("پايان"), 60);
    QVERIFY(other.isVisible());
}

TALVEX_REGISTER_TEST(TestTimedNotice);
#include "tst_timed_notice.moc"
