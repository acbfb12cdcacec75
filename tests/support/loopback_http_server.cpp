// Serves the files of a folder over HTTP on 127.0.0.1, with ranges, optionally
// slowly, until it is ended:
//   loopback_http_server --root DIR [--port N] [--rate BYTES_PER_SECOND]
// Prints "listening PORT" once it listens, then each request line it receives.
#include "http_server.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QString root;
    quint16 port = 0;
    qint64 rate = 0;
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == "--root")
            root = args[i + 1];
        else if (args[i] == "--port")
            port = quint16(args[i + 1].toUInt());
        else if (args[i] == "--rate")
            rate = args[i + 1].toLongLong();
    }
    if (root.isEmpty()) {
        std::fprintf(stderr, "usage: loopback_http_server --root DIR [--port N] [--rate BYTES_PER_SECOND]\n");
        return 2;
    }
    HttpAnswer files;
    files.honourRanges = true;
    if (rate > 0) {
        files.tickMs = 20;
        files.bytesPerTick = int(qMax<qint64>(1, rate / 50));
    }
    HttpServer server;
    server.setFolder(root, files);
    QObject::connect(&server, &HttpServer::requestReceived, [](const HttpRequest &request) {
        const QByteArray range = request.header("Range");
        std::printf("request %s%s%s\n", request.requestLine.constData(), range.isEmpty() ? "" : "  Range: ",
                    range.constData());
        std::fflush(stdout);
    });
    if (!server.listen(port)) {
        std::fprintf(stderr, "loopback_http_server: cannot listen on 127.0.0.1:%u\n", unsigned(port));
        return 1;
    }
    std::printf("listening %u\n", unsigned(server.port()));
    std::fflush(stdout);
    return app.exec();
}
