/*
 * Tests the update window against a loopback HTTP server of the test's own, with the fake shell,
 * dialogs and busy pointer of a TestProgram. UpdateCheck wires the server into the context and
 * opens the window, and its two predicates hold the two usual endings of a check. The first is a
 * single "no new version" message; the second is the window ready again with the busy pointer
 * switched on then off. The checks right after each click rely on the click not returning until
 * the whole check is done. An answer counts as newer only when the status is 200 and the body is a
 * number above the running one; the updater is then started and the program ended.
 */
#include "core/version.h"
#include "gui/navigation.h"
#include "platform/twips.h"
#include "gui/window_registry.h"
#include "http_server.h"
#include "main_window/frm1.h"
#include "test_main.h"
#include "test_program.h"
#include "modal_watch.h"
#include "ui_driver.h"
#include "update/frm_update.h"
#include "update/frm_update_texts.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

namespace {

// The only path the window requests; answers are registered against it and every request is
// compared to it.
const QByteArray kVersionPath = "/Soft/HaldenDepression/21/LastVersion.txt";

// The running version number and one above it, as the server would write them.
QByteArray Running()
{
    return QByteArray::number(Version::RunningNumber());
}
QByteArray Newer()
{
    // One above the running number, so any check that gets it as a valid answer must start the
    // updater.
    return QByteArray::number(Version::RunningNumber() + 1);
}

QString Title()
{
    return "Talvex V: " + Version::Text();
}

// A program folder whose update server is a loopback server of the test's own.
struct UpdateCheck {
    UpdateCheck()
    {
        server.listen();
        // Points the program at this server's base address, so requests land on kVersionPath here.
        p.ctx().setUpdateServer(server.baseAddress());
        // Generous limit so a normal answer never times out; tests that want a timeout shorten it.
        p.ctx().setRequestTimeLimitMs(5000);
    }

    FrmUpdate *open()
    {
        window = p.ctx().windows().get<FrmUpdate>();
        window->show();
        return window;
    }

    bool noNewVersionSaid() const
    {
        // Exactly one dialog, the informational "no new version" message with an OK button, right
        // to left, under the bare title "Talvex V:".
        return p.dialogs.shown.size() == 1 && p.dialogs.shown[0].text == FrmUpdateTexts::NoNewVersion() &&
               p.dialogs.shown[0].title == "Talvex V:" && p.dialogs.shown[0].icon == MsgIcon::Information &&
               p.dialogs.shown[0].buttons == MsgButtons::Ok && p.dialogs.shown[0].rightToLeft;
    }

    bool idleAgain() const
    {
        // The busy pointer must have been switched on and then off exactly once. Nothing was
        // started and the program was not ended, so the check ran and the window recovered.
        return window && window->isVisible() && window->windowTitle() == Version::Text() &&
               Named<QPushButton>(window, "Command1")->isEnabled() && !p.busyPointer.isBusy() &&
               p.busyPointer.changes == QList<bool>({true, false}) && p.shell.started.isEmpty() &&
               p.shell.endCount == 0;
    }

    TestProgram p;
    HttpServer server;
    QPointer<FrmUpdate> window;
};

}  // namespace

class TestFrmUpdate : public QObject {
    Q_OBJECT
private slots:
    void loadShowsTheRunningVersion();
    void answerOfTheServer_data();
    void answerOfTheServer();
    void silentServerEndsAtTheTimeLimit();
    void noServerAtAll();
    void windowTakesNoInputWhileChecking();
    void missingUpdaterIsSaidAndTheWindowIsReadyAgain();
    void checkCanBeRepeated();
    void waysToClose_data();
    void waysToClose();
    void mainWindowOpensItModally();
};

void TestFrmUpdate::loadShowsTheRunningVersion()
{
    UpdateCheck u;
    FrmUpdate *w = u.open();
    QCOMPARE(Version::Text(), QString("2.4"));
    QCOMPARE(w->windowTitle(), Title());
    QCOMPARE(Named<QLabel>(w, "Label1")->text(), Title());
    QCOMPARE(Named<QLabel>(w, "SkinLabel1")->text(), FrmUpdateTexts::SkinLabel1());
    QCOMPARE(Named<QPushButton>(w, "Command1")->text(), FrmUpdateTexts::Command1());
    QCOMPARE(Named<QPushButton>(w, "Command2")->text(), FrmUpdateTexts::Command2());
    QCOMPARE(Named<QPushButton>(w, "Command1")->geometry(),
             QRect(Twips(1935), Twips(2385), Twips(2430), Twips(450)));
    QCOMPARE(Named<QPushButton>(w, "Command2")->geometry(), QRect(Twips(450), Twips(2385), Twips(1170), Twips(450)));
    QCOMPARE(w->size(), QSize(Twips(5025), Twips(3225)));
    QCOMPARE(w->pos(), QPoint(Twips(4085), Twips(2745)));
    // Loading alone sends nothing; a request is made only by Command1.
    QVERIFY(u.server.requests().isEmpty());
}

void TestFrmUpdate::answerOfTheServer_data()
{
    QTest::addColumn<QByteArray>("statusLine");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("updates");
    const QByteArray ok = "HTTP/1.1 200 OK";
    // Only a 200 answer whose body, once blanks and line ends are trimmed, is a number above the
    // running one counts. Running+".5" is above it, while "2.5" is read as a number below it.
    // Empty bodies, pages and any non-200 status, even with a newer number, all end in the "no new
    // version" message.
    QTest::newRow("same version: 24") << ok << Running() << false;
    QTest::newRow("newer: 25") << ok << Newer() << true;
    QTest::newRow("newer, blanks and a line end around it") << ok << "  " + Newer() + "\r\n" << true;
    QTest::newRow("newer with a fraction") << ok << Running() + ".5" << true;
    QTest::newRow("older: 23") << ok << QByteArray::number(Version::RunningNumber() - 1) << false;
    QTest::newRow("written with a point: 2.5") << ok << QByteArray("2.5") << false;
    QTest::newRow("empty answer") << ok << QByteArray() << false;
    QTest::newRow("HTML page") << ok << QByteArray("<html><body>Moved</body></html>") << false;
    QTest::newRow("error page") << QByteArray("HTTP/1.1 404 Not Found")
                                << QByteArray("<html><body><h1>404 Not Found</h1></body></html>") << false;
    QTest::newRow("error page that starts with its number")
        << QByteArray("HTTP/1.1 404 Not Found") << QByteArray("404 page not found") << false;
    QTest::newRow("server error with a newer number")
        << QByteArray("HTTP/1.1 500 Internal Server Error") << Newer() << false;
}

void TestFrmUpdate::answerOfTheServer()
{
    QFETCH(QByteArray, statusLine);
    QFETCH(QByteArray, body);
    QFETCH(bool, updates);
    UpdateCheck u;
    HttpAnswer answer;
    answer.statusLine = statusLine;
    answer.body = body;
    u.server.setAnswer(kVersionPath, answer);
    FrmUpdate *w = u.open();

    QVERIFY(UiDriver::Click(w, "Command1"));

    QCOMPARE(u.server.requests().size(), 1);
    QCOMPARE(u.server.requests()[0].requestLine.left(4), QByteArray("GET "));
    QCOMPARE(u.server.requests()[0].path, kVersionPath);
    if (updates) {
        QCOMPARE(u.p.shell.started.size(), 1);
        // The updater is the program in the program folder, started minimised with no arguments,
        // and then the program is ended once.
        QCOMPARE(u.p.shell.started[0].program, u.p.folder() + "/Orvelupdate");
        QCOMPARE(u.p.shell.started[0].arguments, QStringList());
        QCOMPARE(u.p.shell.started[0].state, WindowState::Minimized);
        QCOMPARE(u.p.shell.endCount, 1);
        QVERIFY(u.p.dialogs.shown.isEmpty());
        QVERIFY(!u.p.busyPointer.isBusy());
        // window is a QPointer, so it becomes null once the unloaded window is deleted; QTRY waits
        // for that.
        QTRY_VERIFY(!u.window);  // unloaded
    } else {
        QVERIFY(u.noNewVersionSaid());
        QVERIFY(u.idleAgain());
    }
}

void TestFrmUpdate::silentServerEndsAtTheTimeLimit()
{
    UpdateCheck u;
    // The server never answers, so the check ends at 300 ms and is reported as no new version, not
    // as an error.
    u.p.ctx().setRequestTimeLimitMs(300);
    HttpAnswer silent;
    silent.behaviour = HttpAnswer::Behaviour::NeverAnswer;
    u.server.setAnswer(kVersionPath, silent);
    FrmUpdate *w = u.open();

    QVERIFY(UiDriver::Click(w, "Command1"));

    QCOMPARE(u.server.requests().size(), 1);
    QVERIFY(u.noNewVersionSaid());
    QVERIFY(u.idleAgain());
}

void TestFrmUpdate::noServerAtAll()
{
    UpdateCheck u;
    quint16 closedPort = 0;
    {
        // Listening picks a free local port; the probe closes it when this block ends, so
        // connecting to it is refused.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    u.p.ctx().setUpdateServer(QString("http://127.0.0.1:%1").arg(closedPort));
    FrmUpdate *w = u.open();

    QVERIFY(UiDriver::Click(w, "Command1"));

    QVERIFY(u.noNewVersionSaid());
    QVERIFY(u.idleAgain());
}

void TestFrmUpdate::windowTakesNoInputWhileChecking()
{
    UpdateCheck u;
    u.p.ctx().setRequestTimeLimitMs(400);
    HttpAnswer silent;
    silent.behaviour = HttpAnswer::Behaviour::NeverAnswer;
    u.server.setAnswer(kVersionPath, silent);
    FrmUpdate *w = u.open();
    QString caption;
    bool command1Enabled = true, busy = false, closed = true;
    // Runs while the window is waiting for the answer. Esc, Command2 and close must all be
    // refused, and the caption, button state and busy pointer seen here are those of a check in
    // progress.
    connect(&u.server, &HttpServer::requestReceived, w, [&] {
        caption = w->windowTitle();
        command1Enabled = Named<QPushButton>(w, "Command1")->isEnabled();
        busy = u.p.busyPointer.isBusy();
        QTest::keyClick(w, Qt::Key_Escape);
        QTest::mouseClick(Named<QPushButton>(w, "Command2"), Qt::LeftButton);
        closed = w->close();
    });

    QVERIFY(UiDriver::Click(w, "Command1"));

    QCOMPARE(caption, QString("Please wait..."));
    QVERIFY(!command1Enabled);
    QVERIFY(busy);
    QVERIFY(!closed);
    QVERIFY(u.noNewVersionSaid());
    QVERIFY(u.idleAgain());
}

void TestFrmUpdate::missingUpdaterIsSaidAndTheWindowIsReadyAgain()
{
    UpdateCheck u;
    u.server.serve(kVersionPath, Newer());
    // The fake shell fails to start the updater, so the program must not end. A critical message
    // is shown and the window returns to idle.
    u.p.shell.startSucceeds = false;
    FrmUpdate *w = u.open();

    QVERIFY(UiDriver::Click(w, "Command1"));

    QCOMPARE(u.p.shell.started.size(), 1);
    QCOMPARE(u.p.shell.endCount, 0);
    QCOMPARE(u.p.dialogs.messageTexts(), QStringList({FrmUpdateTexts::UpdaterNotStarted()}));
    QCOMPARE(u.p.dialogs.shown[0].title, QString("Talvex V:"));
    QCOMPARE(u.p.dialogs.shown[0].icon, MsgIcon::Critical);
    QVERIFY(u.p.dialogs.shown[0].rightToLeft);
    QVERIFY(w->isVisible());
    QCOMPARE(w->windowTitle(), Version::Text());
    QVERIFY(Named<QPushButton>(w, "Command1")->isEnabled());
    QVERIFY(!u.p.busyPointer.isBusy());
}

void TestFrmUpdate::checkCanBeRepeated()
{
    UpdateCheck u;
    u.server.serve(kVersionPath, Running());
    FrmUpdate *w = u.open();
    QVERIFY(UiDriver::Click(w, "Command1"));
    QCOMPARE(w->windowTitle(), Version::Text());

    // A second check after a "same version" answer sends a new request and can still update.
    u.server.serve(kVersionPath, Newer());
    QVERIFY(UiDriver::Click(w, "Command1"));
    QCOMPARE(u.server.requests().size(), 2);
    QCOMPARE(u.p.shell.started.size(), 1);
    QCOMPARE(u.p.shell.endCount, 1);
}

void TestFrmUpdate::waysToClose_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Command2") << "Command2";
    QTest::newRow("Esc") << "Esc";
}

void TestFrmUpdate::waysToClose()
{
    QFETCH(QString, way);
    UpdateCheck u;
    FrmUpdate *w = u.open();
    if (way == "Esc")
        QTest::keyClick(w, Qt::Key_Escape);
    else
        QVERIFY(UiDriver::Click(w, "Command2"));
    // Closing before any check sends no request and does not end the program.
    QVERIFY(!w->isVisible());
    QVERIFY(u.server.requests().isEmpty());
    QCOMPARE(u.p.shell.endCount, 0);
}

void TestFrmUpdate::mainWindowOpensItModally()
{
    UpdateCheck u;
    Frm1 *frm = Frm1::ShowMainWindow(u.p.ctx());
    QVERIFY(frm);
    // Command13 on the main window opens FrmUpdate modally. The second callback clicks Command2
    // inside it so the first click can return.
    const ModalSeen seen = WatchModal([&] { UiDriver::Click(frm, "Command13"); },
                                      [](QWidget *w) { UiDriver::Click(w, "Command2"); });
    QCOMPARE(seen.name, QStringLiteral("FrmUpdate"));
    QVERIFY(seen.modal);
    QVERIFY(seen.closedByTest);
    QVERIFY(frm->isVisible());
    QVERIFY(!u.p.ctx().windows().loaded<FrmUpdate>());
}

// Adds this class to the shared list before main, like the test-run tests.
TALVEX_REGISTER_TEST(TestFrmUpdate);
#include "tst_frm_update.moc"
