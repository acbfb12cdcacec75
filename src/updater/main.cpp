// Orvelupdate: downloads the new setup of Talvex from the update server into the
// program folder, checks the maker's signature on it and starts it.
#include "platform/real_seams.h"
#include "updater/progress.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvelupdate"));

    RealDialogs dialogs;
    RealShell shell;
    UpdaterSettings settings;
    settings.programFolder = QCoreApplication::applicationDirPath();

    Progress progress(dialogs, shell, settings);
    progress.show();
    return app.exec();
}
