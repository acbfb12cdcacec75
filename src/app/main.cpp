/*
 * Starts the program: sets up the application, builds a context from the real dialogs, clock,
 * shell and busy pointer on the executable's folder, and shows the main window.
 */
#include "gui/app_context.h"
#include "gui/navigation.h"
#include "gui/talvex_app.h"
#include "platform/real_seams.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    SetUpApplication(app);

    RealDialogs dialogs;
    SystemClock clock;
    RealShell shell;
    RealBusyPointer busyPointer;
    AppContext ctx(dialogs, clock, shell, busyPointer, QCoreApplication::applicationDirPath());

    // The event loop is skipped when no main window was shown or the shell is already ending.
    if (!Navigation::ShowMainWindow(ctx) || shell.ending())
        return 0;
    return app.exec();
}
