/*
 * Copies a file for the backup window and turns a failed copy into an error message box owned by
 * the given window.
 */
#include "backup/copy_backup_file.h"

#include "gui/app_context.h"
#include "core/backup_copy.h"
#include "backup/frmbackup_texts.h"

#include <QCoreApplication>

bool CopyBackupFile(const AppContext &ctx, QWidget *owner, const QString &source, const QString &destination)
{
    // Events are processed between chunks, so the window keeps repainting during a long copy.
    const BackupCopy::Outcome outcome =
        BackupCopy::CopyFile(source, destination, [] { QCoreApplication::processEvents(); });
    if (outcome.ok)
        return true;
    // The system's reason follows the failure text on its own line.
    ctx.dialogs().messageBox(owner, FrmbackupTexts::CopyFailed() + QStringLiteral("\r\n") + outcome.error,
                             ProgramTitle(), MsgButtons::Ok, MsgIcon::Critical, true);
    return false;
}
