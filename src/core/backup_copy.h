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
    QString error;          // the system's description of what failed
    bool notAFile = false;  // the source is a device, a pipe or a folder: nothing was read
    int chunks = 0;         // steps taken
    qint64 bytes = 0;       // bytes written
};

// Copies `length` bytes of an open source into an open destination, ChunkSize
// bytes at a time, running betweenChunks before each step.
Outcome CopyStream(QIODevice &source, qint64 length, QIODevice &destination, const BetweenChunks &betweenChunks);

// Copies a file to a path. Only a regular file is read: a source that is a device,
// a pipe or a folder (or a link to one) is refused before a byte is read, and a
// pipe never makes the copy wait. A regular destination is written under a temporary
// name beside it and renamed over the destination only once every byte is on
// disk: a failure leaves no part file and an existing destination as it was, and
// a success leaves the destination exactly as long as the source. A destination
// that is a device or a pipe is written directly, never replaced.
Outcome CopyFile(const QString &source, const QString &destination, const BetweenChunks &betweenChunks = {});

// A copy of a regular file written to a new temporary file in a folder, where it
// can be checked before it replaces anything. The temporary file is removed when
// the object goes, unless it was moved into place.
class StagedCopy {
public:
    StagedCopy(const QString &source, const QString &folder, const BetweenChunks &betweenChunks = {});
    ~StagedCopy();
    StagedCopy(const StagedCopy &) = delete;
    StagedCopy &operator=(const StagedCopy &) = delete;

    // The copy's outcome; ok means path() holds every byte of the source, on disk.
    const Outcome &outcome() const { return m_outcome; }
    QString path() const { return m_path; }

    // Renames the copy over the destination in one step (the destination is either
    // the old file or the whole copy, never a mixture). False, with the system's
    // description of the failure in `error`, leaves the destination as it was.
    bool replace(const QString &destination, QString *error);

private:
    Outcome m_outcome;
    QString m_path;
};

}  // namespace BackupCopy
