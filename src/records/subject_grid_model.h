#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <array>

class DataControl;

// The rows of a subject list (a data control on IDE) as a grid shows them: code,
// first name, family name and group. Only the rows that come into view are read,
// in blocks, and only a bounded number of blocks is kept, so a list of any length
// costs the same to open and to hold. The model shows the set its control stood
// for when it was bound, in the control's order; bind it again after the control
// is re-read or narrowed.
class SubjectGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { CodeColumn, FNameColumn, LNameColumn, GroupColumn, ColumnCount };

    explicit SubjectGridModel(QObject *parent = nullptr);
    ~SubjectGridModel() override;

    // The column captions; the code column is named by the installation's code term.
    void setCaptions(const QString &code, const QString &fname, const QString &lname, const QString &group);
    // Shows the set of `control` as it now stands.
    void bind(const DataControl *control);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // A field of a row (Column), read as the grid would.
    QString text(int row, int column) const;
    // How many rows are held in memory now.
    int cachedRowCount() const;

    static constexpr int kBlockRows = 128;
    static constexpr int kKeptBlocks = 40;

private:
    using Row = std::array<QString, ColumnCount>;
    struct Block {
        QVector<Row> rows;
        qint64 lastRowid = -1;
    };
    const Block &block(int number) const;
    Block readBlock(int number) const;

    QString m_file;
    QString m_table;
    QString m_condition;
    QVariantList m_values;
    int m_count = 0;
    QStringList m_captions;
    mutable QHash<int, Block> m_blocks;
    mutable QList<int> m_recent;  // block numbers, most recently used last
};
