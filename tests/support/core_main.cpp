// main() of a test program without widgets.
#include "test_main.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    return RunRegisteredTests(app);
}
