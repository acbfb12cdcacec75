#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>

class QTcpServer;
class QTcpSocket;

// What the server answers at one path: a well-behaved file, or one of the ways a
// real server goes wrong (a chosen status, no status line, a missing or lying
// length, a body cut short, a slow body, silence).
struct HttpAnswer {
    // The status line, sent as it is, without its CR LF.
    QByteArray statusLine = "HTTP/1.1 200 OK";
    // False sends the header lines with no status line before them.
    bool sendStatusLine = true;

    QByteArray body;   // the body, unless
    QString bodyFile;  // a file is named: then it is read from disk in blocks

    // "Content-Length": the body's true length, none at all, or a fixed number
    // (a lie, or 0) while the whole body is still sent.
    enum class Length { Correct, Missing, Fixed } length = Length::Correct;
    qint64 fixedLength = 0;

    qint64 cutAfter = -1;   // closes the connection after this many body bytes
    int bytesPerTick = 0;   // more than 0: a slow body, so many bytes each tick
    int tickMs = 10;

    // Answers "Range: bytes=N-" with 206 and "Content-Range" (416 past the end).
    bool honourRanges = false;

    enum class Behaviour {
        Answer,       // as above
        NeverAnswer,  // reads the request and stays silent, connection open
        CloseAtOnce,  // reads the request and closes without a byte
    } behaviour = Behaviour::Answer;

    QList<QByteArray> extraHeaders;  // whole lines without CR LF
};

// One request as the server received it.
struct HttpRequest {
    QByteArray requestLine;  // "GET /path HTTP/1.1"
    QByteArray path;         // the target of the request line
    QList<QPair<QByteArray, QByteArray>> headers;
    // A header's value by name, without regard to case; empty when absent.
    QByteArray header(const QByteArray &name) const;
    bool hasHeader(const QByteArray &name) const;
};

// An HTTP server on 127.0.0.1 and nowhere else, for tests: it serves chosen
// answers at chosen paths, and files from a folder for any other path. It runs on
// the thread that made it, so a client that lets events be processed while it
// waits is served by it.
class HttpServer : public QObject {
    Q_OBJECT
public:
    explicit HttpServer(QObject *parent = nullptr);
    ~HttpServer() override;

    // Listens on 127.0.0.1, on a free port unless one is named.
    bool listen(quint16 port = 0);
    quint16 port() const;
    QString baseAddress() const;  // "http://127.0.0.1:PORT"
    QString url(const QByteArray &path) const;

    void setAnswer(const QByteArray &path, const HttpAnswer &answer);
    // A plain 200 answer with this body.
    void serve(const QByteArray &path, const QByteArray &body);
    // Paths without an answer of their own are files under this folder, answered
    // like `fileAnswer` (its body ignored); a missing file gets 404.
    void setFolder(const QString &folder, const HttpAnswer &fileAnswer = HttpAnswer());

    QList<HttpRequest> requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }
    int openConnections() const;

signals:
    void requestReceived(const HttpRequest &request);

private:
    class Connection;
    void accept();
    HttpAnswer answerFor(const QByteArray &path) const;

    QTcpServer *m_server;
    QHash<QByteArray, HttpAnswer> m_answers;
    QString m_folder;
    HttpAnswer m_fileAnswer;
    QList<HttpRequest> m_requests;
    QList<QPointer<Connection>> m_connections;
};
