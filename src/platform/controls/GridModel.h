// A data control's rows as a table model. Only the rows on screen are ever read.
#pragma once

#include "platform/db/Value.h"

#include <QAbstractTableModel>

namespace tarn {

class DataControl;

struct GridColumn {
    QString field;
    QString caption;
    int width = 0; // its share of the grid's width; 0 hides the column
    Qt::Alignment alignment = Qt::AlignLeft;
    bool money = false;
};

class GridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    GridModel(DataControl& data, std::vector<GridColumn> columns, QObject* owner);

    const std::vector<GridColumn>& Columns() const { return mColumns; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    int mCurrentRow = -1;
    int mSelectedColumn = -1;

private:
    void Reload();
    QString CellText(const QModelIndex& index) const;

    DataControl& mData;
    std::vector<GridColumn> mColumns;
    int mRowCount = 0;
    mutable bool mUnreadable = false;
};

} // namespace tarn
