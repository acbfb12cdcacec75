#include "app_context.h"
#include "frm1.h"
#include "real_seams.h"
#include "talvex_app.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    SetUpApplication(app);

    RealDialogs dialogs;
    SystemClock clock;
    RealShell shell;
    AppContext ctx(dialogs, clock, shell, QCoreApplication::applicationDirPath());

    if (!Frm1::ShowMainWindow(ctx) || shell.ending())
        return 0;
    return app.exec();
}
