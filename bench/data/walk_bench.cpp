// Steps a data control through every row of IDE, as code that walks all subjects
// does, and prints the time taken and the rows seen (median of RUNS walks).
//
//   walk_bench DATABASE_FILE [RUNS]
#include "core/data_control.h"
#include "core/queries.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: walk_bench DATABASE_FILE [RUNS]\n");
        return 2;
    }
    const int runs = argc > 2 ? QString::fromLatin1(argv[2]).toInt() : 5;
    DataControl control(QStringLiteral("Adodc2"));
    if (!control.open(QString::fromLocal8Bit(argv[1]), Queries::Ide())) {
        std::fprintf(stderr, "cannot open: %s\n", qPrintable(control.lastError()));
        return 1;
    }
    std::vector<double> times;
    long rows = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        rows = 0;
        qsizetype characters = 0;
        for (control.MoveFirst(); !control.EOF_(); control.MoveNext()) {
            characters += control.text(QStringLiteral("LName")).size();
            ++rows;
        }
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
        if (characters == 0 && rows > 0)
            return 1;
    }
    std::sort(times.begin(), times.end());
    std::printf("walk_ms %.1f rows %ld\n", times[times.size() / 2], rows);
    return 0;
}
