/*
 * Keeps the view's current index and the data control's current row in step, in both directions. A
 * click or an arrow key reaches currentChanged, which asks the control to move. The control's
 * Reposition comes back to FollowData, which repaints the marks and moves the index if it stands
 * elsewhere. While mSyncing is set, a change of index is the grid's own doing and is not sent to
 * the control again.
 */
#include "platform/controls/DataGrid.h"

#include "platform/controls/DataControl.h"
#include "platform/controls/Prompts.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>

#include <algorithm>

namespace tarn {

DataGrid::DataGrid(DataControl& data, std::vector<GridColumn> columns, QWidget* parent)
    : QTableView(parent), mData(data), mModel(new GridModel(data, std::move(columns), this))
{
    // The model comes first: setModel gives both headers the grid's own selection model, which is
    // replaced below for the horizontal one, and columns can be hidden only once they exist.
    setModel(mModel);
    setSelectionBehavior(SelectRows);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setShowGrid(false);
    setAlternatingRowColors(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // One height for all rows, so none has to be read to be measured. A font 16 pixels high gives
    // rows of 24 and a row header 21 wide.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() * 3 / 2);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setFixedWidth(fontMetrics().height() * 4 / 3);
    // With the grid's own selection, the header would walk every selected row each time it is painted.
    horizontalHeader()->setSelectionModel(new QItemSelectionModel(mModel, this));
    for (int i = 0; i < mModel->columnCount(); ++i)
        setColumnHidden(i, Columns()[static_cast<size_t>(i)].width == 0);

    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &DataGrid::SelectColumn);
    connect(&data, &DataControl::Reposition, this, &DataGrid::FollowData);
}

// The selected column is a mark in the model and no part of the Qt selection, so nothing repaints
// by itself. Ctrl+Space without a current cell passes -1, which clears the mark.
void DataGrid::SelectColumn(int column)
{
    mModel->mSelectedColumn = column;
    horizontalHeader()->viewport()->update();
    viewport()->update();
}

// Walks the ranges in their order and lists a row once even if ranges overlap: 5 to 6 followed by
// 2 to 5 gives 5, 6, 2, 3, 4.
std::vector<int> DataGrid::SelectedRows() const
{
    std::vector<int> rows;
    std::vector<bool> seen(static_cast<size_t>(mModel->rowCount()));
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            if (!seen[static_cast<size_t>(row)])
                rows.push_back(row);
            seen[static_cast<size_t>(row)] = true;
        }
    }
    return rows;
}

// Adds to the selection and leaves the current index alone, so the data control does not move.
void DataGrid::SelectRow(int position)
{
    selectionModel()->select(mModel->index(position, 0),
                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // Nothing to do when FollowData set the index, when a model reset took it away, or when only
    // the column changed.
    if (mSyncing || !current.isValid() || current.row() == mModel->mCurrentRow)
        return;
    const QScopedValueRollback syncing(mSyncing, true);
    try {
        // Reposition is raised from within this call. FollowData then finds mSyncing set and the
        // index already on the row, and keeps the selection that the click or key is making.
        mData.MoveTo(current.row());
    } catch (const Error& error) {
        // The move failed, so the index goes back to the row on which the control stands.
        FollowData();
        Tell(Sign::Warning, error.Description());
    }
}

void DataGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->keyCombination() == (Qt::CTRL | Qt::Key_Space))
        SelectColumn(currentIndex().column());
    else
        QTableView::keyPressEvent(event);
}

// The right button opens a menu that acts on the selection, so it leaves that alone.
void DataGrid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton)
        QTableView::mousePressEvent(event);
}

void DataGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton)
        QTableView::mouseReleaseEvent(event);
}

void DataGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    // Only a change of width shares the room out again; a change of height leaves the column
    // widths as they are.
    if (std::exchange(mSharedWidth, viewport()->width()) != viewport()->width())
        ShareWidth();
}

void DataGrid::FollowData()
{
    // Set directly, without a dataChanged signal from the model, hence the two repaints.
    mModel->mCurrentRow = mData.AbsolutePosition();
    verticalHeader()->viewport()->update();
    viewport()->update();
    if (mSyncing && currentIndex().row() == mModel->mCurrentRow)
        return;

    // A selection left behind would look like the row that the commands act on.
    const QScopedValueRollback syncing(mSyncing, true);
    // Without a current cell the index goes to the first visible column: widths 0, 3, 2 give
    // column 1.
    const auto firstShown = std::ranges::find_if(Columns(), [](const GridColumn& c) { return c.width > 0; });
    const int column =
        currentIndex().isValid() ? currentIndex().column() : static_cast<int>(firstShown - Columns().begin());
    // Goes through the selection model because the view's own setCurrentIndex would also select
    // the row. With no current row the position is -1, which makes the index invalid.
    selectionModel()->setCurrentIndex(mModel->index(mModel->mCurrentRow, column), QItemSelectionModel::Clear);
}

// Gives each column its part of the room still left, so rounding losses reach the last one: 100
// pixels for shares 1, 1, 1 become 33, 33 and 34. The loop ends when no shares are left, which
// also keeps the index in range when every column is hidden.
void DataGrid::ShareWidth()
{
    int shares = 0;
    for (const GridColumn& column : Columns())
        shares += column.width;
    int room = mSharedWidth;
    for (int i = 0; shares > 0; ++i) {
        const int share = Columns()[static_cast<size_t>(i)].width;
        if (share > 0) {
            setColumnWidth(i, room * share / shares);
            room -= columnWidth(i);
            shares -= share;
        }
    }
}

} // namespace tarn
