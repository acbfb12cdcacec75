// Build step: lays out the runnable program folder from the data folder, creating
// the database files and skin.txt only when they are missing.
#include "core/program_files.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: talvex_layout DATA_FOLDER PROGRAM_FOLDER\n");
        return 2;
    }
    QString error;
    if (!ProgramFiles::LayOutProgramFolder(args[1], args[2], &error)) {
        std::fprintf(stderr, "talvex_layout: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
