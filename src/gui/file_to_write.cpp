/*
 * Picks the path of a file about to be written: fills in a starting folder, asks the dialog seam,
 * adds the suffix, confirms a replacement, and remembers the chosen folder for the next call in
 * this run.
 */
#include "gui/file_to_write.h"

#include "gui/app_context.h"
#include "gui/messages.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString &LastFolder()
{
    static QString folder;
    return folder;
}

QString OverwriteQuestion(const QString &path)
{
    return QStringLiteral("اين فايل از قبل وجود دارد. آيا جايگزين شود؟") + QStringLiteral("\r\n") + path;
}

}  // namespace

QString ChooseFileToWrite(const AppContext &ctx, QWidget *owner, FileDialogRequest request, const QString &suffix)
{
    if (request.initialFolder.isEmpty())
        request.initialFolder = LastFolder().isEmpty()
                                    ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                    : LastFolder();
    QString path = ctx.dialogs().saveFileName(owner, request);
    if (path.isEmpty())
        return QString();
    // Compared without case: with suffix "pdf", "report" becomes "report.pdf" and "report.txt"
    // becomes "report.txt.pdf", while "report.PDF" stays.
    if (QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) != 0)
        path += QLatin1Char('.') + suffix;
    if (QFileInfo::exists(path) &&
        !Messages::AskYesNo(ctx, owner, OverwriteQuestion(QDir::toNativeSeparators(path)), MsgIcon::Exclamation))
        return QString();
    // Reached only once a path is settled, so a cancelled or refused choice keeps the earlier
    // folder.
    LastFolder() = QFileInfo(path).absolutePath();
    return path;
}
