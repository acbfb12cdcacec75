// Downloads one file with the updater's downloader, as the updater window does
// (a progress bar follows every chunk), and prints the time the download took and
// the peak memory of the process:
//   download_bench URL DESTINATION
//   -> seconds=0.123 bytes=104857600 peak_rss_kb=23456 result=1
#include "updater/file_downloader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QVBoxLayout>
#include <cstdio>
#include <sys/resource.h>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: download_bench URL DESTINATION\n");
        return 2;
    }
    const QString url = args[1];
    const QString destination = args[2];
    QFile::remove(destination);
    QFile::remove(FileDownloader::PartialFile(destination));

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *bar = new QProgressBar;
    bar->setRange(0, 100);
    layout->addWidget(bar);
    auto *downloader = new FileDownloader;
    layout->addWidget(downloader);
    QObject::connect(downloader, &FileDownloader::DownloadProgress, bar,
                     [bar](const QString &percent) { bar->setValue(percent.toInt()); });
    QObject::connect(downloader, &FileDownloader::DownloadErrors, [](const QString &error) {
        std::fprintf(stderr, "download_bench: %s\n", qPrintable(error));
    });
    window.show();
    QCoreApplication::processEvents();

    QElapsedTimer timer;
    timer.start();
    const bool done = downloader->DownloadFile(url, destination);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("seconds=%.6f bytes=%lld peak_rss_kb=%ld result=%d\n", seconds,
                static_cast<long long>(QFileInfo(destination).size()), usage.ru_maxrss, done ? 1 : 0);
    return done ? 0 : 1;
}
