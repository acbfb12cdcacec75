#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// A named record set over one table of one database file: the program's only way
// to reach its data. It keeps the row identities of its set (after its filter),
// one current row with its values, and any edits to that row until Update writes
// them. Bound widgets follow the current row through the signals below.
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

    // Rows in the set as it stands, a pending new row included.
    int RecordCount() const;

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
    bool EOF_() const { return m_pos >= m_count && !m_isNew; }
    bool hasCurrentRow() const;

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
    void loadCurrent();
    void setPosition(int pos);
    bool fail(const QString &message);
    void closeConnection();
    bool readSet();
    QString whereClause() const;
    void bindWhere(class QSqlQuery &q) const;
    qint64 rowidAt(int pos);
    qint64 edgeRowid(bool first) const;
    void ensureRowids();

    QString m_file;
    QString m_table;
    QStringList m_columns;
    bool m_open = false;
    bool m_acquired = false;

    QString m_filterText;
    QString m_filterColumn;
    QString m_filterValue;
    bool m_filtered = false;

    // The set is read lazily: its size and its newest row at the last Refresh or
    // filter, and the row identities themselves only when a move needs them.
    int m_count = 0;
    qint64 m_snapshotMax = 0;
    bool m_materialized = false;
    QVector<qint64> m_rowids;
    int m_pos = 0;
    qint64 m_currentRowid = -1;
    bool m_isNew = false;
    QVector<QVariant> m_values;
    QVector<bool> m_dirty;
    QString m_lastError;
};
