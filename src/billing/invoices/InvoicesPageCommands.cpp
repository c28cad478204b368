// The commands that make, delete and print invoices.
#include "billing/invoices/InvoicesPage.h"
#include "billing/invoices/ItemGrid.h"
#include "billing/invoices/SelectedTimes.h"
#include "billing/invoices/frmExclude.h"
#include "core/UnreadableAmounts.h"
#include "core/libTarnwick.h"
#include "platform/controls/DataGrid.h"
#include "platform/controls/Focus.h"
#include "platform/controls/Prompts.h"

#include <QLineEdit>

namespace tarn {
namespace {

// The last branch takes whatever is not named above it, so None must be ruled out by the caller.
void TellObjection(SelectedTimes::Objection objection)
{
    using enum SelectedTimes::Objection;
    if (objection == NothingSelected)
        Tell(Sign::Information, "No records are selected.");
    else if (objection == SeveralClients)
        Tell(Sign::Information, "Records for more than one Client have been selected.\r\n\r\n"
                                "To generate more than one invoice, \r"
                                "use the Auto-Generate Invoices menu item\r"
                                "from the Records menu on the Invoices tab.");
    else if (objection == NotBillable)
        Tell(Sign::Warning, "One or more of the selected records is marked Not Billable.\r\n\r\n"
                            "Be sure all selected records are marked Billable and retry.");
    else
        Tell(Sign::Warning, "One or more of the selected records has no start or end, or ends before it "
                            "starts, so its hours are not known.\r\n\r\n"
                            "Type its start and end again on Recorded Times, or leave it out, and retry.");
}

} // namespace

void InvoicesPage::NewRecord()
{
    // The open edits are stored first, because showing the new invoice moves away from the current
    // one.
    if (!StoreEdits())
        return;
    Database database = OpenDatabase();
    ShowNewInvoice(CreateInvoice(database, {.range = GetPeriodCaption(GetPreviousCycleCriteria())}));
    ClearTotal();
}

void InvoicesPage::DeleteRecord()
{
    if (!ConfirmDelete("If you delete this record, all associated payment records will be removed.\r"
                       "Are you sure you wish to delete this invoice?"))
        return;
    mData.Delete();
    // The signal is sent only if a row is left after the deletion.
    if (mData.HasRow())
        emit RecordsAddedOrDeleted();
}

void InvoicesPage::InvoiceSelectedTasks(DataGrid& tgrdTimes, DataControl& dtaTimes)
{
    // The selection is judged before the tab changes, so that after an objection the user is still
    // where the records can be corrected.
    const SelectedTimes selection = ReadSelectedTimes(dtaTimes.Rows(), tgrdTimes.SelectedRows());
    if (selection.objection != SelectedTimes::Objection::None) {
        TellObjection(selection.objection);
        return;
    }
    mShell.ShowTab(Tab::Invoices);
    // Showing the tab may not succeed, hence the test that this page is now the current one.
    if (!IsCurrent() || !MayEdit() || !StoreEdits())
        return;
    Database database = OpenDatabase();
    const Invoicing invoiced = InvoiceTimes(database, selection);
    // An empty message means that the invoice was written. The number is then that of the new
    // invoice, whereas InvoicePreviousCycle gives back the highest number before its run.
    if (const QString refused = RefusalMessage(invoiced, ""); refused.isEmpty())
        ShowNewInvoice(invoiced.number);
    else
        Tell(Sign::Warning, refused);
}

void InvoicesPage::mnuRecordAutoInvoice_Click()
{
    // The invoice shown is stored first, since it may be the one that a client has for this cycle.
    if (!CommitFocus(window()) || !MayEdit() || !StoreEdits())
        return;
    frmExclude dialog;
    if (!dialog.Loaded() || !dialog.ShowModal())
        return;
    // Set before RunFinished is sent, so that its receivers can tell the run's invoices from older
    // ones through LastInvoiceID.
    mLastInvoiceID = dialog.LastInvoiceID();
    // Holds until the method returns, so it covers both the requery and the receivers called
    // directly by the signal, and it restores the old value even if one of them throws.
    const QScopedValueRollback autoGenerate(mShell.mAutoGenerate, true);
    mData.RequeryInPlace();
    emit RunFinished();
}

std::optional<qint64> InvoicesPage::InvoiceToPrint()
{
    if (!CommitFocus(window()) || !StoreEdits())
        return std::nullopt;
    Reposition();
    return CurrentInvoiceID();
}

bool InvoicesPage::StoreEdits()
{
    // The row of the grid goes first. If it cannot be written, the header is not tried and the
    // caller stops.
    return tgrdInvoiceItems->Update() && StoreUnasked();
}

void InvoicesPage::ShowNewInvoice(qint64 invoiceID)
{
    // The records are read again first, since the new invoice was written straight to the database
    // and FindFirst could not find it among the rows read earlier.
    mData.RequeryInPlace();
    emit RecordsAddedOrDeleted();
    mData.FindFirst("InvoiceID = ?", {invoiceID});
    txtInvoiceRange->setFocus();
}

} // namespace tarn
