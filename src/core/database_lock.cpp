/*
 * Locks a SQLite file through a connection registered under a fresh unique name, so it never
 * touches the program's shared connections. The constructor opens the file, begins a transaction
 * and reads the schema so that the lock is really taken. release rolls that transaction back and
 * removes the connection, and the destructor calls release.
 */
#include "core/database_lock.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

DatabaseLock::DatabaseLock(const QString &filePath, Mode mode, int busyTimeoutMs)
    : m_name(QStringLiteral("talvex-lock-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    const QFileInfo info(filePath);
    // A missing file leaves the name empty, which makes release do nothing later.
    if (!info.isFile()) {
        m_error = QStringLiteral("No such file: ") + filePath;
        m_name.clear();
        return;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(info.absoluteFilePath());
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
    if (!db.open()) {
        m_error = db.lastError().databaseText().isEmpty() ? db.lastError().text() : db.lastError().databaseText();
        return;
    }
    QSqlQuery q(db);
    // A deferred transaction takes its shared lock at the first read and keeps it
    // until the transaction ends; an exclusive one takes its lock at once.
    const bool begun = q.exec(mode == Exclusive ? QStringLiteral("BEGIN EXCLUSIVE") : QStringLiteral("BEGIN"));
    // A plain BEGIN takes no lock until something is read, so this read of sqlite_master is what
    // acquires the shared lock.
    if (begun && q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && q.next()) {
        m_held = true;
    } else {
        const QSqlError error = q.lastError();
        m_error = error.databaseText().isEmpty() ? error.text() : error.databaseText();
        if (begun)
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    }
    q.finish();
}

DatabaseLock::~DatabaseLock()
{
    release();
}

void DatabaseLock::release()
{
    if (m_name.isEmpty())
        return;
    {
        // The false argument fetches the registered connection without opening it again.
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (m_held)
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        db.close();
    }
    // The connection is removed only after the inner block has destroyed the last QSqlDatabase
    // handle to it.
    QSqlDatabase::removeDatabase(m_name);
    m_name.clear();
    m_held = false;
}
