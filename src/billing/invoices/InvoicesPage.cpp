#include "billing/invoices/InvoicesPage.h"

#include "billing/invoices/ItemGrid.h"
#include "core/Globals.h"
#include "core/libTarnwick.h"
#include "platform/controls/BoundCombo.h"
#include "platform/controls/MoneyBox.h"
#include "ui/shared/AmountsWarning.h"
#include "ui/shared/DateBox.h"
#include "ui/shared/Lists.h"
#include "ui/shared/frmNotes.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

namespace tarn {

void InvoicesPage::Load()
{
    // Entering the tab reads them anyway, so the start need not.
    mData.SetDeferred(true);
    dtaInvoiceClients.SetDeferred(true);
    SetRecordSource(mData, "SELECT * FROM tblInvoice");
    SetRecordSource(dtaInvoiceClients, "SELECT * FROM tblClient ORDER BY ClientName, ClientID");
    SetRecordSource(dtaInvoiceTerms, "SELECT * FROM tblTerms");
}

void InvoicesPage::ApplySettings()
{
    lblInvoiceVAT->setVisible(!gVATPercent.IsZero());
    mskInvoiceVAT->setVisible(!gVATPercent.IsZero());
    ShowTotal();
}

bool InvoicesPage::FinishEdits()
{
    // A grid that has the focus has just tried to write its row, and said why it could not.
    const bool tried = tgrdInvoiceItems->isAncestorOf(window()->focusWidget());
    if (tried ? !tgrdInvoiceItems->IsPending() : tgrdInvoiceItems->Update())
        return RecordPage::FinishEdits();
    mShell.ShowTab(Tab::Invoices);
    return false;
}

bool InvoicesPage::ViewNeedsPassword() const
{
    return gViewBilling;
}

bool InvoicesPage::EditNeedsPassword() const
{
    return gEditBilling;
}

std::vector<Command> InvoicesPage::Commands() const
{
    std::vector<Command> commands = RecordPage::Commands();
    if (!IsNetworkPath(gAppPath))
        commands.insert(commands.end(), {Command::Preview, Command::Print, Command::AutoInvoice});
    return commands;
}

void InvoicesPage::Enter()
{
    RefreshLists();
    dtaInvoiceClients.SetDeferred(false);
    ReadAfresh();
    WarnOfUnreadableAmounts(FormName());
    // With the focus there, no command gets past a line that is still to be corrected.
    if (tgrdInvoiceItems->IsPending())
        tgrdInvoiceItems->setFocus();
}

QWidget* InvoicesPage::FirstField()
{
    return txtInvoiceID;
}

QString InvoicesPage::FieldOf(const QWidget* control)
{
    return mData.FieldOf(control == mskInvoice ? mskInvoice->Hidden() : control);
}

void InvoicesPage::EnableInvoices()
{
    const bool any = mData.RecordCount() > 0;
    for (QGroupBox* frame : frameInvoice)
        frame->setEnabled(any);
    lblInvoiceItems->setEnabled(any);
    tgrdInvoiceItems->setEnabled(any);
}

qint64 InvoicesPage::GetNewInvoiceItemNumber()
{
    return tarn::GetNewInvoiceItemNumber(OpenDatabase(), CurrentInvoiceID().value_or(0));
}

std::optional<Currency> InvoicesPage::GetInvoiceItemsTotal()
{
    const auto sums = TotalOf(tgrdInvoiceItems->StoredLines());
    if (!sums) {
        mskInvoiceVAT->SetPlainText({});
        return {};
    }
    mskInvoiceVAT->SetAmount(sums->vat);
    return sums->total;
}

void InvoicesPage::SecurityChanged()
{
    if (IsCurrent())
        tgrdInvoiceItems->setEnabled(!gEditBilling && mData.HasRow());
}

void InvoicesPage::RefreshLists()
{
    dtaInvoiceClients.Requery();
    dtaInvoiceTerms.Requery();
}

void InvoicesPage::RefreshClients()
{
    dtaInvoiceClients.Requery();
    RefreshProjects();
}

void InvoicesPage::RefreshProjects()
{
    mData.RequeryInPlace();
}

// Changed lines are already stored, so the header that belongs to them follows without the question.
// Only once, though: a header that cannot be stored would hold the user on this invoice for good.
bool InvoicesPage::Validate(DataControl::Action action)
{
    return std::exchange(mLinesChanged, false) ? MayEdit() : RecordPage::Validate(action);
}

void InvoicesPage::ShowRecord()
{
    // Reading may fail when the tab is next entered, and another invoice's lines must not be there then.
    if (!IsCurrent()) {
        if (tgrdInvoiceItems->InvoiceID() != CurrentInvoiceID()) {
            tgrdInvoiceItems->ShowInvoice({});
            ClearTotal();
        }
        return;
    }
    const bool edited = mData.HasEdits();
    if (!edited)
        mLinesChanged = mTermsProposed = false;
    mskInvoice->ShowStored();
    ClearTotal();
    tgrdInvoiceItems->ShowInvoice(CurrentInvoiceID());
    EnableInvoices();
    ShowTotal();
    dcboInvoiceClients_Click();

    // Terms that were filled in just now are stored. The user's own edits wait for the save gate.
    if (!edited && mData.UpdateRecord())
        mTermsProposed = false;
}

std::optional<qint64> InvoicesPage::CurrentInvoiceID()
{
    return mData.HasRow() ? std::optional(mData.Field("InvoiceID").ToInt()) : std::nullopt;
}

void InvoicesPage::ClearTotal()
{
    mskInvoiceVAT->SetPlainText({});
    mskInvoiceTotal->SetPlainText({});
}

void InvoicesPage::ShowTotal()
{
    if (!mData.IsOpen() || !mData.HasRow())
        return;
    if (const auto total = GetInvoiceItemsTotal())
        mskInvoiceTotal->SetAmount(*total);
    else
        ClearTotal();
}

// Of two clients with one name, the one picked in the list is meant, and otherwise the first.
bool InvoicesPage::FindClient()
{
    const QString name = dcboInvoiceClients->BoundText();
    if (name.isEmpty())
        return false;
    dtaInvoiceClients.MoveTo(dcboInvoiceClients->ListIndex());
    return (dtaInvoiceClients.HasRow() && dtaInvoiceClients.Field("ClientName").ToText() == name) ||
           dtaInvoiceClients.FindFirst("ClientName = ?", {name});
}

void InvoicesPage::dcboInvoiceClients_Click()
{
    tgrdInvoiceItems->SetClient({});
    if (!FindClient())
        return;
    const BilledClient client = ReadBilledClient(OpenDatabase(), dtaInvoiceClients.Field("ClientID").ToInt());
    tgrdInvoiceItems->SetClient(client);
    // The arrow keys choose every client on the way, and the terms must be those of the last.
    if (mTermsProposed || HasNoTerms()) {
        dcboInvoiceTerms->SetBoundText(client.terms);
        mTermsProposed = true;
    }
}

// Terms that another program stored too long for their field show blank, but they are the invoice's own and
// stay as stored until the user chooses others: only an invoice without terms takes its client's.
bool InvoicesPage::HasNoTerms()
{
    if (!dcboInvoiceTerms->BoundText().isEmpty())
        return false;
    const std::optional<qint64> invoice = CurrentInvoiceID();
    return !invoice || !OpenDatabase()
                            .Lookup("SELECT Not Fits(Terms) FROM tblInvoice WHERE InvoiceID = ?", {*invoice})
                            .ToBool();
}

void InvoicesPage::txtInvoiceNotes_Change()
{
    chkInvoiceNotes->setChecked(!txtInvoiceNotes->text().isEmpty());
}

void InvoicesPage::sscmdInvoiceNotes_Click()
{
    txtInvoiceNotes->setText(frmNotes::Edit("Invoice Notes", txtInvoiceNotes->text()));
}

} // namespace tarn
