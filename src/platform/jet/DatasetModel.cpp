// Grid model over a Dataset; the grid's current row and the dataset's follow each other.
#include "platform/jet/DatasetModel.h"

#include <QItemSelectionModel>

namespace jet {

// Dataset signals are turned into the matching begin/end calls of the Qt model, so that row counts
// change only between them, and data() reads cells straight from the dataset without moving its
// current row. The current row travels both ways: currentChanged leads to followDataset, and a
// move in the bound selection leads to followSelection. Both handlers share m_syncing, which stops
// one from answering the other, and m_changing, which mutes them while rows are being replaced,
// added or removed.
DatasetModel::DatasetModel(Dataset* dataset, QObject* parent) : QAbstractTableModel(parent), m_ds(dataset)
{
    if (!m_ds)
        return;
    connect(m_ds, &Dataset::aboutToReset, this, [this] {
        ++m_changing;
        beginResetModel();
    });
    connect(m_ds, &Dataset::reset, this, [this] {
        endResetModel();
        --m_changing;
    });
    connect(m_ds, &Dataset::rowAboutToBeInserted, this, [this](int row) {
        ++m_changing;
        beginInsertRows({}, row, row);
    });
    connect(m_ds, &Dataset::rowInserted, this, [this](int) {
        endInsertRows();
        --m_changing;
    });
    connect(m_ds, &Dataset::rowAboutToBeRemoved, this, [this](int row) {
        ++m_changing;
        beginRemoveRows({}, row, row);
    });
    connect(m_ds, &Dataset::rowRemoved, this, [this](int) {
        endRemoveRows();
        --m_changing;
    });
    connect(m_ds, &Dataset::rowChanged, this, [this](int row) {
        if (!m_columns.isEmpty())
            emit dataChanged(index(row, 0), index(row, int(m_columns.size()) - 1));
    });
    connect(m_ds, &Dataset::currentChanged, this, &DatasetModel::followDataset);
    // From here on the model has no rows but keeps its columns; the null pointer is what
    // rowCount() and data() test.
    connect(m_ds, &QObject::destroyed, this, [this] {
        beginResetModel();
        m_ds = nullptr;
        endResetModel();
    });
}

void DatasetModel::setColumns(const QVector<Column>& columns)
{
    beginResetModel();
    m_columns = columns;
    endResetModel();
    // The reset made the selection model drop its current index, so it is set again from the
    // dataset.
    if (m_ds)
        followDataset(m_ds->recNo());
}

void DatasetModel::bindSelection(QItemSelectionModel* selection)
{
    // Also drops the old selection's destroyed handler, which would otherwise null the pointer to
    // the new one.
    if (m_selection)
        disconnect(m_selection, nullptr, this, nullptr);
    m_selection = selection;
    if (!m_selection)
        return;
    connect(m_selection, &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) { followSelection(current); });
    connect(m_selection, &QObject::destroyed, this, [this] { m_selection = nullptr; });
    if (m_ds)
        followDataset(m_ds->recNo());
}

void DatasetModel::followDataset(int row)
{
    // A selection over another model, such as a proxy, can't take this model's indexes.
    if (m_syncing || m_changing || !m_selection || m_selection->model() != this)
        return;
    m_syncing = true;
    if (row < 0 || row >= rowCount()) {
        m_selection->clear();
    } else {
        const QModelIndex current = m_selection->currentIndex();
        // Keeps the user's column: from cell (2, 3), a dataset move to row 5 gives (5, 3).
        const int column = current.isValid() ? current.column() : 0;
        m_selection->setCurrentIndex(index(row, column),
                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    m_syncing = false;
}

void DatasetModel::followSelection(const QModelIndex& current)
{
    if (m_syncing || m_changing || !m_ds || !current.isValid())
        return;
    m_syncing = true;
    QString failure;
    // setRecNo() may post a pending edit and throw; catching here lets m_syncing be cleared,
    // without which both directions would stay mute.
    try {
        m_ds->setRecNo(current.row());
    } catch (const DatabaseError& e) {
        failure = e.text();
    }
    m_syncing = false;
    // Must come after m_syncing is cleared, or followDataset() would return at once.
    if (m_ds->recNo() != current.row())
        followDataset(m_ds->recNo());
    if (!failure.isEmpty())
        emit moveFailed(failure);
}

int DatasetModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: cells have no children, so a valid parent gives 0.
    return parent.isValid() || !m_ds ? 0 : m_ds->recordCount();
}

int DatasetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const
{
    if (!m_ds || !index.isValid() || index.column() >= m_columns.size() || index.row() >= rowCount())
        return {};
    const Column& column = m_columns[index.column()];
    try {
        if (role == Qt::DisplayRole) {
            if (column.text)
                return column.text(*m_ds, index.row());
            return m_ds->valueAt(index.row(), column.field);
        }
        // The raw value, even where a text function shapes what is displayed.
        if (role == Qt::UserRole)
            return m_ds->valueAt(index.row(), column.field);
    } catch (const DatabaseError&) {
        // A column the select does not have shows empty rather than breaking the grid.
    }
    return {};
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_columns.size()) {
        const Column& c = m_columns[section];
        return c.header.isEmpty() ? c.field : c.header;
    }
    // Row headers come from Qt's default, numbered from 1: section 0 shows 1.
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace jet
