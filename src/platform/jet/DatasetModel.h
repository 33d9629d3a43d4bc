// A Qt item model over a Dataset for grids: columns chosen by name with their headers,
// and the grid's current row kept in step with the dataset's current row.
#pragma once

#include "platform/jet/Dataset.h"

#include <QAbstractTableModel>
#include <functional>

class QItemSelectionModel;

namespace jet {

class DatasetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        QString field;   // column of the dataset
        QString header;  // caption shown
        // Optional display text (the "GetText" events of the Windows grids) for the given row; it reads
        // with Dataset::valueAt and must not move the current row.
        std::function<QString(const Dataset&, int row)> text;
    };

    explicit DatasetModel(Dataset* dataset, QObject* parent = nullptr);

    void setColumns(const QVector<Column>& columns);
    Dataset* dataset() const { return m_ds; }

    // Keeps the selection's current row and the dataset's current row in step, both ways.
    void bindSelection(QItemSelectionModel* selection);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    // Moving the dataset to the row chosen in the grid failed (a pending edit could not be
    // posted); the grid went back to the dataset's row.
    void moveFailed(const QString& text);

private:
    void followDataset(int row);
    void followSelection(const QModelIndex& current);

    Dataset* m_ds;
    QVector<Column> m_columns;
    QItemSelectionModel* m_selection = nullptr;
    bool m_syncing = false;
    int m_changing = 0; // inside a begin/end pair: the grid's moves are not the user's
};

} // namespace jet
