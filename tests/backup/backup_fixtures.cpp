/*
 * SmallDisk mounts a tmpfs of the given size over its QTemporaryDir with the mount command, and
 * unmounts it on destruction only if the mount succeeded. The destructor body runs before the
 * member destructors, so unmounting happens before QTemporaryDir removes the folder.
 */
#include "backup_fixtures.h"


#include <QDir>
#include <QFile>
#include <QProcess>

SmallDisk::SmallDisk(const QString &size)
{
    if (!m_dir.isValid())
        return;
    QProcess mount;
    mount.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                          QStringLiteral("size=") + size, QStringLiteral("tmpfs"), m_dir.path()});
    // Success needs the command to finish within 10 s, exit normally and return code 0.
    m_mounted = mount.waitForFinished(10000) && mount.exitStatus() == QProcess::NormalExit && mount.exitCode() == 0;
}

SmallDisk::~SmallDisk()
{
    if (!m_mounted)
        return;
    QProcess umount;
    umount.start(QStringLiteral("umount"), {m_dir.path()});
    umount.waitForFinished(10000);
}
