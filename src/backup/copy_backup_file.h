#pragma once

#include <QString>

class AppContext;
class QWidget;

// Copies a file for the backup window, in 4048-byte chunks, letting the window
// process its pending events between chunks. The destination is replaced only
// once the copy is complete. A failure is reported to the user, with the system's
// description of it, and gives false; true means the destination now holds an
// exact copy of the source.
bool CopyBackupFile(const AppContext &ctx, QWidget *owner, const QString &source, const QString &destination);
