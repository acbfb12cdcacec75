/*
 * Decides whether another copy owns a program folder by holding a lock file named after a hash of
 * the folder's absolute path.
 */
#include "core/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <memory>

QString InstanceLockPath(const QString &programFolder)
{
    const QByteArray key = QFileInfo(programFolder).absoluteFilePath().toUtf8();
    // Uses the first 16 hex digits of the SHA-1 of the absolute path, so spellings of a folder
    // that resolve to one absolute path share a lock.
    const QString hash = QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16));
    return QDir::temp().filePath(QStringLiteral("talvex-%1.lock").arg(hash));
}

bool AnotherCopyRunning(const QString &programFolder)
{
    // Locks taken are kept here until the process exits, so a repeated call for the same folder
    // finds its own lock and answers false.
    static QHash<QString, std::shared_ptr<QLockFile>> held;
    const QString path = InstanceLockPath(programFolder);
    if (held.contains(path))
        return false;
    auto lock = std::make_shared<QLockFile>(path);
    lock->setStaleLockTime(0);  // only a dead owner makes a lock stale
    if (!lock->tryLock(0))
        return lock->error() == QLockFile::LockFailedError;
    held.insert(path, lock);
    return false;
}
