/*
 * Asks for a subject code and starts the test on it, with a timed notice for each way that can
 * fail.
 */
#include "main_window/test_launch.h"

#include "gui/app_context.h"
#include "gui/navigation.h"
#include "gui/subject_texts.h"

void LaunchTestRun(AppContext &ctx, QWidget *owner, const QString &codeTerm)
{
    const QString code = ctx.dialogs()
                             .inputBox(owner, SubjectTexts::CodePrompt(), SubjectTexts::CodeTitle(codeTerm),
                                       QString())
                             .value_or(QString());
    // Cancelling the box also yields an empty code, so both cases get the same reminder.
    if (code.isEmpty()) {
        ShowTimedNotice(ctx, owner, SubjectTexts::CodeReminder(codeTerm));
        return;
    }
    if (!Navigation::RunTest(ctx, code))
        ShowTimedNotice(ctx, owner, SubjectTexts::NoSuchSubject());
}
