/*
 * Drives the backup window through its buttons, text boxes and dialogs against a throwaway program
 * folder, and checks what it shows, what it writes and whether it ends the program. Each test
 * builds a TestProgram, prepares files and queued dialog answers, and only then opens the window.
 * Clicking a button runs its action, and each dialog the window raises is recorded in
 * p.dialogs.shown. The tests then compare the recorded dialogs, p.shell.endCount, and the bytes
 * and names of files against snapshots taken before the click. Holder and PipeWatchdog stand in
 * for another program's connection and a pipe writer.
 */
#include "backup_fixtures.h"
#include "test_program.h"
#include "ui_driver.h"
#include "backup/frmbackup.h"
#include "backup/frmbackup_texts.h"
#include "core/database.h"
#include "core/skin_files.h"
#include "test_main.h"
#include "gui/window_registry.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QUuid>
#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using UiDriver::Click;
using UiDriver::Type;

namespace {

const QString kError = QStringLiteral("خطا");
const QString kTitle = QStringLiteral("Talvex V:");

// Returns null when the window is never exposed, so every caller follows with QVERIFY(w) before
// using it.
Frmbackup *Open(TestProgram &p)
{
    Frmbackup *w = Frmbackup::ShowBackupWindow(p.ctx());
    return QTest::qWaitForWindowExposed(w) ? w : nullptr;
}

// Tries a label first, then a line edit, and returns a marker naming the missing widget. A
// misspelt name then fails the comparison with a readable value instead of crashing on null.
QString TextOf(QWidget *w, const char *name)
{
    if (auto *label = Named<QLabel>(w, name))
        return label->text();
    if (auto *edit = Named<QLineEdit>(w, name))
        return edit->text();
    return QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
}

// Another program's connection that keeps the database busy while the test wants.
class Holder {
public:
    // A unique connection name keeps several holders, and the program's own connections, from
    // replacing one another in Qt's connection registry. The 100 ms busy timeout keeps this side
    // from waiting long on the window's locks. The SELECT is needed because a plain SQLite BEGIN
    // takes no lock until the first read; only after it does the connection hold the shared lock.
    // held is true only if open, BEGIN and SELECT all succeeded.
    Holder(const QString &file, const QString &begin)
        : m_name(QUuid::createUuid().toString())
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", m_name);
        db.setDatabaseName(file);
        db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=100");
        held = db.open() && QSqlQuery(db).exec(begin) && QSqlQuery(db).exec("SELECT count(*) FROM IDE");
    }
    // The inner scope destroys the QSqlDatabase handle before removeDatabase, so Qt does not find
    // the connection still in use. ROLLBACK drops anything written through exec, so the database
    // file is left as it was.
    ~Holder()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            QSqlQuery(db).exec("ROLLBACK");
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    // Runs on the held connection, so the statement joins the open transaction. It returns false
    // when SQLite reports the database busy.
    bool exec(const QString &sql) { return QSqlQuery(QSqlDatabase::database(m_name, false)).exec(sql); }
    bool held = false;

private:
    QString m_name;
};

// Checks all six recorded properties, so a wrong icon or text direction fails even when the text
// is right.
void CheckShown(const ShownDialog &d, const QString &text, const QString &title, MsgButtons buttons, MsgIcon icon,
                bool rightToLeft)
{
    QCOMPARE(d.kind, ShownDialog::Message);
    QCOMPARE(d.text, text);
    QCOMPARE(d.title, title);
    QCOMPARE(d.buttons, buttons);
    QCOMPARE(d.icon, icon);
    QCOMPARE(d.rightToLeft, rightToLeft);
}

// The order matters: every value from RestoreEmpty on counts as a restore, through the test
// `refusal >= RestoreEmpty`. A new backup case must go above RestoreEmpty.
enum Refusal {
    BackupEmpty,
    OverwriteRefused,
    BackupFolderMissing,
    BackupWhileWriting,
    RestoreEmpty,
    RestoreRefused,
    RestoreMissing,
    RestoreTextFile,
    RestoreOtherDatabase,
    RestoreEmptyFile,
    RestoreWhileReading,
};

// Backups that must never replace the database.
enum class BadSource {
    CutShort,          // the last 1000 bytes missing, not at a page boundary
    PageOfZeros,       // one page in the middle overwritten by zeros
    MissingField,      // a database of the program's tables without the answer field "21"
    DevNull,
    DevZero,
    LinkToDevNull,
    NamedPipe,
    Folder,
};

// Opens the named pipe for writing after a while and closes it again: a restore
// that waits for a writer gets an empty pipe then, instead of waiting for ever.
class PipeWatchdog {
public:
    // The thread polls m_stop every 10 ms for up to 300 rounds, about three seconds. It then opens
    // the FIFO for writing without blocking. On a FIFO that open succeeds only if some reader has
    // it open, so a non-negative fd means a reader was waiting. Closing the fd at once gives that
    // reader end of file and lets it go on.
    explicit PipeWatchdog(const QString &pipe)
        : m_thread([this, path = QFile::encodeName(pipe)] {
              for (int i = 0; i < 300 && !m_stop; ++i)
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
              if (m_stop)
                  return;
              const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
              if (fd >= 0) {
                  m_unblocked = true;
                  ::close(fd);
              }
          })
    {
    }
    // Stopping and joining here is what lets the test read unblocked() safely and leave the scope
    // with no thread running. If the restore never opened the pipe, the thread returns early.
    ~PipeWatchdog()
    {
        m_stop = true;
        m_thread.join();
    }
    bool unblocked() const { return m_unblocked; }

private:
    // Both flags are declared before m_thread, so they are built before the thread starts reading
    // them.
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_unblocked{false};
    std::thread m_thread;
};

// Overwrites `size` bytes at `offset` of a file with zeros.
bool ZeroBytes(const QString &path, qint64 offset, qint64 size)
{
    // The length is cast to int for QByteArray, so sizes are limited to int range. The result is
    // true only if the whole run of zeros was written.
    QFile f(path);
    return f.open(QIODevice::ReadWrite) && f.seek(offset) && f.write(QByteArray(int(size), '\0')) == size;
}

}  // namespace

Q_DECLARE_METATYPE(Refusal)
Q_DECLARE_METATYPE(BadSource)

class TestFrmbackup : public QObject {
    Q_OBJECT
private slots:
    void loadPlacesWindowAndShowsDateAndClock();
    void proposedName_data();
    void proposedName();
    void clockFollowsTimeDateStaysFromLoad();
    void openDialogFillsText2();
    void refusalsAndFailuresKeepWindowAndFiles_data();
    void refusalsAndFailuresKeepWindowAndFiles();
    void backupThroughDialogEndsProgram();
    void overwriteAlwaysAsks_data();
    void overwriteAlwaysAsks();
    void restoreReplacesDatabaseExactly();
    void restoreOnFullDiskLeavesDatabase();
    void damagedOrSpecialSourcesAreRefused_data();
    void damagedOrSpecialSourcesAreRefused();
    void restoreKeepsReplacedDatabaseInBack();
    void restoreRefusedWhenNothingCanBeKept();
    void copyKeepsWindowBusyAndWritersOut();
    void waysOutEndProgram_data();
    void waysOutEndProgram();
    void helpPanel();
};

// Writes skin "31" into the program folder before opening, so the style sheet comparison checks
// that the window loads the current skin at load time.
void TestFrmbackup::loadPlacesWindowAndShowsDateAndClock()
{
    TestProgram p;
    QVERIFY(SkinFiles::WriteCurrentSkin(p.folder(), "31"));
    Frmbackup *w = Open(p);
    QVERIFY(w);
    QCOMPARE(w->objectName(), QStringLiteral("Frmbackup"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Back up ...  Reastor"));
    QCOMPARE(w->pos(), QPoint(156, 51));
    QCOMPARE(w->size(), QSize(542, 200));
    QCOMPARE(w->styleSheet(), SkinFiles::LoadSkinSheet(p.folder(), "31"));
    QCOMPARE(TextOf(w, "Label1"), QStringLiteral("1403.1.1"));  // 20 March 2024
    QCOMPARE(TextOf(w, "Label2"), QStringLiteral("9.05"));
    QCOMPARE(TextOf(w, "Label3"), TextOf(w, "Label1"));
    QCOMPARE(TextOf(w, "Text1"), QString());
    QCOMPARE(TextOf(w, "Text2"), QString());
    const struct {
        const char *name;
        QString caption;
    } buttons[] = {{"b1", "---"}, {"b2", "---"}, {"VisualButtonEx2", "BACKUP"}, {"VisualButtonEx3", "REASTOR"},
                   {"Command3", "راهنما"}, {"Command1", "خروج"}, {"Command2", "خروج"}};
    for (const auto &b : buttons)
        QCOMPARE(Named<QPushButton>(w, b.name)->text(), b.caption);
    // The help frame starts hidden, and the clock timer runs at once with a one-second period.
    QVERIFY(!Named<QFrame>(w, "Frame1")->isVisible());
    auto *timer = w->findChild<QTimer *>("Timer1");
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    QVERIFY(p.dialogs.shown.isEmpty());
}

void TestFrmbackup::proposedName_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("dateText");
    QTest::addColumn<QString>("clockText");
    // The seconds of 9:05:59 are dropped, and the hour has no leading zero while the minutes keep
    // two digits.
    QTest::newRow("9:05") << QDate(2024, 3, 20) << QTime(9, 5, 59) << "1403.1.1" << "9.05";
    QTest::newRow("14:00") << QDate(2024, 3, 20) << QTime(14, 0) << "1403.1.1" << "14.00";
    QTest::newRow("14:05 on 1398.5.12") << QDate(2019, 8, 3) << QTime(14, 5) << "1398.5.12" << "14.05";
}

void TestFrmbackup::proposedName()
{
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(QString, dateText);
    QFETCH(QString, clockText);
    TestProgram p;
    p.clock.date = date;
    p.clock.time = time;
    Frmbackup *w = Open(p);
    QVERIFY(w);
    QCOMPARE(TextOf(w, "Label2"), clockText);
    // The proposed file name is built from the literal prefix, the date word, the date text, the
    // hour word, the clock text and ").mdbB". The asserts compare it with the name the save dialog
    // was offered.
    const QString name = "Haldendepression" + FrmbackupTexts::NameDateWord() + dateText +
        FrmbackupTexts::NameHourWord() + clockText + ").mdbB";
    QCOMPARE(FrmbackupTexts::NameHourWord(), QStringLiteral(" ساعت)"));

    const QString chosen = p.folder() + "/Back/" + name;
    // Two queued answers: the first click gets the chosen path, the second an empty string, which
    // stands for a cancelled dialog.
    p.dialogs.nextFileNames << chosen << QString();
    Click(w, "b1");
    const QList<ShownDialog> asked = p.dialogs.ofKind(ShownDialog::SaveFile);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].file.fileName, name);
    QCOMPARE(asked[0].file.initialFolder, p.folder() + "/Back");
    QCOMPARE(asked[0].file.filter, QStringLiteral("Database Backup (*.mdbB)"));
    QCOMPARE(TextOf(w, "Text1"), chosen);
    Click(w, "b1");  // cancelled: the box keeps its path
    QCOMPARE(TextOf(w, "Text1"), chosen);
}

void TestFrmbackup::clockFollowsTimeDateStaysFromLoad()
{
    TestProgram p;
    Frmbackup *w = Open(p);
    QVERIFY(w);
    p.clock.date = QDate(2024, 3, 21);
    p.clock.time = QTime(14, 0, 1);
    // Invoking the timeout signal runs the window's timer handler once without waiting a second.
    // The new clock value shows in Label2, but Label3 keeps the date read at load.
    QVERIFY(QMetaObject::invokeMethod(w->findChild<QTimer *>("Timer1"), "timeout"));
    QCOMPARE(TextOf(w, "Label2"), QStringLiteral("14.00"));
    QCOMPARE(TextOf(w, "Label3"), QStringLiteral("1403.1.1"));
    // ProposedName mixes both: the date from load and the clock from the last tick.
    QVERIFY(w->ProposedName().contains("1403.1.1" + FrmbackupTexts::NameHourWord() + "14.00)"));
    // The real timer keeps the clock going.
    p.clock.time = QTime(15, 30);
    // With a 1000 ms interval, three seconds leaves room for at least two real ticks.
    QTRY_COMPARE_WITH_TIMEOUT(TextOf(w, "Label2"), QStringLiteral("15.30"), 3000);
}

void TestFrmbackup::openDialogFillsText2()
{
    TestProgram p;
    Frmbackup *w = Open(p);
    QVERIFY(w);
    // The second click gets an empty answer and must leave the first path in Text2.
    p.dialogs.nextFileNames << "/somewhere/old.mdbB" << QString();
    Click(w, "b2");
    Click(w, "b2");
    const QList<ShownDialog> asked = p.dialogs.ofKind(ShownDialog::OpenFile);
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked[0].file.initialFolder, p.folder() + "/Back");
    QCOMPARE(asked[0].file.filter, QStringLiteral("Database Backup (*.mdbB)"));
    QCOMPARE(TextOf(w, "Text2"), QStringLiteral("/somewhere/old.mdbB"));
}

void TestFrmbackup::refusalsAndFailuresKeepWindowAndFiles_data()
{
    QTest::addColumn<Refusal>("refusal");
    QTest::newRow("backup, no path") << BackupEmpty;
    QTest::newRow("backup, overwrite refused") << OverwriteRefused;
    QTest::newRow("backup, folder missing") << BackupFolderMissing;
    QTest::newRow("backup, database being written") << BackupWhileWriting;
    QTest::newRow("restore, no path") << RestoreEmpty;
    QTest::newRow("restore refused") << RestoreRefused;
    QTest::newRow("restore, file missing") << RestoreMissing;
    QTest::newRow("restore, text file") << RestoreTextFile;
    QTest::newRow("restore, another database") << RestoreOtherDatabase;
    QTest::newRow("restore, empty file") << RestoreEmptyFile;
    QTest::newRow("restore, database being read") << RestoreWhileReading;
}

void TestFrmbackup::refusalsAndFailuresKeepWindowAndFiles()
{
    QFETCH(Refusal, refusal);
    // Every case starts from the same folder: two subjects, an earlier backup in Back, a text file
    // and an empty file, each named .mdbB. The database bytes are snapshotted before the window
    // opens.
    TestProgram p;
    QVERIFY(p.addSubjects({"1", "2"}));
    const QString existing = p.folder() + "/Back/earlier.mdbB";
    QVERIFY(WriteBytes(existing, "an earlier backup"));
    const QString textFile = p.folder() + "/notes.mdbB";
    QVERIFY(WriteBytes(textFile, "plain text, not a database\r\n"));
    const QString emptyFile = p.folder() + "/empty.mdbB";
    QVERIFY(WriteBytes(emptyFile, QByteArray()));
    const QByteArray database = FileBytes(p.mainDatabase());
    Frmbackup *w = Open(p);
    QVERIFY(w);

    const bool restoring = refusal >= RestoreEmpty;
    QString path;
    switch (refusal) {
    case BackupEmpty: case RestoreEmpty: break;
    case OverwriteRefused: path = existing; break;
    case BackupFolderMissing: path = p.folder() + "/no-such-folder/new.mdbB"; break;
    case BackupWhileWriting: path = p.folder() + "/Back/new.mdbB"; break;
    case RestoreRefused: path = existing; break;
    case RestoreMissing: path = p.folder() + "/Back/gone.mdbB"; break;
    case RestoreTextFile: path = textFile; break;
    case RestoreOtherDatabase: path = p.themeDatabase(); break;
    case RestoreEmptyFile: path = emptyFile; break;
    // The earlier backup is overwritten with a real copy of the database, so the only reason left
    // for refusing this restore is the lock held below.
    case RestoreWhileReading: path = existing; QVERIFY(WriteBytes(existing, database)); break;
    }
    if (!path.isEmpty())
        Type(w, restoring ? "Text2" : "Text1", path);
    // Only these two cases reach the confirmation question, and they answer it No.
    if (refusal == OverwriteRefused || refusal == RestoreRefused)
        p.dialogs.nextMessageAnswers << MsgAnswer::No;
    std::unique_ptr<Holder> other;
    if (refusal == BackupWhileWriting || refusal == RestoreWhileReading) {
        // BEGIN EXCLUSIVE blocks even reading, so the backup cannot copy. A plain BEGIN followed
        // by the Holder's SELECT keeps a shared lock, so reading still works but the file cannot
        // be replaced.
        other = std::make_unique<Holder>(p.mainDatabase(),
                                         refusal == BackupWhileWriting ? "BEGIN EXCLUSIVE" : "BEGIN");
        QVERIFY(other->held);
    }
    // These snapshots are taken after the path and lock are set up and before the click. The final
    // comparisons therefore see only what the click changed.
    const QStringList backFolder = FolderNames(p.folder() + "/Back");
    const QStringList programFolder = FolderNames(p.folder());
    const QByteArray existingBytes = FileBytes(existing);

    Click(w, restoring ? "VisualButtonEx3" : "VisualButtonEx2");

    const QList<ShownDialog> &shown = p.dialogs.shown;
    QVERIFY(!shown.isEmpty());
    const ShownDialog &last = shown.last();
    const QString copyFailed = FrmbackupTexts::CopyFailed() + "\r\n" + SystemDescription("No such file or directory");
    switch (refusal) {
    case BackupEmpty:
        CheckShown(last, "لطفا مسير تهيه نسخه پشتيبان را وارد کنيد", kError, MsgButtons::Ok, MsgIcon::Exclamation, true);
        break;
    case OverwriteRefused:
        QCOMPARE(shown.size(), 2);
        CheckShown(shown[0], FrmbackupTexts::OverwriteQuestion(), kTitle, MsgButtons::YesNo, MsgIcon::None, false);
        CheckShown(last, "عدم موفقيت در تهيه نسخه پشتيبان", kTitle, MsgButtons::Ok, MsgIcon::Information, true);
        break;
    case BackupFolderMissing:
        CheckShown(last, copyFailed, kTitle, MsgButtons::Ok, MsgIcon::Critical, true);
        break;
    case BackupWhileWriting:
        // A new target raises no overwrite question, so the lock error is the only dialog.
        QCOMPARE(shown.size(), 1);
        QCOMPARE(last.text, QStringLiteral("database is locked"));
        QCOMPARE(last.title, QStringLiteral("Error"));
        QCOMPARE(last.icon, MsgIcon::None);
        break;
    case RestoreEmpty:
        CheckShown(last, "لطفا مسير فايل مربوطه را وارد کنيد", kError, MsgButtons::Ok, MsgIcon::Exclamation, true);
        break;
    case RestoreRefused:
        QCOMPARE(shown.size(), 2);
        CheckShown(shown[0], FrmbackupTexts::RestoreQuestion(), kTitle, MsgButtons::YesNo, MsgIcon::None, false);
        CheckShown(last, "عدم موفقيت در بازيابي اطلاعات ", kTitle, MsgButtons::Ok, MsgIcon::None, false);
        break;
    case RestoreMissing:
        // The restore cases that get past the empty-path check record two messages, and the last
        // one is the error checked here.
        QCOMPARE(shown.size(), 2);
        CheckShown(last, copyFailed, kTitle, MsgButtons::Ok, MsgIcon::Critical, true);
        break;
    case RestoreTextFile: case RestoreOtherDatabase: case RestoreEmptyFile:
        QCOMPARE(shown.size(), 2);
        CheckShown(last, FrmbackupTexts::NotAProgramDatabase(path), kTitle, MsgButtons::Ok, MsgIcon::Critical, true);
        break;
    case RestoreWhileReading:
        QCOMPARE(shown.size(), 2);
        CheckShown(last, "database is locked" + FrmbackupTexts::CloseOtherWindows(), kError, MsgButtons::Ok,
                   MsgIcon::Exclamation, true);
        QVERIFY(FrmbackupTexts::CloseOtherWindows().startsWith("تمامي فرم ها"));
        break;
    }
    // Releasing the other connection ends its transaction with ROLLBACK before the file bytes are
    // compared.
    other.reset();
    // Nothing ended, nothing changed, nothing was left behind.
    QCOMPARE(p.shell.endCount, 0);
    QVERIFY(w->isVisible());
    QCOMPARE(TextOf(w, restoring ? "Text2" : "Text1"), path);
    QCOMPARE(FileBytes(p.mainDatabase()), database);
    QCOMPARE(FileBytes(existing), existingBytes);
    QCOMPARE(FolderNames(p.folder() + "/Back"), backFolder);
    QCOMPARE(FolderNames(p.folder()), programFolder);
    for (const char *button : {"b1", "b2", "VisualButtonEx2", "VisualButtonEx3", "Command1", "Command3"})
        QVERIFY2(Named<QPushButton>(w, button)->isEnabled(), button);
}

void TestFrmbackup::backupThroughDialogEndsProgram()
{
    TestProgram p;
    QVERIFY(p.addSubjects({"7"}));
    Frmbackup *w = Open(p);
    QVERIFY(w);
    // The target is the proposed name inside Back, queued for the save dialog. The one message
    // expected shows that a new file raises no overwrite question.
    const QString target = p.folder() + "/Back/" + w->ProposedName();
    p.dialogs.nextFileNames << target;
    Click(w, "b1");
    Click(w, "VisualButtonEx2");
    QCOMPARE(p.dialogs.ofKind(ShownDialog::Message).size(), 1);
    CheckShown(p.dialogs.shown.last(), "نسخه پشتيبان تهيه گرديد", kTitle, MsgButtons::Ok, MsgIcon::None, false);
    QCOMPARE(p.shell.endCount, 1);
    QCOMPARE(FileBytes(target), FileBytes(p.mainDatabase()));
    QCOMPARE(FolderNames(p.folder() + "/Back"), QStringList{QFileInfo(target).fileName()});
}

void TestFrmbackup::overwriteAlwaysAsks_data()
{
    QTest::addColumn<bool>("throughDialog");
    QTest::newRow("chosen in the dialog") << true;
    QTest::newRow("typed by hand") << false;
}

void TestFrmbackup::overwriteAlwaysAsks()
{
    QFETCH(bool, throughDialog);
    TestProgram p;
    const QString target = p.folder() + "/Back/weekly.mdbB";
    // The old file is longer than the database, so a copy that wrote over it without truncating
    // would leave extra bytes. The size comparison below catches that.
    QVERIFY(WriteBytes(target, PatternBytes(150000)));  // longer than the database
    Frmbackup *w = Open(p);
    QVERIFY(w);
    if (throughDialog) {
        p.dialogs.nextFileNames << target;
        Click(w, "b1");
    } else {
        Type(w, "Text1", target);
    }
    // Both ways of giving the path must ask before overwriting, and answering Yes lets the backup
    // finish and end the program.
    p.dialogs.nextMessageAnswers << MsgAnswer::Yes;
    Click(w, "VisualButtonEx2");
    const QList<ShownDialog> messages = p.dialogs.ofKind(ShownDialog::Message);
    QCOMPARE(messages.size(), 2);
    CheckShown(messages[0], FrmbackupTexts::OverwriteQuestion(), kTitle, MsgButtons::YesNo, MsgIcon::None, false);
    QCOMPARE(messages[1].text, QStringLiteral("نسخه پشتيبان تهيه گرديد"));
    QCOMPARE(QFileInfo(target).size(), QFileInfo(p.mainDatabase()).size());
    QCOMPARE(FileBytes(target), FileBytes(p.mainDatabase()));
    QCOMPARE(p.shell.endCount, 1);
}

void TestFrmbackup::restoreReplacesDatabaseExactly()
{
    TestProgram p;
    const QString backup = p.folder() + "/Back/small.mdbB";
    QVERIFY(QFile::copy(p.mainDatabase(), backup));
    const QByteArray backupBytes = FileBytes(backup);
    // Adding 400 subjects makes the current database larger than the backup. The restored file is
    // then exactly the backup's bytes only if the old tail is dropped.
    QVERIFY(p.addManySubjects(400, 1000));
    QVERIFY(QFileInfo(p.mainDatabase()).size() > backupBytes.size());
    const QStringList before = FolderNames(p.folder());
    Frmbackup *w = Open(p);
    QVERIFY(w);
    p.dialogs.nextFileNames << backup;
    Click(w, "b2");
    Click(w, "VisualButtonEx3");
    const QList<ShownDialog> messages = p.dialogs.ofKind(ShownDialog::Message);
    QCOMPARE(messages.size(), 2);
    CheckShown(messages[0], FrmbackupTexts::RestoreQuestion(), kTitle, MsgButtons::YesNo, MsgIcon::None, false);
    CheckShown(messages[1], "بازيابي اطلاعات انجام شد", kTitle, MsgButtons::Ok, MsgIcon::None, false);
    QCOMPARE(p.shell.endCount, 1);
    QCOMPARE(FileBytes(p.mainDatabase()), backupBytes);
    QCOMPARE(FolderNames(p.folder()), before);  // no temporary file left
    // The backup was copied before any subjects were added, so the restored IDE table is empty.
    QCOMPARE(p.scalar(p.mainDatabase(), "SELECT count(*) FROM IDE").toInt(), 0);
}

void TestFrmbackup::restoreOnFullDiskLeavesDatabase()
{
    // SmallDisk gives a small filesystem. The test runs only where it can be mounted.
    SmallDisk disk;
    if (!disk.available())
        QSKIP("mounting a small tmpfs needs root");
    TestProgram p;
    // A program folder on the small disk, and a valid backup too big for what is left.
    QVERIFY(QFile::copy(p.mainDatabase(), disk.path() + "/DBTX.mdb"));
    QVERIFY(QFile::copy(p.themeDatabase(), disk.path() + "/Theme.adz"));
    // The subjects are added to the test program's own database and copied into a backup outside
    // the small disk. The copies already placed on the disk keep the smaller state.
    QVERIFY(p.addManySubjects(1500, 5000));
    const QString backup = p.folder() + "/Back/big.mdbB";
    QVERIFY(QFile::copy(p.mainDatabase(), backup));
    QVERIFY(QFileInfo(backup).size() > 64 * 1024);
    const QByteArray database = FileBytes(disk.path() + "/DBTX.mdb");
    const QStringList before = FolderNames(disk.path());

    // A second context points the window at the small disk as its program folder, while sharing
    // the test program's dialogs, clock and shell. The expected error therefore comes from writing
    // there.
    AppContext ctx(p.dialogs, p.clock, p.shell, p.busyPointer, disk.path());
    Frmbackup *w = Frmbackup::ShowBackupWindow(ctx);
    Type(w, "Text2", backup);
    Click(w, "VisualButtonEx3");
    CheckShown(p.dialogs.shown.last(), FrmbackupTexts::CopyFailed() + "\r\n" + SystemDescription("No space left on device"), kTitle,
               MsgButtons::Ok, MsgIcon::Critical, true);
    QCOMPARE(p.shell.endCount, 0);
    QCOMPARE(FileBytes(disk.path() + "/DBTX.mdb"), database);
    QCOMPARE(FolderNames(disk.path()), before);
    // Unloads the windows opened through this local context before it goes out of scope.
    ctx.windows().unloadAll();
}

void TestFrmbackup::damagedOrSpecialSourcesAreRefused_data()
{
    QTest::addColumn<BadSource>("kind");
    QTest::newRow("cut short by 1000 bytes") << BadSource::CutShort;
    QTest::newRow("a page of zeros") << BadSource::PageOfZeros;
    QTest::newRow("a field missing") << BadSource::MissingField;
    QTest::newRow("/dev/null") << BadSource::DevNull;
    QTest::newRow("/dev/zero") << BadSource::DevZero;
    QTest::newRow("a link to /dev/null") << BadSource::LinkToDevNull;
    QTest::newRow("a named pipe") << BadSource::NamedPipe;
    QTest::newRow("a folder") << BadSource::Folder;
}

void TestFrmbackup::damagedOrSpecialSourcesAreRefused()
{
    QFETCH(BadSource, kind);
    TestProgram p;
    // A backup of 300 subjects, then the database that is in use now.
    QVERIFY(p.addManySubjects(300, 1000));
    const QString good = p.folder() + "/Back/good.mdbB";
    QVERIFY(QFile::copy(p.mainDatabase(), good));
    QVERIFY(p.addSubjects({"9000"}));
    const QString scratch = p.folder() + "/Back/scratch";
    QVERIFY(QDir().mkpath(scratch));

    QString source;
    switch (kind) {
    case BadSource::CutShort: {
        source = p.folder() + "/Back/short.mdbB";
        QByteArray bytes = FileBytes(good);
        // With SQLite pages usually a power of two in size, dropping 1000 bytes leaves the file
        // off any page boundary.
        bytes.chop(1000);
        QVERIFY(WriteBytes(source, bytes));
        break;
    }
    case BadSource::PageOfZeros: {
        source = p.folder() + "/Back/zeros.mdbB";
        QVERIFY(QFile::copy(good, source));
        const qint64 pageSize = p.scalar(source, "PRAGMA page_size").toLongLong();
        const qint64 pages = p.scalar(source, "PRAGMA page_count").toLongLong();
        QVERIFY(pages > 10);
        // Zeroes the page at the middle of the file. For example, with 4096-byte pages and 20
        // pages, the offset is 4096 × 10 = 40960 and 4096 bytes are cleared.
        QVERIFY(ZeroBytes(source, pageSize * (pages / 2), pageSize));
        break;
    }
    case BadSource::MissingField:
        source = p.folder() + "/Back/fewer.mdbB";
        QVERIFY(QFile::copy(good, source));
        QVERIFY(p.exec(source, "ALTER TABLE Answer DROP COLUMN \"21\""));
        break;
    case BadSource::DevNull: source = "/dev/null"; break;
    case BadSource::DevZero: source = "/dev/zero"; break;
    case BadSource::LinkToDevNull:
        source = scratch + "/null.mdbB";
        QVERIFY(QFile::link("/dev/null", source));
        break;
    case BadSource::NamedPipe:
        source = scratch + "/pipe.mdbB";
        QCOMPARE(::mkfifo(QFile::encodeName(source).constData(), 0600), 0);
        break;
    case BadSource::Folder: source = scratch; break;
    }
    // QFileInfo::exists follows links. The isSymLink check keeps the link case running even when
    // the link's target cannot be resolved.
    if (!QFileInfo(source).exists() && !QFileInfo(source).isSymLink())
        QSKIP("this machine has no such device");
    // The table names of a damaged backup still read well: only a full check finds it.
    if (kind == BadSource::CutShort || kind == BadSource::PageOfZeros)
        QCOMPARE(Database::CheckFile(source, {"IDE", "Answer", "QUS"}), QString());

    const QByteArray database = FileBytes(p.mainDatabase());
    const QStringList backFolder = FolderNames(p.folder() + "/Back");
    const QStringList programFolder = FolderNames(p.folder());
    Frmbackup *w = Open(p);
    QVERIFY(w);
    Type(w, "Text2", source);
    {
        // The watchdog lives only around the click, so its thread is stopped and joined before any
        // assert. If the restore blocked opening the pipe, the watchdog's write open frees it
        // after about three seconds, and the test fails with a message instead of hanging.
        std::unique_ptr<PipeWatchdog> watchdog;
        if (kind == BadSource::NamedPipe)
            watchdog = std::make_unique<PipeWatchdog>(source);
        Click(w, "VisualButtonEx3");
        if (watchdog)
            QVERIFY2(!watchdog->unblocked(), "the restore waited for a writer on the pipe");
    }
    // The confirmation is asked first, and the refusal comes only after it, once the source has
    // been examined.
    QCOMPARE(p.dialogs.messageTexts(),
             (QStringList{FrmbackupTexts::RestoreQuestion(), FrmbackupTexts::NotAProgramDatabase(source)}));
    CheckShown(p.dialogs.shown.last(), FrmbackupTexts::NotAProgramDatabase(source), kTitle, MsgButtons::Ok,
               MsgIcon::Critical, true);
    // Nothing replaced, nothing kept, no temporary file left, the window still open.
    QCOMPARE(p.shell.endCount, 0);
    QCOMPARE(FileBytes(p.mainDatabase()), database);
    QCOMPARE(FolderNames(p.folder() + "/Back"), backFolder);
    QCOMPARE(FolderNames(p.folder()), programFolder);
    QVERIFY(w->isVisible());
    for (const char *button : {"b1", "b2", "VisualButtonEx2", "VisualButtonEx3", "Command1", "Command3"})
        QVERIFY2(Named<QPushButton>(w, button)->isEnabled(), button);
    // 300 from the good backup plus the one added afterwards: the database in use was never
    // touched.
    QCOMPARE(p.scalar(p.mainDatabase(), "SELECT count(*) FROM IDE").toInt(), 301);
}

void TestFrmbackup::restoreKeepsReplacedDatabaseInBack()
{
    TestProgram p;
    Frmbackup *w = Open(p);
    QVERIFY(w);
    // The backup to restore carries the very name the window proposes now: the
    // database it replaces is kept beside it, under the next free name.
    const QString proposed = p.folder() + "/Back/" + w->ProposedName();
    // The backup is taken with 2 subjects, and the database it replaces has 50 more, so the kept
    // copy must count 52.
    QVERIFY(p.addSubjects({"1", "2"}));
    QVERIFY(QFile::copy(p.mainDatabase(), proposed));
    const QByteArray backupBytes = FileBytes(proposed);
    QVERIFY(p.addManySubjects(50, 100));
    const QByteArray replaced = FileBytes(p.mainDatabase());
    const QStringList programFolder = FolderNames(p.folder());

    p.dialogs.nextFileNames << proposed;
    Click(w, "b2");
    Click(w, "VisualButtonEx3");
    QCOMPARE(p.dialogs.messageTexts(), (QStringList{FrmbackupTexts::RestoreQuestion(), FrmbackupTexts::RestoreDone()}));
    QCOMPARE(p.shell.endCount, 1);
    QCOMPARE(FileBytes(p.mainDatabase()), backupBytes);
    QCOMPARE(FolderNames(p.folder()), programFolder);

    const QString name = w->ProposedName();
    // Drops the five characters of ".mdbB" and adds "-2", because the proposed name is already
    // taken by the backup being restored.
    const QString kept = name.left(name.size() - 5) + "-2.mdbB";
    QCOMPARE(kept, "Haldendepression" + FrmbackupTexts::NameDateWord() + "1403.1.1" +
                       FrmbackupTexts::NameHourWord() + "9.05)-2.mdbB");
    QStringList back{name, kept};
    back.sort();
    QCOMPARE(FolderNames(p.folder() + "/Back"), back);
    QCOMPARE(FileBytes(proposed), backupBytes);
    QCOMPARE(FileBytes(p.folder() + "/Back/" + kept), replaced);
    QCOMPARE(p.scalar(p.mainDatabase(), "SELECT count(*) FROM IDE").toInt(), 2);
    QCOMPARE(p.scalar(p.folder() + "/Back/" + kept, "SELECT count(*) FROM IDE").toInt(), 52);

    // The wrong choice undone: the kept database restored, and again kept is what was there.
    p.ctx().windows().unloadAll();
    p.shell.endCount = 0;
    p.dialogs.clear();
    p.clock.time = QTime(10, 30);
    w = Open(p);
    QVERIFY(w);
    Type(w, "Text2", p.folder() + "/Back/" + kept);
    Click(w, "VisualButtonEx3");
    QCOMPARE(p.dialogs.messageTexts().last(), FrmbackupTexts::RestoreDone());
    QCOMPARE(FileBytes(p.mainDatabase()), replaced);
    // Restoring the kept copy keeps the database it replaces under the new proposed name. Back
    // then holds three files.
    QCOMPARE(FileBytes(p.folder() + "/Back/" + w->ProposedName()), backupBytes);
    QCOMPARE(FolderNames(p.folder() + "/Back").size(), 3);
}

void TestFrmbackup::restoreRefusedWhenNothingCanBeKept()
{
    TestProgram p;
    QVERIFY(p.addSubjects({"1"}));
    const QString backup = p.folder() + "/old.mdbB";
    QVERIFY(QFile::copy(p.mainDatabase(), backup));
    QVERIFY(p.addSubjects({"2"}));
    // Back/ is a file here, so the database in use could not be kept.
    QVERIFY(QDir(p.folder() + "/Back").removeRecursively());
    QVERIFY(WriteBytes(p.folder() + "/Back", "not a folder"));
    const QByteArray database = FileBytes(p.mainDatabase());
    const QStringList programFolder = FolderNames(p.folder());
    Frmbackup *w = Open(p);
    QVERIFY(w);
    Type(w, "Text2", backup);
    Click(w, "VisualButtonEx3");
    CheckShown(p.dialogs.shown.last(),
               FrmbackupTexts::CopyFailed() + "\r\n" + FrmbackupTexts::BackFolderNotMade(p.folder() + "/Back"), kTitle,
               MsgButtons::Ok, MsgIcon::Critical, true);
    QCOMPARE(p.shell.endCount, 0);
    QCOMPARE(FileBytes(p.mainDatabase()), database);
    QCOMPARE(FolderNames(p.folder()), programFolder);
}

void TestFrmbackup::copyKeepsWindowBusyAndWritersOut()
{
    TestProgram p;
    QVERIFY(p.addSubjects({"1", "2", "3"}));
    QVERIFY(QFileInfo(p.mainDatabase()).size() > 4 * 4048);
    Frmbackup *w = Open(p);
    QVERIFY(w);
    const QString target = p.folder() + "/Back/now.mdbB";
    Type(w, "Text1", target);

    // Another program is halfway through a write when the backup starts.
    Holder writer(p.mainDatabase(), "BEGIN IMMEDIATE");
    QVERIFY(writer.held);
    QVERIFY(writer.exec("INSERT INTO IDE (Code) VALUES ('half done')"));
    // Everything but duringCopy starts at the value that fails its assert, so a lambda that never
    // ran cannot pass.
    bool duringCopy = false, closed = true, backupEnabled = true, commitWhileCopying = true;
    // The zero-delay timer fires only when the event loop runs. Firing during the click means the
    // copy processes events while it works. From inside, it records the busy state and tries to
    // commit and to close.
    QTimer::singleShot(0, w, [&] {
        duringCopy = w->copying();
        backupEnabled = Named<QPushButton>(w, "VisualButtonEx2")->isEnabled();
        commitWhileCopying = writer.exec("COMMIT");
        closed = w->close();
    });
    Click(w, "VisualButtonEx2");
    QVERIFY(duringCopy);
    QVERIFY(!backupEnabled);
    QVERIFY(!commitWhileCopying);  // the writer waits until the copy is done
    QVERIFY(!closed);              // the window cannot be closed halfway
    QCOMPARE(p.dialogs.messageTexts(), QStringList{"نسخه پشتيبان تهيه گرديد"});
    QCOMPARE(p.shell.endCount, 1);
    // The backup holds only committed rows; the writer finishes afterwards.
    QCOMPARE(p.scalar(target, "SELECT count(*) FROM IDE").toInt(), 3);
    QVERIFY(writer.exec("COMMIT"));
    QCOMPARE(p.scalar(p.mainDatabase(), "SELECT count(*) FROM IDE").toInt(), 4);
}

void TestFrmbackup::waysOutEndProgram_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Command1") << "Command1";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("Esc while typing a path") << "Esc in Text1";
    QTest::newRow("Esc with the help shown") << "Esc in help";
    QTest::newRow("close box") << "close box";
}

void TestFrmbackup::waysOutEndProgram()
{
    QFETCH(QString, way);
    TestProgram p;
    Frmbackup *w = Open(p);
    QVERIFY(w);
    // Each way, including Esc from the path box or from the help text, ends the program exactly
    // once and raises no dialog.
    if (way == "Command1") {
        Click(w, "Command1");
    } else if (way == "Esc") {
        QTest::keyClick(w, Qt::Key_Escape);
    } else if (way == "Esc in Text1") {
        Type(w, "Text1", "/tmp/x.mdbB");
        QTest::keyClick(Named<QLineEdit>(w, "Text1"), Qt::Key_Escape);
    } else if (way == "Esc in help") {
        Click(w, "Command3");
        QTest::keyClick(Named<QPlainTextEdit>(w, "Text4"), Qt::Key_Escape);
    } else {
        QVERIFY(w->close());
    }
    QCOMPARE(p.shell.endCount, 1);
    QVERIFY(p.dialogs.shown.isEmpty());
}

void TestFrmbackup::helpPanel()
{
    TestProgram p;
    Frmbackup *w = Open(p);
    QVERIFY(w);
    auto *frame = Named<QFrame>(w, "Frame1");
    Click(w, "Command3");
    QVERIFY(frame->isVisible());
    auto *text = Named<QPlainTextEdit>(w, "Text4");
    QVERIFY(text->isReadOnly());
    // Splitting on '\n' gives one more piece than line breaks because the text ends with one, so
    // the last piece is empty.
    const QStringList lines = text->toPlainText().split('\n');
    QCOMPARE(lines.size(), 41);  // 40 lines, each ended by a line break
    QCOMPARE(lines.last(), QString());
    QCOMPARE(lines.first(), QStringLiteral("اين قسمت از برنامه جهت پشتيبان گيري و "));
    QCOMPARE(lines[39], QStringLiteral("موفق و پيروز باشيد"));
    QCOMPARE(FrmbackupTexts::HelpText().count("\r\n"), 40);
    // The widget holds '\n' breaks while HelpText uses "\r\n". Joining with "\r\n" therefore
    // rebuilds the source text exactly.
    QCOMPARE(lines.join("\r\n"), FrmbackupTexts::HelpText());
    // Command2 inside the frame only hides the help and leaves the program running.
    Click(frame, "Command2");
    QVERIFY(!frame->isVisible());
    QCOMPARE(p.shell.endCount, 0);
}

TALVEX_REGISTER_TEST(TestFrmbackup);
#include "tst_frmbackup.moc"
