/*
 * Tests the backup copy in four parts: how BackupCopy::CopyStream splits a stream into chunks,
 * with a callback after each one; that CopyFile produces an exact copy, even over a longer file;
 * that CopyBackupFile reports each failure in a single dialog and leaves no stray file; and how
 * DatabaseLock behaves against SQLite connections. RecordingDevice captures the size of every
 * write. Connection opens a separate SQLite connection that acts as another program working on the
 * same database.
 */
#include "core/backup_copy.h"
#include "backup_fixtures.h"
#include "backup/copy_backup_file.h"
#include "core/database_lock.h"
#include "test_program.h"
#include "ui_driver.h"
#include "test_main.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QUuid>

namespace {

// A destination that remembers the size of every write it was given.
class RecordingDevice : public QIODevice {
public:
    // Holds one entry per writeData call, in call order. Because the test opens the device
    // Unbuffered, each write from CopyStream arrives here unchanged.
    QList<qint64> writes;
    QByteArray data;

protected:
    // The device is only written, so every read fails.
    qint64 readData(char *, qint64) override { return -1; }
    // Accepts every byte, so a write never fails on this side.
    qint64 writeData(const char *bytes, qint64 size) override
    {
        writes << size;
        data.append(bytes, size);
        return size;
    }
};

const QString kCopyFailed = QStringLiteral("اشکال در ايجاد نسخه پشتيباني");

// A private connection for a test that plays another program using the file.
class Connection {
public:
    // The UUID gives each instance its own connection name, so several can be open at once. busyMs
    // is SQLite's busy timeout: how long a blocked statement retries before it fails with a
    // "locked" error. The 100 ms default keeps the lock tests short.
    explicit Connection(const QString &file, int busyMs = 100)
        : m_name(QUuid::createUuid().toString())
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", m_name);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyMs));
        db.open();
    }
    ~Connection()
    {
        // The handle returned by database() is a temporary that is gone before removeDatabase
        // runs, so no handle to the connection is still alive at that point.
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    bool exec(const QString &sql)
    {
        // The query lives only inside this call, so it never holds the connection open when the
        // destructor runs.
        QSqlQuery q(QSqlDatabase::database(m_name, false));
        const bool ok = q.exec(sql);
        // Only failures overwrite lastError; a later success keeps the previous text.
        if (!ok)
            lastError = q.lastError().text();
        // Reads every row so the statement runs to its end. Inside an open transaction, the read
        // lock then stays until COMMIT.
        while (ok && q.next()) {
        }
        return ok;
    }
    QString lastError;

private:
    QString m_name;
};

}  // namespace

class TestBackupCopy : public QObject {
    Q_OBJECT
private slots:
    void streamChunks_data();
    void streamChunks();
    void exactCopy_data();
    void exactCopy();
    void failuresAreReported_data();
    void failuresAreReported();
    void fullDiskLeavesNoPartFile();
    void sharedLockKeepsWritersOut();
    void exclusiveLockWaitsForReaders();
};

void TestBackupCopy::streamChunks_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QList<qint64>>("steps");
    // An empty source gives no writes and no callbacks.
    QTest::newRow("empty") << qint64(0) << QList<qint64>{};
    QTest::newRow("one byte") << qint64(1) << QList<qint64>{1};
    QTest::newRow("one chunk") << qint64(4048) << QList<qint64>{4048};
    // 4049 bytes are written as one 4048-byte chunk and then 1 byte, which shows the chunk size is
    // 4048.
    QTest::newRow("one byte over") << qint64(4049) << QList<qint64>{4048, 1};
    QTest::newRow("two full chunks") << qint64(8096) << QList<qint64>{4048, 4048};
}

void TestBackupCopy::streamChunks()
{
    QFETCH(qint64, size);
    QFETCH(QList<qint64>, steps);
    QByteArray bytes = PatternBytes(size);
    QBuffer source(&bytes);
    QVERIFY(source.open(QIODevice::ReadOnly));
    RecordingDevice destination;
    QVERIFY(destination.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    int between = 0;
    const BackupCopy::Outcome outcome = BackupCopy::CopyStream(source, size, destination, [&] { ++between; });
    QVERIFY(outcome.ok);
    QCOMPARE(destination.writes, steps);
    // The callback runs once per chunk, so its count must equal the number of writes.
    QCOMPARE(between, steps.size());
    QCOMPARE(outcome.chunks, steps.size());
    QCOMPARE(destination.data, bytes);
}

void TestBackupCopy::exactCopy_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("oldDestination");  // -1: no destination yet
    QTest::addColumn<int>("chunks");
    QTest::newRow("0 bytes") << qint64(0) << qint64(-1) << 0;
    QTest::newRow("1 byte") << qint64(1) << qint64(-1) << 1;
    QTest::newRow("4048 bytes") << qint64(4048) << qint64(-1) << 1;
    QTest::newRow("4049 bytes") << qint64(4049) << qint64(-1) << 2;
    QTest::newRow("8096 bytes") << qint64(8096) << qint64(-1) << 2;
    // A 20000-byte old destination must end up 4049 bytes long, so CopyFile has to truncate and
    // not only overwrite.
    QTest::newRow("4049 over a longer file") << qint64(4049) << qint64(20000) << 2;
    // An empty source over a 5000-byte file must leave an empty file, with no chunks and no
    // callbacks.
    QTest::newRow("0 over a longer file") << qint64(0) << qint64(5000) << 0;
}

void TestBackupCopy::exactCopy()
{
    QFETCH(qint64, size);
    QFETCH(qint64, oldDestination);
    QFETCH(int, chunks);
    QTemporaryDir dir;
    const QString source = dir.filePath("DBTX.mdb");
    const QString destination = dir.filePath("old.mdbB");
    const QByteArray bytes = PatternBytes(size, 7);
    QVERIFY(WriteBytes(source, bytes));
    if (oldDestination >= 0)
        QVERIFY(WriteBytes(destination, PatternBytes(oldDestination, 9)));
    int between = 0;
    const BackupCopy::Outcome outcome = BackupCopy::CopyFile(source, destination, [&] { ++between; });
    QVERIFY2(outcome.ok, qPrintable(outcome.error));
    // The size check catches any leftover tail of the old destination.
    QCOMPARE(QFileInfo(destination).size(), size);
    QCOMPARE(FileBytes(destination), bytes);
    QCOMPARE(between, chunks);
    QCOMPARE(outcome.chunks, chunks);
    // Nothing else is left in the folder: no temporary file.
    QCOMPARE(FolderNames(dir.path()), (QStringList{"DBTX.mdb", "old.mdbB"}));
}

void TestBackupCopy::failuresAreReported_data()
{
    QTest::addColumn<QString>("source");       // relative to a temporary folder holding "db" (10000 bytes)
    QTest::addColumn<QString>("destination");  // relative to that folder, or absolute
    QTest::addColumn<QString>("description");
    QTest::newRow("missing source") << "gone.mdbB" << "copy.mdbB" << "No such file or directory";
    QTest::newRow("folder that does not exist") << "db" << "no-such-folder/copy.mdbB" << "No such file or directory";
    QTest::newRow("destination is a folder") << "db" << "sub" << "Filename refers to a directory";
    QTest::newRow("disk full") << "db" << "/dev/full" << "No space left on device";
}

void TestBackupCopy::failuresAreReported()
{
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QFETCH(QString, description);
    // Only the disk-full row depends on the device, so only that row is skipped.
    if (destination == "/dev/full" && !QFileInfo(destination).exists())
        QSKIP("no /dev/full on this machine");
    TestProgram p;
    QTemporaryDir dir;
    // "sub" is created here so the "destination is a folder" row has a real folder to point at.
    QVERIFY(WriteBytes(dir.filePath("db"), PatternBytes(10000)));
    QVERIFY(QDir(dir.path()).mkdir("sub"));
    const QStringList before = FolderNames(dir.path());
    // Absolute destinations such as /dev/full are used as they are; relative ones are placed in
    // the temporary folder.
    const QString target = QFileInfo(destination).isAbsolute() ? destination : dir.filePath(destination);

    QVERIFY(!CopyBackupFile(p.ctx(), nullptr, dir.filePath(source), target));
    QCOMPARE(p.dialogs.shown.size(), 1);
    const ShownDialog &d = p.dialogs.shown.first();
    // The expected text is the failure message, CRLF, then Qt's description of the error.
    // SystemDescription yields the Persian text when that translation is loaded.
    QCOMPARE(d.text, kCopyFailed + "\r\n" + SystemDescription(description.toLatin1().constData()));
    QCOMPARE(d.title, QStringLiteral("Talvex V:"));
    QCOMPARE(d.icon, MsgIcon::Critical);
    QCOMPARE(d.buttons, MsgButtons::Ok);
    QVERIFY(d.rightToLeft);
    // The folder's names are unchanged, so no partial or temporary file was left behind.
    QCOMPARE(FolderNames(dir.path()), before);
    QCOMPARE(FolderNames(dir.filePath("sub")), QStringList());
    if (destination == "/dev/full")
        QVERIFY(!QFileInfo(destination).isFile());  // the device is written, never replaced
}

void TestBackupCopy::fullDiskLeavesNoPartFile()
{
    SmallDisk disk;
    if (!disk.available())
        QSKIP("mounting a small tmpfs needs root");
    TestProgram p;
    QTemporaryDir dir;
    const QString source = dir.filePath("DBTX.mdb");
    // 200 KiB cannot fit on SmallDisk's default 64 KiB tmpfs, so every copy runs out of space
    // partway through.
    QVERIFY(WriteBytes(source, PatternBytes(200 * 1024)));
    const QString earlier = disk.path() + "/earlier.mdbB";
    const QByteArray earlierBytes = PatternBytes(3000, 5);
    QVERIFY(WriteBytes(earlier, earlierBytes));

    // The first target is a new file; the second overwrites the earlier backup, which must survive
    // whole.
    for (const QString &target : {disk.path() + "/new.mdbB", earlier}) {
        // Clearing the dialogs each round makes messageTexts hold only this round's message.
        p.dialogs.clear();
        QVERIFY(!CopyBackupFile(p.ctx(), nullptr, source, target));
        QCOMPARE(p.dialogs.messageTexts(), QStringList{kCopyFailed + "\r\n" + SystemDescription("No space left on device")});
        // No part file pretends to be a backup, and the earlier backup is whole.
        QCOMPARE(FolderNames(disk.path()), QStringList{"earlier.mdbB"});
        QCOMPARE(FileBytes(earlier), earlierBytes);
    }
}

void TestBackupCopy::sharedLockKeepsWritersOut()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("DBTX.mdb");
    {
        Connection setup(file);
        QVERIFY(setup.exec("CREATE TABLE IDE (Code TEXT)"));
    }
    Connection writer(file);
    // BEGIN IMMEDIATE takes the write reservation at once, and the INSERT stays uncommitted.
    QVERIFY(writer.exec("BEGIN IMMEDIATE"));
    QVERIFY(writer.exec("INSERT INTO IDE VALUES ('half done')"));
    {
        // COMMIT needs an exclusive lock, which the shared lock blocks. The writer waits for its
        // 100 ms busy timeout and then fails with "database is locked".
        DatabaseLock lock(file, DatabaseLock::Shared, 100);
        QVERIFY2(lock.held(), qPrintable(lock.error()));
        // The writer cannot finish while the file is being copied.
        QVERIFY(!writer.exec("COMMIT"));
        QVERIFY2(writer.lastError.contains("locked"), qPrintable(writer.lastError));
    }
    // Once the lock's scope has ended, the same commit goes through.
    QVERIFY(writer.exec("COMMIT"));

    const QString missing = dir.filePath("missing.mdb");
    // Locking a missing file fails instead of creating the file.
    DatabaseLock none(missing, DatabaseLock::Shared, 100);
    QVERIFY(!none.held());
    QVERIFY(!QFileInfo::exists(missing));  // locking never creates a file
}

void TestBackupCopy::exclusiveLockWaitsForReaders()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("DBTX.mdb");
    Connection reader(file);
    QVERIFY(reader.exec("CREATE TABLE IDE (Code TEXT)"));
    // BEGIN followed by a read leaves the reader holding a read lock until its COMMIT.
    QVERIFY(reader.exec("BEGIN"));
    QVERIFY(reader.exec("SELECT count(*) FROM IDE"));
    {
        // The exclusive lock cannot be taken while the reader's lock stands, so it gives up after
        // 100 ms with an error that mentions "locked".
        DatabaseLock lock(file, DatabaseLock::Exclusive, 100);
        QVERIFY(!lock.held());
        QVERIFY2(lock.error().contains("locked"), qPrintable(lock.error()));
    }
    QVERIFY(reader.exec("COMMIT"));
    // After the reader commits, the same exclusive lock is granted.
    DatabaseLock lock(file, DatabaseLock::Exclusive, 100);
    QVERIFY2(lock.held(), qPrintable(lock.error()));
}

TALVEX_REGISTER_TEST(TestBackupCopy);
#include "tst_backup_copy.moc"
