#pragma once

#include "platform/ui_seams.h"

#include <QString>

class AppContext;
class QWidget;

// Asks, through the file dialog, for a file the program is about to write (a PDF, a
// CSV): adds the suffix when the name has none, and asks before replacing a file
// that is there. "" when the user cancelled or chose not to replace. The folder of
// the last file chosen is offered next time in this run.
QString ChooseFileToWrite(const AppContext &ctx, QWidget *owner, FileDialogRequest request, const QString &suffix);
