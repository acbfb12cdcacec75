#include "backup_fixtures.h"

#include "fakes.h"

#include <QDir>
#include <QFile>
#include <QProcess>

QByteArray FileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray PatternBytes(qint64 size, char seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 state = 2463534242u + quint8(seed);
    for (qint64 i = 0; i < size; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        bytes[i] = char(state & 0xff);
    }
    return bytes;
}

QStringList FolderNames(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

SmallDisk::SmallDisk(const QString &size)
{
    if (!m_dir.isValid())
        return;
    QProcess mount;
    mount.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                          QStringLiteral("size=") + size, QStringLiteral("tmpfs"), m_dir.path()});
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

bool AddManySubjects(TestProgram &p, int count, int firstCode)
{
    const QString numbers = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT ? UNION ALL SELECT i + 1 FROM n WHERE i < ?) ");
    const QVariantList range{firstCode, firstCode + count - 1};
    QString answers;
    for (int item = 1; item <= 21; ++item)
        answers += QStringLiteral(", \"%1\"").arg(item);
    QString scores;
    for (int item = 1; item <= 21; ++item)
        scores += QStringLiteral(", CAST((i + %1) % 4 AS TEXT)").arg(item);
    return p.exec(p.mainDatabase(),
                  numbers + QStringLiteral("INSERT INTO IDE (Code, FName, LName, Sen, Jens, \"Date\", \"Time\", Kol) "
                                           "SELECT CAST(i AS TEXT), 'Nazanin', 'Karimi', '34', 'زن', '1403/01/01', "
                                           "'10:00:00', CAST(i % 64 AS TEXT) FROM n"),
                  range) &&
        p.exec(p.mainDatabase(), numbers + QStringLiteral("INSERT INTO Answer (Code") + answers +
                   QStringLiteral(") SELECT CAST(i AS TEXT)") + scores + QStringLiteral(" FROM n"),
               range);
}
