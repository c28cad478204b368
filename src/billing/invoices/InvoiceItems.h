// The lines of one invoice as a table. An empty row follows the last, and one row may hold unwritten changes.
#pragma once

#include "billing/invoices/Invoice.h"

#include <QAbstractTableModel>

namespace tarn {

class InvoiceItems : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Qty, Description, Rate, Amount, kColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    // Reads the lines afresh and drops the changes. Without an invoice there are no rows at all.
    void Show(std::optional<qint64> invoiceID);
    std::optional<qint64> InvoiceID() const { return mInvoiceID; }
    const std::vector<InvoiceLine>& StoredLines() const { return mLines; }
    InvoiceLine StoredLine(int row) const;

    // With its unwritten changes.
    InvoiceLine Line(int row) const;
    void Change(int row, const InvoiceLine& line);
    bool HasChanges() const { return mChangedRow >= 0; }
    void DropChanges();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::optional<qint64> mInvoiceID;
    std::vector<InvoiceLine> mLines;
    int mChangedRow = -1;
    InvoiceLine mChangedLine;
};

} // namespace tarn
