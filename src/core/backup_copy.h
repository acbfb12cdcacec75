#pragma once

#include <QString>
#include <functional>

class QIODevice;

// The byte copy behind backup and restore: the database file to a backup file, or
// a backup file back over the database file.
namespace BackupCopy {

// Bytes moved per step; between two steps the caller lets its window breathe.
constexpr qint64 ChunkSize = 4048;

using BetweenChunks = std::function<void()>;

struct Outcome {
    bool ok = false;
    QString error;     // the system's description of what failed
    int chunks = 0;    // steps taken
    qint64 bytes = 0;  // bytes written
};

// Copies `length` bytes of an open source into an open destination, ChunkSize
// bytes at a time, running betweenChunks before each step.
Outcome CopyStream(QIODevice &source, qint64 length, QIODevice &destination, const BetweenChunks &betweenChunks);

// Copies a file to a path. A regular destination is written under a temporary
// name beside it and renamed over the destination only once every byte is on
// disk: a failure leaves no part file and an existing destination as it was, and
// a success leaves the destination exactly as long as the source. A destination
// that is a device or a pipe is written directly, never replaced.
Outcome CopyFile(const QString &source, const QString &destination, const BetweenChunks &betweenChunks = {});

}  // namespace BackupCopy
