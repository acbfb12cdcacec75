// A Qt plugin loaded into an unchanged program (QT_QPA_GENERIC_PLUGINS=firstpaintprobe
// with QT_PLUGIN_PATH naming the folder that holds generic/): when the first top-level
// window has painted and its picture has been handed to the screen, it prints the
// monotonic clock and the peak resident memory and ends the program's event loop, so
// the program leaves as it normally does (its single-copy lock file goes with it).
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGenericPlugin>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

long PeakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

class FirstPaintProbe : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->isWindow()) {
            m_seen = true;
            // The window paints its children and flushes the picture to the screen
            // before the event loop comes back to this timer.
            QTimer::singleShot(0, this, [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("first_paint_ns %lld peak_rss_kb %ld\n",
                            static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, PeakResidentKb());
                std::fflush(stdout);
                QCoreApplication::exit(0);
                // Should the program not leave its loop, it is ended all the same.
                QTimer::singleShot(5000, [] { _exit(0); });
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};

}  // namespace

class FirstPaintProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "first_paint_probe.json")
public:
    QObject *create(const QString &, const QString &) override
    {
        auto *probe = new FirstPaintProbe;
        QCoreApplication::instance()->installEventFilter(probe);
        return probe;
    }
};

#include "first_paint_probe.moc"
