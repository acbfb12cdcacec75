// Times programs from fork/exec to the first paint of their first window, with the
// first-paint probe plugin loaded into each (the programs themselves are unchanged),
// and their peak memory. The programs run interleaved, one after the other, RUNS
// times; the medians are printed, one line per program:
//
//   startup_bench RUNS LABEL=PROGRAM [LABEL=PROGRAM ...]
//
// The platform is whatever QT_QPA_PLATFORM (and DISPLAY) say.
#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

long long MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct Sample {
    double ms = -1;
    long peakKb = -1;
};

// Starts the program, reads the probe's line, waits for the end.
Sample RunOnce(const QByteArray &program)
{
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    char *argv[] = {const_cast<char *>(program.constData()), nullptr};
    pid_t pid = 0;
    const long long start = MonotonicNs();
    const int spawned = posix_spawn(&pid, program.constData(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    Sample sample;
    if (spawned != 0) {
        close(fds[0]);
        return sample;
    }
    QByteArray out;
    char buffer[256];
    ssize_t n = 0;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0)
        out.append(buffer, n);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    long long painted = 0;
    if (std::sscanf(out.constData(), "first_paint_ns %lld peak_rss_kb %ld", &painted, &sample.peakKb) == 2)
        sample.ms = double(painted - start) / 1e6;
    return sample;
}

template <class T>
T Median(QList<T> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? T() : values[values.size() / 2];
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: startup_bench RUNS LABEL=PROGRAM [LABEL=PROGRAM ...]\n");
        return 2;
    }
    const int runs = args[1].toInt();
    const QString plugins = QCoreApplication::applicationDirPath() + QStringLiteral("/plugins");
    setenv("QT_PLUGIN_PATH", QFile::encodeName(plugins).constData(), 1);
    setenv("QT_QPA_GENERIC_PLUGINS", "firstpaintprobe", 1);

    QStringList labels;
    QList<QByteArray> programs;
    for (int i = 2; i < args.size(); ++i) {
        labels << args[i].section(QLatin1Char('='), 0, 0);
        programs << QFile::encodeName(args[i].section(QLatin1Char('='), 1));
    }
    QList<QList<double>> times(programs.size());
    QList<QList<long>> memory(programs.size());
    for (int run = 0; run < runs; ++run) {
        for (int p = 0; p < programs.size(); ++p) {
            const Sample s = RunOnce(programs[p]);
            if (s.ms < 0) {
                std::fprintf(stderr, "%s: no first paint\n", programs[p].constData());
                return 1;
            }
            times[p] << s.ms;
            memory[p] << s.peakKb;
        }
    }
    for (int p = 0; p < programs.size(); ++p)
        std::printf("%s first_paint_ms %.1f peak_rss_kb %ld\n", qPrintable(labels[p]), Median(times[p]),
                    Median(memory[p]));
    return 0;
}
