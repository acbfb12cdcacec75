/*
 * Runs one HTTP/1.1 GET over a TCP socket, moved along only by the socket's signals and one
 * single-shot silence timer. Execute builds the request and connects, and Connected sends it.
 * ReadyRead and TakeHead move the phase to Body once a blank line ends the head, or to Ended when
 * the connection closes first. The body waits in the socket's buffer until GetChunk pulls it,
 * processing the thread's events while it waits. Fail and Cancel both stop the timer and abort the
 * socket.
 */
#include "updater/http_transfer.h"

#include <QCoreApplication>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <limits>

namespace {

// Bytes the socket takes from the system ahead of the reader: the rest waits in
// the system's buffers, so a fast server never fills this program's memory.
constexpr qint64 kReadAhead = 1024 * 1024;
// The longest answer head taken; the rest of an endless head is not read.
constexpr int kMaxHead = 64 * 1024;

}  // namespace

HttpTransfer::HttpTransfer(QObject *parent)
    : QObject(parent), m_silence(new QTimer(this))
{
    m_silence->setSingleShot(true);
    connect(m_silence, &QTimer::timeout, this, &HttpTransfer::TimeLimitReached);
}

HttpTransfer::~HttpTransfer() = default;

void HttpTransfer::Execute(const QString &url, const QByteArray &extraHeaders, const QString &userName,
                           const QString &password)
{
    // Any socket left from an earlier request is dropped before the state is reset, so its signals
    // cannot reach the new run.
    Cancel();
    m_phase = Phase::Connecting;
    m_head.clear();
    m_headText.clear();
    m_error.clear();
    m_bodyLength = -1;
    m_bodyTaken = 0;
    m_interrupted = false;
    m_silent = false;

    const QUrl address(url, QUrl::StrictMode);
    // Only http with a host is accepted. Anything else fails at once, and StillExecuting is
    // already false on return.
    if (!address.isValid() || address.scheme() != QLatin1String("http") || address.host().isEmpty()) {
        Fail(QStringLiteral("The address is not a valid http:// address"));
        return;
    }
    const int port = address.port(80);
    QByteArray target = address.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (address.hasQuery())
        target += '?' + address.query(QUrl::FullyEncoded).toLatin1();
    QByteArray host = address.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':'))
        host = '[' + host + ']';
    if (port != 80)
        host += ':' + QByteArray::number(port);

    m_request = "GET " + target + " HTTP/1.1\r\n"
                "Host: " + host + "\r\n"
                "User-Agent: Orvelupdate\r\n"
                "Accept: */*\r\n";
    if (!userName.isEmpty())
        m_request += "Authorization: Basic " + (userName + QLatin1Char(':') + password).toUtf8().toBase64() + "\r\n";
    // Asking the server to close lets a body without Content-Length end with the connection. The
    // extra lines and one blank line end the head.
    m_request += "Connection: close\r\n" + extraHeaders + "\r\n";

    m_socket = new QTcpSocket(this);
    m_socket->setReadBufferSize(kReadAhead);
    connect(m_socket, &QTcpSocket::connected, this, &HttpTransfer::Connected);
    connect(m_socket, &QTcpSocket::readyRead, this, &HttpTransfer::ReadyRead);
    connect(m_socket, &QTcpSocket::disconnected, this, &HttpTransfer::Disconnected);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &HttpTransfer::SocketError);
    // The timer runs from the start, so a host that never accepts the connection fails after the
    // time limit.
    m_silence->start(m_timeLimitMs);
    m_socket->connectToHost(address.host(), quint16(port));
}

void HttpTransfer::Connected()
{
    m_phase = Phase::Head;
    m_silence->start(m_timeLimitMs);
    m_socket->write(m_request);
}

void HttpTransfer::ReadyRead()
{
    // Any data restarts the silence timer. Body bytes stay in the socket for GetChunk.
    m_silence->start(m_timeLimitMs);
    if (m_phase == Phase::Head)
        TakeHead();
}

// Takes the head line by line, leaving the body in the socket's buffer.
void HttpTransfer::TakeHead()
{
    // Read before the loop: whether the connection had already ended decides below whether a head
    // with no blank line is taken as whole.
    const bool ended = m_socket->state() != QAbstractSocket::ConnectedState;
    while (m_phase == Phase::Head && m_socket->canReadLine()) {
        const QByteArray line = m_socket->readLine(kMaxHead);
        if (line == "\r\n" || line == "\n") {
            m_phase = Phase::Body;
            break;
        }
        m_head += line;
        if (m_head.size() > kMaxHead) {
            m_phase = Phase::Ended;
            m_socket->abort();
        }
    }
    if (m_phase == Phase::Head && ended) {
        // The connection ended without a blank line: all that came is the head.
        m_head += m_socket->readAll();
        m_phase = Phase::Ended;
    }
    m_headText = QString::fromLatin1(m_head);
    if (m_phase == Phase::Body) {
        bool ok = false;
        const qint64 length = GetHeader(QStringLiteral("Content-Length")).trimmed().toLongLong(&ok);
        // An absent, unparsable or negative Content-Length leaves -1, and the body then runs to
        // the connection's end. "Content-Length: 2048" gives 2048.
        m_bodyLength = ok && length >= 0 ? length : -1;
    }
}

void HttpTransfer::Disconnected()
{
    if (m_phase == Phase::Head)
        TakeHead();
    m_silence->stop();
}

void HttpTransfer::SocketError()
{
    if (!m_socket)
        return;
    if (m_phase == Phase::Connecting) {
        Fail(m_socket->errorString());
        return;
    }
    // A socket error in the Body phase is not recorded here; GetChunk sees the lost connection and
    // returns what it has.
    if (m_phase == Phase::Head && m_socket->state() != QAbstractSocket::ConnectedState)
        TakeHead();
}

void HttpTransfer::TimeLimitReached()
{
    // Silence before the head arrives fails the request. Silence during the body only sets
    // m_silent, which makes a waiting GetChunk return short.
    if (StillExecuting()) {
        Fail(QStringLiteral("The request timed out"));
        return;
    }
    m_silent = true;
}

void HttpTransfer::Fail(const QString &description)
{
    m_error = description;
    m_phase = Phase::Failed;
    m_silence->stop();
    if (m_socket)
        m_socket->abort();
}

QString HttpTransfer::GetHeader(const QString &name) const
{
    const QStringList lines = m_headText.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const int colon = line.indexOf(QLatin1Char(':'));
        // colon > 0 skips lines without a name. Splitting on LF leaves a CR, which trimmed
        // removes, and the first matching line wins.
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

qint64 HttpTransfer::BodyBytesLeft() const
{
    if (m_bodyLength < 0)
        return std::numeric_limits<qint64>::max();
    return m_bodyLength - m_bodyTaken;
}

qint64 HttpTransfer::GetChunk(char *into, qint64 maxBytes)
{
    if (m_phase != Phase::Body || !m_socket)
        return 0;
    const qint64 want = qMin(maxBytes, BodyBytesLeft());
    qint64 got = 0;
    while (got < want) {
        // What the socket holds is taken before waiting; a read that finds its
        // buffer empty also sets the socket reading from the system again.
        const qint64 n = m_socket->isOpen() ? m_socket->read(into + got, want - got) : 0;
        if (n > 0)
            got += n;
        if (got >= want || m_socket->state() != QAbstractSocket::ConnectedState || m_interrupted || m_silent)
            break;
        // Blocks until some event arrives, such as new data or the timer, then reads again. For
        // want 1024 with 300 bytes held, 300 are taken first and the loop waits for the other 724.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    m_bodyTaken += got;
    return got;
}

void HttpTransfer::Cancel()
{
    m_silence->stop();
    if (m_socket) {
        // Signals are cut before abort, so the abort's own signals never run this object's slots.
        // deleteLater lets a caller still inside a socket signal return before the socket goes.
        m_socket->disconnect(this);
        m_socket->abort();
        m_socket->deleteLater();
        m_socket = nullptr;
    }
    if (m_phase != Phase::Failed)
        m_phase = Phase::Ended;
}
