#include "backup_copy.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace BackupCopy {

namespace {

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

// A failed buffered write reports no reason of its own; writing the buffer out
// again fails the same way and names it (a full disk, say).
Outcome WithWriteReason(Outcome outcome, QFileDevice &destination)
{
    if (!outcome.ok && destination.error() != QFileDevice::NoError) {
        destination.flush();
        outcome.error = destination.errorString();
    }
    return outcome;
}

}  // namespace

Outcome CopyStream(QIODevice &source, qint64 length, QIODevice &destination, const BetweenChunks &betweenChunks)
{
    Outcome outcome;
    QByteArray buffer;
    qint64 position = 0;
    while (position < length) {
        if (betweenChunks)
            betweenChunks();
        const qint64 chunk = qMin(ChunkSize, length - position);
        buffer.resize(chunk);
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
    if (!in.open(QIODevice::ReadOnly))
        return Failed(in.errorString());
    const qint64 length = in.size();

    if (IsSpecialFile(QFileInfo(destination))) {
        QFile out(destination);
        if (!out.open(QIODevice::WriteOnly))
            return Failed(out.errorString());
        Outcome outcome = WithWriteReason(CopyStream(in, length, out, betweenChunks), out);
        if (outcome.ok && !out.flush())
            outcome = Failed(out.errorString(), outcome);
        out.close();
        if (outcome.ok && out.error() != QFileDevice::NoError)
            outcome = Failed(out.errorString(), outcome);
        return outcome;
    }

    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly))
        return Failed(out.errorString());
    const Outcome outcome = WithWriteReason(CopyStream(in, length, out, betweenChunks), out);
    if (!outcome.ok) {
        out.cancelWriting();
        return outcome;
    }
    // Writes the last buffered bytes, syncs them to disk and renames the file
    // into place; on failure the temporary file is removed.
    if (!out.commit())
        return Failed(out.errorString(), outcome);
    return outcome;
}

}  // namespace BackupCopy
