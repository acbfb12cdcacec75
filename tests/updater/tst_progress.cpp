/*
 * Drives the updater's Progress window end to end against a loopback HTTP server, fake dialogs and
 * a fake shell. Each test builds an Updater fixture, which starts the server, writes a test key's
 * public half into a temporary program folder and shows the window; publish then serves the setup
 * and its signature at fixed paths. Tests click cmdUpdate through UiDriver and read back what the
 * fakes recorded: dialogs shown, programs started, end calls and the folder's files. AtChunk hooks
 * the downloader's progress signal so that a click or a timer tick can land in the middle of a
 * download.
 */
#include "fakes.h"
#include "http_server.h"
#include "signing_key.h"
#include "test_folder.h"
#include "test_main.h"
#include "ui_driver.h"
#include "platform/maker_addresses.h"
#include "updater/file_downloader.h"
#include "updater/progress.h"
#include "updater/progress_texts.h"
#include "platform/twips.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// Path the window downloads from. The Text line edit holds the server's base address followed by
// this path, and the saved file takes its last part as its name.
const QByteArray kSetupPath = "/Soft/HaldenDepression/21/setup-Talvex.exe";
// The signature lives at the setup's address with .sig appended, and it is the last request the
// server sees in a successful run.
const QByteArray kSignaturePath = kSetupPath + ".sig";

// The updater on a fresh program folder that holds a test key's public half, with
// the update server played by a loopback server.
struct Updater {
    // The server listens first so that baseAddress is known when the settings are filled in.
    Updater()
    {
        server.listen();
        key.writePublicKey(folder.path() + "/update_key.pem");
        UpdaterSettings settings;
        settings.programFolder = folder.path();
        settings.updateServer = server.baseAddress();
        settings.requestTimeLimitMs = 5000;
        window = std::make_unique<Progress>(dialogs, shell, settings);
        window->show();
    }

    // The signature is made with the fixture's own key, whose public half sits in the program
    // folder, so a published setup passes the updater's check.
    void publish(const QByteArray &setup)
    {
        server.serve(kSetupPath, setup);
        server.serve(kSignaturePath, key.sign(setup));
    }

    QString setup() const { return folder.path() + "/setup-Talvex.exe"; }
    QPushButton *cmdUpdate() const { return Named<QPushButton>(window.get(), "cmdUpdate"); }
    QProgressBar *bar() const { return Named<QProgressBar>(window.get(), "ProgressBar"); }
    // Idle means the Download caption is back and the bar is at zero, the state that finished,
    // failed and cancelled runs must all return to.
    bool idle() const { return cmdUpdate()->text() == ProgressTexts::Download() && bar()->value() == 0; }
    // Tests compare this to exact lists, so any leftover file, such as a .part, makes them fail.
    QStringList files() const { return FolderNames(folder.path()); }

    HttpServer server;
    SigningKey key;
    FakeDialogs dialogs;
    FakeShell shell;
    QTemporaryDir folder;
    // Declared last, so it is destroyed first, before the folder, fakes, key and server the window
    // was built on.
    std::unique_ptr<Progress> window;
};

// Converts each twip value with Twips, so the expected geometry goes through the same conversion
// the window uses.
QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

// Runs `action` when the download has reported its `n`th chunk.
void AtChunk(Updater &u, int n, std::function<void()> action)
{
    // The count sits in a shared_ptr because the lambda is not mutable and could not increment a
    // captured int; the window as context drops the connection along with the window.
    auto count = std::make_shared<int>(0);
    QObject::connect(u.window->fileDownloader(), &FileDownloader::DownloadProgress, u.window.get(),
                     [count, n, action] {
                         // Runs only on exactly the nth report, so the action fires once; if the
                         // download reports fewer than n chunks, it never runs.
                         if (++*count == n)
                             action();
                     });
}

// At 2048 bytes every 5 ms, a 60000-byte body is sent over 30 ticks, which leaves room for clicks
// on early chunks.
HttpAnswer Slow(const QByteArray &body)
{
    HttpAnswer slow;
    slow.body = body;
    slow.bytesPerTick = 2048;
    slow.tickMs = 5;
    return slow;
}

}  // namespace

class TestProgress : public QObject {
    Q_OBJECT
private slots:
    void controlsAsDesigned();
    void fileNameOfAnAddress_data();
    void fileNameOfAnAddress();
    void signedSetupIsStartedAndTheUpdaterEnds();
    void setupThatCannotBeStartedStillEndsTheUpdater();
    void unsignedSetupIsRefusedAndDeleted_data();
    void unsignedSetupIsRefusedAndDeleted();
    void notFoundSaysTheAddressAndIsReadyAgain();
    void cancelStopsWithoutAMessage();
    void exitEndsAtOnceDuringADownload();
    void closingTheWindowEndsTheUpdater();
    void label4FollowsTheBarOnlyOnItsTimer();
    void cutDownloadIsResumedByTheNextClick();
};

// Pins the designed layout in twips and the starting state: captions, a 0 to 100 bar, hidden Text
// and Label1, and Timer1 already running once a second.
void TestProgress::controlsAsDesigned()
{
    Updater u;
    Progress *w = u.window.get();
    QCOMPARE(w->windowTitle(), ProgressTexts::Caption());
    QCOMPARE(Named<QLabel>(w, "Label3")->text(), ProgressTexts::Label3());
    QCOMPARE(u.cmdUpdate()->text(), ProgressTexts::Download());
    QCOMPARE(u.cmdUpdate()->geometry(), TwipsRect(4995, 2070, 1815, 375));
    QCOMPARE(Named<QPushButton>(w, "Command1")->text(), ProgressTexts::Exit());
    QCOMPARE(Named<QPushButton>(w, "Command1")->geometry(), TwipsRect(2430, 2070, 1815, 375));
    QCOMPARE(u.bar()->geometry(), TwipsRect(45, 540, 7110, 750));
    QCOMPARE(u.bar()->minimum(), 0);
    QCOMPARE(u.bar()->maximum(), 100);
    QCOMPARE(u.bar()->value(), 0);
    QCOMPARE(Named<QLabel>(w, "Label4")->text(), QString());
    QCOMPARE(Named<QLabel>(w, "Label2(0)")->text(), MakerAddresses::Email());
    // The label only has to show a tail of the web address.
    QVERIFY(MakerAddresses::WebSite().endsWith(Named<QLabel>(w, "Label2(1)")->text()));
    QCOMPARE(w->fileDownloader()->pos(), QPoint(Twips(120), Twips(1920)));
    QCOMPARE(w->fileDownloader()->size(), QSize(Twips(1020), Twips(945)));
    // The downloader keeps its designed size, so a resize to 300 by 300 leaves it unchanged.
    w->fileDownloader()->resize(300, 300);
    QCOMPARE(w->fileDownloader()->size(), QSize(Twips(1020), Twips(945)));

    auto *text = Named<QLineEdit>(w, "Text");
    QCOMPARE(text->text(), u.server.baseAddress() + QString::fromLatin1(kSetupPath));
    QVERIFY(!text->isVisible());
    QVERIFY(!Named<QLabel>(w, "Label1")->isVisible());
    auto *timer = Named<QTimer>(w, "Timer1");
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
}

void TestProgress::fileNameOfAnAddress_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("name");
    QTest::newRow("the setup") << "http://dl.example/Soft/HaldenDepression/21/setup-Talvex.exe"
                               << "setup-Talvex.exe";
    QTest::newRow("upper-case scheme") << "HTTP://dl.example/Soft/HaldenDepression/21/setup-Talvex.exe" << "";
    QTest::newRow("no point in the last part") << "http://dl.example/Soft/setup" << "";
    QTest::newRow("point only at the very end") << "http://dl.example/Soft/setup." << "";
    QTest::newRow("point first") << "http://dl.example/Soft/.x" << ".x";
    QTest::newRow("the final slash is not examined") << "http://dl.example/a/b.exe/" << "b.exe/";
    QTest::newRow("scheme alone") << "http://" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("one character") << "h" << "";
    QTest::newRow("host only") << "http://dl.example" << "dl.example";
    QTest::newRow("https") << "https://dl.example/setup-Talvex.exe" << "";
}

void TestProgress::fileNameOfAnAddress()
{
    QFETCH(QString, url);
    QFETCH(QString, name);
    QCOMPARE(Progress::GetFileName(url), name);
}

// A signed setup is saved under the file name taken from its address, made executable and started
// minimised with no arguments. An Information dialog is shown, the updater is asked to end once,
// and the window is left idle.
void TestProgress::signedSetupIsStartedAndTheUpdaterEnds()
{
    Updater u;
    const QByteArray setup = PatternBytes(50000, 3);
    u.publish(setup);

    QVERIFY(UiDriver::Click(u.window.get(), "cmdUpdate"));

    QCOMPARE(u.dialogs.shown.size(), 1);
    const ShownDialog &done = u.dialogs.shown[0];
    QCOMPARE(done.text, ProgressTexts::Completed());
    QCOMPARE(done.title, QString("Success"));
    QCOMPARE(done.icon, MsgIcon::Information);
    QCOMPARE(done.buttons, MsgButtons::Ok);
    QCOMPARE(u.shell.started.size(), 1);
    QCOMPARE(u.shell.started[0].program, u.setup());
    QCOMPARE(u.shell.started[0].arguments, QStringList());
    QCOMPARE(u.shell.started[0].state, WindowState::Minimized);
    QCOMPARE(u.shell.endCount, 1);
    QCOMPARE(FileBytes(u.setup()), setup);
    QVERIFY(QFileInfo(u.setup()).isExecutable());
    QCOMPARE(u.files(), QStringList({"setup-Talvex.exe", "update_key.pem"}));
    QVERIFY(u.idle());
    QCOMPARE(u.server.requests().last().path, kSignaturePath);
}

void TestProgress::setupThatCannotBeStartedStillEndsTheUpdater()
{
    Updater u;
    u.publish(PatternBytes(3000));
    // Even when starting the setup fails, the updater still ends after its one start attempt.
    u.shell.startSucceeds = false;

    QVERIFY(UiDriver::Click(u.window.get(), "cmdUpdate"));

    QCOMPARE(u.shell.started.size(), 1);
    QCOMPARE(u.shell.endCount, 1);
}

void TestProgress::unsignedSetupIsRefusedAndDeleted_data()
{
    // Every bad signature gives the same not-signed message; only a connection cut during the
    // signature download reports a reset instead.
    QTest::addColumn<QString>("signature");  // what the server has at the signature's address
    QTest::addColumn<QString>("message");
    const QString notSigned = "The downloaded file is not signed by the maker.";
    QTest::newRow("none") << "none" << notSigned;
    QTest::newRow("of other bytes") << "other bytes" << notSigned;
    QTest::newRow("by another key") << "another key" << notSigned;
    QTest::newRow("cut to 63 bytes") << "short" << notSigned;
    QTest::newRow("empty") << "empty" << notSigned;
    QTest::newRow("connection cut") << "cut" << "The connection with the server was reset.";
}

void TestProgress::unsignedSetupIsRefusedAndDeleted()
{
    QFETCH(QString, signature);
    QFETCH(QString, message);
    Updater u;
    const QByteArray setup = PatternBytes(30000, 8);
    u.server.serve(kSetupPath, setup);
    const QByteArray good = u.key.sign(setup);
    if (signature == "other bytes") {
        u.server.serve(kSignaturePath, u.key.sign(PatternBytes(30000, 9)));
    } else if (signature == "another key") {
        SigningKey other;
        u.server.serve(kSignaturePath, other.sign(setup));
    } else if (signature == "short") {
        // 63 bytes is one short of the 64 that a full signature has.
        u.server.serve(kSignaturePath, good.left(63));
    } else if (signature == "empty") {
        u.server.serve(kSignaturePath, QByteArray());
    } else if (signature == "cut") {
        HttpAnswer cut;
        cut.body = good;
        // The server drops the connection after sending 20 bytes of a good signature.
        cut.cutAfter = 20;
        u.server.setAnswer(kSignaturePath, cut);
    }

    QVERIFY(UiDriver::Click(u.window.get(), "cmdUpdate"));

    QCOMPARE(u.dialogs.shown.size(), 1);
    QCOMPARE(u.dialogs.shown[0].text, message);
    QCOMPARE(u.dialogs.shown[0].title, QString("Error"));
    QCOMPARE(u.dialogs.shown[0].icon, MsgIcon::Critical);
    // On every refusal nothing is started, the updater stays open, and the downloaded setup is
    // deleted, so only the key file remains.
    QVERIFY(u.shell.started.isEmpty());
    QCOMPARE(u.shell.endCount, 0);
    QCOMPARE(u.files(), QStringList({"update_key.pem"}));
    QVERIFY(u.idle());
}

// A missing setup names its full address in the error, and the window goes back to idle; a later
// click, once the file is published, succeeds.
void TestProgress::notFoundSaysTheAddressAndIsReadyAgain()
{
    Updater u;

    QVERIFY(UiDriver::Click(u.window.get(), "cmdUpdate"));

    QCOMPARE(u.dialogs.messageTexts(),
             QStringList({"The file, \"" + u.server.url(kSetupPath) + "\" was not found!"}));
    QCOMPARE(u.dialogs.shown[0].title, QString("Error"));
    QCOMPARE(u.dialogs.shown[0].icon, MsgIcon::Critical);
    QVERIFY(u.idle());
    QCOMPARE(u.files(), QStringList({"update_key.pem"}));

    // Ready for another try.
    u.dialogs.clear();
    u.publish(PatternBytes(4000));
    QVERIFY(UiDriver::Click(u.window.get(), "cmdUpdate"));
    QCOMPARE(u.dialogs.messageTexts(), QStringList({ProgressTexts::Completed()}));
}

void TestProgress::cancelStopsWithoutAMessage()
{
    Updater u;
    u.server.setAnswer(kSetupPath, Slow(PatternBytes(60000)));
    QString captionWhileRunning;
    // By the third chunk the button reads Cancel; clicking it then stops the download without any
    // dialog.
    AtChunk(u, 3, [&] {
        captionWhileRunning = u.cmdUpdate()->text();
        QVERIFY(UiDriver::Click(u.window.get(), "cmdUpdate"));
    });

    QVERIFY(UiDriver::Click(u.window.get(), "cmdUpdate"));

    QCOMPARE(captionWhileRunning, ProgressTexts::Cancel());
    QVERIFY(u.dialogs.shown.isEmpty());
    QVERIFY(u.idle());
    QVERIFY(u.shell.started.isEmpty());
    QCOMPARE(u.shell.endCount, 0);
    // A cancelled download stays as a .part file beside the key, not under the setup's own name.
    QCOMPARE(u.files(), QStringList({"setup-Talvex.exe.part", "update_key.pem"}));
}

void TestProgress::exitEndsAtOnceDuringADownload()
{
    Updater u;
    u.server.setAnswer(kSetupPath, Slow(PatternBytes(60000)));
    // Clicking Exit on the second chunk ends the updater at once and stops the downloader, with no
    // dialog and no setup file.
    AtChunk(u, 2, [&] { QVERIFY(UiDriver::Click(u.window.get(), "Command1")); });

    QVERIFY(UiDriver::Click(u.window.get(), "cmdUpdate"));

    QCOMPARE(u.shell.endCount, 1);
    QVERIFY(u.dialogs.shown.isEmpty());
    QVERIFY(u.shell.started.isEmpty());
    QVERIFY(!QFileInfo::exists(u.setup()));
    QVERIFY(!u.window->fileDownloader()->isDownloading());
}

void TestProgress::closingTheWindowEndsTheUpdater()
{
    Updater u;
    // Closing the window is enough on its own to make the updater end once.
    u.window->close();
    QCOMPARE(u.shell.endCount, 1);
}

void TestProgress::label4FollowsTheBarOnlyOnItsTimer()
{
    Updater u;
    u.publish(PatternBytes(10240));
    auto *label4 = Named<QLabel>(u.window.get(), "Label4");
    auto *timer1 = Named<QTimer>(u.window.get(), "Timer1");
    // Stopped, so Label4 changes only when the test emits timeout itself.
    timer1->stop();  // its ticks come from the test alone
    QStringList seen;
    AtChunk(u, 5, [&] {
        seen << QString::number(u.bar()->value()) << label4->text();
        // Emits the timer's timeout directly; Label4 then copies the bar's value.
        QMetaObject::invokeMethod(timer1, "timeout");
        seen << label4->text();
    });

    QVERIFY(UiDriver::Click(u.window.get(), "cmdUpdate"));

    // At chunk 5 the bar was at 50 while Label4 was still empty, and one tick copied 50 into the
    // label.
    QCOMPARE(seen, QStringList({"50", "", "50"}));
    QCOMPARE(u.bar()->value(), 0);
    // After completion the bar resets to 0, but Label4 keeps the last value it copied.
    QCOMPARE(label4->text(), QString("50"));  // until the timer comes again
}

void TestProgress::cutDownloadIsResumedByTheNextClick()
{
    Updater u;
    const QByteArray setup = PatternBytes(80000, 6);
    HttpAnswer cut;
    cut.body = setup;
    cut.cutAfter = 50000;
    // The server honours Range requests, so a second attempt can ask for only the rest of the
    // file.
    cut.honourRanges = true;
    u.server.setAnswer(kSetupPath, cut);
    u.server.serve(kSignaturePath, u.key.sign(setup));

    QVERIFY(UiDriver::Click(u.window.get(), "cmdUpdate"));
    QCOMPARE(u.dialogs.messageTexts(), QStringList({"The connection with the server was reset."}));
    QVERIFY(u.idle());
    // The cut leaves a .part file, which the next click resumes from.
    QCOMPARE(u.files(), QStringList({"setup-Talvex.exe.part", "update_key.pem"}));

    // -1 lets the whole answer go through this time.
    cut.cutAfter = -1;
    u.server.setAnswer(kSetupPath, cut);
    u.server.clearRequests();
    u.dialogs.clear();
    QVERIFY(UiDriver::Click(u.window.get(), "cmdUpdate"));

    // The resumed request starts at an offset below the 50000 bytes sent before the cut, and the
    // joined file still equals the full setup.
    QCOMPARE(u.server.requests()[0].header("Range"), QByteArray("bytes=45904-"));
    QCOMPARE(u.dialogs.messageTexts(), QStringList({ProgressTexts::Completed()}));
    QCOMPARE(FileBytes(u.setup()), setup);
    QCOMPARE(u.shell.started.size(), 1);
}

TALVEX_REGISTER_TEST(TestProgress);
#include "tst_progress.moc"
