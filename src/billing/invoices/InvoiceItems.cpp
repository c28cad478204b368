/*
 * Lays one edited line over the rows read from the database and serves the result to a view as
 * cell text. Show fills the rows, Line picks the edited copy for the changed row and the stored
 * line for the others, and data formats what Line gives. Change and DropChanges touch only the
 * edited copy, so writing a line is left to the caller. A row number outside the stored lines
 * reads as an empty line, which gives the extra last row its content.
 */
#include "billing/invoices/InvoiceItems.h"

#include "core/libTarnwick.h"
#include "platform/desktop/Region.h"

#include <QScopeGuard>

#include <array>

namespace tarn {
namespace {

constexpr std::array kCaptions = {"Qty", "Description", "Rate", "Amount"};

QString TextOf(std::optional<Currency> number, QString (*format)(Currency))
{
    return number ? format(*number) : QString();
}

QString CellText(const InvoiceLine& line, int column, bool editing)
{
    // Editing changes only the format of the rate; a column that is none of the three named here
    // is taken as the amount.
    if (column == InvoiceItems::Qty)
        return TextOf(line.quantity, FormatNumber);
    if (column == InvoiceItems::Description)
        return line.description;
    if (column == InvoiceItems::Rate)
        return TextOf(line.rate, editing ? FormatAmount : FormatRate);
    try {
        return TextOf(line.Amount(), FormatMoney);
    } catch (const Error&) {
        return "###"; // too large, as the user is told when the line is to be written
    }
}

} // namespace

void InvoiceItems::Show(std::optional<qint64> invoiceID)
{
    beginResetModel();
    // The guard ends the reset even when reading throws; the view then finds no rows, as
    // mInvoiceID is still empty.
    const auto reset = qScopeGuard([this] { endResetModel(); });
    // Emptied first: when reading fails, another invoice's lines must not stay.
    mInvoiceID.reset();
    mLines.clear();
    mChangedRow = -1;
    if (invoiceID)
        mLines = ReadInvoiceLines(OpenDatabase(), *invoiceID);
    mInvoiceID = invoiceID;
}

InvoiceLine InvoiceItems::Line(int row) const
{
    return row == mChangedRow ? mChangedLine : StoredLine(row);
}

void InvoiceItems::Change(int row, const InvoiceLine& line)
{
    // A line typed back to its stored values counts as unchanged. There is one edited copy, so a
    // change to row 4 replaces one held for row 2.
    mChangedRow = line == StoredLine(row) ? -1 : row;
    mChangedLine = line;
    emit dataChanged(index(row, Qty), index(row, Amount));
}

void InvoiceItems::DropChanges()
{
    // Handing the stored line to Change makes it compare equal, which clears the mark and repaints
    // the row.
    if (HasChanges())
        Change(mChangedRow, StoredLine(mChangedRow));
}

int InvoiceItems::rowCount(const QModelIndex& parent) const
{
    // Three stored lines give four rows.
    return parent.isValid() || !mInvoiceID ? 0 : static_cast<int>(mLines.size()) + 1;
}

int InvoiceItems::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant InvoiceItems::data(const QModelIndex& index, int role) const
{
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return CellText(Line(index.row()), index.column(), role == Qt::EditRole);
    return role == Qt::TextAlignmentRole ? headerData(index.column(), Qt::Horizontal, role) : QVariant();
}

QVariant InvoiceItems::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        const InvoiceLine& line = StoredLine(section);
        if (role != Qt::DisplayRole)
            return {};
        return line.itemID ? QString::number(*line.itemID) : line.keyless ? QString() : QString("*");
    }
    if (role == Qt::TextAlignmentRole)
        return ((section == Description ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter).toInt();
    return role == Qt::DisplayRole ? kCaptions.at(static_cast<size_t>(section)) : QVariant();
}

InvoiceLine InvoiceItems::StoredLine(int row) const
{
    return row >= 0 && row < std::ssize(mLines) ? mLines[static_cast<size_t>(row)] : InvoiceLine();
}

} // namespace tarn
