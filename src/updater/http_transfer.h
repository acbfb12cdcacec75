#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>

class QTcpSocket;
class QTimer;

// One plain HTTP GET, step by step, the way the downloader drives it: start the
// request, wait while it is still executing, read the raw answer head, then take
// the body in bounded chunks. It runs on the caller's thread and never waits on
// its own: its work is done by the events the caller lets be processed.
class HttpTransfer : public QObject {
    Q_OBJECT
public:
    explicit HttpTransfer(QObject *parent = nullptr);
    ~HttpTransfer() override;

    // The longest silence of the server, while connecting and while sending.
    void setRequestTimeLimitMs(int ms) { m_timeLimitMs = ms; }
    int requestTimeLimitMs() const { return m_timeLimitMs; }

    // Starts a GET of an "http://" address. `extraHeaders` are whole header lines,
    // each ended by CR LF. A user name sends basic credentials.
    void Execute(const QString &url, const QByteArray &extraHeaders, const QString &userName = QString(),
                 const QString &password = QString());

    // True until the answer's head has arrived, the connection has ended, or the
    // request has failed.
    bool StillExecuting() const { return m_phase == Phase::Connecting || m_phase == Phase::Head; }

    // The answer's head as received: the status line and the header lines, each
    // ended by CR LF; empty when nothing came.
    QString GetHeader() const { return m_headText; }
    // The value of one header, found without regard to case; empty when absent.
    QString GetHeader(const QString &name) const;

    // The next part of the body: exactly `maxBytes` bytes, or fewer only at the end
    // of the body (the length the head announced, or the end of the connection), or
    // when the server falls silent past the time limit, or after Interrupt. Empty
    // at the end. Waits by letting the thread's events be processed.
    // The bytes go to `into`, which has room for `maxBytes`; returns their count.
    qint64 GetChunk(char *into, qint64 maxBytes);

    // Makes a waiting GetChunk return at once with what it has.
    void Interrupt() { m_interrupted = true; }

    // Ends the request and closes the connection.
    void Cancel();

    // Why the request failed before its head arrived (no connection, no such host,
    // the time limit); empty when it did not.
    QString errorString() const { return m_error; }

private:
    enum class Phase { Idle, Connecting, Head, Body, Ended, Failed };

    void Connected();
    void ReadyRead();
    void Disconnected();
    void SocketError();
    void TimeLimitReached();
    void TakeHead();
    void Fail(const QString &description);
    qint64 BodyBytesLeft() const;

    QTcpSocket *m_socket = nullptr;
    QTimer *m_silence = nullptr;
    int m_timeLimitMs = 60000;
    Phase m_phase = Phase::Idle;
    QByteArray m_request;
    QByteArray m_head;
    QString m_headText;
    QString m_error;
    qint64 m_bodyLength = -1;  // from "Content-Length"; -1: until the connection ends
    qint64 m_bodyTaken = 0;
    bool m_interrupted = false;
    bool m_silent = false;  // the time limit passed while the body was coming
};
