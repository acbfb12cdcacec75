// Times the backup of a database file the way the backup window makes it: a
// shared lock on the database, the 4048-byte chunked copy to a temporary file
// renamed into place, and the window's events processed between chunks.
//
//   backup_bench SOURCE DESTINATION [RUNS]
//
// Prints one line per run and a last line "best_seconds=S bytes=N".

#include "core/backup_copy.h"
#include "core/database_lock.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTime>
#include <QTimer>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: backup_bench SOURCE DESTINATION [RUNS]\n");
        return 2;
    }
    const QString source = args.at(1);
    const QString destination = args.at(2);
    const int runs = args.size() > 3 ? qMax(1, args.at(3).toInt()) : 3;
    const qint64 size = QFileInfo(source).size();

    // A window with a running clock, as during a real backup.
    QLabel clock;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &clock, [&] { clock.setText(QTime::currentTime().toString("h.mm")); });
    tick.start(1000);
    clock.show();

    double best = -1;
    for (int run = 1; run <= runs; ++run) {
        QFile::remove(destination);
        QElapsedTimer timer;
        timer.start();
        BackupCopy::Outcome outcome;
        {
            DatabaseLock lock(source, DatabaseLock::Shared);
            if (!lock.held()) {
                std::fprintf(stderr, "cannot lock %s: %s\n", qPrintable(source), qPrintable(lock.error()));
                return 1;
            }
            outcome = BackupCopy::CopyFile(source, destination, [] { QCoreApplication::processEvents(); });
        }
        const double seconds = timer.nsecsElapsed() / 1e9;
        if (!outcome.ok || QFileInfo(destination).size() != size) {
            std::fprintf(stderr, "copy failed: %s\n", qPrintable(outcome.error));
            return 1;
        }
        std::printf("run %d: %.3f s, %.1f MB/s, %d chunks\n", run, seconds, size / seconds / 1e6, outcome.chunks);
        if (best < 0 || seconds < best)
            best = seconds;
    }
    QFile::remove(destination);
    std::printf("best_seconds=%.6f bytes=%lld\n", best, static_cast<long long>(size));
    return 0;
}
