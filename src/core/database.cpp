#include "core/database.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

namespace {

quint64 g_writes = 0;

QHash<QString, int> &UseCounts()
{
    static QHash<QString, int> counts;
    return counts;
}

QString ConnectionName(const QString &filePath)
{
    const QString canonical = QFileInfo(filePath).absoluteFilePath();
    return QStringLiteral("talvex:") + canonical;
}

}  // namespace

namespace Database {

QSqlDatabase Connection(const QString &filePath)
{
    const QString name = ConnectionName(filePath);
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (!db.isOpen() && QFileInfo::exists(filePath))
            db.open();
        return db;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(QFileInfo(filePath).absoluteFilePath());
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (QFileInfo::exists(filePath) && db.open()) {
        // The rollback journal keeps every committed row in the one file, so a
        // byte copy of it is a complete backup.
        QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
        EnsureIndexes(db);
    }
    return db;
}

void Acquire(const QString &filePath)
{
    ++UseCounts()[ConnectionName(filePath)];
}

void Release(const QString &filePath)
{
    const QString name = ConnectionName(filePath);
    auto &counts = UseCounts();
    auto it = counts.find(name);
    if (it == counts.end())
        return;
    if (--it.value() > 0)
        return;
    counts.erase(it);
    if (QSqlDatabase::contains(name)) {
        {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
}

namespace {

// Empty when the file can be read from this connection and holds every listed table.
QString MissingTable(QSqlDatabase &db, const QStringList &requiredTables)
{
    if (!db.isOpen())
        return db.lastError().text();
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'")))
        return q.lastError().text();
    QStringList tables;
    while (q.next())
        tables << q.value(0).toString().toLower();
    for (const QString &t : requiredTables) {
        if (!tables.contains(t.toLower()))
            return QStringLiteral("table %1 is missing").arg(t);
    }
    return QString();
}

QString NotAFile(const QFileInfo &info)
{
    if (!info.exists())
        return QStringLiteral("file not found");
    if (!info.isFile() || !info.isReadable())
        return QStringLiteral("file cannot be read");
    return QString();
}

}  // namespace

QString CheckFile(const QString &filePath, const QStringList &requiredTables)
{
    const QFileInfo info(filePath);
    if (const QString problem = NotAFile(info); !problem.isEmpty())
        return problem;
    // A private read-only connection: checking never creates or changes a file.
    const QString name = QStringLiteral("talvex-check:") +
        QString::fromLatin1(QCryptographicHash::hash(filePath.toUtf8(), QCryptographicHash::Md5).toHex());
    QString problem;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(info.absoluteFilePath());
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
        db.open();
        problem = MissingTable(db, requiredTables);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return problem;
}

QString CheckWhole(const QString &filePath, const QList<TableFields> &required)
{
    const QFileInfo info(filePath);
    if (const QString problem = NotAFile(info); !problem.isEmpty())
        return problem;
    const QString name = QStringLiteral("talvex-whole:") +
        QString::fromLatin1(QCryptographicHash::hash(filePath.toUtf8(), QCryptographicHash::Md5).toHex());
    QString problem;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(info.absoluteFilePath());
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
        if (!db.open())
            problem = db.lastError().text();
        if (problem.isEmpty()) {
            // Every page is read: a file cut short, or with a page overwritten, is
            // found here even where its table names still read well.
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("PRAGMA integrity_check"))) {
                problem = q.lastError().text();
            } else {
                QStringList faults;
                while (q.next()) {
                    const QString line = q.value(0).toString();
                    if (line != QLatin1String("ok"))
                        faults << line;
                }
                if (!faults.isEmpty())
                    problem = faults.first();
            }
        }
        for (int i = 0; problem.isEmpty() && i < required.size(); ++i) {
            const TableFields &table = required[i];
            QSqlQuery q(db);
            QStringList columns;
            if (q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(QuoteName(table.table)))) {
                while (q.next())
                    columns << q.value(1).toString().toLower();
            }
            if (columns.isEmpty()) {
                problem = QStringLiteral("table %1 is missing").arg(table.table);
                break;
            }
            for (const QString &field : table.fields) {
                if (!columns.contains(field.toLower())) {
                    problem = QStringLiteral("field %1 of table %2 is missing").arg(field, table.table);
                    break;
                }
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return problem;
}

QString CheckConnection(const QString &filePath, const QStringList &requiredTables)
{
    if (const QString problem = NotAFile(QFileInfo(filePath)); !problem.isEmpty())
        return problem;
    QSqlDatabase db = Connection(filePath);
    return MissingTable(db, requiredTables);
}

QStringList Columns(const QString &filePath, const QString &table)
{
    QStringList columns;
    QSqlQuery q(Connection(filePath));
    if (q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(QuoteName(table)))) {
        while (q.next())
            columns << q.value(1).toString();
    }
    return columns;
}

void NoteWrite()
{
    ++g_writes;
}

quint64 WriteCount()
{
    return g_writes;
}

void EnsureIndexes(QSqlDatabase &db)
{
    static const struct {
        const char *name;
        const char *table;
        const char *column;
    } indexes[] = {
        {"IDE_Code", "IDE", "Code"},       {"IDE_LName", "IDE", "LName"}, {"IDE_FName", "IDE", "FName"},
        {"IDE_Group", "IDE", "Group"},     {"Answer_Code", "Answer", "Code"},
    };
    const QStringList tables = db.tables();
    QSqlQuery q(db);
    for (const auto &index : indexes) {
        const QString table = QString::fromLatin1(index.table);
        if (!tables.contains(table, Qt::CaseInsensitive))
            continue;
        // A file that cannot be written still works, only without the index.
        q.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                   .arg(QuoteName(QString::fromLatin1(index.name)), QuoteName(table),
                        QuoteName(QString::fromLatin1(index.column))));
    }
}

QString QuoteName(const QString &name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

}  // namespace Database

DbTransaction::DbTransaction(const QString &filePath)
    : m_db(Database::Connection(filePath))
{
    m_started = m_db.isOpen() && m_db.transaction();
}

DbTransaction::~DbTransaction()
{
    if (m_started && !m_done) {
        m_db.rollback();
        Database::NoteWrite();
    }
}

bool DbTransaction::commit()
{
    if (!m_started || m_done)
        return false;
    m_done = true;
    return m_db.commit();
}
