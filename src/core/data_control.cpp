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
    closeConnection();
}

void DataControl::closeConnection()
{
    if (m_acquired) {
        Database::Release(m_file);
        m_acquired = false;
    }
    m_open = false;
}

void DataControl::setConnection(const QString &databaseFile)
{
    if (databaseFile == m_file)
        return;
    closeConnection();
    m_file = databaseFile;
}

void DataControl::setRecordSource(const QString &query)
{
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

QString DataControl::setCondition(QVariantList *values) const
{
    values->clear();
    // Closed, or narrowed by a field the table does not have: no row.
    if (!m_open || (m_filtered && m_filterColumn.isEmpty()))
        return QStringLiteral("0");
    QString condition = QStringLiteral("rowid <= ?");
    values->append(m_snapshotMax);
    if (m_filtered) {
        condition += QStringLiteral(" AND %1 = ?").arg(Database::QuoteName(m_filterColumn));
        values->append(m_filterValue);
    }
    return condition;
}

QString DataControl::whereClause() const
{
    QVariantList values;
    return QStringLiteral(" WHERE ") + setCondition(&values);
}

void DataControl::bindWhere(QSqlQuery &q) const
{
    QVariantList values;
    setCondition(&values);
    for (const QVariant &v : values)
        q.addBindValue(v);
}

// Reads the size of the set as it now stands in the file and makes its first row current.
bool DataControl::readSet()
{
    m_isNew = false;
    m_count = 0;
    m_snapshotMax = 0;
    m_materialized = false;
    m_rowids.clear();
    QSqlQuery q(Database::Connection(m_file));
    q.setForwardOnly(true);
    bool ok = q.exec(QStringLiteral("SELECT max(rowid) FROM %1").arg(Database::QuoteName(m_table))) && q.next();
    if (ok) {
        m_snapshotMax = q.value(0).toLongLong();
        // Without a filter every row up to the newest is in the set; a plain count
        // lets SQLite count the smallest index instead of reading the table.
        if (m_filtered) {
            q.prepare(QStringLiteral("SELECT count(*) FROM %1").arg(Database::QuoteName(m_table)) + whereClause());
            bindWhere(q);
        } else {
            q.prepare(QStringLiteral("SELECT count(*) FROM %1").arg(Database::QuoteName(m_table)));
        }
        ok = q.exec() && q.next();
        if (ok)
            m_count = q.value(0).toInt();
    }
    if (!ok)
        fail(q.lastError().text());
    setPosition(0);
    return ok;
}

bool DataControl::Refresh()
{
    m_filtered = false;
    m_filterText.clear();
    m_filterColumn.clear();
    m_filterValue.clear();
    m_lastError.clear();
    m_open = false;
    if (m_table.isEmpty()) {
        fail(QStringLiteral("no query"));
    } else {
        if (!m_acquired) {
            Database::Acquire(m_file);
            m_acquired = true;
        }
        if (!Database::Connection(m_file).isOpen()) {
            fail(QStringLiteral("cannot open %1").arg(m_file));
        } else {
            m_columns = Database::Columns(m_file, m_table);
            if (m_columns.isEmpty())
                fail(QStringLiteral("no table %1").arg(m_table));
            else
                m_open = true;
        }
    }
    if (!m_open) {
        m_count = 0;
        m_rowids.clear();
        m_isNew = false;
        setPosition(0);
        return false;
    }
    return readSet();
}

int DataControl::RecordCount() const
{
    return m_count + (m_isNew ? 1 : 0);
}

bool DataControl::setFilter(const QString &criterion)
{
    // field='value': the value is everything between the first apostrophe after
    // '=' and the final apostrophe, so a value may itself hold apostrophes.
    const int eq = criterion.indexOf(QLatin1Char('='));
    const QString rest = eq > 0 ? criterion.mid(eq + 1).trimmed() : QString();
    if (eq <= 0 || rest.size() < 2 || !rest.startsWith(QLatin1Char('\'')) || !rest.endsWith(QLatin1Char('\'')))
        return fail(QStringLiteral("bad filter %1").arg(criterion));
    return setFilter(criterion.left(eq).trimmed(), rest.mid(1, rest.size() - 2));
}

bool DataControl::setFilter(const QString &fieldName, const QString &value)
{
    m_filterText = fieldName + QStringLiteral("='") + value + QLatin1Char('\'');
    const int col = columnIndex(fieldName);
    if (!m_open || col < 0) {
        // An unknown field narrows the set to nothing, as a criterion that matches no row.
        m_filtered = true;
        m_filterColumn.clear();
        m_filterValue.clear();
        m_isNew = false;
        m_count = 0;
        m_materialized = true;
        m_rowids.clear();
        setPosition(0);
        return fail(QStringLiteral("unknown field %1").arg(fieldName));
    }
    m_filtered = true;
    m_filterColumn = m_columns[col];
    m_filterValue = value;
    return readSet();
}

void DataControl::ensureRowids()
{
    if (m_materialized || !m_open)
        return;
    QSqlQuery q(Database::Connection(m_file));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT rowid FROM %1").arg(Database::QuoteName(m_table)) + whereClause() +
              QStringLiteral(" ORDER BY rowid"));
    bindWhere(q);
    m_rowids.clear();
    if (q.exec()) {
        m_rowids.reserve(m_count);
        while (q.next())
            m_rowids.append(q.value(0).toLongLong());
    } else {
        fail(q.lastError().text());
    }
    m_materialized = true;
    m_count = int(m_rowids.size());
}

qint64 DataControl::edgeRowid(bool first) const
{
    QSqlQuery q(Database::Connection(m_file));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT rowid FROM %1").arg(Database::QuoteName(m_table)) + whereClause() +
              (first ? QStringLiteral(" ORDER BY rowid LIMIT 1") : QStringLiteral(" ORDER BY rowid DESC LIMIT 1")));
    bindWhere(q);
    if (q.exec() && q.next())
        return q.value(0).toLongLong();
    return -1;
}

qint64 DataControl::rowidAt(int pos)
{
    if (!m_open || pos < 0 || pos >= m_count)
        return -1;
    if (!m_materialized) {
        if (pos == 0)
            return edgeRowid(true);
        if (pos == m_count - 1)
            return edgeRowid(false);
        ensureRowids();
    }
    return pos < m_rowids.size() ? m_rowids[pos] : -1;
}

void DataControl::AddNew()
{
    m_isNew = true;
    m_pos = m_count;
    m_currentRowid = -1;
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
    if (!m_isNew)
        q.addBindValue(m_currentRowid);
    if (!q.exec())
        return fail(q.lastError().text());
    if (!m_isNew && q.numRowsAffected() != 1)
        return fail(QStringLiteral("the row is no longer in the table"));
    if (m_isNew) {
        // The written row joins this set as its last row.
        ensureRowids();
        const qint64 rowid = q.lastInsertId().toLongLong();
        m_rowids.append(rowid);
        m_snapshotMax = qMax(m_snapshotMax, rowid);
        m_count = int(m_rowids.size());
        m_pos = m_count - 1;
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

void DataControl::setPosition(int pos)
{
    m_isNew = false;
    m_pos = pos;
    m_currentRowid = rowidAt(pos);
    loadCurrent();
    emit currentRowChanged();
}

void DataControl::MoveFirst() { setPosition(0); }
void DataControl::MoveLast() { setPosition(qMax(0, m_count - 1)); }
void DataControl::MoveNext() { setPosition(qMin(m_pos + 1, m_count)); }
void DataControl::MovePrevious() { setPosition(qMax(m_pos - 1, 0)); }

bool DataControl::Delete()
{
    if (m_isNew) {
        m_isNew = false;
        setPosition(qMax(0, m_count - 1));
        return true;
    }
    if (!m_open || !hasCurrentRow())
        return fail(QStringLiteral("no current row"));
    ensureRowids();
    QSqlQuery q(Database::Connection(m_file));
    q.prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(Database::QuoteName(m_table)));
    q.addBindValue(m_currentRowid);
    if (!q.exec())
        return fail(q.lastError().text());
    m_rowids.removeOne(m_currentRowid);
    m_count = int(m_rowids.size());
    setPosition(qMin(m_pos, qMax(0, m_count - 1)));
    return true;
}

int DataControl::columnIndex(const QString &fieldName) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void DataControl::loadCurrent()
{
    m_values = QVector<QVariant>(m_columns.size());
    m_dirty = QVector<bool>(m_columns.size(), false);
    if (!m_open || m_isNew || m_currentRowid < 0)
        return;
    QSqlQuery q(Database::Connection(m_file));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(Database::QuoteName(m_table)));
    q.addBindValue(m_currentRowid);
    if (q.exec() && q.next()) {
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
    return v.isNull() ? QString() : v.toString();
}

void DataControl::setField(const QString &fieldName, const QVariant &value)
{
    const int col = columnIndex(fieldName);
    if (col < 0 || !hasCurrentRow())
        return;
    if (m_values[col] == value && m_values[col].isNull() == value.isNull())
        return;
    m_values[col] = value;
    m_dirty[col] = true;
    emit fieldChanged(m_columns[col]);
}
