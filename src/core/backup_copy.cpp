#include "core/backup_copy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUuid>
#include <cerrno>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <io.h>
#endif

namespace BackupCopy {

namespace {

// The file is read and written in blocks of many chunks: the steps, and the
// events between them, still go chunk by chunk.
constexpr qint64 BlockBytes = 64 * ChunkSize;
// How much written data may wait before the disk is asked to start on it.
constexpr qint64 WritebackBytes = qint64(8) << 20;

Outcome Failed(const QString &error, const Outcome &sofar = {})
{
    Outcome outcome = sofar;
    outcome.ok = false;
    outcome.error = error;
    return outcome;
}

// Devices and pipes are written in place: renaming a file over one would replace
// the device node itself.
bool IsSpecialFile(const QFileInfo &info)
{
    return info.exists() && !info.isFile() && !info.isDir();
}

// Reads an unbuffered file a block at a time and hands the bytes out in any sizes.
class BlockReader : public QIODevice {
public:
    explicit BlockReader(QFileDevice &file) : m_file(file), m_block(BlockBytes, Qt::Uninitialized)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        qint64 done = 0;
        while (done < maxSize) {
            if (m_next == m_filled && !Refill())
                return done > 0 ? done : (m_failed ? -1 : 0);
            const qint64 n = qMin(maxSize - done, m_filled - m_next);
            memcpy(data + done, m_block.constData() + m_next, size_t(n));
            m_next += n;
            done += n;
        }
        return done;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    bool Refill()
    {
        const qint64 n = m_file.read(m_block.data(), BlockBytes);
        m_filled = qMax<qint64>(n, 0);
        m_next = 0;
        if (n < 0) {
            m_failed = true;
            setErrorString(m_file.errorString());
        }
        return n > 0;
    }

    QFileDevice &m_file;
    QByteArray m_block;  // allocated once: the copy makes no allocations per block
    qint64 m_filled = 0;
    qint64 m_next = 0;
    bool m_failed = false;
};

// Collects written bytes into blocks and writes each block to an unbuffered file.
// A short write is retried, so a full disk is named by the system's own words.
class BlockWriter : public QIODevice {
public:
    explicit BlockWriter(QFileDevice &file) : m_file(file), m_block(BlockBytes, Qt::Uninitialized)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    // Writes what is still collected.
    bool finish() { return WriteBlock(); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        qint64 done = 0;
        while (done < size) {
            const qint64 n = qMin(size - done, BlockBytes - m_used);
            memcpy(m_block.data() + m_used, data + done, size_t(n));
            m_used += n;
            done += n;
            if (m_used == BlockBytes && !WriteBlock())
                return -1;
        }
        return size;
    }

private:
    bool WriteBlock()
    {
        const char *data = m_block.constData();
        qint64 left = m_used;
        while (left > 0) {
            const qint64 n = m_file.write(data, left);
            if (n <= 0) {
                setErrorString(m_file.errorString());
                return false;
            }
            data += n;
            left -= n;
        }
        m_written += m_used;
        m_used = 0;
        StartWriteback();
        return true;
    }

    // Lets the disk start on written data while the copy goes on, so the final
    // sync has less to wait for. Only a hint: failures do not matter.
    void StartWriteback()
    {
#ifdef Q_OS_LINUX
        if (m_written - m_started >= WritebackBytes) {
            ::sync_file_range(m_file.handle(), m_started, m_written - m_started, SYNC_FILE_RANGE_WRITE);
            m_started = m_written;
        }
#endif
    }

    QFileDevice &m_file;
    QByteArray m_block;  // allocated once
    qint64 m_used = 0;
    qint64 m_written = 0;
    qint64 m_started = 0;
};

Outcome NotAFile()
{
    Outcome outcome = Failed(QStringLiteral("Not a regular file"));
    outcome.notAFile = true;
    return outcome;
}

// Opens the source for reading when it is a regular file. The file is opened
// without waiting (a pipe with no writer would block an ordinary open) and the
// opened file itself is examined, so what is checked is what is read.
Outcome OpenSource(QFile &in, const QString &source)
{
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(source);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Failed(qt_error_string(errno));
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        const int error = errno;
        ::close(fd);
        return Failed(qt_error_string(error));
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        return NotAFile();
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!in.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Failed(in.errorString());
    }
#else
    const QFileInfo info(source);
    if (info.exists() && !info.isFile())
        return NotAFile();
    in.setFileName(source);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return Failed(in.errorString());
#endif
    Outcome opened;
    opened.ok = true;
    return opened;
}

// Asks the system to put a file's written bytes on disk.
bool SyncToDisk(QFileDevice &file)
{
#if defined(Q_OS_UNIX)
    return ::fsync(file.handle()) == 0;
#elif defined(Q_OS_WIN)
    return ::_commit(file.handle()) == 0;
#else
    return true;
#endif
}

Outcome CopyInto(QFile &in, qint64 length, QFileDevice &out, const BetweenChunks &betweenChunks)
{
    BlockReader reader(in);
    BlockWriter writer(out);
    Outcome outcome = CopyStream(reader, length, writer, betweenChunks);
    if (outcome.ok && !writer.finish())
        outcome = Failed(writer.errorString(), outcome);
    return outcome;
}

}  // namespace

Outcome CopyStream(QIODevice &source, qint64 length, QIODevice &destination, const BetweenChunks &betweenChunks)
{
    Outcome outcome;
    QByteArray buffer(ChunkSize, Qt::Uninitialized);
    qint64 position = 0;
    while (position < length) {
        if (betweenChunks)
            betweenChunks();
        const qint64 chunk = qMin(ChunkSize, length - position);
        const qint64 read = source.read(buffer.data(), chunk);
        if (read != chunk) {
            return Failed(read < 0 ? source.errorString()
                                   : QStringLiteral("The source file ended before its length (%1 of %2 bytes read)")
                                         .arg(position + qMax<qint64>(read, 0))
                                         .arg(length),
                          outcome);
        }
        if (destination.write(buffer.constData(), chunk) != chunk)
            return Failed(destination.errorString(), outcome);
        ++outcome.chunks;
        position += chunk;
        outcome.bytes = position;
    }
    outcome.ok = true;
    return outcome;
}

Outcome CopyFile(const QString &source, const QString &destination, const BetweenChunks &betweenChunks)
{
    QFile in;
    if (const Outcome opened = OpenSource(in, source); !opened.ok)
        return opened;
    const qint64 length = in.size();

    if (IsSpecialFile(QFileInfo(destination))) {
        QFile out(destination);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return Failed(out.errorString());
        return CopyInto(in, length, out, betweenChunks);
    }

    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Failed(out.errorString());
    const Outcome outcome = CopyInto(in, length, out, betweenChunks);
    if (!outcome.ok) {
        out.cancelWriting();
        return outcome;
    }
    // Syncs the bytes to disk and renames the file into place; on failure the
    // temporary file is removed.
    if (!out.commit())
        return Failed(out.errorString(), outcome);
    return outcome;
}

StagedCopy::StagedCopy(const QString &source, const QString &folder, const BetweenChunks &betweenChunks)
{
    QFile in;
    m_outcome = OpenSource(in, source);
    if (!m_outcome.ok)
        return;
    const qint64 length = in.size();
    // A name of its own in the destination's folder, so that moving it into place
    // is a rename on the same disk.
    const QString path = QDir(folder).filePath(QStringLiteral(".restore-") +
                                               QUuid::createUuid().toString(QUuid::WithoutBraces) +
                                               QStringLiteral(".tmp"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        m_outcome = Failed(out.errorString());
        return;
    }
    m_path = path;
    m_outcome = CopyInto(in, length, out, betweenChunks);
    if (m_outcome.ok && !SyncToDisk(out))
        m_outcome = Failed(qt_error_string(errno), m_outcome);
    out.close();
}

StagedCopy::~StagedCopy()
{
    if (!m_path.isEmpty())
        QFile::remove(m_path);
}

bool StagedCopy::replace(const QString &destination, QString *error)
{
    if (!m_outcome.ok || m_path.isEmpty()) {
        *error = m_outcome.error;
        return false;
    }
    std::error_code code;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(m_path).toStdString()),
                            std::filesystem::path(QFile::encodeName(destination).toStdString()), code);
    if (code) {
        *error = QString::fromStdString(code.message());
        return false;
    }
    m_path.clear();
    return true;
}

}  // namespace BackupCopy
