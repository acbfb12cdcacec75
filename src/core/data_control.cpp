/*
 * Keeps a current row over one table of a database file. open sets the file and a "SELECT * FROM
 * table" source, Refresh reads the columns and fixes the row set, and the Move methods, AddNew,
 * Update and Delete walk and change it. The set is every row up to m_snapshotMax, the largest
 * rowid when it was read, narrowed by an optional one-column equality filter. Rows this control
 * inserted join the set even when the filter would drop them. Seeks load one row fully decoded;
 * MoveNext reads a page ahead whose columns decode on first use, and Database::WriteCount marks
 * the page stale.
 */
#include "core/data_control.h"

#include "core/database.h"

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
    // Releases this control's hold on the file's connection, if it took one.
    closeConnection();
}

void DataControl::dropStatements()
{
    dropAhead();
    m_rawStatements.clear();
}

void DataControl::closeConnection()
{
    // Cached raw statements are built on this file's connection, so they go before the connection
    // is released.
    dropStatements();
    if (m_acquired) {
        Database::Release(m_file);
        m_acquired = false;
    }
    m_open = false;
}

void DataControl::setConnection(const QString &databaseFile)
{
    // The same file keeps its connection, its cached statements and its columns.
    if (databaseFile == m_file)
        return;
    closeConnection();
    m_file = databaseFile;
    // A new file forces the columns to be read again by the next Refresh.
    m_columns.clear();
}

void DataControl::setRecordSource(const QString &query)
{
    // Only "SELECT * FROM name" is accepted, in any letter case and with surrounding spaces. For
    // example, "select * from Orders" gives table Orders. Anything else gives an empty table,
    // which Refresh reports as "no query".
    static const QRegularExpression select(
        QStringLiteral("^\\s*SELECT\\s+\\*\\s+FROM\\s+(\\w+)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const auto match = select.match(query);
    const QString table = match.hasMatch() ? match.captured(1) : QString();
    if (table == m_table)
        return;
    dropStatements();
    m_table = table;
    m_columns.clear();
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

// The query comes from Database, and each caller here finishes it before returning.
QSqlQuery &DataControl::statement(const QString &sql) const
{
    return Database::Statement(m_file, sql);
}

SqliteStatement &DataControl::rawStatement(const QString &sql) const
{
    // Raw statements are cached by their SQL text, so each distinct query is prepared once per
    // control.
    auto it = m_rawStatements.find(sql);
    if (it == m_rawStatements.end())
        it = m_rawStatements.insert(sql, std::make_shared<SqliteStatement>(Database::Connection(m_file), sql));
    return *it.value();
}

QString DataControl::setCondition(QVariantList *values) const
{
    values->clear();
    // A closed control gets the condition "0", which matches no row, with nothing to bind.
    if (!m_open)
        return QStringLiteral("0");
    // The bind order must follow condition(): the snapshot limit first, then the filter value.
    // Joined rowids are written into the SQL as numbers, not bound.
    values->append(m_snapshotMax);
    if (m_filtered && !m_filterColumn.isEmpty())
        values->append(m_filterValue);
    return condition();
}

QString DataControl::whereClause() const
{
    return QStringLiteral(" WHERE ") + condition();
}

QString DataControl::condition() const
{
    QString where = QStringLiteral("rowid <= ?");
    if (!m_filtered)
        return where;
    // An unknown filter field matches no row; rows this control wrote stay in its set.
    where += m_filterColumn.isEmpty() ? QStringLiteral(" AND (0")
                                      : QStringLiteral(" AND (%1 = ?").arg(Database::QuoteName(m_filterColumn));
    if (!m_joinedRowids.isEmpty()) {
        QStringList ids;
        for (qint64 id : m_joinedRowids)
            ids << QString::number(id);
        where += QStringLiteral(" OR rowid IN (") + ids.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    return where + QLatin1Char(')');
}

void DataControl::bindWhere(QSqlQuery &q) const
{
    QVariantList values;
    setCondition(&values);
    for (const QVariant &v : std::as_const(values))
        q.addBindValue(v);
}

void DataControl::resetSet()
{
    m_isNew = false;
    m_count = -1;
    m_hasRows = false;
    m_joinedRowids.clear();
}

// Fixes the set at the rows the file holds now and makes its first row current.
bool DataControl::readSet()
{
    // Clears the cached count, so the next countSet counts this new set.
    resetSet();
    QSqlQuery &q = statement(QStringLiteral("SELECT max(rowid) FROM %1").arg(Database::QuoteName(m_table)));
    const bool ok = q.exec() && q.next();
    if (!ok)
        fail(q.lastError().text());
    // max(rowid) of an empty table is NULL, which reads as 0, so the set holds no rows and the
    // first seek finds none.
    m_snapshotMax = ok ? q.value(0).toLongLong() : 0;
    q.finish();
    m_hasRows = seekEdge(true);
    return ok;
}

bool DataControl::Refresh()
{
    // Refresh always drops any filter and reads the whole table again.
    m_filtered = false;
    m_filterText.clear();
    m_filterColumn.clear();
    m_filterValue.clear();
    m_lastError.clear();
    m_open = false;
    if (m_table.isEmpty()) {
        fail(QStringLiteral("no query"));
    } else {
        // Acquired once per file. closeConnection releases it when the file changes or the control
        // goes.
        if (!m_acquired) {
            Database::Acquire(m_file);
            m_acquired = true;
        }
        if (!Database::Connection(m_file).isOpen()) {
            fail(QStringLiteral("cannot open %1").arg(m_file));
        } else {
            // Columns and the select list are cached until setConnection or setRecordSource clears
            // them.
            if (m_columns.isEmpty()) {
                m_columns = Database::Columns(m_file, m_table);
                QStringList names;
                for (const QString &column : std::as_const(m_columns))
                    names << Database::QuoteName(column);
                m_selectList = names.join(QLatin1Char(','));
            }
            if (m_columns.isEmpty())
                fail(QStringLiteral("no table %1").arg(m_table));
            else
                m_open = true;
        }
    }
    // A failed open leaves a known count of 0 and no current row.
    if (!m_open) {
        resetSet();
        m_count = 0;
        showNoRow();
        return false;
    }
    return readSet();
}

qint64 DataControl::countSet() const
{
    // −1 means the count is not known yet. It is counted once and kept until resetSet.
    if (m_count >= 0)
        return m_count;
    if (!m_open)
        return 0;
    QSqlQuery &q = statement(QStringLiteral("SELECT count(*) FROM %1").arg(Database::QuoteName(m_table)) +
                             whereClause());
    bindWhere(q);
    m_count = q.exec() && q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    return m_count;
}

int DataControl::RecordCount() const
{
    // A pending new row counts as one more row.
    return int(countSet()) + (m_isNew ? 1 : 0);
}

bool DataControl::HasRows() const
{
    return m_isNew || m_hasRows;
}

bool DataControl::setFilter(const QString &criterion)
{
    // field='value': the value is everything between the first apostrophe after
    // '=' and the final apostrophe, so a value may itself hold apostrophes.
    const int eq = criterion.indexOf(QLatin1Char('='));
    // Example: "Name = 'O'Brien'" has eq at 5 and rest "'O'Brien'", so the field is "Name" and the
    // value is "O'Brien". A criterion starting with '=' is rejected.
    const QString rest = eq > 0 ? criterion.mid(eq + 1).trimmed() : QString();
    if (eq <= 0 || rest.size() < 2 || !rest.startsWith(QLatin1Char('\'')) || !rest.endsWith(QLatin1Char('\'')))
        return fail(QStringLiteral("bad filter %1").arg(criterion));
    return setFilter(criterion.left(eq).trimmed(), rest.mid(1, rest.size() - 2));
}

bool DataControl::setFilter(const QString &fieldName, const QString &value)
{
    // The criterion is stored again in the fixed form field='value', whatever spacing it came
    // with.
    m_filterText = fieldName + QStringLiteral("='") + value + QLatin1Char('\'');
    m_filtered = true;
    m_filterValue = value;
    const int col = columnIndex(fieldName);
    if (!m_open || col < 0) {
        // An unknown field narrows the set to nothing, as a criterion that matches no row.
        m_filterColumn.clear();
        resetSet();
        m_count = 0;
        showNoRow();
        return fail(QStringLiteral("unknown field %1").arg(fieldName));
    }
    // Keeps the column name as the table spells it, since columnIndex matches without regard to
    // case.
    m_filterColumn = m_columns[col];
    return readSet();
}

bool DataControl::seek(const QString &order, const QString &condition, qint64 rowid)
{
    // Any page read ahead is dropped, so the next MoveNext reads from the sought row.
    dropAhead();
    m_isNew = false;
    if (!m_open) {
        showNoRow();
        return false;
    }
    // The extra condition follows the WHERE clause, so its rowid is bound after the set's own
    // values.
    QSqlQuery &q = statement(QStringLiteral("SELECT rowid,%1 FROM %2").arg(m_selectList, Database::QuoteName(m_table)) +
                             whereClause() + condition + QStringLiteral(" ORDER BY rowid ") + order +
                             QStringLiteral(" LIMIT 1"));
    bindWhere(q);
    if (!condition.isEmpty())
        q.addBindValue(rowid);
    if (!q.exec() || !q.next()) {
        if (q.lastError().isValid())
            fail(q.lastError().text());
        q.finish();
        showNoRow();
        return false;
    }
    const qint64 found = q.value(0).toLongLong();
    // Column 0 is the rowid, so field i sits at result column i + 1.
    QVector<QVariant> values(m_columns.size());
    for (int i = 0; i < m_columns.size(); ++i)
        values[i] = q.value(i + 1);
    q.finish();
    showRow(found, values);
    return true;
}

bool DataControl::seekEdge(bool first)
{
    return seek(first ? QStringLiteral("ASC") : QStringLiteral("DESC"), QString(), 0);
}

void DataControl::dropAhead()
{
    m_page = PackedRows();
    m_pageRow = -1;
    m_pageSize = 0;
}

void DataControl::showRow(qint64 rowid, const QVector<QVariant> &values)
{
    m_pageRow = -1;
    m_currentRowid = rowid;
    m_values = values;
    m_decoded = QVector<bool>(m_columns.size(), true);
    m_dirty = QVector<bool>(m_columns.size(), false);
    emit currentRowChanged();
}

void DataControl::showPageRow(int row)
{
    m_isNew = false;
    m_pageRow = row;
    m_currentRowid = m_page.rowid(row);
    // Page rows start undecoded. value() fills each column from m_page on first use.
    m_values.fill(QVariant(), m_columns.size());
    m_decoded.fill(false, m_columns.size());
    m_dirty.fill(false, m_columns.size());
    emit currentRowChanged();
}

const QVariant &DataControl::value(int column) const
{
    if (!m_decoded[column]) {
        // Runs in a const method, so m_values and m_decoded are filled lazily. A column of a row
        // that is not on a page reads as an empty value.
        m_values[column] = m_pageRow >= 0 ? m_page.value(m_pageRow, column) : QVariant();
        m_decoded[column] = true;
    }
    return m_values[column];
}

void DataControl::showNoRow()
{
    dropAhead();
    m_currentRowid = -1;
    m_values = QVector<QVariant>(m_columns.size());
    m_decoded = QVector<bool>(m_columns.size(), true);
    m_dirty = QVector<bool>(m_columns.size(), false);
    emit currentRowChanged();
}

void DataControl::AddNew()
{
    dropAhead();
    m_isNew = true;
    m_currentRowid = -1;
    m_values = QVector<QVariant>(m_columns.size());
    m_decoded = QVector<bool>(m_columns.size(), true);
    m_dirty = QVector<bool>(m_columns.size(), false);
    emit currentRowChanged();
}

bool DataControl::insertedRowMatchesFilter(qint64 rowid)
{
    // With an unknown filter column, no inserted row matches, so each one joins the set by rowid.
    if (m_filterColumn.isEmpty())
        return false;
    QSqlQuery &q = statement(QStringLiteral("SELECT 1 FROM %1 WHERE rowid = ? AND %2 = ?")
                                 .arg(Database::QuoteName(m_table), Database::QuoteName(m_filterColumn)));
    q.addBindValue(rowid);
    q.addBindValue(m_filterValue);
    const bool matches = q.exec() && q.next();
    q.finish();
    return matches;
}

bool DataControl::Update()
{
    if (!m_open)
        return fail(QStringLiteral("not open"));
    if (!hasCurrentRow())
        return fail(QStringLiteral("no current row"));
    QStringList names;
    QVariantList values;
    // Only columns changed through setField are written.
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_dirty[i]) {
            names << Database::QuoteName(m_columns[i]);
            values << value(i);
        }
    }
    const QString table = Database::QuoteName(m_table);
    QString sql;
    if (m_isNew) {
        if (names.isEmpty()) {
            // A new row with no changed fields is inserted with the table's defaults.
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table);
        } else {
            QStringList marks;
            for (int i = 0; i < names.size(); ++i)
                marks << QStringLiteral("?");
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
        }
    } else {
        // An existing row with no changes succeeds without running any statement.
        if (names.isEmpty())
            return true;
        QStringList sets;
        for (const QString &n : std::as_const(names))
            sets << n + QStringLiteral(" = ?");
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(table, sets.join(QLatin1Char(',')));
    }
    QSqlQuery &q = statement(sql);
    for (const QVariant &v : std::as_const(values))
        q.addBindValue(v);
    if (!m_isNew)
        q.addBindValue(m_currentRowid);
    if (!q.exec()) {
        const QString error = q.lastError().text();
        q.finish();
        return fail(error);
    }
    const qint64 affected = q.numRowsAffected();
    const qint64 rowid = q.lastInsertId().toLongLong();
    q.finish();
    // Counts the write, so a page read before it is seen as stale by stepForward.
    Database::NoteWrite();
    // No affected row means the row was deleted since it was read.
    if (!m_isNew && affected != 1)
        return fail(QStringLiteral("the row is no longer in the table"));
    if (m_isNew) {
        // The written row joins this set as its last row.
        m_snapshotMax = qMax(m_snapshotMax, rowid);
        // A new row that fails the filter stays in the set through m_joinedRowids.
        if (m_filtered && !insertedRowMatchesFilter(rowid))
            m_joinedRowids.append(rowid);
        // The count is only adjusted when it is already known; otherwise it is counted later.
        if (m_count >= 0)
            ++m_count;
        m_hasRows = true;
        m_currentRowid = rowid;
        m_isNew = false;
    }
    m_dirty.fill(false);
    m_lastError.clear();
    return true;
}

bool DataControl::hasCurrentRow() const
{
    return m_isNew || m_currentRowid >= 0;
}

void DataControl::MoveFirst()
{
    seekEdge(true);
}

void DataControl::MoveLast()
{
    seekEdge(false);
}

void DataControl::MoveNext()
{
    if (m_currentRowid < 0) {
        // Past the end (or on a new row) it stays past the end.
        m_isNew = false;
        showNoRow();
        return;
    }
    stepForward();
}

bool DataControl::stepForward()
{
    // The page is used only while no write has happened since it was read.
    if (m_pageRow >= 0 && m_pageRow + 1 < m_page.size() && m_pageWrites == Database::WriteCount()) {
        showPageRow(m_pageRow + 1);
        return true;
    }
    // Read the next page: small at first, larger as the walk goes on.
    const int pageSize = qBound(16, m_pageSize * 2, 512);
    const qint64 after = m_currentRowid;
    SqliteStatement &q = rawStatement(QStringLiteral("SELECT rowid,%1 FROM %2").arg(m_selectList, Database::QuoteName(m_table)) +
                                      whereClause() + QStringLiteral(" AND rowid > ? ORDER BY rowid ASC LIMIT ?"));
    dropAhead();
    m_pageSize = pageSize;
    int index = 1;
    // Binds the snapshot, then the filter value, then the current rowid, then the limit, in the
    // order the placeholders appear.
    q.bind(index++, m_snapshotMax);
    if (m_filtered && !m_filterColumn.isEmpty())
        q.bind(index++, m_filterValue);
    q.bind(index++, after);
    q.bind(index, qint64(pageSize));
    while (q.step())
        m_page.append(q.handle());
    if (!q.error().isEmpty())
        fail(q.error());
    q.reset();
    m_isNew = false;
    if (m_page.size() == 0) {
        showNoRow();
        return false;
    }
    m_pageWrites = Database::WriteCount();
    showPageRow(0);
    return true;
}

void DataControl::MovePrevious()
{
    if (m_currentRowid < 0) {
        // From past the end, or from a new row, the last row comes back.
        seekEdge(false);
        return;
    }
    // The first row has no previous one: it stays current.
    if (!seek(QStringLiteral("DESC"), QStringLiteral(" AND rowid < ?"), m_currentRowid))
        seekEdge(true);
}

bool DataControl::Delete()
{
    // Deleting an unsaved new row just discards it and makes the last row current.
    if (m_isNew) {
        m_isNew = false;
        seekEdge(false);
        return true;
    }
    if (!m_open || !hasCurrentRow())
        return fail(QStringLiteral("no current row"));
    QSqlQuery &q = statement(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(Database::QuoteName(m_table)));
    q.addBindValue(m_currentRowid);
    if (!q.exec()) {
        const QString error = q.lastError().text();
        q.finish();
        return fail(error);
    }
    q.finish();
    Database::NoteWrite();
    const qint64 deleted = m_currentRowid;
    // The deleted rowid is removed from the join list, so the WHERE clause no longer names it.
    m_joinedRowids.removeAll(deleted);
    if (m_count > 0)
        --m_count;
    // The next row becomes current, or the previous one when the last was deleted.
    if (!seek(QStringLiteral("ASC"), QStringLiteral(" AND rowid > ?"), deleted))
        m_hasRows = seek(QStringLiteral("DESC"), QStringLiteral(" AND rowid < ?"), deleted);
    return true;
}

bool DataControl::ForEachRow(const std::function<bool(const QVector<QVariant> &)> &visit) const
{
    if (!m_open)
        return false;
    // Uses a statement of its own with no LIMIT and does not move the current row.
    SqliteStatement q(Database::Connection(m_file),
                      QStringLiteral("SELECT rowid,%1 FROM %2").arg(m_selectList, Database::QuoteName(m_table)) +
                          whereClause() + QStringLiteral(" ORDER BY rowid"));
    if (!q.isValid())
        return false;
    int index = 1;
    q.bind(index++, m_snapshotMax);
    if (m_filtered && !m_filterColumn.isEmpty())
        q.bind(index, m_filterValue);
    PackedRows row;
    QVector<QVariant> values(m_columns.size());
    while (q.step()) {
        // Each step packs one row and decodes every column before the visit.
        row.clear();
        row.append(q.handle());
        for (int i = 0; i < m_columns.size(); ++i)
            values[i] = row.value(0, i);
        // A visit that returns false stops the walk early. The result reports only whether the
        // statement itself failed.
        if (!visit(values))
            break;
    }
    return q.error().isEmpty();
}

int DataControl::columnIndex(const QString &fieldName) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant DataControl::field(const QString &fieldName) const
{
    const int col = columnIndex(fieldName);
    if (col < 0 || !hasCurrentRow())
        return {};
    return value(col);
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
    const QVariant &current = this->value(col);
    // Nullness is compared too, so a change between a null value and an empty one is not lost as
    // equal.
    if (current == value && current.isNull() == value.isNull())
        return;
    m_values[col] = value;
    m_decoded[col] = true;
    m_dirty[col] = true;
    // The signal carries the column name as the table spells it, not as the caller typed it.
    emit fieldChanged(m_columns[col]);
}
