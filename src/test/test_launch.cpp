/*
 * Starts the test run from the main window: when the main window's Adodc3 has a row, it takes the
 * registered FrmTest, refreshes its answer and identity sources, asks for a code, narrows both
 * sources to it and shows the window modally. The guard unloads the window on every return, early
 * ones included.
 */
#include "test_launch.h"

#include "app_context.h"
#include "data_control.h"
#include "frm1.h"
#include "frm_test.h"
#include "frm_test_texts.h"
#include "windows.h"

#include <QPointer>

namespace {

// Leaves the test window unloaded on every way out of the launch.
struct UnloadWhenDone {
    AppContext &ctx;
    QPointer<FrmTest> window;
    ~UnloadWhenDone()
    {
        if (window)
            ctx.windows().unload(window);
    }
};

}  // namespace

void LaunchTestRun(Frm1 &frm)
{
    if (frm.Adodc3()->RecordCount() < 1)
        return;
    frm.HidePanels();
    AppContext &ctx = frm.ctx();
    FrmTest *test = ctx.windows().get<FrmTest>();
    UnloadWhenDone unload{ctx, test};
    test->Adodc2()->Refresh();
    test->Adodc3()->Refresh();

    const QString term = frm.codeTerm();
    const QString code = ctx.dialogs()
                             .inputBox(&frm, FrmTestTexts::CodePrompt(), FrmTestTexts::CodeTitle(term), QString())
                             .value_or(QString());
    // A cancelled prompt also gives an empty code, so both end with the reminder.
    if (code.isEmpty()) {
        ShowTimedNotice(ctx, &frm, FrmTestTexts::CodeReminder(term));
        return;
    }
    const QString criterion = QStringLiteral("code='") + code + QLatin1Char('\'');
    test->Adodc2()->setFilter(criterion);
    if (test->Adodc2()->RecordCount() == 0) {
        ShowTimedNotice(ctx, &frm, FrmTestTexts::NoSuchSubject());
        return;
    }
    test->Adodc3()->setFilter(criterion);
    test->exec();
}
