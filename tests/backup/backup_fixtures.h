#pragma once

#include "test_folder.h"

#include <QCoreApplication>
#include <QString>
#include <QTemporaryDir>

// The system's description of a file error as the program shows it: Qt's words,
// in Persian when Qt's Persian translation is loaded (as the program's set-up does).
inline QString SystemDescription(const char *english)
{
    for (const char *context : {"QIODevice", "QSaveFile", "QFile"}) {
        const QString text = QCoreApplication::translate(context, english);
        if (text != QLatin1String(english))
            return text;
    }
    return QString::fromLatin1(english);
}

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
