#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVector>

class QSqlDatabase;
struct sqlite3_stmt;

// A statement prepared straight on the SQLite handle of a Qt SQL connection, for
// reading many rows without QSqlQuery's cost per value. It must be destroyed
// before its connection closes.
class SqliteStatement {
public:
    SqliteStatement(const QSqlDatabase &db, const QString &sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    bool isValid() const { return m_statement != nullptr; }
    QString error() const { return m_error; }

    // Binds by position, from 1, after a reset.
    void bind(int index, qint64 value);
    void bind(int index, const QString &value);
    // Runs to the next row: true while there is one. An error ends it (error() says why).
    bool step();
    // Ready for new bindings and a new run; the read lock is given up.
    void reset();
    sqlite3_stmt *handle() const { return m_statement; }

private:
    sqlite3_stmt *m_statement = nullptr;
    QString m_error;
};

// Rows as SQLite gave them, text kept as UTF-8, each value decoded to a QVariant
// only when asked for, in the types Qt's SQLite driver gives: text as QString,
// integers as qlonglong, reals as double, blobs as QByteArray, and NULL as a null
// value of the column's declared type.
class PackedRows {
public:
    void clear();
    int size() const { return int(m_rowids.size()); }
    // Appends the statement's current row: its column 0 is the row id, the fields follow.
    void append(sqlite3_stmt *statement);
    qint64 rowid(int row) const { return m_rowids[row]; }
    QVariant value(int row, int column) const;
    int width() const { return m_width; }

private:
    struct Cell {
        int offset;
        int length;
        int type;
    };
    QByteArray m_bytes;
    QVector<Cell> m_cells;
    QVector<qint64> m_rowids;
    QVector<QMetaType> m_nullTypes;
    int m_width = 0;
};
