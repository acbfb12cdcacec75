#include "core/backup_copy.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_LINUX
#include <fcntl.h>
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
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return Failed(in.errorString());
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

}  // namespace BackupCopy
