/*
 * Runs the backup window. One row picks a target file and copies the main database there under a
 * shared lock; another picks a backup and restores it over the database under an exclusive lock. A
 * restore is staged beside the database and checked whole, the current database is kept in the
 * backup folder, and only then is it replaced. While a copy runs, SetBusy disables the buttons and
 * blocks closing, and events keep being processed so the clock ticks on. A successful backup or
 * restore, like closing the window, ends the program.
 */
#include "backup/frmbackup.h"

#include "gui/window_setup.h"
#include "gui/app_context.h"
#include "gui/navigation.h"
#include "backup/copy_backup_file.h"
#include "core/backup_copy.h"
#include "core/database.h"
#include "core/database_lock.h"
#include "core/queries.h"
#include "backup/frmbackup_texts.h"
#include "core/program_files.h"
#include "gui/skin_apply.h"
#include "core/solar_date.h"
#include "platform/twips.h"
#include "gui/window_registry.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextOption>
#include <QTimer>
#include <memory>

namespace {

// Positions and sizes are given in twips and converted by PlaceTwips.
QPushButton *MakeButton(QWidget *parent, const char *name, const QString &caption, int left, int top, int width,
                        int height)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    PlaceTwips(b, left, top, width, height);
    return b;
}

QLineEdit *MakePathBox(QWidget *parent, const char *name, int top)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    // Paths read left to right, whatever language their names are in.
    box->setLayoutDirection(Qt::LeftToRight);
    PlaceTwips(box, 1980, top, 5370, 420);
    return box;
}

}  // namespace

// The controls and help panel must exist before Load, which fills the labels the proposed name is
// built from.
Frmbackup::Frmbackup(AppContext &ctx)
    : QWidget(nullptr), m_ctx(ctx)
{
    setObjectName(QStringLiteral("Frmbackup"));
    setWindowTitle(FrmbackupTexts::Caption());
    setLayoutDirection(Qt::RightToLeft);
    // Lets a style sheet background be painted on this plain QWidget.
    setAttribute(Qt::WA_StyledBackground);
    SetClientSizeTwips(this, 8130, 3000);
    BuildControls();
    BuildHelpPanel();
    Load();
}

Frmbackup::~Frmbackup() = default;

void Navigation::ShowBackupWindow(AppContext &ctx)
{
    Frmbackup::ShowBackupWindow(ctx);
}

// Moving after show puts the window at its fixed position even when the registry returns a window
// that was moved earlier.
Frmbackup *Frmbackup::ShowBackupWindow(AppContext &ctx)
{
    Frmbackup *w = ctx.windows().get<Frmbackup>();
    w->show();
    MoveWindowTwips(w, 2340, 765);
    return w;
}

void Frmbackup::BuildControls()
{
    // Right to left: the chooser "---", the path, then the action.
    m_b1 = MakeButton(this, "b1", FrmbackupTexts::b1(), 7470, 420, 480, 420);
    m_text1 = MakePathBox(this, "Text1", 420);
    m_backup = MakeButton(this, "VisualButtonEx2", FrmbackupTexts::VisualButtonEx2(), 180, 390, 1680, 480);

    // The restore row's chooser reuses the b1 caption.
    m_b2 = MakeButton(this, "b2", FrmbackupTexts::b1(), 7470, 1140, 480, 420);
    m_text2 = MakePathBox(this, "Text2", 1140);
    m_restore = MakeButton(this, "VisualButtonEx3", FrmbackupTexts::VisualButtonEx3(), 180, 1110, 1680, 480);

    m_label1 = new QLabel(this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Label1 shows the date and Label2, beside it, the time of day.
    PlaceTwips(m_label1, 5400, 2250, 2550, 420);

    m_label2 = new QLabel(this);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceTwips(m_label2, 4200, 2250, 1080, 420);

    // The date that goes into the proposed name: the date the window was loaded.
    m_label3 = new QLabel(this);
    m_label3->setObjectName(QStringLiteral("Label3"));
    m_label3->hide();

    m_command3 = MakeButton(this, "Command3", FrmbackupTexts::Command3(), 1980, 2220, 1500, 480);
    m_command1 = MakeButton(this, "Command1", FrmbackupTexts::Command1(), 180, 2220, 1680, 480);

    connect(m_b1, &QPushButton::clicked, this, &Frmbackup::b1_Click);
    connect(m_b2, &QPushButton::clicked, this, &Frmbackup::b2_Click);
    connect(m_backup, &QPushButton::clicked, this, &Frmbackup::VisualButtonEx2_Click);
    connect(m_restore, &QPushButton::clicked, this, &Frmbackup::VisualButtonEx3_Click);
    connect(m_command1, &QPushButton::clicked, this, &Frmbackup::Command1_Click);
    connect(m_command3, &QPushButton::clicked, this, &Frmbackup::Command3_Click);

    // Ticks once a second, keeping the clock label, and with it the hour in the proposed name,
    // current.
    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(1000);
    connect(m_timer1, &QTimer::timeout, this, &Frmbackup::Timer1_Timer);
    m_timer1->start();
}

// The help panel covers almost the whole client area and starts hidden; Command3 shows it and its
// own Command2 hides it again.
void Frmbackup::BuildHelpPanel()
{
    m_frame1 = MakePanel(this, QStringLiteral("Frame1"));
    PlaceTwips(m_frame1, 90, 90, 7950, 2820);

    m_text4 = new QPlainTextEdit(m_frame1);
    m_text4->setObjectName(QStringLiteral("Text4"));
    m_text4->setReadOnly(true);
    m_text4->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Persian lines read from the right edge.
    QTextOption option = m_text4->document()->defaultTextOption();
    option.setTextDirection(Qt::RightToLeft);
    option.setAlignment(Qt::AlignRight);
    m_text4->document()->setDefaultTextOption(option);
    m_text4->setPlainText(FrmbackupTexts::HelpText());
    PlaceTwips(m_text4, 90, 90, 7770, 2070);

    m_command2 = MakeButton(m_frame1, "Command2", FrmbackupTexts::Command2(), 90, 2250, 1500, 450);
    connect(m_command2, &QPushButton::clicked, this, &Frmbackup::Command2_Click);
    m_frame1->hide();
}

// The date is read from the context's clock once, here, while the time keeps being refreshed by
// Timer1.
void Frmbackup::Load()
{
    MoveWindowTwips(this, 2340, 765);
    ApplyCurrentSkin(this, m_ctx.programFolder());
    ShowClock();
    m_label1->setText(SolarDate(m_ctx.clock().today(), 4));
    m_label3->setText(m_label1->text());
}

void Frmbackup::ShowClock()
{
    // The h.mm format gives the hour without a leading zero and the minutes with one, so 9:05
    // shows as 9.05.
    m_label2->setText(m_ctx.clock().timeOfDay().toString(QStringLiteral("h.mm")));
}

QString Frmbackup::BackupFolder() const
{
    return ProgramFiles::BackupFolder(m_ctx.programFolder());
}

QString Frmbackup::ProposedName() const
{
    // The parts are joined in order: prefix, date word, load date, hour word, current time,
    // closing text, extension, so the name always ends with the extension, which KeptDatabasePath
    // relies on.
    return FrmbackupTexts::NamePrefix() + FrmbackupTexts::NameDateWord() + m_label3->text() +
        FrmbackupTexts::NameHourWord() + m_label2->text() + FrmbackupTexts::NameClose() +
        FrmbackupTexts::NameExtension();
}

void Frmbackup::MakeBackup()
{
    Dialogs &dialogs = m_ctx.dialogs();
    const QString target = m_text1->text();
    // An empty path is refused before anything is locked or copied.
    if (target.isEmpty()) {
        dialogs.messageBox(this, FrmbackupTexts::EnterBackupPath(), QStringLiteral("خطا"), MsgButtons::Ok,
                           MsgIcon::Exclamation, true);
        return;
    }
    // An earlier backup is never replaced without asking, however its path was given.
    const QFileInfo existing(target);
    // A folder at that path is not asked about here; only an existing non-folder entry is.
    if (existing.exists() && !existing.isDir()) {
        const MsgAnswer answer = dialogs.messageBox(this, FrmbackupTexts::OverwriteQuestion(), ProgramTitle(),
                                                    MsgButtons::YesNo, MsgIcon::None, false);
        // Any answer other than Yes refuses the backup and says so.
        if (answer != MsgAnswer::Yes) {
            dialogs.messageBox(this, FrmbackupTexts::BackupRefused(), ProgramTitle(), MsgButtons::Ok,
                               MsgIcon::Information, true);
            return;
        }
    }
    const QString database = m_ctx.mainDatabase();
    // Writers wait while the file is copied, so the copy holds only whole writes.
    std::unique_ptr<DatabaseLock> lock;
    // With no database file there is nothing to lock; the copy then fails to open the source and
    // reports it.
    if (QFileInfo(database).isFile()) {
        lock = std::make_unique<DatabaseLock>(database, DatabaseLock::Shared);
        if (!lock->held()) {
            dialogs.messageBox(this, lock->error(), QStringLiteral("Error"), MsgButtons::Ok, MsgIcon::None, false);
            return;
        }
    }
    const bool copied = CopyWithWindowBusy(database, target);
    // The lock is dropped as soon as the copy ends, before any message waits on the user.
    lock.reset();
    if (!copied)
        return;
    dialogs.messageBox(this, FrmbackupTexts::BackupDone(), ProgramTitle(), MsgButtons::Ok, MsgIcon::None, false);
    // The program ends only after a successful backup and its message.
    EndProgram();
}

void Frmbackup::Restore()
{
    Dialogs &dialogs = m_ctx.dialogs();
    const QString source = m_text2->text();
    if (source.isEmpty()) {
        dialogs.messageBox(this, FrmbackupTexts::EnterRestorePath(), QStringLiteral("خطا"), MsgButtons::Ok,
                           MsgIcon::Exclamation, true);
        return;
    }
    // A restore always asks first, and any answer other than Yes refuses it with a message.
    if (dialogs.messageBox(this, FrmbackupTexts::RestoreQuestion(), ProgramTitle(), MsgButtons::YesNo, MsgIcon::None,
                           false) != MsgAnswer::Yes) {
        dialogs.messageBox(this, FrmbackupTexts::RestoreRefused(), ProgramTitle(), MsgButtons::Ok, MsgIcon::None,
                           false);
        return;
    }
    const QString database = m_ctx.mainDatabase();
    // No connection may be reading or writing the file while it is replaced.
    std::unique_ptr<DatabaseLock> lock;
    if (QFileInfo(database).isFile()) {
        // Exclusive, unlike the shared lock of a backup, since the file itself is about to be
        // replaced.
        lock = std::make_unique<DatabaseLock>(database, DatabaseLock::Exclusive);
        if (!lock->held()) {
            dialogs.messageBox(this, lock->error() + FrmbackupTexts::CloseOtherWindows(), QStringLiteral("خطا"),
                               MsgButtons::Ok, MsgIcon::Exclamation, true);
            return;
        }
    }
    // Restore sets busy itself because ReplaceDatabase copies through BackupCopy directly, not
    // through CopyWithWindowBusy.
    SetBusy(true);
    const bool replaced = ReplaceDatabase(source, database);
    SetBusy(false);
    lock.reset();
    if (!replaced)
        return;
    dialogs.messageBox(this, FrmbackupTexts::RestoreDone(), ProgramTitle(), MsgButtons::Ok, MsgIcon::None, false);
    EndProgram();
}

bool Frmbackup::ReplaceDatabase(const QString &source, const QString &database)
{
    Dialogs &dialogs = m_ctx.dialogs();
    // Both helpers show their message and give false, so each check can end the method with a
    // single return.
    const auto copyFailed = [&](const QString &error) {
        dialogs.messageBox(this, FrmbackupTexts::CopyFailed() + QStringLiteral("\r\n") + error, ProgramTitle(),
                           MsgButtons::Ok, MsgIcon::Critical, true);
        return false;
    };
    const auto notADatabase = [&] {
        dialogs.messageBox(this, FrmbackupTexts::NotAProgramDatabase(source), ProgramTitle(), MsgButtons::Ok,
                           MsgIcon::Critical, true);
        return false;
    };
    const auto breathe = [] { QCoreApplication::processEvents(); };
    // The backup is copied beside the database first and the copy itself is
    // checked, every page of it: what replaces DBTX.mdb is exactly what was checked.
    BackupCopy::StagedCopy copy(source, QFileInfo(database).absolutePath(), breathe);
    // A source the staged copy marks as not a file is reported as not a program database, rather
    // than as a failed copy.
    if (copy.outcome().notAFile)
        return notADatabase();
    if (!copy.outcome().ok)
        return copyFailed(copy.outcome().error);
    // An empty result from CheckWhole means the staged copy is sound; anything else rejects the
    // restore before the database is touched.
    if (!Database::CheckWhole(copy.path(), Queries::MainDatabaseFields()).isEmpty())
        return notADatabase();
    // The database that is replaced stays in Back/ as a backup of its own, so a
    // wrong choice can be undone by restoring it.
    if (QFileInfo(database).isFile()) {
        // The backup folder is made on demand; failing to make it stops the restore with the
        // database unchanged.
        if (!QDir().mkpath(BackupFolder()))
            return copyFailed(FrmbackupTexts::BackFolderNotMade(BackupFolder()));
        // The kept copy is written before the replacement, so a failure here still leaves the
        // current database in place.
        const BackupCopy::Outcome kept = BackupCopy::CopyFile(database, KeptDatabasePath(), breathe);
        if (!kept.ok)
            return copyFailed(kept.error);
    }
    QString error;
    // Only this last step touches the database, and only after every check and the kept copy
    // succeeded.
    if (!copy.replace(database, &error))
        return copyFailed(error);
    return true;
}

// Gives a free path in the backup folder: when the proposed name is taken, it tries the stem with
// -2, then -3 and so on before the extension, e.g. name.ext, name-2.ext, name-3.ext.
QString Frmbackup::KeptDatabasePath() const
{
    const QString name = ProposedName();
    const QString extension = FrmbackupTexts::NameExtension();
    // The stem drops exactly the extension's length from the end, which holds because ProposedName
    // always ends with it.
    const QString stem = name.left(name.size() - extension.size());
    const QDir folder(BackupFolder());
    QString path = folder.filePath(name);
    // A dangling symbolic link also counts as taken, since QFileInfo::exists follows links and
    // would report it missing.
    for (int n = 2; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++n)
        path = folder.filePath(stem + QLatin1Char('-') + QString::number(n) + extension);
    return path;
}

void Frmbackup::SetBusy(bool busy)
{
    // The window keeps painting and its clock keeps running during a copy, but
    // nothing can start a second operation or close the window halfway.
    const QList<QPushButton *> buttons{m_b1, m_b2, m_backup, m_restore, m_command1, m_command3};
    for (QPushButton *b : buttons)
        b->setEnabled(!busy);
    // closeEvent reads this flag to refuse closing while a copy runs.
    m_copying = busy;
}

bool Frmbackup::CopyWithWindowBusy(const QString &source, const QString &destination)
{
    SetBusy(true);
    // CopyBackupFile reports its own failure to the user, so callers only need the result.
    const bool copied = CopyBackupFile(m_ctx, this, source, destination);
    SetBusy(false);
    return copied;
}

// The program is asked to end only once, even when a success and the window's closing both lead
// here.
void Frmbackup::EndProgram()
{
    if (!m_ctx.shell().ending())
        m_ctx.shell().endProgram();
}

void Frmbackup::closeEvent(QCloseEvent *event)
{
    // A close request during a copy, from any source, is ignored and the copy goes on.
    if (m_copying) {
        event->ignore();
        return;
    }
    event->accept();
    // Closing this window, by any means, ends the whole program.
    EndProgram();
}

void Frmbackup::keyPressEvent(QKeyEvent *event)
{
    // Esc clicks the window's cancel button.
    if (!HandleEscape(event, m_command1))
        QWidget::keyPressEvent(event);
}

// The save dialog opens in the backup folder with the proposed name filled in; cancelling gives an
// empty name and leaves the path box as it was.
void Frmbackup::b1_Click()
{
    FileDialogRequest request;
    request.initialFolder = BackupFolder();
    request.fileName = ProposedName();
    request.filter = FrmbackupTexts::Filter();
    const QString chosen = m_ctx.dialogs().saveFileName(this, request);
    if (!chosen.isEmpty())
        m_text1->setText(chosen);
}

// The open dialog starts in the same folder but proposes no name; cancelling leaves the path box
// as it was.
void Frmbackup::b2_Click()
{
    FileDialogRequest request;
    request.initialFolder = BackupFolder();
    request.filter = FrmbackupTexts::Filter();
    const QString chosen = m_ctx.dialogs().openFileName(this, request);
    if (!chosen.isEmpty())
        m_text2->setText(chosen);
}

void Frmbackup::VisualButtonEx2_Click()
{
    MakeBackup();
}

void Frmbackup::VisualButtonEx3_Click()
{
    Restore();
}

// Goes through close(), so the busy check and the program's end in closeEvent both apply, for Esc
// as well.
void Frmbackup::Command1_Click()
{
    close();
}

void Frmbackup::Command2_Click()
{
    m_frame1->hide();
}

void Frmbackup::Command3_Click()
{
    m_frame1->show();
    // Raising keeps the panel above every other control of the window.
    m_frame1->raise();
}

// The clock label is refreshed from the context's clock on each tick.
void Frmbackup::Timer1_Timer()
{
    ShowClock();
}
