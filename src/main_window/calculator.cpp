/*
 * Tries the listed calculators in order and skips any that are not installed. The first one found
 * is started minimized. If that start fails, the user is told and no later program is tried. If
 * none is installed, an information box says so.
 */
#include "main_window/calculator.h"

#include "gui/app_context.h"
#include "main_window/links_texts.h"

QStringList CalculatorPrograms()
{
    return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),         QStringLiteral("galculator"),
            QStringLiteral("mate-calc"),        QStringLiteral("qalculate-gtk"), QStringLiteral("xcalc")};
}

bool StartCalculator(AppContext &ctx, QWidget *owner)
{
    for (const QString &program : CalculatorPrograms()) {
        if (!ctx.shell().programExists(program))
            continue;
        if (ctx.shell().startProgram(program, {}, WindowState::Minimized))
            return true;
        ctx.dialogs().messageBox(owner, LinksTexts::CalculatorNotStarted(program), ProgramTitle(), MsgButtons::Ok,
                                 MsgIcon::Exclamation, true);
        return false;
    }
    ctx.dialogs().messageBox(owner, LinksTexts::NoCalculator(), ProgramTitle(), MsgButtons::Ok, MsgIcon::Information,
                             true);
    return false;
}
