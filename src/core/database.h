#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

// Connections to the program's SQLite files. Every data control on the same file
// shares one connection, so several controls can write inside one transaction.
namespace Database {

// The shared connection for a database file, opened on first use. The file must
// exist: opening never creates one.
QSqlDatabase Connection(const QString &filePath);

// Drops a file's connection once no data control uses it (controls call these).
void Acquire(const QString &filePath);
void Release(const QString &filePath);

// Empty when the file exists and is a readable SQLite database holding every
// listed table; otherwise a short description of what is wrong.
QString CheckFile(const QString &filePath, const QStringList &requiredTables);

// The same check through the file's shared connection, which the program goes on
// to use: the file is opened once. It creates nothing and writes nothing to a file
// that is not a database of the program.
QString CheckConnection(const QString &filePath, const QStringList &requiredTables);

// A table and the fields of it that a file must have.
struct TableFields {
    QString table;
    QStringList fields;
};

// Empty when the file is a whole SQLite database, one that SQLite's own integrity
// check finds nothing wrong with, holding every listed table with every listed
// field (names compared without regard to case); otherwise a short description of
// the first fault found. Every page of the file is read. The file is opened
// read-only through a private connection: nothing is created or changed.
QString CheckWhole(const QString &filePath, const QList<TableFields> &required);

// The column names of a table, in the table's order (read once per connection).
QStringList Columns(const QString &filePath, const QString &table);

// A statement prepared once on a file's connection and shared by everyone using
// that connection; dropped when the connection closes. Run it, read it, finish it:
// it is never kept open between uses.
QSqlQuery &Statement(const QString &filePath, const QString &sql);

// Quotes an identifier for SQL text ("Group", "Date", "1" …).
QString QuoteName(const QString &name);

// Counts every write made through the program's connections (rows written or
// deleted, transactions rolled back), so that rows read ahead can tell they are stale.
void NoteWrite();
quint64 WriteCount();


// An SQL expression over a text value (a quoted column, or "?") whose binary order
// is the Persian alphabetical order: the letters that Unicode places out of that
// order (پ چ ژ ک گ و ی, and the Arabic forms of some letters) are moved next to
// their neighbours, and the zero-width non-joiner is left out.
QString PersianOrderKey(const QString &value);

// The indexes that let subjects be found by code, names and group (IDE) and answer
// rows by code (Answer) without reading whole tables, and that list the names of
// IDE in Persian alphabetical order (IDE_FName_order, IDE_LName_order). Creates
// those that are missing, so files made before they existed get them too; a column
// that already leads an index of any name counts as indexed. An index changes no
// table, field or stored value. A file without these tables, or one that cannot be
// written, is left as it is. Every connection runs this when it opens a file.
void EnsureLookupIndexes(QSqlDatabase &db);

}  // namespace Database

// Rolls back unless committed: rows that must change together go through one.
class DbTransaction {
public:
    explicit DbTransaction(const QString &filePath);
    ~DbTransaction();
    DbTransaction(const DbTransaction &) = delete;
    DbTransaction &operator=(const DbTransaction &) = delete;

    bool started() const { return m_started; }
    bool commit();

private:
    QSqlDatabase m_db;
    bool m_started = false;
    bool m_done = false;
};
