/*
 * Each function opens one message box through the dialogs seam; they differ only in title, buttons
 * and icon.
 */
#include "gui/messages.h"

#include "gui/app_context.h"

namespace Messages {

void InputError(const AppContext &ctx, QWidget *owner, const QString &text)
{
    ctx.dialogs().messageBox(owner, text, QStringLiteral("خطا"), MsgButtons::Ok, MsgIcon::Exclamation, true);
}

void UnexpectedError(const AppContext &ctx, QWidget *owner, const QString &description)
{
    ctx.dialogs().messageBox(owner, description, QStringLiteral("Error"), MsgButtons::Ok, MsgIcon::Critical, true);
}

void Show(const AppContext &ctx, QWidget *owner, const QString &text, MsgIcon icon)
{
    ctx.dialogs().messageBox(owner, text, ProgramTitle(), MsgButtons::Ok, icon, true);
}

bool AskYesNo(const AppContext &ctx, QWidget *owner, const QString &text, MsgIcon icon)
{
    // Any answer other than MsgAnswer::Yes gives false.
    return ctx.dialogs().messageBox(owner, text, ProgramTitle(), MsgButtons::YesNo, icon, true) == MsgAnswer::Yes;
}

}  // namespace Messages
