// Subject lookup benchmark: opens FrmCode on a program folder until its grid has
// painted its first screen of rows, runs its three filters as a user picks them,
// and times the sqlite3 command-line program answering the same queries on the
// same file in the same run. Prints one "name value" pair per line.
//   records_bench PROGRAM_FOLDER GROUP FAMILY_NAME FIRST_NAME [RUNS]
#include "core/program_files.h"
#include "gui/app_context.h"
#include "gui/talvex_app.h"
#include "gui/window_registry.h"
#include "platform/real_seams.h"
#include "records/frm_code.h"
#include "records/subject_grid_model.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTableView>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

long StatusKb(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').first().toLong();
    }
    return -1;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

double Ms(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// Paints the grid now, as the screen would show it.
void PaintGrid(FrmCode *w)
{
    QCoreApplication::processEvents();
    w->findChild<QTableView *>(QStringLiteral("DataGrid1"))->viewport()->repaint();
}

// Wall time of the sqlite3 program answering a query, its output thrown away.
double CliMs(const QString &file, const QString &sql)
{
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    p.start(QStringLiteral("sqlite3"), {QStringLiteral("-readonly"), file, sql});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return -1;
    return Ms(t);
}

// Picks an item of a selection box as a click in its list does; a value the list
// does not hold (an empty database) is typed instead.
bool Choose(FrmCode *w, const char *box, const QString &item)
{
    auto *combo = w->findChild<QComboBox *>(QString::fromLatin1(box));
    if (!combo)
        return false;
    const int index = combo->findText(item);
    if (index >= 0) {
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    } else {
        combo->lineEdit()->setText(item);
        emit combo->lineEdit()->textEdited(item);
    }
    return true;
}

QString Quoted(const QString &value)
{
    QString v = value;
    v.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + v + QLatin1Char('\'');
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 5) {
        std::fprintf(stderr, "usage: records_bench PROGRAM_FOLDER GROUP FAMILY_NAME FIRST_NAME [RUNS]\n");
        return 2;
    }
    SetUpApplication(app);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString group = QString::fromLocal8Bit(argv[2]);
    const QString family = QString::fromLocal8Bit(argv[3]);
    const QString first = QString::fromLocal8Bit(argv[4]);
    const int runs = argc > 5 ? std::max(1, atoi(argv[5])) : 7;
    const QString file = ProgramFiles::MainDatabase(folder);

    RealDialogs dialogs;
    SystemClock systemClock;
    RealShell shell;
    RealBusyPointer busyPointer;
    AppContext ctx(dialogs, systemClock, shell, busyPointer, folder);
    const long rssBeforeKb = StatusKb("VmRSS:");

    // Opening: from the button's call to the painted first screen. The first open
    // of the process also loads fonts and the style; later opens are what a user
    // meets while the program runs.
    std::vector<double> opens;
    double firstOpen = -1;
    long rssOpenKb = -1;
    int rows = -1;
    QString firstCode;
    for (int run = 0; run <= runs; ++run) {
        QElapsedTimer t;
        t.start();
        FrmCode *w = ctx.windows().get<FrmCode>();
        w->ApplyCodeTerm(QStringLiteral("کد آزمودني"));
        w->show();
        PaintGrid(w);
        const double ms = Ms(t);
        if (run == 0)
            firstOpen = ms;
        else
            opens.push_back(ms);
        rows = w->gridModel()->rowCount();
        firstCode = w->gridModel()->text(0, 0);
        if (run == runs) {
            rssOpenKb = StatusKb("VmRSS:");
            break;
        }
        ctx.windows().unloadAll();
        QCoreApplication::processEvents();
    }
    FrmCode *w = ctx.windows().loaded<FrmCode>();

    struct Filter {
        const char *name;
        const char *box;
        QString value;
        QString sql;
        std::vector<double> window;
        std::vector<double> cli;
        int rows = -1;
    };
    std::vector<Filter> filters{
        {"group", "Combo3", group, QStringLiteral("SELECT * FROM IDE WHERE \"Group\"=") + Quoted(group), {}, {}},
        {"family_name", "DataCombo1", family, QStringLiteral("SELECT * FROM IDE WHERE LName=") + Quoted(family), {}, {}},
        {"first_name", "DataCombo6", first, QStringLiteral("SELECT * FROM IDE WHERE FName=") + Quoted(first), {}, {}},
    };
    for (int run = 0; run < runs; ++run) {
        for (Filter &f : filters) {
            QElapsedTimer t;
            t.start();
            if (!Choose(w, f.box, f.value)) {
                std::fprintf(stderr, "no item %s in %s\n", qPrintable(f.value), f.box);
                return 1;
            }
            PaintGrid(w);
            f.window.push_back(Ms(t));
            f.rows = w->gridModel()->rowCount();
        }
    }
    const long rssAfterKb = StatusKb("VmRSS:");

    // The sqlite3 program on the same file, in the same run.
    std::vector<double> cliOpen, cliFirstScreen;
    for (int run = 0; run < runs; ++run) {
        cliOpen.push_back(CliMs(file, QStringLiteral("SELECT * FROM IDE ")));
        cliFirstScreen.push_back(CliMs(file, QStringLiteral("SELECT count(*) FROM IDE; SELECT rowid, Code, FName, "
                                                             "LName, \"Group\" FROM IDE ORDER BY rowid LIMIT 128")));
        for (Filter &f : filters)
            f.cli.push_back(CliMs(file, f.sql));
    }

    std::printf("rows %d\nfirst_code %s\n", rows, qPrintable(firstCode));
    std::printf("open_first_ms %.2f\nopen_ms %.2f\ncli_open_ms %.2f\ncli_first_screen_ms %.2f\n", firstOpen,
                Median(opens), Median(cliOpen), Median(cliFirstScreen));
    for (const Filter &f : filters)
        std::printf("%s_rows %d\n%s_ms %.2f\ncli_%s_ms %.2f\n", f.name, f.rows, f.name, Median(f.window), f.name,
                    Median(f.cli));
    std::printf("rss_before_kb %ld\nrss_open_kb %ld\nrss_after_filters_kb %ld\npeak_rss_kb %ld\n", rssBeforeKb,
                rssOpenKb, rssAfterKb, StatusKb("VmHWM:"));
    ctx.windows().unloadAll();
    return 0;
}
