#include "updater/file_downloader.h"

#include "updater/file_downloader_texts.h"
#include "updater/http_transfer.h"
#include "platform/twips.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QStorageInfo>
#include <cerrno>
#include <cstring>

namespace {

// The nearest folder that exists on the way up from `folder`, and its free bytes.
qint64 FreeBytesWhere(const QString &folder)
{
    QFileInfo place(folder);
    while (!place.exists()) {
        const QString up = place.absolutePath();
        if (up == place.absoluteFilePath())
            return -1;
        place = QFileInfo(up);
    }
    const QStorageInfo storage(place.absoluteFilePath());
    return storage.isValid() ? storage.bytesAvailable() : -1;
}

// "bytes FIRST-LAST/TOTAL": the first byte and the whole length; false when the
// text says anything else.
bool ReadContentRange(const QString &text, qint64 *first, qint64 *last, qint64 *total)
{
    const QString t = text.trimmed();
    if (!t.startsWith(QLatin1String("bytes ")))
        return false;
    const QString range = t.mid(6).trimmed();
    const int dash = range.indexOf(QLatin1Char('-'));
    const int slash = range.indexOf(QLatin1Char('/'));
    if (dash <= 0 || slash <= dash)
        return false;
    bool ok1 = false, ok2 = false, ok3 = false;
    *first = range.left(dash).toLongLong(&ok1);
    *last = range.mid(dash + 1, slash - dash - 1).toLongLong(&ok2);
    *total = range.mid(slash + 1).toLongLong(&ok3);
    return ok1 && ok2 && ok3 && *first >= 0 && *last >= *first && *total > *last;
}

// The system's number for the last failed file operation, and its description.
int LastErrorNumber()
{
    return errno != 0 ? errno : EIO;
}

}  // namespace

qint64 RoundedPercent(qint64 done, qint64 total)
{
    if (total <= 0)
        return 0;
    // Whole-number arithmetic, so that an exact half is seen as one.
    const qint64 scaled = done * 100;
    qint64 percent = scaled / total;
    const qint64 twiceRest = (scaled % total) * 2;
    if (twiceRest > total || (twiceRest == total && percent % 2 != 0))
        ++percent;
    return percent;
}

// The state of one DownloadFile call.
struct FileDownloader::Run {
    QString url;
    QString destination;
    QString partial;
    QString userName;
    QString password;
    bool resuming = false;  // a partial file was there and is being continued
    qint64 start = 0;       // the first byte asked for
    QByteArray overlap;     // the bytes held from `start` on, compared as they arrive again
    qint64 received = 0;    // bytes of the whole file received, counting those held
    qint64 expected = 0;    // the whole file's length
    bool reported = false;  // an error has been reported
    bool transferring = false;
    qint64 percent = -1;  // the last percentage reported, and its text
    QString percentText;
    QFile file;
    QByteArray stage;     // chunks on their way to the file
    qint64 staged = 0;
};

FileDownloader::FileDownloader(QWidget *parent)
    : QWidget(parent), m_inet(new HttpTransfer(this)), m_freeSpace(FreeBytesWhere)
{
    setObjectName(QStringLiteral("FileDownloader"));
    m_inet->setObjectName(QStringLiteral("Inet"));
    // The control keeps its own size.
    setFixedSize(Twips(1020), Twips(945));
}

FileDownloader::~FileDownloader() = default;

QString FileDownloader::PartialFile(const QString &destination)
{
    return destination + QStringLiteral(".part");
}

void FileDownloader::setRequestTimeLimitMs(int ms)
{
    m_inet->setRequestTimeLimitMs(ms);
}

void FileDownloader::Cancel()
{
    m_cancel = true;
    m_inet->Interrupt();
}

void FileDownloader::LetWindowProcessEvents(bool always)
{
    // Between chunks the window gets its turn whenever a slice of time has passed:
    // looking at every event source after each kilobyte would cost more than the
    // transfer itself, while a window that answers within a few milliseconds is
    // as lively as one that never waits.
    if (!always && m_sinceEvents.isValid() && m_sinceEvents.elapsed() < kEventSliceMs)
        return;
    QCoreApplication::processEvents();
    m_sinceEvents.start();
}

bool FileDownloader::DownloadFile(const QString &strURL, const QString &strDestination, const QString &UserName,
                                  const QString &Password)
{
    // One download at a time: a click that arrives while this one processes
    // events cannot start a second one inside it.
    if (m_running)
        return false;
    m_running = true;
    m_cancel = false;
    m_lastStatus.clear();

    Run run;
    run.url = strURL;
    run.destination = strDestination;
    run.partial = PartialFile(strDestination);
    run.userName = UserName;
    run.password = Password;

    const QFileInfo partial(run.partial);
    const qint64 held = partial.isFile() ? partial.size() : 0;
    if (held > 0) {
        // Ask again for the last bytes held, to see that the file on the server is
        // still the one they came from.
        QFile file(run.partial);
        run.start = qMax<qint64>(0, held - kResumeOverlap);
        if (file.open(QIODevice::ReadOnly) && file.seek(run.start)) {
            run.overlap = file.read(held - run.start);
            run.resuming = run.overlap.size() == held - run.start;
        }
        if (!run.resuming) {
            run.start = 0;
            run.overlap.clear();
        }
    }

    emit DownloadEvents(run.resuming ? FileDownloaderTexts::ResumingDownload()
                                     : FileDownloaderTexts::GettingFileInformation());
    LetWindowProcessEvents(true);

    if (!m_cancel && Request(run) && CheckAnswer(run) && CheckFreeSpace(run)) {
        LetWindowProcessEvents(true);
        if (!m_cancel && OpenPartialFile(run))
            Transfer(run);
    }
    const bool done = Finish(run);
    m_running = false;
    return done;
}

bool FileDownloader::Request(Run &run)
{
    m_inet->Execute(run.url, "Range: bytes=" + QByteArray::number(run.start) + "-\r\n", run.userName, run.password);
    while (m_inet->StillExecuting()) {
        if (m_cancel)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    if (m_cancel)
        return false;
    if (!m_inet->errorString().isEmpty()) {
        ReportError(run, FileDownloaderTexts::OtherError(m_inet->errorString()));
        return false;
    }
    return true;
}

bool FileDownloader::CheckAnswer(Run &run)
{
    const QString head = m_inet->GetHeader();
    const QString status = head.mid(9, 3);
    m_lastStatus = status;
    if (status == QLatin1String("204")) {
        ReportError(run, FileDownloaderTexts::NothingToDownload());
        return false;
    }
    if (status == QLatin1String("401")) {
        ReportError(run, FileDownloaderTexts::AuthorizationFailed());
        return false;
    }
    if (status == QLatin1String("404")) {
        ReportError(run, FileDownloaderTexts::NotFound(run.url));
        return false;
    }
    if (status != QLatin1String("200") && status != QLatin1String("206")) {
        if (head.mid(9, 2) == QLatin1String("\r\n")) {
            ReportError(run, FileDownloaderTexts::CannotEstablishConnection());
        } else if (run.resuming && status == QLatin1String("416")) {
            // What is held is longer than the file now on the server.
            QFile::remove(run.partial);
            ReportError(run, FileDownloaderTexts::CannotResume());
        } else {
            const int cr = head.indexOf(QLatin1Char('\r'));
            ReportError(run, FileDownloaderTexts::UnexpectedResponse(cr < 0 ? QString() : head.left(cr + 1)));
        }
        return false;
    }

    // An answer without a length, or with 0, has nothing to write: it is never
    // taken for a finished download.
    bool ok = false;
    const qint64 length = m_inet->GetHeader(QStringLiteral("Content-Length")).toLongLong(&ok);
    if (!ok || length <= 0) {
        ReportError(run, FileDownloaderTexts::NothingToDownload());
        return false;
    }

    const QString range = m_inet->GetHeader(QStringLiteral("Content-Range"));
    if (status == QLatin1String("206") && (run.resuming || !range.isEmpty())) {
        qint64 first = 0, last = 0, total = 0;
        if (!ReadContentRange(range, &first, &last, &total) || first != run.start || last != total - 1 ||
            length != total - first) {
            if (run.resuming)
                QFile::remove(run.partial);
            ReportError(run, FileDownloaderTexts::CannotResume());
            return false;
        }
        run.expected = total;
        run.received = run.start;
        return true;
    }
    // The whole file: a fresh download, or the server would not resume and
    // sends everything again.
    run.resuming = false;
    run.start = 0;
    run.overlap.clear();
    run.expected = length;
    run.received = 0;
    return true;
}

bool FileDownloader::CheckFreeSpace(Run &run)
{
    const int slash = run.destination.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0 ? QStringLiteral(".") : run.destination.left(slash + 1);
    const qint64 held = run.resuming ? run.start + run.overlap.size() : 0;
    const qint64 free = m_freeSpace ? m_freeSpace(folder) : -1;
    if (free >= 0 && free < run.expected - held) {
        ReportError(run, FileDownloaderTexts::NotEnoughSpace());
        return false;
    }
    return true;
}

bool FileDownloader::OpenPartialFile(Run &run)
{
    if (run.destination.endsWith(QLatin1Char('/')) || QFileInfo(run.destination).isDir()) {
        WriteError(run, EISDIR, QString::fromLocal8Bit(std::strerror(EISDIR)));
        return false;
    }
    // A missing folder is made, one level only.
    const int slash = run.destination.lastIndexOf(QLatin1Char('/'));
    if (slash > 0) {
        const QString folder = run.destination.left(slash);
        if (!QFileInfo(folder).isDir())
            QDir().mkdir(folder);
    }
    run.file.setFileName(run.partial);
    errno = 0;
    // Unbuffered: the chunks are staged by the downloader itself.
    const QIODevice::OpenMode mode = QIODevice::Unbuffered | (run.resuming ? QIODevice::ReadWrite
                                                                          : (QIODevice::WriteOnly | QIODevice::Truncate));
    if (!run.file.open(mode)) {
        WriteError(run, LastErrorNumber(), run.file.errorString());
        return false;
    }
    if (run.resuming && !run.file.seek(run.start)) {
        WriteError(run, LastErrorNumber(), run.file.errorString());
        return false;
    }
    run.transferring = true;
    return true;
}

void FileDownloader::Transfer(Run &run)
{
    qint64 position = run.start;
    const qint64 overlapEnd = run.start + run.overlap.size();
    run.stage.resize(kStage);
    for (;;) {
        // Each chunk is appended to the file through its staging buffer, which
        // goes to disk whenever the next chunk might not fit.
        if (run.staged + kChunk > kStage && !WriteStage(run))
            return;
        char *chunk = run.stage.data() + run.staged;
        const qint64 size = m_inet->GetChunk(chunk, kChunk);
        if (position < overlapEnd && size > 0) {
            const qint64 n = qMin(size, overlapEnd - position);
            if (std::memcmp(chunk, run.overlap.constData() + (position - run.start), size_t(n)) != 0) {
                // The file on the server is no longer the one partly held.
                run.file.close();
                run.transferring = false;
                QFile::remove(run.partial);
                ReportError(run, FileDownloaderTexts::CannotResume());
                return;
            }
        }
        run.staged += size;
        position += size;
        if (m_cancel)
            break;
        run.received += size;
        const qint64 percent = RoundedPercent(run.received, run.expected);
        if (percent != run.percent) {
            run.percent = percent;
            run.percentText = QString::number(percent);
        }
        emit DownloadProgress(run.percentText);
        LetWindowProcessEvents(false);
        if (size < 2)
            break;
    }
}

bool FileDownloader::WriteStage(Run &run)
{
    errno = 0;
    if (run.staged > 0 && run.file.write(run.stage.constData(), run.staged) != run.staged) {
        WriteError(run, LastErrorNumber(), run.file.errorString());
        return false;
    }
    run.staged = 0;
    return true;
}

bool FileDownloader::Finish(Run &run)
{
    if (run.transferring) {
        if (!run.reported)
            WriteStage(run);
        run.file.close();
    }
    bool done = false;
    if (run.transferring && !run.reported && run.received == run.expected) {
        // Complete: the whole file takes the destination's name.
        QFile old(run.destination);
        QFile whole(run.partial);
        errno = 0;
        if (old.exists() && !old.remove()) {
            WriteError(run, LastErrorNumber(), old.errorString());
        } else if (errno = 0, !whole.rename(run.destination)) {
            WriteError(run, LastErrorNumber(), whole.errorString());
        } else {
            done = true;
            if (!m_cancel)
                emit DowloadComplete();
        }
    } else {
        // Cut short: what arrived stays in the partial file for the next download.
        if (run.transferring && !m_cancel && !run.reported)
            emit DownloadErrors(FileDownloaderTexts::ConnectionReset());
        m_cancel = true;
    }
    m_inet->Cancel();
    return done;
}

void FileDownloader::ReportError(Run &run, const QString &text)
{
    run.reported = true;
    emit DownloadErrors(text);
    m_cancel = true;
}

void FileDownloader::WriteError(Run &run, int number, const QString &description)
{
    ReportError(run, FileDownloaderTexts::CannotWrite(number, description));
}

void FileDownloader::paintEvent(QPaintEvent *)
{
    // The control's face: a tray with an arrow coming down into it, in the upper
    // corner, which is the part a window shows when it cuts the control off.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(6, 4, 30, 30);
    p.setPen(QPen(QColor(0x2b, 0x55, 0x8c), 3));
    p.setBrush(Qt::NoBrush);
    QPainterPath tray;
    tray.moveTo(r.left(), r.center().y() + r.height() * 0.1);
    tray.lineTo(r.left(), r.bottom());
    tray.lineTo(r.right(), r.bottom());
    tray.lineTo(r.right(), r.center().y() + r.height() * 0.1);
    p.drawPath(tray);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2f, 0x8f, 0x4e));
    const qreal cx = r.center().x();
    const qreal w = r.width() * 0.16;
    QPainterPath arrow;
    arrow.moveTo(cx - w / 2, r.top());
    arrow.lineTo(cx + w / 2, r.top());
    arrow.lineTo(cx + w / 2, r.top() + r.height() * 0.45);
    arrow.lineTo(cx + w * 1.6, r.top() + r.height() * 0.45);
    arrow.lineTo(cx, r.top() + r.height() * 0.78);
    arrow.lineTo(cx - w * 1.6, r.top() + r.height() * 0.45);
    arrow.lineTo(cx - w / 2, r.top() + r.height() * 0.45);
    arrow.closeSubpath();
    p.drawPath(arrow);
}

void FileDownloader::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QSize own(Twips(1020), Twips(945));
    if (size() != own)
        resize(own);
}
