/*
 * DataControl is a cursor over one table of a database file. It holds the table's rowids in rowid
 * order (all of them, or those a filter matched), a position in that list, and the current row's
 * values with a dirty flag per column. Refresh reads the rowids, setFilter narrows them, each move
 * reloads the values, and Update or Delete write through the rowid at the position. open, or
 * setConnection and setRecordSource followed by Refresh, must succeed first, because setFilter,
 * Update and Delete need m_open and the column list.
 */
#include "data_control.h"

#include "database.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

DataControl::DataControl(const QString &name, QObject *parent)
    : QObject(parent)
{
    setObjectName(name);
}

DataControl::~DataControl()
{
    closeConnection();
}

void DataControl::closeConnection()
{
    // The connection is taken at most once per file, so the release happens only when Refresh
    // actually acquired it.
    if (m_acquired) {
        Database::Release(m_file);
        m_acquired = false;
    }
    m_open = false;
}

void DataControl::setConnection(const QString &databaseFile)
{
    // Naming the same file again keeps the connection and the current state.
    if (databaseFile == m_file)
        return;
    closeConnection();
    m_file = databaseFile;
}

void DataControl::setRecordSource(const QString &query)
{
    // Only "SELECT * FROM name" is understood, with surrounding spaces allowed, such as the
    // trailing space the Queries sources carry. Any other text leaves no table, and Refresh then
    // fails with "no query".
    static const QRegularExpression select(
        QStringLiteral("^\\s*SELECT\\s+\\*\\s+FROM\\s+(\\w+)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const auto match = select.match(query);
    m_table = match.hasMatch() ? match.captured(1) : QString();
}

bool DataControl::open(const QString &databaseFile, const QString &query)
{
    setConnection(databaseFile);
    setRecordSource(query);
    return Refresh();
}

bool DataControl::fail(const QString &message)
{
    m_lastError = message;
    return false;
}

bool DataControl::Refresh()
{
    // Every Refresh drops the filter and a pending new row, so the control shows the whole table
    // again starting from its first row.
    m_filtered = false;
    m_filterText.clear();
    m_filterColumn.clear();
    m_filterValue.clear();
    m_isNew = false;
    m_rowids.clear();
    m_pos = 0;
    m_lastError.clear();

    bool ok = true;
    if (m_table.isEmpty()) {
        ok = fail(QStringLiteral("no query"));
    } else {
        if (!m_acquired) {
            Database::Acquire(m_file);
            m_acquired = true;
        }
        QSqlDatabase db = Database::Connection(m_file);
        if (!db.isOpen()) {
            ok = fail(QStringLiteral("cannot open %1").arg(m_file));
        } else {
            m_columns = Database::Columns(m_file, m_table);
            QSqlQuery q(db);
            q.setForwardOnly(true);
            if (m_columns.isEmpty() ||
                !q.exec(QStringLiteral("SELECT rowid FROM %1 ORDER BY rowid").arg(Database::QuoteName(m_table)))) {
                ok = fail(m_columns.isEmpty() ? QStringLiteral("no table %1").arg(m_table) : q.lastError().text());
            } else {
                while (q.next())
                    m_rowids.append(q.value(0).toLongLong());
            }
        }
    }
    // On failure the rowid list is empty and m_open is false, so loadCurrent leaves every field
    // null.
    m_open = ok;
    loadCurrent();
    emit currentRowChanged();
    return ok;
}

int DataControl::RecordCount() const
{
    // A pending AddNew row is counted. For example, 3 stored rows plus AddNew gives 4.
    return int(m_rowids.size()) + (m_isNew ? 1 : 0);
}

bool DataControl::setFilter(const QString &criterion)
{
    // field='value': the value is everything between the first apostrophe after
    // '=' and the final apostrophe, so a value may itself hold apostrophes.
    const int eq = criterion.indexOf(QLatin1Char('='));
    if (eq <= 0)
        return fail(QStringLiteral("bad filter %1").arg(criterion));
    const QString fieldName = criterion.left(eq).trimmed();
    const QString rest = criterion.mid(eq + 1).trimmed();
    if (rest.size() < 2 || !rest.startsWith(QLatin1Char('\'')) || !rest.endsWith(QLatin1Char('\'')))
        return fail(QStringLiteral("bad filter %1").arg(criterion));
    const bool ok = setFilter(fieldName, rest.mid(1, rest.size() - 2));
    // The inner call stores its own rebuilt text; this puts back the criterion exactly as it was
    // given.
    m_filterText = criterion;
    return ok;
}

bool DataControl::setFilter(const QString &fieldName, const QString &value)
{
    m_isNew = false;
    // The rows are cleared before the field is checked, so an unknown field or a control that is
    // not open leaves an empty set.
    m_rowids.clear();
    m_pos = 0;
    m_filtered = true;
    m_filterText = fieldName + QStringLiteral("='") + value + QLatin1Char('\'');
    const int col = columnIndex(fieldName);
    bool ok = true;
    if (!m_open || col < 0) {
        ok = fail(QStringLiteral("unknown field %1").arg(fieldName));
    } else {
        // The column name is taken from the table's own spelling, since the match against
        // fieldName ignores case.
        m_filterColumn = m_columns[col];
        m_filterValue = value;
        QSqlQuery q(Database::Connection(m_file));
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT rowid FROM %1 WHERE %2 = ? ORDER BY rowid")
                      .arg(Database::QuoteName(m_table), Database::QuoteName(m_filterColumn)));
        q.addBindValue(value);
        if (!q.exec()) {
            ok = fail(q.lastError().text());
        } else {
            while (q.next())
                m_rowids.append(q.value(0).toLongLong());
        }
    }
    loadCurrent();
    emit currentRowChanged();
    return ok;
}

void DataControl::AddNew()
{
    m_isNew = true;
    // The position points one past the stored rows. hasCurrentRow still holds through m_isNew, and
    // every field starts null and clean, so Update inserts only the fields set afterwards.
    m_pos = int(m_rowids.size());
    m_values = QVector<QVariant>(m_columns.size());
    m_dirty = QVector<bool>(m_columns.size(), false);
    emit currentRowChanged();
}

bool DataControl::Update()
{
    if (!m_open)
        return fail(QStringLiteral("not open"));
    if (!hasCurrentRow())
        return fail(QStringLiteral("no current row"));
    QStringList names;
    QVariantList values;
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_dirty[i]) {
            names << Database::QuoteName(m_columns[i]);
            values << m_values[i];
        }
    }
    QSqlQuery q(Database::Connection(m_file));
    const QString table = Database::QuoteName(m_table);
    if (m_isNew) {
        // A new row with no field set is inserted with the table's defaults. An existing row with
        // nothing changed returns true without touching the file.
        if (names.isEmpty()) {
            q.prepare(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table));
        } else {
            QStringList marks;
            for (int i = 0; i < names.size(); ++i)
                marks << QStringLiteral("?");
            q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
        }
    } else {
        if (names.isEmpty())
            return true;
        QStringList sets;
        for (const QString &n : names)
            sets << n + QStringLiteral(" = ?");
        q.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(table, sets.join(QLatin1Char(','))));
    }
    for (const QVariant &v : values)
        q.addBindValue(v);
    // The rowid is bound last, to match the WHERE placeholder that follows the SET list.
    if (!m_isNew)
        q.addBindValue(m_rowids[m_pos]);
    if (!q.exec())
        return fail(q.lastError().text());
    // Zero affected rows means that the rowid held here was removed from the file by other means.
    if (!m_isNew && q.numRowsAffected() != 1)
        return fail(QStringLiteral("the row is no longer in the table"));
    if (m_isNew) {
        // The inserted row becomes the last one in the set, and the cursor stays on it.
        m_rowids.append(q.lastInsertId().toLongLong());
        m_pos = int(m_rowids.size()) - 1;
        m_isNew = false;
    }
    m_dirty.fill(false);
    m_lastError.clear();
    return true;
}

bool DataControl::hasCurrentRow() const
{
    return m_isNew || (m_pos >= 0 && m_pos < m_rowids.size());
}

void DataControl::setPosition(int pos)
{
    m_isNew = false;
    m_pos = pos;
    loadCurrent();
    emit currentRowChanged();
}

void DataControl::MoveFirst() { setPosition(0); }
void DataControl::MoveLast() { setPosition(qMax(0, int(m_rowids.size()) - 1)); }
// The position may go one past the last row. There is no current row there, so every field reads
// null. For example, with 3 rows at position 2, MoveNext gives position 3.
void DataControl::MoveNext() { setPosition(qMin(m_pos + 1, int(m_rowids.size()))); }
void DataControl::MovePrevious() { setPosition(qMax(m_pos - 1, 0)); }

bool DataControl::Delete()
{
    // An unsaved new row is only discarded; the file is not touched.
    if (m_isNew) {
        m_isNew = false;
        setPosition(qMax(0, int(m_rowids.size()) - 1));
        return true;
    }
    if (!m_open || !hasCurrentRow())
        return fail(QStringLiteral("no current row"));
    QSqlQuery q(Database::Connection(m_file));
    q.prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(Database::QuoteName(m_table)));
    q.addBindValue(m_rowids[m_pos]);
    if (!q.exec())
        return fail(q.lastError().text());
    m_rowids.remove(m_pos);
    // The cursor stays at the same index, clamped to the new last row. For example, rowids [5,7,9]
    // at position 2 become [5,7] at position 1.
    setPosition(qMin(m_pos, qMax(0, int(m_rowids.size()) - 1)));
    return true;
}

int DataControl::columnIndex(const QString &fieldName) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        // Field names match without regard to case.
        if (m_columns[i].compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void DataControl::loadCurrent()
{
    // Values and dirty flags are reset first, so positions past the end, a new row or a closed
    // control all read null and clean.
    m_values = QVector<QVariant>(m_columns.size());
    m_dirty = QVector<bool>(m_columns.size(), false);
    if (!m_open || m_isNew || m_pos < 0 || m_pos >= m_rowids.size())
        return;
    QSqlQuery q(Database::Connection(m_file));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(Database::QuoteName(m_table)));
    q.addBindValue(m_rowids[m_pos]);
    if (q.exec() && q.next()) {
        // The SELECT * result is assigned by position, so its column order must match m_columns.
        for (int i = 0; i < m_columns.size(); ++i)
            m_values[i] = q.value(i);
    }
}

QVariant DataControl::field(const QString &fieldName) const
{
    const int col = columnIndex(fieldName);
    if (col < 0 || !hasCurrentRow())
        return {};
    return m_values[col];
}

QString DataControl::text(const QString &fieldName) const
{
    const QVariant v = field(fieldName);
    // A null field reads as an empty string.
    return v.isNull() ? QString() : v.toString();
}

void DataControl::setField(const QString &fieldName, const QVariant &value)
{
    const int col = columnIndex(fieldName);
    if (col < 0 || !hasCurrentRow())
        return;
    // A write counts as a change only when the value or its nullness differs. fieldChanged fires
    // only then, so a binding is not asked to redraw for no change.
    if (m_values[col] == value && m_values[col].isNull() == value.isNull())
        return;
    m_values[col] = value;
    m_dirty[col] = true;
    emit fieldChanged(m_columns[col]);
}
