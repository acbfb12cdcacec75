#pragma once

#include "test_folder.h"

#include <QString>
#include <QTemporaryDir>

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
