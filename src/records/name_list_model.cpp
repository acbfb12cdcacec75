#include "records/name_list_model.h"

#include "core/data_control.h"
#include "core/database.h"

#include <QSqlQuery>

NameListModel::NameListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void NameListModel::bind(const DataControl *control, const QString &field)
{
    beginResetModel();
    m_names.clear();
    m_complete = true;
    m_table.clear();
    if (control && !control->table().isEmpty() && control->hasField(field)) {
        m_file = control->databaseFile();
        m_table = control->table();
        m_column = Database::QuoteName(field);
        m_condition = control->setCondition(&m_values);
        // The first page is there at once, so the box never fills itself in later.
        m_names = readPage(QString());
        m_complete = m_names.size() < kPageRows;
    }
    endResetModel();
}

int NameListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_names.size());
}

QVariant NameListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_names.size() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return m_names[index.row()];
}

bool NameListModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && !m_complete;
}

void NameListModel::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid() || m_complete)
        return;
    const QStringList page = readPage(m_names.isEmpty() ? QString() : m_names.last());
    m_complete = page.size() < kPageRows;
    if (page.isEmpty())
        return;
    beginInsertRows(QModelIndex(), int(m_names.size()), int(m_names.size() + page.size()) - 1);
    m_names += page;
    endInsertRows();
}

QStringList NameListModel::readPage(const QString &last) const
{
    QStringList names;
    if (m_table.isEmpty())
        return names;
    // Name by name through the field's ordering index, each one found by a seek from
    // the one before: the next spelling of the same key, or else the first name of
    // the next key. A page costs the same however many rows share a name.
    const QString table = Database::QuoteName(m_table);
    const QString key = Database::PersianOrderKey(m_column);
    // The first page starts after the empty name (bound as text, not as NULL).
    const QString from = last.isNull() ? QStringLiteral("") : last;
    QString sql;
    QVariantList values;
    auto next = [&](const QString &after, bool bound) {
        const QString afterKey = Database::PersianOrderKey(after);
        sql += QStringLiteral("coalesce((SELECT %1 FROM %2 WHERE (%3) AND %4 = %5 AND %1 > %6 ORDER BY %1 LIMIT 1), "
                              "(SELECT %1 FROM %2 WHERE (%3) AND %1 > '' AND %4 > %5 ORDER BY %4, %1 LIMIT 1))")
                   .arg(m_column, table, m_condition, key, afterKey, after);
        values += m_values;
        if (bound)
            values << from << from;
        values += m_values;
        if (bound)
            values << from;
    };
    sql += QStringLiteral("WITH RECURSIVE names(v) AS (SELECT ");
    next(QStringLiteral("?"), true);
    sql += QStringLiteral(" UNION ALL SELECT ");
    next(QStringLiteral("names.v"), false);
    sql += QStringLiteral(" FROM names WHERE names.v IS NOT NULL LIMIT ?) SELECT v FROM names WHERE v IS NOT NULL");
    values << kPageRows;

    QSqlQuery q(Database::Connection(m_file));
    q.setForwardOnly(true);
    q.prepare(sql);
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec())
        return names;
    while (q.next())
        names << q.value(0).toString();
    return names;
}
