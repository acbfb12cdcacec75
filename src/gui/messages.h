#pragma once

#include "platform/ui_seams.h"

#include <QString>

class AppContext;
class QWidget;

// The program's message boxes, with their titles chosen in one place: "خطا" for
// input the user must correct, "Error" for unexpected errors that show the
// system's description, and the program title for everything else. Persian texts
// read right to left.
namespace Messages {

void InputError(const AppContext &ctx, QWidget *owner, const QString &text);
void UnexpectedError(const AppContext &ctx, QWidget *owner, const QString &description);
void Show(const AppContext &ctx, QWidget *owner, const QString &text, MsgIcon icon);
bool AskYesNo(const AppContext &ctx, QWidget *owner, const QString &text, MsgIcon icon = MsgIcon::Question);

}  // namespace Messages
