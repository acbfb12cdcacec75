// Start-up benchmark: loads the main window on a given program folder, as the
// program does, and prints the time until it is shown and painted and the peak
// resident memory of the process.
#include "gui/app_context.h"
#include "main_window/frm1.h"
#include "platform/real_seams.h"
#include "gui/talvex_app.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <cstdio>

namespace {

long PeakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

}  // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: startup_bench PROGRAM_FOLDER\n");
        return 2;
    }
    SetUpApplication(app);
    RealDialogs dialogs;
    SystemClock systemClock;
    RealShell shell;
    RealBusyPointer busyPointer;
    AppContext ctx(dialogs, systemClock, shell, busyPointer, QString::fromLocal8Bit(argv[1]));
    Frm1 *frm = Frm1::ShowMainWindow(ctx);
    if (!frm)
        return 1;
    frm->repaint();
    QCoreApplication::processEvents();
    const qint64 ms = clock.elapsed();
    std::printf("startup_ms %lld peak_rss_kb %ld\n", static_cast<long long>(ms), PeakResidentKb());
    return 0;
}
