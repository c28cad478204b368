// A read-only grid whose current row is its data control's. Rows are selected as in any list; a column is
// selected by its header, or with Ctrl+Space.
#pragma once

#include "platform/controls/GridModel.h"

#include <QTableView>

namespace tarn {

class DataGrid : public QTableView {
    Q_OBJECT

public:
    DataGrid(DataControl& data, std::vector<GridColumn> columns, QWidget* parent = nullptr);

    const std::vector<GridColumn>& Columns() const { return mModel->Columns(); }
    // -1 when none.
    int SelectedColumn() const { return mModel->mSelectedColumn; }
    void SelectColumn(int column);

    // Positions in the data control's rows, in the order in which they were selected.
    std::vector<int> SelectedRows() const;
    void SelectRow(int position);

private:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Typing would read its way through every row.
    void keyboardSearch(const QString&) override {}
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    void FollowData();
    void ShareWidth();

    DataControl& mData;
    GridModel* mModel;
    bool mSyncing = false;
    int mSharedWidth = 0;
};

} // namespace tarn
