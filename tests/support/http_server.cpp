/*
 * A loopback HTTP server for tests that answers each accepted connection once. accept() wraps each
 * socket in a Connection, which collects the request head, records it in the server's request list
 * and emits requestReceived. It then asks answerFor() for the answer set for the path, a file
 * under the folder, or a 404. The Connection writes the head and then streams the body, either as
 * fast as the socket drains or in timed slices, and closes after the last byte. It deletes itself
 * once the socket disconnects or fails.
 */
#include "http_server.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

namespace {

constexpr qint64 kBlock = 256 * 1024;      // bytes handed to the socket at once
constexpr qint64 kHighWater = 1024 * 1024;  // unsent bytes the socket may hold
// A request whose head grows past this size without a blank line is aborted.
constexpr int kMaxHead = 64 * 1024;

}  // namespace

QByteArray HttpRequest::header(const QByteArray &name) const
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return {};
}

bool HttpRequest::hasHeader(const QByteArray &name) const
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// One accepted connection: reads one request, sends one answer, closes.
class HttpServer::Connection : public QObject {
public:
    // The socket is reparented to the Connection so the two are deleted together. readRequest()
    // runs once at the end because bytes may already be buffered before readyRead was connected.
    Connection(HttpServer *server, QTcpSocket *socket) : QObject(server), m_server(server), m_socket(socket)
    {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this] { readRequest(); });
        connect(socket, &QTcpSocket::bytesWritten, this, [this] { sendMore(); });
        connect(socket, &QTcpSocket::disconnected, this, [this] { finish(); });
        connect(socket, &QTcpSocket::errorOccurred, this, [this] {
            // Errors while still connected are left alone; only a lost connection ends the
            // Connection.
            if (m_socket->state() != QAbstractSocket::ConnectedState)
                finish();
        });
        readRequest();
    }

private:
    void readRequest()
    {
        // Only one request is read per connection; data after the head is ignored.
        if (m_answered)
            return;
        m_head += m_socket->readAll();
        const int end = m_head.indexOf("\r\n\r\n");
        if (end < 0) {
            if (m_head.size() > kMaxHead)
                m_socket->abort();
            return;
        }
        m_answered = true;
        HttpRequest request;
        // Lines are split on LF and trimmed, which drops the CR of each CRLF. For example, "GET
        // /a.bin HTTP/1.1" gives the path "/a.bin", the second space-separated word.
        const QList<QByteArray> lines = m_head.left(end).split('\n');
        request.requestLine = lines.value(0).trimmed();
        request.path = request.requestLine.split(' ').value(1);
        for (int i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const int colon = line.indexOf(':');
            // Lines without a colon, or starting with one, are skipped.
            if (colon > 0)
                request.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
        }
        // The request is recorded and signalled before the answer is sent, so a listener also runs
        // for NeverAnswer and CloseAtOnce paths.
        m_server->m_requests.append(request);
        emit m_server->requestReceived(request);
        answer(request);
    }

    void answer(const HttpRequest &request)
    {
        m_answer = m_server->answerFor(request.path);
        switch (m_answer.behaviour) {
        case HttpAnswer::Behaviour::NeverAnswer:
            return;
        case HttpAnswer::Behaviour::CloseAtOnce:
            m_socket->disconnectFromHost();
            return;
        case HttpAnswer::Behaviour::Answer:
            break;
        }

        qint64 total = m_answer.body.size();
        if (!m_answer.bodyFile.isEmpty()) {
            m_file = std::make_unique<QFile>(m_answer.bodyFile);
            // A file that cannot be opened aborts the connection before any head is sent.
            if (!m_file->open(QIODevice::ReadOnly)) {
                m_socket->abort();
                return;
            }
            total = m_file->size();
        }
        QByteArray statusLine = m_answer.statusLine;
        QList<QByteArray> headers;
        qint64 from = 0;
        const QByteArray range = request.header("Range");
        // Only the open-ended form "bytes=N-" is honoured. For example, "bytes=100-" gives mid(6,
        // 3) = "100". A malformed or negative number falls back to 0.
        if (m_answer.honourRanges && range.startsWith("bytes=") && range.endsWith('-')) {
            bool ok = false;
            from = range.mid(6, range.size() - 7).toLongLong(&ok);
            if (!ok || from < 0)
                from = 0;
            // A start at or past the end, for example 1000 of a 1000-byte body, gets 416 and no
            // body bytes, since from = total leaves nothing to send.
            if (from >= total) {
                statusLine = "HTTP/1.1 416 Range Not Satisfiable";
                headers << "Content-Range: bytes */" + QByteArray::number(total);
                from = total;
            } else {
                statusLine = "HTTP/1.1 206 Partial Content";
                headers << "Content-Range: bytes " + QByteArray::number(from) + '-' + QByteArray::number(total - 1) +
                               '/' + QByteArray::number(total);
            }
        }
        m_position = from;
        m_end = total;
        // The cut shortens only what is sent, not the declared length. With total 1000, from 200
        // and cutAfter 300, m_end is 500 while Content-Length still says 800.
        if (m_answer.cutAfter >= 0)
            m_end = qMin(m_end, from + m_answer.cutAfter);

        switch (m_answer.length) {
        case HttpAnswer::Length::Correct:
            headers << "Content-Length: " + QByteArray::number(total - from);
            break;
        case HttpAnswer::Length::Fixed:
            headers << "Content-Length: " + QByteArray::number(m_answer.fixedLength);
            break;
        case HttpAnswer::Length::Missing:
            break;
        }
        headers << "Content-Type: application/octet-stream" << "Connection: close";
        headers += m_answer.extraHeaders;

        QByteArray head;
        // Without a status line, the head starts directly with the header lines.
        if (m_answer.sendStatusLine)
            head += statusLine + "\r\n";
        for (const QByteArray &h : std::as_const(headers))
            head += h + "\r\n";
        head += "\r\n";
        m_socket->write(head);
        // A file body is read from this offset onward; an in-memory body is sliced by m_position
        // in bodyBytes().
        if (m_file)
            m_file->seek(m_position);

        // In slow mode the timer, a child of this Connection, sends bytesPerTick bytes every
        // tickMs. m_slow keeps bytesWritten from sending as well.
        if (m_answer.bytesPerTick > 0) {
            auto *timer = new QTimer(this);
            connect(timer, &QTimer::timeout, this, [this] { sendSlice(m_answer.bytesPerTick); });
            timer->start(m_answer.tickMs);
            m_slow = true;
        } else {
            sendMore();
        }
    }

    QByteArray bodyBytes(qint64 count)
    {
        if (m_file)
            return m_file->read(count);
        return m_answer.body.mid(int(m_position), int(count));
    }

    // Sends up to `count` bytes of the body; closes after the last.
    void sendSlice(qint64 count)
    {
        if (m_closing)
            return;
        count = qMin(count, m_end - m_position);
        if (count > 0) {
            const QByteArray bytes = bodyBytes(count);
            // A read that yields nothing ends the body early, so the connection closes instead of
            // retrying forever.
            if (bytes.isEmpty()) {
                m_end = m_position;
            } else {
                m_socket->write(bytes);
                m_position += bytes.size();
            }
        }
        if (m_position >= m_end) {
            m_closing = true;
            m_socket->disconnectFromHost();  // after the bytes already written
        }
    }

    void sendMore()
    {
        if (!m_answered || m_slow || m_closing || m_answer.behaviour != HttpAnswer::Behaviour::Answer)
            return;
        // Keeps topping up in kBlock pieces while fewer than kHighWater bytes are unsent. Each
        // bytesWritten calls this again, so a large file is never held in memory whole.
        while (!m_closing && m_socket->bytesToWrite() < kHighWater)
            sendSlice(kBlock);
    }

    void finish()
    {
        // disconnected and errorOccurred can both arrive; the flag makes deletion happen only
        // once.
        if (m_finished)
            return;
        m_finished = true;
        deleteLater();
    }

    HttpServer *m_server;
    QTcpSocket *m_socket;
    QByteArray m_head;
    HttpAnswer m_answer;
    std::unique_ptr<QFile> m_file;
    qint64 m_position = 0;
    qint64 m_end = 0;
    bool m_answered = false;
    bool m_slow = false;
    bool m_closing = false;
    bool m_finished = false;
};

HttpServer::HttpServer(QObject *parent)
    : QObject(parent), m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &HttpServer::accept);
}

HttpServer::~HttpServer() = default;

bool HttpServer::listen(quint16 port)
{
    // Port 0 lets the system choose a free port, which port() then reports.
    return m_server->listen(QHostAddress(QHostAddress::LocalHost), port);
}

quint16 HttpServer::port() const
{
    return m_server->serverPort();
}

QString HttpServer::baseAddress() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

QString HttpServer::url(const QByteArray &path) const
{
    return baseAddress() + QString::fromLatin1(path);
}

void HttpServer::setAnswer(const QByteArray &path, const HttpAnswer &answer)
{
    m_answers.insert(path, answer);
}

void HttpServer::serve(const QByteArray &path, const QByteArray &body)
{
    HttpAnswer answer;
    answer.body = body;
    setAnswer(path, answer);
}

void HttpServer::setFolder(const QString &folder, const HttpAnswer &fileAnswer)
{
    m_folder = folder;
    m_fileAnswer = fileAnswer;
}

int HttpServer::openConnections() const
{
    int open = 0;
    for (const auto &c : m_connections) {
        if (c)
            ++open;
    }
    return open;
}

void HttpServer::accept()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        // Connections that have deleted themselves leave null QPointers, which are pruned here so
        // the list does not grow. openConnections() counts only the live ones.
        m_connections.removeAll(nullptr);
        m_connections.append(new Connection(this, socket));
    }
}

HttpAnswer HttpServer::answerFor(const QByteArray &path) const
{
    // The query string is dropped before matching: "/a%20b.bin?x=1" is looked up as "/a%20b.bin".
    const QByteArray bare = path.left(path.indexOf('?') < 0 ? path.size() : path.indexOf('?'));
    if (m_answers.contains(bare))
        return m_answers.value(bare);
    // For the folder, the path is percent-decoded to "/a b.bin". It must start with "/" and
    // contain no ".." segment before it is appended to m_folder.
    const QString relative = QString::fromUtf8(QByteArray::fromPercentEncoding(bare));
    const bool inside = relative.startsWith(QLatin1Char('/')) && !relative.split(QLatin1Char('/')).contains(QStringLiteral(".."));
    if (!m_folder.isEmpty() && inside) {
        const QString file = m_folder + relative;
        if (QFileInfo(file).isFile()) {
            HttpAnswer answer = m_fileAnswer;
            // The folder answer's own body is cleared so that the file's contents are sent
            // instead.
            answer.body.clear();
            answer.bodyFile = file;
            return answer;
        }
    }
    // Any other path gets a 404 with a small HTML body, sent like any other answer.
    HttpAnswer notFound;
    notFound.statusLine = "HTTP/1.1 404 Not Found";
    notFound.body = "<html><body><h1>404 Not Found</h1></body></html>\n";
    return notFound;
}
