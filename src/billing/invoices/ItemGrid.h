// The grid of an invoice's lines: what a description brings with it, and what a line needs to be written.
#pragma once

#include "billing/invoices/BilledClient.h"
#include "billing/invoices/InvoiceItems.h"
#include "billing/invoices/SheetView.h"

namespace tarn {

class ItemGrid : public SheetView {
    Q_OBJECT

public:
    // The gate is asked before a line is written or deleted; a refusal drops the change.
    explicit ItemGrid(std::function<bool()> mayEdit);

    // A line that could not be written stays for as long as its invoice is the one shown.
    void ShowInvoice(std::optional<qint64> invoiceID);
    std::optional<qint64> InvoiceID() const { return dtaInvoiceItems->InvoiceID(); }
    void SetClient(BilledClient client);
    const std::vector<InvoiceLine>& StoredLines() const { return dtaInvoiceItems->StoredLines(); }

signals:
    void LinesChanged();
    // For an invoice that has none yet.
    void PONumberOffered(const QString& number);

private:
    bool AcceptText(const QString& text) override;
    bool WriteRow() override;
    bool RowHasChanges() const override { return dtaInvoiceItems->HasChanges(); }
    void DropRowChanges() override { dtaInvoiceItems->DropChanges(); }
    void DeleteRow() override;
    void TabbingOn() override;
    QStringList ValueList(int column) const override;

    InvoiceLine Line() const { return dtaInvoiceItems->Line(Row()); }
    void ApplyDescription(InvoiceLine line);
    void ShowChangedLines();

    InvoiceItems* dtaInvoiceItems;
    std::function<bool()> mMayEdit;
    BilledClient mClient;
    size_t mProject = 0; // where the last search for a description ended
};

} // namespace tarn
