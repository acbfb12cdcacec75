/*
 * Runs one full backup and restore through the program's windows. It fills the database with 60
 * subjects, takes a reference dump with the sqlite3 command, and backs up through the exit
 * confirmation and the backup window. After changing the data, it checks that a text file is
 * refused as a backup, restores the real backup, and compares dumps. Finally, a fresh main window
 * must see the restored rows. EndRun stands in for the process exit between steps.
 */
#include "backup_fixtures.h"
#include "core/data_control.h"
#include "backup/exitpro.h"
#include "test_program.h"
#include "ui_driver.h"
#include "main_window/frm1.h"
#include "backup/frmbackup.h"
#include "backup/frmbackup_texts.h"
#include "test_main.h"
#include "gui/window_registry.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

using UiDriver::Click;

namespace {

// What the sqlite3 command prints for every subject and answer row.
QString Dump(const QString &database)
{
    // The integrity check prints "ok" first, so a damaged copy shows up in the dump comparison.
    QProcess sqlite;
    sqlite.start("sqlite3", {database, "PRAGMA integrity_check; SELECT * FROM IDE ORDER BY rowid; "
                                       "SELECT * FROM Answer ORDER BY rowid;"});
    // A failure returns text that cannot match a real dump, so the comparison fails and shows the
    // sqlite3 error.
    if (!sqlite.waitForFinished(20000) || sqlite.exitCode() != 0)
        return "sqlite3 failed: " + QString::fromUtf8(sqlite.readAllStandardError());
    return QString::fromUtf8(sqlite.readAllStandardOutput());
}

// The program has ended: its windows go, as they do when the process exits.
void EndRun(TestProgram &p)
{
    p.ctx().windows().unloadAll();
    // Windows unloaded with deleteLater only go once deferred deletes are delivered. Resetting
    // endCount and the dialogs lets each later step count from zero.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    p.shell.endCount = 0;
    p.dialogs.clear();
}

}  // namespace

class TestBackupRoundTrip : public QObject {
    Q_OBJECT
private slots:
    void backupThenRestoreRoundTrips();
};

void TestBackupRoundTrip::backupThenRestoreRoundTrips()
{
    QVERIFY2(!QStandardPaths::findExecutable("sqlite3").isEmpty(), "the sqlite3 command is needed (install-deps.sh)");
    TestProgram p;
    QVERIFY(p.addManySubjects(60, 100));
    // The comment is not ASCII and the name contains an apostrophe (passed as a bound parameter),
    // so both must survive the copy byte for byte.
    QVERIFY(p.exec(p.mainDatabase(), "UPDATE IDE SET comment = 'شدت افسردگي خفيف', FName = ? WHERE Code = '101'",
                   {"Ali's"}));
    const QString original = Dump(p.mainDatabase());
    // 121 lines are the "ok" line, 60 subject rows and 60 answer rows.
    QVERIFY2(original.startsWith("ok\n") && original.count('\n') == 121, qPrintable(original.left(200)));

    // Leaving the program: the main window's exit, a tick for a backup, "yes".
    QPointer<Frm1> frm = Frm1::ShowMainWindow(p.ctx());
    QVERIFY(frm);
    Click(frm, "Command6");
    QTRY_VERIFY(frm.isNull());
    exitpro *x = p.ctx().windows().loaded<exitpro>();
    QVERIFY(x && QTest::qWaitForWindowExposed(x));
    // Ticking the box and pressing Escape answers the confirmation with a backup requested.
    QTest::mouseClick(Named<QCheckBox>(x, "Check1"), Qt::LeftButton);
    QTest::keyClick(x, Qt::Key_Escape);
    Frmbackup *w = p.ctx().windows().loaded<Frmbackup>();
    QVERIFY(w && w->isVisible());
    const QString backup = p.folder() + "/Back/" + w->ProposedName();
    // The queued name answers the save-file dialog, so the backup lands in Back under the proposed
    // name.
    p.dialogs.nextFileNames << backup;
    Click(w, "b1");
    Click(w, "VisualButtonEx2");
    QCOMPARE(p.dialogs.messageTexts(), QStringList{FrmbackupTexts::BackupDone()});
    // A finished backup ends the program exactly once.
    QCOMPARE(p.shell.endCount, 1);
    EndRun(p);
    QCOMPARE(Dump(backup), original);

    // Work goes on: subjects are deleted, others added, answers changed.
    QVERIFY(p.exec(p.mainDatabase(), "DELETE FROM IDE WHERE Code IN ('100', '130')"));
    QVERIFY(p.exec(p.mainDatabase(), "DELETE FROM Answer WHERE Code IN ('100', '130')"));
    QVERIFY(p.addSubjects({"900"}));
    QVERIFY(p.exec(p.mainDatabase(), "UPDATE Answer SET \"5\" = '3' WHERE Code = '140'"));
    const QString changed = Dump(p.mainDatabase());
    QVERIFY(changed != original);

    // A text file is refused and changes nothing.
    const QString notes = p.folder() + "/Back/notes.mdbB";
    // The file has a backup's extension but is text.
    QVERIFY(WriteBytes(notes, "not a backup\r\n"));
    const QByteArray current = FileBytes(p.mainDatabase());
    w = Frmbackup::ShowBackupWindow(p.ctx());
    QTest::keyClicks(Named<QLineEdit>(w, "Text2"), notes);
    Click(w, "VisualButtonEx3");
    QCOMPARE(p.dialogs.messageTexts().last(), FrmbackupTexts::NotAProgramDatabase(notes));
    QCOMPARE(p.shell.endCount, 0);
    // The main database is byte for byte unchanged after the refusal.
    QCOMPARE(FileBytes(p.mainDatabase()), current);

    // The backup is restored, and the program ends.
    p.dialogs.nextFileNames << backup;
    Click(w, "b2");
    Click(w, "VisualButtonEx3");
    QCOMPARE(p.dialogs.messageTexts().last(), FrmbackupTexts::RestoreDone());
    QCOMPARE(p.shell.endCount, 1);
    EndRun(p);
    // The restore undoes every change: the two deleted subjects, the added subject 900 and the
    // edited answer.
    QCOMPARE(Dump(p.mainDatabase()), original);

    // The next start works on the restored rows.
    frm = Frm1::ShowMainWindow(p.ctx());
    QVERIFY(frm);
    // Both record counts show the 60 restored rows.
    QCOMPARE(frm->Adodc2()->RecordCount(), 60);
    QCOMPARE(frm->Adodc3()->RecordCount(), 60);
    p.ctx().windows().unload(frm);
}

TALVEX_REGISTER_TEST(TestBackupRoundTrip);
#include "tst_backup_roundtrip.moc"
