/*
 * Serves cells straight from the data control's recordset and keeps only the row count and two
 * marks, for the current row and the selected column. Reload takes the count again whenever the
 * control raises RowsChanged. DataGrid sets the marks and repaints. A cell that cannot be read
 * comes out empty, so no database error escapes into painting.
 */
#include "platform/controls/GridModel.h"

#include "platform/controls/DataControl.h"
#include "platform/desktop/Region.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QTimer>

namespace tarn {
namespace {

QColor Tint(float strength)
{
    // Taken from the active palette, so the tint stays the same when the window is inactive. Being
    // translucent, it lets the colour beneath show through.
    QColor colour = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    colour.setAlphaF(strength);
    return colour;
}

} // namespace

GridModel::GridModel(DataControl& data, std::vector<GridColumn> columns, QObject* owner)
    : QAbstractTableModel(owner), mData(data), mColumns(std::move(columns))
{
    connect(&data, &DataControl::RowsChanged, this, &GridModel::Reload);
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : mRowCount;
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(mColumns.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return CellText(index);
    if (role == Qt::TextAlignmentRole)
        return headerData(index.column(), Qt::Horizontal, role);
    // Tested before the column, so the current row's stronger tint wins where the two cross.
    if (role == Qt::BackgroundRole && index.row() == mCurrentRow)
        return Tint(0.3F);
    if (role == Qt::BackgroundRole && index.column() == mSelectedColumn)
        return Tint(0.12F);
    return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical)
        return role == Qt::DisplayRole ? QString(section == mCurrentRow ? "▸" : "") : QVariant();

    const GridColumn& column = mColumns.at(static_cast<size_t>(section));
    if (role == Qt::DisplayRole)
        return column.caption;
    if (role == Qt::TextAlignmentRole)
        return (column.alignment | Qt::AlignVCenter).toInt();
    if (role == Qt::FontRole && section == mSelectedColumn) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    return {};
}

void GridModel::Reload()
{
    beginResetModel();
    // A control that is not open counts as empty and is not asked for its rows.
    mRowCount = mData.IsOpen() ? mData.RecordCount() : 0;
    // No row is marked until the grid next follows the control.
    mCurrentRow = -1;
    endResetModel();
}

QString GridModel::CellText(const QModelIndex& index) const
{
    if (mUnreadable || !mData.IsOpen())
        return {};
    try {
        const Recordset& rows = mData.Rows();
        const GridColumn& column = mColumns.at(static_cast<size_t>(index.column()));
        const Value value = rows.ValueAt(index.row(), rows.ColumnIndex(column.field));
        // Tested before money, so a yes/no value is never formatted as an amount. A null in a
        // money column goes to FormatValue, as there is no amount to convert.
        if (value.Is<bool>())
            return value.ToBool() ? "Yes" : "No";
        return column.money && !value.IsNull() ? FormatMoney(value.ToCurrency()) : FormatValue(value);
    } catch (const Error&) {
        // Painting can show no message, and must not wait for a locked file once for every cell.
        mUnreadable = true;
        // Runs once control is back in the event loop. Until then the other cells come out empty
        // without a read; the next paint tries again.
        QTimer::singleShot(0, this, [this] { mUnreadable = false; });
        return {};
    }
}

} // namespace tarn
