#pragma once

#include "core/sqlite_rows.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>

class QSqlQuery;

// A named record set over one table of one database file: the program's only way
// to reach its data. Its set is the table's rows as they stood at the last Refresh
// or filter (those with a row id up to the newest one then), narrowed by the
// filter, plus the rows written through this control since. It keeps one current
// row with its values, and any edits to that row until Update writes them. Bound
// widgets follow the current row through the signals below.
//
// Every action costs the same whatever the size of the table: moves step from the
// current row id to its neighbour through prepared statements kept for the
// control's life (a walk with MoveNext reads a page of rows ahead at a time), and
// the set's size is counted only when asked for.
class DataControl : public QObject {
    Q_OBJECT
public:
    explicit DataControl(const QString &name, QObject *parent = nullptr);
    ~DataControl() override;

    // The database file and the query "SELECT * FROM <table> ".
    void setConnection(const QString &databaseFile);
    void setRecordSource(const QString &query);
    QString databaseFile() const { return m_file; }
    QString table() const { return m_table; }

    // Connection, query and Refresh in one step, as every window opens its controls.
    bool open(const QString &databaseFile, const QString &query);

    // Re-reads the set: drops the filter, a pending new row and unwritten edits,
    // and makes the first row current.
    bool Refresh();
    bool isOpen() const { return m_open; }

    // Rows in the set as it stands, a pending new row included. Counted on the
    // first call after a Refresh or filter, then kept current.
    int RecordCount() const;
    // Whether the set holds at least one row (a pending new row included); never counts.
    bool HasRows() const;

    // Narrows the set to rows whose field equals the quoted value of a criterion
    // field='value'. The value is bound as a parameter, apostrophes and all.
    bool setFilter(const QString &criterion);
    bool setFilter(const QString &field, const QString &value);
    QString filter() const { return m_filterText; }

    // The set in SQL, for a grid bound to this control that reads the rows itself:
    // a condition on the rows of table() with '?' marks for `values`, in order. The
    // set is the rows that meet it, in rowid order (the table's own order), as they
    // stood at the last Refresh or filter; a pending new row is not among them.
    QString setCondition(QVariantList *values) const;

    void AddNew();
    bool isNewRow() const { return m_isNew; }

    // Writes the current row's changed fields (or inserts the new row).
    bool Update();

    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    // Past the last row (or an empty set): no current row.
    bool EOF_() const { return m_currentRowid < 0 && !m_isNew; }
    bool hasCurrentRow() const;

    // Reads every row of the set in order, as it stands, with one forward-only
    // query, without moving the current row; `visit` gets the values in the order
    // of fieldNames() and returns false to stop. False when the read failed.
    bool ForEachRow(const std::function<bool(const QVector<QVariant> &)> &visit) const;

    // Removes the current row; the next row (or the previous, at the end) becomes current.
    bool Delete();

    bool hasField(const QString &field) const { return columnIndex(field) >= 0; }
    QStringList fieldNames() const { return m_columns; }
    QVariant field(const QString &field) const;
    QString text(const QString &field) const;
    void setField(const QString &field, const QVariant &value);

    QString lastError() const { return m_lastError; }

signals:
    // The current row changed (move, refresh, filter, new row): bound widgets re-read.
    void currentRowChanged();
    // One field of the current row was set: bound widgets of that field re-read.
    void fieldChanged(const QString &field);

private:
    int columnIndex(const QString &field) const;
    bool fail(const QString &message);
    void closeConnection();
    void resetSet();
    bool readSet();
    void dropStatements();
    // The prepared statement for a text, shared on the control's connection.
    QSqlQuery &statement(const QString &sql) const;
    QString whereClause() const;
    QString condition() const;
    void bindWhere(QSqlQuery &q) const;
    // Makes the row current that a query finds: first or last of the set, or the
    // neighbour of a row id. False (no current row) when there is none.
    bool seek(const QString &order, const QString &condition, qint64 rowid);
    bool seekEdge(bool first);
    void showRow(qint64 rowid, const QVector<QVariant> &values);
    void showPageRow(int row);
    // MoveNext from the rows read ahead, reading the next page when they run out.
    bool stepForward();
    void dropAhead();
    // The prepared raw statement for a text, made once per control and connection.
    SqliteStatement &rawStatement(const QString &sql) const;
    // A value of the current row, decoded from the page it came from when first asked for.
    const QVariant &value(int column) const;
    void showNoRow();
    qint64 countSet() const;
    bool insertedRowMatchesFilter(qint64 rowid);

    QString m_file;
    QString m_table;
    QStringList m_columns;
    QString m_selectList;
    bool m_open = false;
    bool m_acquired = false;

    QString m_filterText;
    QString m_filterColumn;
    QString m_filterValue;
    bool m_filtered = false;
    // Rows written through this control that joined its set without matching its filter.
    QVector<qint64> m_joinedRowids;

    qint64 m_snapshotMax = 0;
    mutable qint64 m_count = -1;  // -1: not counted since the set was read
    bool m_hasRows = false;
    qint64 m_currentRowid = -1;
    bool m_isNew = false;
    mutable QVector<QVariant> m_values;
    mutable QVector<bool> m_decoded;
    QVector<bool> m_dirty;
    QString m_lastError;
    mutable QHash<QString, std::shared_ptr<SqliteStatement>> m_rawStatements;

    // The page of rows a walk with MoveNext reads at a time, and the current row's
    // place in it (-1 when the current row came from elsewhere); the rows after it
    // serve the next moves while no control has written since they were read.
    PackedRows m_page;
    int m_pageRow = -1;
    int m_pageSize = 0;
    quint64 m_pageWrites = 0;
};
