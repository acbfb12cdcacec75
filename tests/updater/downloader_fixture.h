/*
 * Test scaffolding that pairs a loopback HTTP server with a FileDownloader and records each signal
 * the downloader emits as a line of text. A test can then compare the whole sequence at once.
 * DownloadLog subscribes in its constructor, so its lines hold only what was emitted after the
 * fixture was built.
 */
#pragma once

#include "http_server.h"
#include "updater/file_downloader.h"

#include <QStringList>
#include <QTemporaryDir>

// Everything a downloader said, in order: "event: …", "progress N", "complete",
// "error: …".
class DownloadLog : public QObject {
public:
    explicit DownloadLog(FileDownloader *downloader)
    {
        connect(downloader, &FileDownloader::DownloadEvents, this,
                [this](const QString &e) { lines << QStringLiteral("event: ") + e; });
        connect(downloader, &FileDownloader::DownloadProgress, this,
                [this](const QString &p) { lines << QStringLiteral("progress ") + p; });
        connect(downloader, &FileDownloader::DowloadComplete, this,
                [this] { lines << QStringLiteral("complete"); });
        connect(downloader, &FileDownloader::DownloadErrors, this,
                [this](const QString &e) { lines << QStringLiteral("error: ") + e; });
    }

    // Matching lines keep their original order, and an empty prefix returns every line.
    QStringList only(const QString &prefix) const
    {
        QStringList found;
        for (const QString &line : lines) {
            if (line.startsWith(prefix))
                found << line;
        }
        return found;
    }
    QStringList errors() const { return only(QStringLiteral("error: ")); }
    QStringList progress() const { return only(QStringLiteral("progress ")); }
    bool completed() const { return lines.contains(QStringLiteral("complete")); }

    QStringList lines;
};

// A loopback server, a downloader with its log, and a fresh folder to download into.
struct DownloadFixture {
    // log is declared after downloader, so the downloader is already constructed when the log
    // connects to its signals.
    DownloadFixture() : log(&downloader)
    {
        server.listen();
        // Each request is capped at five seconds so that a silent server cannot stall a test.
        // Tests that time a wait set their own limit.
        downloader.setRequestTimeLimitMs(5000);
    }

    QString path(const QString &name) const { return folder.path() + QLatin1Char('/') + name; }

    HttpServer server;
    FileDownloader downloader;
    DownloadLog log;
    QTemporaryDir folder;
};
