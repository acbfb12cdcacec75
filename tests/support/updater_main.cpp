// main() of a test program of the updater: a plain application, nothing of Talvex.
#include "test_main.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    return RunRegisteredTests(app);
}
