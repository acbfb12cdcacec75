/*
 * Exercises FileDownloader end to end against a loopback HttpServer. The tests check the exact
 * events, progress percentages and errors it emits, the bytes it leaves on disk and the requests
 * the server saw. Each test builds a fresh DownloadFixture, sets the answer for a path, runs
 * DownloadFile, and inspects the log and the temporary folder once the call returns. The progress
 * expectations assume 1024-byte chunks and a final empty read. The resume tests rely on the
 * downloader asking again for the last 4096 bytes it already holds.
 */
#include "downloader_fixture.h"
#include "test_folder.h"
#include "test_main.h"
#include "updater/file_downloader_texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <cstring>

namespace {

const QByteArray kPath = "/Soft/HaldenDepression/21/setup-Talvex.exe";

// Returns the C library's text for an errno value in the local 8-bit encoding, so expected disk
// errors match what the platform reports.
QString SystemText(int number)
{
    return QString::fromLocal8Bit(std::strerror(number));
}

// The full log line, prefix included, for a connection that ends before all the announced bytes
// arrive.
QString Reset()
{
    return "error: The connection with the server was reset.";
}

// A port on 127.0.0.1 where nothing listens.
quint16 ClosedPort()
{
    // Binds an ephemeral port and returns its number. The probe closes on return, which leaves the
    // port with no listener.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

}  // namespace

class TestFileDownloader : public QObject {
    Q_OBJECT
private slots:
    void fileOf2500BytesArrivesInThreeChunks();
    void fileLargerThanEveryBufferArrivesWhole();
    void answersThatEndTheDownload_data();
    void answersThatEndTheDownload();
    void bodyCutShortKeepsOnlyThePartialFile();
    void lyingLengthIsAResetConnection();
    void cancelDuringTransferReportsNothing();
    void cancelWhileWaitingForTheAnswer();
    void silentServerEndsAtTheTimeLimit();
    void noServerIsAnError();
    void longerOldFileIsReplacedExactly();
    void missingFolderOneLevelDeepIsMade();
    void missingFoldersTwoLevelsDeepAreRefused();
    void destinationThatIsAFolderIsRefused();
    void tooLittleFreeSpaceWritesNothing();
    void lengthsAreSixtyFourBit();
    void cutDownloadResumesAndEndsIdentical();
    void resumeAnsweredWithTheWholeFileStartsOver();
    void resumeOfAChangedFileIsRefusedThenStartsFresh();
    void partialLongerThanTheFileIsRefused();
    void credentialsAreSent();
    void secondDownloadFromAnEventIsRefused();
    void percentRoundsHalvesToEven_data();
    void percentRoundsHalvesToEven();
};

void TestFileDownloader::fileOf2500BytesArrivesInThreeChunks()
{
    DownloadFixture f;
    const QByteArray body = PatternBytes(2500);
    f.server.serve(kPath, body);
    const QString dest = f.path("setup-Talvex.exe");

    QVERIFY(f.downloader.DownloadFile(f.server.url(kPath), dest));

    // 1024 of 2500 bytes is 40.96 %, which rounds to 41. 2048 bytes gives 81.92, which rounds to
    // 82. The last 452 bytes reach 100, and the empty read that ends the body reports 100 again.
    QCOMPARE(f.log.lines, QStringList({"event: Getting file information", "progress 41", "progress 82",
                                       "progress 100", "progress 100", "complete"}));
    QCOMPARE(FileBytes(dest), body);
    // Once the download completes, no partial file remains beside the destination.
    QVERIFY(!QFileInfo::exists(FileDownloader::PartialFile(dest)));
    QCOMPARE(f.server.requests().size(), 1);
    QCOMPARE(f.server.requests()[0].requestLine, QByteArray("GET " + kPath + " HTTP/1.1"));
    // A fresh download still sends a Range header, starting at byte 0.
    QCOMPARE(f.server.requests()[0].header("Range"), QByteArray("bytes=0-"));
    QVERIFY(!f.server.requests()[0].hasHeader("Authorization"));
    QVERIFY(!f.downloader.isDownloading());
}

void TestFileDownloader::fileLargerThanEveryBufferArrivesWhole()
{
    DownloadFixture f;
    const QByteArray body = PatternBytes(6 * 1024 * 1024 + 333, 11);
    f.server.serve(kPath, body);
    const QString dest = f.path("setup-Talvex.exe");

    QVERIFY(f.downloader.DownloadFile(f.server.url(kPath), dest));

    // 6 MiB is 6144 full 1024-byte chunks. Adding the 333-byte tail and the empty end read gives
    // 6146 progress lines.
    QCOMPARE(f.log.progress().size(), 6 * 1024 + 1 + 1);  // full chunks, the last 333 bytes, the empty end
    QCOMPARE(f.log.errors(), QStringList());
    QVERIFY(f.log.completed());
    QVERIFY(FileBytes(dest) == body);
}

void TestFileDownloader::answersThatEndTheDownload_data()
{
    QTest::addColumn<HttpAnswer>("answer");
    QTest::addColumn<QString>("error");  // "URL" stands for the request's address

    const QByteArray body = PatternBytes(2500);
    // Every row except the silent close sends the same 2500-byte body, so only the status line or
    // headers decide the error.
    auto with = [&](const QByteArray &statusLine) {
        HttpAnswer a;
        a.statusLine = statusLine;
        a.body = body;
        return a;
    };
    QTest::newRow("404") << with("HTTP/1.1 404 Not Found")
                         << QString("The file, \"URL\" was not found!");
    QTest::newRow("401") << with("HTTP/1.1 401 Unauthorized") << QString("Authorization failed!");
    QTest::newRow("204") << with("HTTP/1.1 204 No Content") << QString("Nothing to download!");
    // An unhandled status is echoed in the error, each line ended by \r, after a \r\r break.
    QTest::newRow("unexpected status") << with("HTTP/1.1 500 Internal Server Error")
                                       << QString("The server returned the following response:\r\r"
                                                  "HTTP/1.1 500 Internal Server Error\r");
    // A status line with no code is treated as a failed connection, not as an unexpected response.
    QTest::newRow("status line without a code") << with("HTTP/1.1 ") << QString("Cannot establish connection.");

    // Without a status line, the first header the server sends is what the downloader reports as
    // the response.
    HttpAnswer noStatusLine = with("");
    noStatusLine.sendStatusLine = false;
    QTest::newRow("no status line") << noStatusLine
                                    << QString("The server returned the following response:\r\r"
                                               "Content-Length: 2500\r");
    // With no bytes at all, the reported response is the literal <nothing>.
    HttpAnswer silentClose;
    silentClose.behaviour = HttpAnswer::Behaviour::CloseAtOnce;
    QTest::newRow("closed without a byte") << silentClose
                                           << QString("The server returned the following response:\r\r<nothing>");

    // The length cases all answer 200. A missing, zero or non-numeric Content-Length each means
    // nothing to download.
    HttpAnswer noLength = with("HTTP/1.1 200 OK");
    noLength.length = HttpAnswer::Length::Missing;
    QTest::newRow("no Content-Length") << noLength << QString("Nothing to download!");
    HttpAnswer zeroLength = with("HTTP/1.1 200 OK");
    zeroLength.length = HttpAnswer::Length::Fixed;
    zeroLength.fixedLength = 0;
    QTest::newRow("Content-Length 0") << zeroLength << QString("Nothing to download!");
    HttpAnswer badLength = with("HTTP/1.1 200 OK");
    badLength.length = HttpAnswer::Length::Missing;
    badLength.extraHeaders << "Content-Length: lots";
    QTest::newRow("Content-Length not a number") << badLength << QString("Nothing to download!");
}

void TestFileDownloader::answersThatEndTheDownload()
{
    QFETCH(HttpAnswer, answer);
    QFETCH(QString, error);
    DownloadFixture f;
    f.server.setAnswer(kPath, answer);
    const QString url = f.server.url(kPath);
    const QString dest = f.path("setup-Talvex.exe");

    QVERIFY(!f.downloader.DownloadFile(url, dest));

    // The expected 404 text names the exact URL, which is known only once the server has a port.
    error.replace("URL", url);
    QCOMPARE(f.log.lines, QStringList({"event: Getting file information", "error: " + error}));
    // No error case may leave either the destination or a partial file behind.
    QCOMPARE(FolderNames(f.folder.path()), QStringList());
    QVERIFY(!f.downloader.isDownloading());
}

void TestFileDownloader::bodyCutShortKeepsOnlyThePartialFile()
{
    DownloadFixture f;
    const QByteArray body = PatternBytes(2500);
    HttpAnswer cut;
    cut.body = body;
    cut.cutAfter = 1500;
    f.server.setAnswer(kPath, cut);
    const QString dest = f.path("setup-Talvex.exe");

    QVERIFY(!f.downloader.DownloadFile(f.server.url(kPath), dest));

    // 1024 of 2500 bytes is 41 %, and 1500 of 2500 is 60 %. A second 60 is reported before the cut
    // is seen as a reset.
    QCOMPARE(f.log.lines, QStringList({"event: Getting file information", "progress 41", "progress 60",
                                       "progress 60", Reset()}));
    // The 1500 received bytes stay in the partial file, named after the destination plus .part,
    // ready for a resume.
    QCOMPARE(FolderNames(f.folder.path()), QStringList({"setup-Talvex.exe.part"}));
    QCOMPARE(FileBytes(FileDownloader::PartialFile(dest)), body.left(1500));
}

void TestFileDownloader::lyingLengthIsAResetConnection()
{
    DownloadFixture f;
    HttpAnswer lying;
    lying.body = PatternBytes(2500);
    lying.length = HttpAnswer::Length::Fixed;
    // The answer announces 5000 bytes but sends 2500, so progress stops at 50 % and the early end
    // is reported as a reset.
    lying.fixedLength = 5000;
    f.server.setAnswer(kPath, lying);
    const QString dest = f.path("setup-Talvex.exe");

    QVERIFY(!f.downloader.DownloadFile(f.server.url(kPath), dest));

    QCOMPARE(f.log.errors(), QStringList({Reset()}));
    QVERIFY(!f.log.completed());
    QCOMPARE(f.log.progress().last(), QString("progress 50"));
    QVERIFY(!QFileInfo::exists(dest));
}

void TestFileDownloader::cancelDuringTransferReportsNothing()
{
    DownloadFixture f;
    HttpAnswer slow;
    slow.body = PatternBytes(20000);
    // About 1024 bytes every 5 ms spreads the 20000-byte body over many chunks, so the cancel
    // lands mid-transfer.
    slow.bytesPerTick = 1024;
    slow.tickMs = 5;
    f.server.setAnswer(kPath, slow);
    const QString dest = f.path("setup-Talvex.exe");
    int chunks = 0;
    // Cancels from inside the third progress signal, after 3072 bytes, which is 15.36 % and rounds
    // to 15.
    connect(&f.downloader, &FileDownloader::DownloadProgress, &f.downloader, [&] {
        if (++chunks == 3)
            f.downloader.Cancel();
    });

    QVERIFY(!f.downloader.DownloadFile(f.server.url(kPath), dest));

    // What came with the chunk after the cancel is written but neither counted nor
    // reported, and waits in the partial file for the next download.
    QCOMPARE(f.log.lines, QStringList({"event: Getting file information", "progress 5", "progress 10",
                                       "progress 15"}));
    QVERIFY(!QFileInfo::exists(dest));
    const QByteArray partial = FileBytes(FileDownloader::PartialFile(dest));
    // The bound allows for at most one more 1024-byte chunk that was written but not counted.
    QVERIFY2(partial.size() >= 3072 && partial.size() <= 4096, QByteArray::number(partial.size()));
    QCOMPARE(partial, slow.body.left(partial.size()));
    // Polls until the server sees the socket close, which shows that the cancel dropped the
    // connection.
    QTRY_COMPARE(f.server.openConnections(), 0);
}

void TestFileDownloader::cancelWhileWaitingForTheAnswer()
{
    DownloadFixture f;
    // A 60-second limit ensures that only the cancel can end this wait.
    f.downloader.setRequestTimeLimitMs(60000);
    HttpAnswer silent;
    silent.behaviour = HttpAnswer::Behaviour::NeverAnswer;
    f.server.setAnswer(kPath, silent);
    // Cancels as soon as the request reaches the server, before any answer, so only the first
    // event is logged.
    connect(&f.server, &HttpServer::requestReceived, &f.downloader, [&] { f.downloader.Cancel(); });

    QVERIFY(!f.downloader.DownloadFile(f.server.url(kPath), f.path("setup-Talvex.exe")));

    QCOMPARE(f.log.lines, QStringList({"event: Getting file information"}));
    QCOMPARE(FolderNames(f.folder.path()), QStringList());
    QTRY_COMPARE(f.server.openConnections(), 0);
}

void TestFileDownloader::silentServerEndsAtTheTimeLimit()
{
    DownloadFixture f;
    // 200 ms keeps the test short while still letting the time limit, not the server, end the
    // request.
    f.downloader.setRequestTimeLimitMs(200);
    HttpAnswer silent;
    silent.behaviour = HttpAnswer::Behaviour::NeverAnswer;
    f.server.setAnswer(kPath, silent);

    QVERIFY(!f.downloader.DownloadFile(f.server.url(kPath), f.path("setup-Talvex.exe")));

    QCOMPARE(f.log.errors(), QStringList({"error: Error: The request timed out occurred."}));
    QCOMPARE(FolderNames(f.folder.path()), QStringList());
}

void TestFileDownloader::noServerIsAnError()
{
    DownloadFixture f;
    // A loopback address with no listener, so the connection is refused rather than timing out.
    const QString url = QStringLiteral("http://127.0.0.1:%1").arg(ClosedPort()) + QString::fromLatin1(kPath);

    QVERIFY(!f.downloader.DownloadFile(url, f.path("setup-Talvex.exe")));

    QCOMPARE(f.log.errors(), QStringList({"error: Error: Connection refused occurred."}));
    QCOMPARE(FolderNames(f.folder.path()), QStringList());
}

void TestFileDownloader::longerOldFileIsReplacedExactly()
{
    DownloadFixture f;
    const QByteArray body = PatternBytes(2500, 7);
    f.server.serve(kPath, body);
    const QString dest = f.path("setup-Talvex.exe");
    // The old file is four times longer than the new body, so an exact byte comparison catches any
    // leftover tail or appended data.
    QVERIFY(WriteBytes(dest, PatternBytes(10000, 3)));

    QVERIFY(f.downloader.DownloadFile(f.server.url(kPath), dest));

    QCOMPARE(FileBytes(dest), body);
    QCOMPARE(FolderNames(f.folder.path()), QStringList({"setup-Talvex.exe"}));
}

void TestFileDownloader::missingFolderOneLevelDeepIsMade()
{
    DownloadFixture f;
    const QByteArray body = PatternBytes(2500);
    f.server.serve(kPath, body);
    const QString dest = f.path("new/setup-Talvex.exe");

    QVERIFY(f.downloader.DownloadFile(f.server.url(kPath), dest));

    QVERIFY(f.log.completed());
    QCOMPARE(FileBytes(dest), body);
}

void TestFileDownloader::missingFoldersTwoLevelsDeepAreRefused()
{
    DownloadFixture f;
    f.server.serve(kPath, PatternBytes(2500));

    // Only one missing folder level is created. Two missing levels fail with ENOENT, and not even
    // the first folder is left behind.
    QVERIFY(!f.downloader.DownloadFile(f.server.url(kPath), f.path("one/two/setup-Talvex.exe")));

    QCOMPARE(f.log.lines, QStringList({"event: Getting file information",
                                       "error: Cannot write file to disk.\r\rError " + QString::number(ENOENT) +
                                           ": " + SystemText(ENOENT)}));
    QCOMPARE(FolderNames(f.folder.path()), QStringList());
}

void TestFileDownloader::destinationThatIsAFolderIsRefused()
{
    DownloadFixture f;
    f.server.serve(kPath, PatternBytes(2500));

    // A trailing slash makes the destination the temporary folder itself, so the write fails with
    // EISDIR.
    QVERIFY(!f.downloader.DownloadFile(f.server.url(kPath), f.folder.path() + "/"));

    QCOMPARE(f.log.errors(), QStringList({"error: Cannot write file to disk.\r\rError " + QString::number(EISDIR) +
                                          ": " + SystemText(EISDIR)}));
    QCOMPARE(FolderNames(f.folder.path()), QStringList());
}

void TestFileDownloader::tooLittleFreeSpaceWritesNothing()
{
    DownloadFixture f;
    f.server.serve(kPath, PatternBytes(2500));
    QString askedAbout;
    // Replaces the real free-space check. The probe records the folder it was asked about and
    // reports one byte less than the 2500-byte file.
    f.downloader.setFreeSpaceProbe([&](const QString &folder) {
        askedAbout = folder;
        return qint64(2499);
    });
    const QString dest = f.path("setup-Talvex.exe");

    QVERIFY(!f.downloader.DownloadFile(f.server.url(kPath), dest));

    QCOMPARE(f.log.errors(), QStringList({"error: There is not enough free space on disk for this file."}));
    // The probe receives the destination's folder with a trailing slash.
    QCOMPARE(askedAbout, f.folder.path() + "/");
    QCOMPARE(FolderNames(f.folder.path()), QStringList());

    // Exactly enough is enough.
    f.downloader.setFreeSpaceProbe([](const QString &) { return qint64(2500); });
    // Free space equal to the file size is accepted, so only free space strictly below the size is
    // refused.
    QVERIFY(f.downloader.DownloadFile(f.server.url(kPath), dest));
}

void TestFileDownloader::lengthsAreSixtyFourBit()
{
    // Five gigabytes announced: no overflow, the space is asked for in full, and a
    // body that stops early is a cut connection at 0 %.
    DownloadFixture f;
    HttpAnswer huge;
    huge.body = PatternBytes(2500);
    huge.length = HttpAnswer::Length::Fixed;
    // Five billion is above the 32-bit range, so any truncation of the length would change the
    // space check or the percentages.
    huge.fixedLength = 5000000000LL;
    f.server.setAnswer(kPath, huge);
    // One byte short of five billion, so only a full 64-bit comparison refuses it.
    f.downloader.setFreeSpaceProbe([](const QString &) { return qint64(4999999999LL); });
    const QString dest = f.path("setup-Talvex.exe");

    QVERIFY(!f.downloader.DownloadFile(f.server.url(kPath), dest));
    QCOMPARE(f.log.errors(), QStringList({"error: There is not enough free space on disk for this file."}));

    f.log.lines.clear();
    f.downloader.setFreeSpaceProbe([](const QString &) { return qint64(5000000000LL); });
    QVERIFY(!f.downloader.DownloadFile(f.server.url(kPath), dest));
    // There are four lines at 0 %: after 1024, 2048 and 2500 of five billion bytes, and after the
    // empty end read, each rounding to 0. The reset follows.
    QCOMPARE(f.log.lines, QStringList({"event: Getting file information", "progress 0", "progress 0", "progress 0",
                                       "progress 0", Reset()}));
}

void TestFileDownloader::cutDownloadResumesAndEndsIdentical()
{
    DownloadFixture f;
    const QByteArray body = PatternBytes(100000, 5);
    HttpAnswer cut;
    cut.body = body;
    cut.cutAfter = 40000;
    cut.honourRanges = true;
    f.server.setAnswer(kPath, cut);
    const QString dest = f.path("setup-Talvex.exe");
    QVERIFY(!f.downloader.DownloadFile(f.server.url(kPath), dest));
    QCOMPARE(f.log.errors(), QStringList({Reset()}));
    QCOMPARE(QFileInfo(FileDownloader::PartialFile(dest)).size(), 40000);

    // Same body and range support, but this time sent whole, so the second call resumes from the
    // kept 40000-byte partial.
    HttpAnswer whole = cut;
    whole.cutAfter = -1;
    f.server.setAnswer(kPath, whole);
    f.log.lines.clear();
    // The retry starts 4096 bytes before the end of the 40000 held bytes, at 35904.
    QVERIFY(f.downloader.DownloadFile(f.server.url(kPath), dest));

    // The last 4096 bytes held are asked for again and must match.
    QCOMPARE(f.server.requests().last().header("Range"), QByteArray("bytes=35904-"));
    QCOMPARE(f.log.lines.first(), QString("event: Resuming download"));
    QCOMPARE(f.log.progress().first(), QString("progress 37"));  // (35904 + 1024) / 100000
    QCOMPARE(f.log.progress().last(), QString("progress 100"));
    QCOMPARE(f.log.errors(), QStringList());
    QVERIFY(f.log.completed());
    QCOMPARE(FileBytes(dest), body);
    // After completion, only the destination remains, and the partial file is gone.
    QCOMPARE(FolderNames(f.folder.path()), QStringList({"setup-Talvex.exe"}));
}

void TestFileDownloader::resumeAnsweredWithTheWholeFileStartsOver()
{
    DownloadFixture f;
    const QByteArray body = PatternBytes(30000, 9);
    const QString dest = f.path("setup-Talvex.exe");
    // Seeds a 12000-byte partial file as if an earlier download had stopped there.
    QVERIFY(WriteBytes(FileDownloader::PartialFile(dest), body.left(12000)));
    f.server.serve(kPath, body);  // no ranges: every answer is 200 with the whole file

    // The server ignores Range and answers 200 with the whole file, so the downloader writes from
    // byte 0 instead of appending.
    QVERIFY(f.downloader.DownloadFile(f.server.url(kPath), dest));

    // 12000 held bytes minus the 4096-byte overlap gives the requested start of 7904.
    QCOMPARE(f.server.requests().last().header("Range"), QByteArray("bytes=7904-"));
    QCOMPARE(f.log.lines.first(), QString("event: Resuming download"));
    QCOMPARE(f.log.progress().first(), QString("progress 3"));  // 1024 / 30000 from byte 0
    QCOMPARE(f.log.errors(), QStringList());
    QCOMPARE(FileBytes(dest), body);
    QCOMPARE(FolderNames(f.folder.path()), QStringList({"setup-Talvex.exe"}));
}

void TestFileDownloader::resumeOfAChangedFileIsRefusedThenStartsFresh()
{
    DownloadFixture f;
    const QByteArray oldBody = PatternBytes(30000, 2);
    const QByteArray newBody = PatternBytes(30000, 4);
    const QString dest = f.path("setup-Talvex.exe");
    // The partial file comes from a different body of the same length, so the bytes resent from
    // 7904 cannot match it.
    QVERIFY(WriteBytes(FileDownloader::PartialFile(dest), oldBody.left(12000)));
    HttpAnswer ranges;
    ranges.body = newBody;
    ranges.honourRanges = true;
    f.server.setAnswer(kPath, ranges);

    QVERIFY(!f.downloader.DownloadFile(f.server.url(kPath), dest));
    QCOMPARE(f.log.errors(), QStringList({"error: The server is unable to resume this download."}));
    // The refused resume also deletes the stale partial file, which lets the next call start
    // fresh.
    QCOMPARE(FolderNames(f.folder.path()), QStringList());

    f.log.lines.clear();
    // With no partial file left, the retry is an ordinary download from byte 0.
    QVERIFY(f.downloader.DownloadFile(f.server.url(kPath), dest));
    QCOMPARE(f.log.lines.first(), QString("event: Getting file information"));
    QCOMPARE(f.server.requests().last().header("Range"), QByteArray("bytes=0-"));
    QCOMPARE(FileBytes(dest), newBody);
}

void TestFileDownloader::partialLongerThanTheFileIsRefused()
{
    DownloadFixture f;
    const QString dest = f.path("setup-Talvex.exe");
    // A 20000-byte partial file for a 10000-byte file cannot be resumed, so it is refused and
    // removed.
    QVERIFY(WriteBytes(FileDownloader::PartialFile(dest), PatternBytes(20000)));
    HttpAnswer ranges;
    ranges.body = PatternBytes(10000);
    ranges.honourRanges = true;
    f.server.setAnswer(kPath, ranges);

    QVERIFY(!f.downloader.DownloadFile(f.server.url(kPath), dest));

    QCOMPARE(f.log.errors(), QStringList({"error: The server is unable to resume this download."}));
    QCOMPARE(FolderNames(f.folder.path()), QStringList());
}

void TestFileDownloader::credentialsAreSent()
{
    DownloadFixture f;
    f.server.serve(kPath, PatternBytes(100));

    QVERIFY(f.downloader.DownloadFile(f.server.url(kPath), f.path("setup-Talvex.exe"), "clinic", "s3cret"));

    // The user name and password travel as HTTP Basic authentication, that is, the base64 of
    // name:password.
    QCOMPARE(f.server.requests()[0].header("Authorization"), "Basic " + QByteArray("clinic:s3cret").toBase64());
}

void TestFileDownloader::secondDownloadFromAnEventIsRefused()
{
    DownloadFixture f;
    const QByteArray body = PatternBytes(2500);
    f.server.serve(kPath, body);
    // A second path is served so that the nested call would have a real file to fetch if it were
    // allowed.
    f.server.serve("/other.bin", PatternBytes(50));
    int calls = 0;
    bool inner = true;
    // On the first progress signal, while the outer download is still running, tries to start
    // another download, which must be refused.
    connect(&f.downloader, &FileDownloader::DownloadProgress, &f.downloader, [&] {
        if (calls++ == 0)
            inner = f.downloader.DownloadFile(f.server.url("/other.bin"), f.path("other.bin"));
    });

    QVERIFY(f.downloader.DownloadFile(f.server.url(kPath), f.path("setup-Talvex.exe")));

    QVERIFY(!inner);
    // The refused nested call leaves the outer progress unchanged and creates no other.bin.
    QCOMPARE(f.log.progress(), QStringList({"progress 41", "progress 82", "progress 100", "progress 100"}));
    QCOMPARE(FolderNames(f.folder.path()), QStringList({"setup-Talvex.exe"}));
    QCOMPARE(FileBytes(f.path("setup-Talvex.exe")), body);
}

void TestFileDownloader::percentRoundsHalvesToEven_data()
{
    QTest::addColumn<qint64>("done");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("percent");
    // Ties go to the even neighbour: 2.5 becomes 2, 3.5 becomes 4, 12.5 becomes 12 and 99.5
    // becomes 100.
    QTest::newRow("2.5 %") << qint64(1) << qint64(40) << qint64(2);
    QTest::newRow("3.5 %") << qint64(7) << qint64(200) << qint64(4);
    QTest::newRow("40.96 %") << qint64(1024) << qint64(2500) << qint64(41);
    QTest::newRow("81.92 %") << qint64(2048) << qint64(2500) << qint64(82);
    QTest::newRow("0.4 %") << qint64(2) << qint64(500) << qint64(0);
    QTest::newRow("99.5 %") << qint64(199) << qint64(200) << qint64(100);
    QTest::newRow("all") << qint64(2500) << qint64(2500) << qint64(100);
    // The gigabyte rows check that done and total stay 64-bit through the calculation.
    QTest::newRow("half of 5 GB") << qint64(2500000000LL) << qint64(5000000000LL) << qint64(50);
    QTest::newRow("12.5 % of 8 GB") << qint64(1000000000LL) << qint64(8000000000LL) << qint64(12);
}

void TestFileDownloader::percentRoundsHalvesToEven()
{
    QFETCH(qint64, done);
    QFETCH(qint64, total);
    QFETCH(qint64, percent);
    QCOMPARE(RoundedPercent(done, total), percent);
}

TALVEX_REGISTER_TEST(TestFileDownloader);
#include "tst_file_downloader.moc"
