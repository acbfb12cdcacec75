/*
 * Reads SQLite rows around Qt's query layer. HandleOf pulls the raw connection out of a
 * QSqlDatabase, and SqliteStatement wraps one prepared statement on that connection. A caller
 * steps the statement and appends each row to PackedRows while the row is current. PackedRows
 * copies every value into one byte buffer with a small cell record per value, and decodes a value
 * to QVariant only when it is asked for.
 */
#include "core/sqlite_rows.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <cstring>
#include <sqlite3.h>

namespace {

sqlite3 *HandleOf(const QSqlDatabase &db)
{
    const QVariant handle = db.isOpen() ? db.driver()->handle() : QVariant();
    // A driver other than SQLite, or a closed connection, gives no handle, and any statement built
    // on it is then invalid.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

// The type of a NULL value, from the column's declared type, as Qt's driver reads it.
QMetaType NullType(const char *declared)
{
    const QByteArray type = QByteArray(declared ? declared : "").toLower();
    if (type == "integer" || type == "int")
        return QMetaType::fromType<int>();
    // Matched from the start, so numeric(10,2) counts as double; an empty or unknown declared type
    // gives QString.
    if (type == "double" || type == "float" || type == "real" || type.startsWith("numeric"))
        return QMetaType::fromType<double>();
    if (type == "blob")
        return QMetaType::fromType<QByteArray>();
    if (type == "boolean" || type == "bool")
        return QMetaType::fromType<bool>();
    return QMetaType::fromType<QString>();
}

}  // namespace

SqliteStatement::SqliteStatement(const QSqlDatabase &db, const QString &sql)
{
    sqlite3 *handle = HandleOf(db);
    if (!handle) {
        m_error = QStringLiteral("no open SQLite connection");
        return;
    }
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(handle, text.constData(), int(text.size()), &m_statement, nullptr) != SQLITE_OK) {
        m_error = QString::fromUtf8(sqlite3_errmsg(handle));
        // A failed prepare may still leave a statement behind, so it is finalized and the pointer
        // cleared, and isValid() reports false.
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
    }
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_statement);
}

void SqliteStatement::bind(int index, qint64 value)
{
    sqlite3_bind_int64(m_statement, index, value);
}

void SqliteStatement::bind(int index, const QString &value)
{
    const QByteArray text = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because text is freed when
    // this method returns.
    sqlite3_bind_text(m_statement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

bool SqliteStatement::step()
{
    const int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW)
        return true;
    // SQLITE_DONE ends the run without an error; any other result besides a row stores SQLite's
    // message.
    if (result != SQLITE_DONE)
        m_error = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(m_statement)));
    return false;
}

void SqliteStatement::reset()
{
    sqlite3_reset(m_statement);
    // The bindings are cleared as well, so every parameter must be bound again before the next
    // step.
    sqlite3_clear_bindings(m_statement);
}

void PackedRows::clear()
{
    // The column null types and the width survive clear; the first row ever appended fixed them.
    m_bytes.clear();
    m_cells.clear();
    m_rowids.clear();
}

void PackedRows::append(sqlite3_stmt *statement)
{
    const int columns = sqlite3_column_count(statement);
    // The first append fixes the width and null types from this statement, and later rows are read
    // with the same column count.
    if (m_nullTypes.isEmpty()) {
        m_width = columns - 1;
        for (int c = 1; c < columns; ++c)
            m_nullTypes.append(NullType(sqlite3_column_decltype(statement, c)));
    }
    m_rowids.append(sqlite3_column_int64(statement, 0));
    for (int c = 1; c < columns; ++c) {
        const int type = sqlite3_column_type(statement, c);
        // Each cell records where its bytes begin in m_bytes; a NULL cell stores no bytes and
        // keeps length 0.
        Cell cell{int(m_bytes.size()), 0, type};
        if (type == SQLITE_INTEGER) {
            const qint64 v = sqlite3_column_int64(statement, c);
            cell.length = int(sizeof v);
            // Integers and reals are stored as their raw 8 bytes in host byte order.
            m_bytes.append(reinterpret_cast<const char *>(&v), sizeof v);
        } else if (type == SQLITE_FLOAT) {
            const double v = sqlite3_column_double(statement, c);
            cell.length = int(sizeof v);
            m_bytes.append(reinterpret_cast<const char *>(&v), sizeof v);
        } else if (type == SQLITE_TEXT) {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, c));
            cell.length = sqlite3_column_bytes(statement, c);
            m_bytes.append(text, cell.length);
        } else if (type == SQLITE_BLOB) {
            const auto *blob = static_cast<const char *>(sqlite3_column_blob(statement, c));
            cell.length = sqlite3_column_bytes(statement, c);
            m_bytes.append(blob, cell.length);
        }
        m_cells.append(cell);
    }
}

QVariant PackedRows::value(int row, int column) const
{
    // Cells are stored row after row, so with width 3, row 2 column 1 is cell 7.
    const Cell &cell = m_cells[row * m_width + column];
    const char *data = m_bytes.constData() + cell.offset;
    switch (cell.type) {
    case SQLITE_INTEGER: {
        qint64 v = 0;
        // memcpy is used because a cell's offset in the buffer need not be aligned for qint64.
        std::memcpy(&v, data, sizeof v);
        return QVariant(qlonglong(v));
    }
    case SQLITE_FLOAT: {
        double v = 0;
        std::memcpy(&v, data, sizeof v);
        return QVariant(v);
    }
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(data, cell.length));
    case SQLITE_BLOB:
        return QVariant(QByteArray(data, cell.length));
    default:
        // A NULL comes back as a null QVariant of the column's declared type, matching the type of
        // the column's non-null values.
        return QVariant(m_nullTypes[column]);
    }
}
