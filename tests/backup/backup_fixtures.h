#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Small helpers for the backup tests: file contents, and a tiny disk that fills up.
QByteArray FileBytes(const QString &path);
bool WriteBytes(const QString &path, const QByteArray &bytes);
// Bytes that differ from chunk to chunk, so a misplaced chunk shows.
QByteArray PatternBytes(qint64 size, char seed = 1);
// Names in a folder (files and folders, hidden ones too), sorted.
QStringList FolderNames(const QString &folder);

class TestProgram;
// Adds `count` subjects with codes from `firstCode` on, each with a full answer
// row, in two statements (fast enough for a database of some size).
bool AddManySubjects(TestProgram &p, int count, int firstCode);

// A 64 KiB tmpfs mounted on a temporary folder, for a disk that runs full. Needs
// root; available() is false elsewhere, and the test skips.
class SmallDisk {
public:
    explicit SmallDisk(const QString &size = QStringLiteral("64k"));
    ~SmallDisk();
    bool available() const { return m_mounted; }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};
