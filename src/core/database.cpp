/*
 * Keeps one shared SQLite connection per database file, named from the file's absolute path, with
 * a use count that Acquire and Release raise and lower. The last Release drops the statements and
 * column lists cached for that connection and then closes and removes it. Each check of a file
 * instead opens a private read-only connection and removes it when done. Opening the shared
 * connection sets the journal mode and adds the lookup indexes of the IDE and Answer tables.
 * DbTransaction wraps a transaction on the shared connection and rolls it back on destruction
 * unless it was committed.
 */
#include "core/database.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <memory>

namespace {

// Process-wide count of writes, raised by NoteWrite and by a rolled-back DbTransaction and never
// lowered. A reader can compare WriteCount with an earlier reading to tell whether anything was
// written in between.
quint64 g_writes = 0;

// What each open connection has prepared and read once: its statements, which the
// data controls on it share, and the columns of its tables.
struct ConnectionCache {
    QHash<QString, std::shared_ptr<QSqlQuery>> statements;
    QHash<QString, QStringList> columns;
};

// Keyed by connection name. Entries are made on demand by operator[] in Columns and Statement and
// removed only by Release.
QHash<QString, ConnectionCache> &Caches()
{
    static QHash<QString, ConnectionCache> caches;
    return caches;
}

// Per connection name, the number of Acquire calls not yet matched by a Release.
QHash<QString, int> &UseCounts()
{
    static QHash<QString, int> counts;
    return counts;
}

// A relative path is resolved against the current directory, so "data/a.db" opened from /work
// shares the connection "talvex:/work/data/a.db" with the absolute spelling.
QString ConnectionName(const QString &filePath)
{
    const QString canonical = QFileInfo(filePath).absoluteFilePath();
    return QStringLiteral("talvex:") + canonical;
}

// Called only right after a successful open, in both branches of Connection.
void SetUpConnection(QSqlDatabase &db)
{
    // The rollback journal keeps every committed row in the one file, so a
    // byte copy of it is a complete backup.
    QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
    Database::EnsureLookupIndexes(db);
}

// The name of a table of the file as the file spells it, or "" when it has none.
QString StoredTableName(QSqlDatabase &db, const QString &table)
{
    QSqlQuery q(db);
    // COLLATE NOCASE finds the table in any letter case. The stored spelling is returned so index
    // names built from it match the file.
    q.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"));
    q.addBindValue(table);
    return q.exec() && q.next() ? q.value(0).toString() : QString();
}

// The columns of a table, in lower case.
QStringList TableColumns(QSqlDatabase &db, const QString &table)
{
    QStringList columns;
    QSqlQuery q(db);
    // Column 1 of table_info is the column name. It is lower-cased so callers compare columns
    // without regard to case.
    if (q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(Database::QuoteName(table)))) {
        while (q.next())
            columns << q.value(1).toString().toLower();
    }
    return columns;
}

// The columns that lead an index of a table, in lower case.
QStringList IndexedColumns(QSqlDatabase &db, const QString &table)
{
    QStringList indexes;
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("PRAGMA index_list(%1)").arg(Database::QuoteName(table)))) {
        while (q.next())
            indexes << q.value(1).toString();
    }
    QStringList leading;
    for (const QString &index : indexes) {
        // In index_info, column 0 is the column's place in the index and column 2 its name. Only
        // place 0, the leading column, is kept, since only an index that leads with a column
        // serves lookups on that column alone.
        if (q.exec(QStringLiteral("PRAGMA index_info(%1)").arg(Database::QuoteName(index)))) {
            while (q.next()) {
                if (q.value(0).toInt() == 0)
                    leading << q.value(2).toString().toLower();
            }
        }
    }
    return leading;
}

}  // namespace

namespace Database {

QSqlDatabase Connection(const QString &filePath)
{
    const QString name = ConnectionName(filePath);
    // A registered connection is reused and reopened if it was closed. It is returned even when it
    // stays closed, so callers must check isOpen.
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        // The existence check keeps the driver from creating a new empty file for a missing path.
        if (!db.isOpen() && QFileInfo::exists(filePath) && db.open())
            SetUpConnection(db);
        return db;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(QFileInfo(filePath).absoluteFilePath());
    // Waits up to 5000 ms for a lock held by another connection before a statement fails as busy.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (QFileInfo::exists(filePath) && db.open())
        SetUpConnection(db);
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
    // A Release with no matching Acquire does nothing.
    if (it == counts.end())
        return;
    if (--it.value() > 0)
        return;
    counts.erase(it);
    // Statements go before the connection they were prepared on.
    Caches().remove(name);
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
    // An unopened connection reports its open error. Table names are compared case-insensitively,
    // and the first missing table is named.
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
        // The open result is not checked here because MissingTable reports a connection that
        // failed to open.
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
            // integrity_check yields a single row "ok" when the file is sound, otherwise one row
            // per fault. The first fault is reported.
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
        // Runs only while no problem has been found. The inner break ends the field loop, and this
        // condition then ends the table loop.
        for (int i = 0; problem.isEmpty() && i < required.size(); ++i) {
            const TableFields &table = required[i];
            QSqlQuery q(db);
            QStringList columns;
            if (q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(QuoteName(table.table)))) {
                while (q.next())
                    columns << q.value(1).toString().toLower();
            }
            // table_info returns no rows for an unknown table, so an empty list means the table is
            // missing.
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
    // Uses the shared connection, which this call may open, without Acquire.
    QSqlDatabase db = Connection(filePath);
    return MissingTable(db, requiredTables);
}

QStringList Columns(const QString &filePath, const QString &table)
{
    ConnectionCache &cache = Caches()[ConnectionName(filePath)];
    // Cached under the lower-cased table name, but the column names keep the file's spelling,
    // unlike TableColumns. An empty result is not cached, so a table created later is found on the
    // next call.
    const QString key = table.toLower();
    if (const auto it = cache.columns.constFind(key); it != cache.columns.constEnd())
        return it.value();
    QStringList columns;
    QSqlQuery q(Connection(filePath));
    if (q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(QuoteName(table)))) {
        while (q.next())
            columns << q.value(1).toString();
    }
    if (!columns.isEmpty())
        cache.columns.insert(key, columns);
    return columns;
}

QSqlQuery &Statement(const QString &filePath, const QString &sql)
{
    ConnectionCache &cache = Caches()[ConnectionName(filePath)];
    auto it = cache.statements.find(sql);
    if (it == cache.statements.end()) {
        // The shared_ptr keeps each QSqlQuery at one address as the hash grows, so returned
        // references stay valid until Release drops the cache. Statements are keyed by the exact
        // SQL text.
        auto q = std::make_shared<QSqlQuery>(Connection(filePath));
        q->setForwardOnly(true);
        q->prepare(sql);
        it = cache.statements.insert(sql, q);
    }
    return *it.value();
}

void NoteWrite()
{
    ++g_writes;
}

quint64 WriteCount()
{
    return g_writes;
}

// Builds an SQL expression, not a value. `value` is an SQL expression such as a quoted column
// name, wrapped in one replace call per row of the table below, applied in that order. The
// outermost call removes char(8204) entirely so it has no effect on ordering.
QString PersianOrderKey(const QString &value)
{
    // Each letter out of place becomes its neighbour followed by U+FFFF, which sorts
    // after every letter: پ after every ب, گ after ک, و after ن (before ه), and so on.
    const QString after = QStringLiteral(" || char(65535)");
    const struct {
        const char16_t *from;
        QString to;
    } moves[] = {
        {u"أ", QStringLiteral("'ا'")},          {u"إ", QStringLiteral("'ا'")},
        {u"ؤ", QStringLiteral("'و'")},          {u"ئ", QStringLiteral("'ي'")},
        {u"ة", QStringLiteral("'ه'")},          {u"ى", QStringLiteral("'ي'")},
        {u"ی", QStringLiteral("'ي'")},          {u"پ", QStringLiteral("'ب'") + after},
        {u"چ", QStringLiteral("'ج'") + after},  {u"ژ", QStringLiteral("'ز'") + after},
        {u"ک", QStringLiteral("'ق'") + after},  {u"ك", QStringLiteral("'ق'") + after},
        {u"گ", QStringLiteral("'ق'") + after + after}, {u"و", QStringLiteral("'ن'") + after},
    };
    QString key = value;
    // The from letters contain no apostrophe, so they sit safely inside the '%2' literal.
    for (const auto &move : moves)
        key = QStringLiteral("replace(%1, '%2', %3)").arg(key, QString::fromUtf16(move.from), move.to);
    return QStringLiteral("replace(%1, char(8204), '')").arg(key);
}

void EnsureLookupIndexes(QSqlDatabase &db)
{
    // Columns get a plain index only when no existing index already leads with them. Ordered
    // columns get an expression index on PersianOrderKey plus the column, which a query ordering
    // by that same expression can use.
    const struct {
        const char *table;
        QStringList columns;
        QStringList ordered;  // also listed in Persian alphabetical order
    } wanted[] = {
        {"IDE",
         {QStringLiteral("Code"), QStringLiteral("LName"), QStringLiteral("FName"), QStringLiteral("Group")},
         {QStringLiteral("LName"), QStringLiteral("FName")}},
        {"Answer", {QStringLiteral("Code")}, {}},
    };
    QStringList existing;
    {
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'"))) {
            while (q.next())
                existing << q.value(0).toString();
        }
    }
    // The usual case, every index already there, costs this one query.
    const QStringList names = {QStringLiteral("IDE_Code"),        QStringLiteral("IDE_LName"),
                               QStringLiteral("IDE_FName"),       QStringLiteral("IDE_Group"),
                               QStringLiteral("IDE_LName_order"), QStringLiteral("IDE_FName_order"),
                               QStringLiteral("Answer_Code")};
    // The index names are compared case-insensitively. A file whose columns are indexed under
    // other names misses this shortcut on every open, but the full check below then adds nothing.
    if (std::all_of(names.begin(), names.end(), [&](const QString &n) { return existing.contains(n, Qt::CaseInsensitive); }))
        return;
    QStringList missing;  // CREATE INDEX statements
    auto add = [&](const QString &table, const QString &name, const QString &columns) {
        if (!existing.contains(name, Qt::CaseInsensitive))
            missing << QStringLiteral("CREATE INDEX %1 ON %2 (%3)").arg(QuoteName(name), QuoteName(table), columns);
    };
    for (const auto &w : wanted) {
        const QString table = StoredTableName(db, QString::fromLatin1(w.table));
        if (table.isEmpty())
            continue;
        const QStringList present = TableColumns(db, table);
        const QStringList indexed = IndexedColumns(db, table);
        for (const QString &column : w.columns) {
            if (present.contains(column.toLower()) && !indexed.contains(column.toLower()))
                add(table, table + QLatin1Char('_') + column, QuoteName(column));
        }
        for (const QString &column : w.ordered) {
            if (present.contains(column.toLower()))
                add(table, table + QLatin1Char('_') + column + QStringLiteral("_order"),
                    PersianOrderKey(QuoteName(column)) + QStringLiteral(", ") + QuoteName(column));
        }
    }
    if (missing.isEmpty())
        return;
    // All or none: a file that cannot be written keeps working without them.
    if (!db.transaction())
        return;
    QSqlQuery q(db);
    for (const QString &statement : missing) {
        if (!q.exec(statement)) {
            db.rollback();
            return;
        }
    }
    if (!db.commit())
        db.rollback();
}

QString QuoteName(const QString &name)
{
    // Doubles embedded double quotes, so a"b becomes "a""b".
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

}  // namespace Database

DbTransaction::DbTransaction(const QString &filePath)
    : m_db(Database::Connection(filePath))
{
    // m_started is false when the connection is closed or BEGIN failed. In that case commit
    // returns false and the destructor does nothing.
    m_started = m_db.isOpen() && m_db.transaction();
}

DbTransaction::~DbTransaction()
{
    // A rollback counts as a write so that anything relying on WriteCount staying the same does
    // not keep rows the rollback undid.
    if (m_started && !m_done) {
        m_db.rollback();
        Database::NoteWrite();
    }
}

bool DbTransaction::commit()
{
    if (!m_started || m_done)
        return false;
    // m_done is set before committing, so after any commit attempt, failed or not, the destructor
    // never rolls back and a second commit returns false.
    m_done = true;
    return m_db.commit();
}
