/*
 * Serves a subject list to a grid in blocks of kBlockRows rows, each read only when a row in it is
 * first asked for. bind takes a snapshot of the control's database file, table, filter condition
 * with its bound values and row count, and reads block 0 at once. data and text map a row to a
 * block and an offset through block(), which holds at most kKeptBlocks blocks and drops the least
 * recently used. readBlock either seeks past the last rowid of the block before it or counts rows
 * with OFFSET. The cache and the recency list are mutable, so const reads can fill them.
 */
#include "records/subject_grid_model.h"

#include "core/data_control.h"
#include "core/database.h"

#include <QSqlQuery>

namespace {

// The order must match the Column enum: result column c + 1 holds field kFields[c], because column
// 0 is the rowid.
const char *const kFields[SubjectGridModel::ColumnCount] = {"Code", "FName", "LName", "Group"};

// rowid comes first so that readBlock can note each block's last rowid, which lets the next block
// be found by a seek.
QString SelectList()
{
    QStringList names{QStringLiteral("rowid")};
    for (const char *field : kFields)
        names << Database::QuoteName(QString::fromLatin1(field));
    return names.join(QLatin1Char(','));
}

}  // namespace

SubjectGridModel::SubjectGridModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

SubjectGridModel::~SubjectGridModel() = default;

void SubjectGridModel::setCaptions(const QString &code, const QString &fname, const QString &lname,
                                   const QString &group)
{
    m_captions = {code, fname, lname, group};
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

void SubjectGridModel::bind(const DataControl *control)
{
    beginResetModel();
    m_blocks.clear();
    m_recent.clear();
    m_file = control ? control->databaseFile() : QString();
    m_table = control ? control->table() : QString();
    m_condition = control ? control->setCondition(&m_values) : QString();
    // While the control is on its new row, RecordCount includes that row, but no stored row backs
    // it. The grid's count is one less: for example, 10 with a new row gives 9.
    m_count = control && !m_table.isEmpty() ? control->RecordCount() - (control->isNewRow() ? 1 : 0) : 0;
    // The first screen is read at once, so it is ready when the grid paints.
    if (m_count > 0)
        block(0);
    endResetModel();
}

int SubjectGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_count;
}

int SubjectGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SubjectGridModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_count)
        return {};
    return text(index.row(), index.column());
}

QVariant SubjectGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return QString();  // the row selector column carries no numbers
    return section >= 0 && section < m_captions.size() ? m_captions[section] : QString();
}

QString SubjectGridModel::text(int row, int column) const
{
    if (row < 0 || row >= m_count || column < 0 || column >= ColumnCount)
        return {};
    // Row 300 lies in block 300 / 128 = 2 at offset 44. An offset past the rows actually read,
    // after a failed or short read, gives an empty cell.
    const Block &b = block(row / kBlockRows);
    const int offset = row % kBlockRows;
    return offset < b.rows.size() ? b.rows[offset][column] : QString();
}

int SubjectGridModel::cachedRowCount() const
{
    int rows = 0;
    for (const Block &b : m_blocks)
        rows += int(b.rows.size());
    return rows;
}

const SubjectGridModel::Block &SubjectGridModel::block(int number) const
{
    auto it = m_blocks.find(number);
    // On a hit, the block number moves to the end of m_recent so that it is evicted last.
    if (it != m_blocks.end()) {
        m_recent.removeOne(number);
        m_recent.append(number);
        return *it;
    }
    // The block is read before any eviction, so the block before it can still be found in m_blocks
    // and used for the rowid seek.
    Block fresh = readBlock(number);
    // With kKeptBlocks at 40, reading a 41st distinct block first drops the block at the front of
    // m_recent, which is the least recently used.
    while (m_recent.size() >= kKeptBlocks)
        m_blocks.remove(m_recent.takeFirst());
    m_recent.append(number);
    return *m_blocks.insert(number, std::move(fresh));
}

SubjectGridModel::Block SubjectGridModel::readBlock(int number) const
{
    Block b;
    if (m_table.isEmpty())
        return b;
    QSqlQuery q(Database::Connection(m_file));
    q.setForwardOnly(true);
    const QString head = QStringLiteral("SELECT ") + SelectList() + QStringLiteral(" FROM ") +
        Database::QuoteName(m_table) + QStringLiteral(" WHERE (") + m_condition + QLatin1Char(')');
    // Following a block that is held, the next rows are found by their rowid
    // through the index; otherwise the set is counted up to the block.
    const auto previous = m_blocks.constFind(number - 1);
    // A seek is used only when the previous block is held and full (128 rows). A short block
    // either ended the set or came from a failed read, so the OFFSET form is used instead. Both
    // forms order by rowid, so they return the same rows.
    const bool follows = number > 0 && previous != m_blocks.constEnd() && previous->lastRowid >= 0 &&
        previous->rows.size() == kBlockRows;
    if (follows) {
        q.prepare(head + QStringLiteral(" AND rowid > ? ORDER BY rowid LIMIT ?"));
    } else {
        q.prepare(head + QStringLiteral(" ORDER BY rowid LIMIT ? OFFSET ?"));
    }
    // The condition's values are bound first because the condition's placeholders come before the
    // rowid, LIMIT and OFFSET placeholders in the SQL text.
    for (const QVariant &v : m_values)
        q.addBindValue(v);
    if (follows) {
        q.addBindValue(previous->lastRowid);
        q.addBindValue(kBlockRows);
    } else {
        q.addBindValue(kBlockRows);
        // Block 3 is read with OFFSET 384. The product is formed in qint64 so that a large block
        // number cannot overflow int.
        q.addBindValue(qint64(number) * kBlockRows);
    }
    // A failed query returns an empty block that is still cached, so its rows read as empty until
    // the block is evicted or the model is bound again.
    if (!q.exec())
        return b;
    b.rows.reserve(kBlockRows);
    while (q.next()) {
        b.lastRowid = q.value(0).toLongLong();
        Row row;
        for (int c = 0; c < ColumnCount; ++c)
            row[c] = q.value(c + 1).toString();
        b.rows.append(row);
    }
    return b;
}
