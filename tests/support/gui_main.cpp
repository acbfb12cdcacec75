// main() of a test program with windows: the program's own application set-up.
#include "gui/talvex_app.h"
#include "test_main.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    SetUpApplication(app);
    app.setQuitOnLastWindowClosed(false);
    return RunRegisteredTests(app);
}
