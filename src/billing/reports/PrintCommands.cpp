/*
 * Carries out the print commands: the current tab decides between an invoice and a report, and
 * both paths end in Run. Each first settles what to print, whether the destination can be reached
 * and whether there is a usable layout, so that the user hears of an obstacle before a table is
 * made. Run then fills the work table through the function it is given and passes layout, database
 * and destination to the report control.
 */
#include "billing/reports/PrintCommands.h"

#include "billing/invoices/InvoicesPage.h"
#include "billing/reports/InvoiceTable.h"
#include "billing/reports/ReportLayouts.h"
#include "billing/reports/ReportsPage.h"
#include "billing/reports/WorkDatabase.h"
#include "core/ErrorLog.h"
#include "core/libTarnwick.h"
#include "platform/controls/Icons.h"
#include "platform/controls/Modal.h"
#include "platform/controls/Prompts.h"
#include "ui/shared/AmountsWarning.h"
#include "ui/shared/EditCommands.h"

namespace tarn {
namespace {

bool IsReachable(ReportControl::Destination destination)
{
    // A preview needs no printer, so for it the printers are not even counted.
    if (destination == ReportControl::Destination::Preview || ReportControl::PrinterCount() > 0)
        return true;
    Tell(Sign::Warning, "No system printer installed.");
    return false;
}

// A fault of a layout file, such as one copied into the working folder and changed, is the user's to mend and
// no failure of the program: it is told as the log states it, and no bug report is offered.
void ReportFailed(const Error& error)
{
    if (error.Number() != Error::BadReport) {
        LogError(error, "frmMain");
        return;
    }
    WriteToLog(error.Number(), error.Description(), "frmMain");
    Tell(Sign::Warning, error.Description());
}

// The layout to print, or none when the user has been told why not.
std::optional<QString> Checked(const std::function<QString()>& layoutOf)
{
    try {
        return layoutOf();
    } catch (const Error& error) {
        // Only a fault in the layout is told here and turned into an empty result; other errors go
        // on to the caller.
        if (error.Number() != Error::BadReport)
            throw;
        ReportFailed(error);
        return {};
    }
}

} // namespace

PrintCommands::PrintCommands(Shell& shell, InvoicesPage& invoices, ReportsPage& reports)
    : mShell(shell), mInvoices(invoices), mReports(reports), crCtrl(Icon, ReportFailed)
{
}

void PrintCommands::mnuFilePrint_Click(Destination destination)
{
    if (mShell.CurrentTab() == Tab::Invoices)
        PrintInvoice(destination);
    else
        PrintReport(destination);
}

void PrintCommands::mnuFilePrintSetup_Click()
{
    crCtrl.SelectPrinter(mShell.Window());
}

void PrintCommands::PrintInvoice(Destination destination)
{
    const auto invoiceID = mInvoices.InvoiceToPrint();
    if (!invoiceID || !IsReachable(destination))
        return;
    const std::optional<QString> layout = Checked(InvoiceLayout);
    if (!layout)
        return;
    Run(*layout, destination, [&] {
        // After an automatic run the whole run is printed and the single invoice is not used: with
        // 120 as the last number before it, printing starts above 120.
        return mShell.mAutoGenerate ? MakeInvoiceRunTable(mInvoices.LastInvoiceID())
                                    : MakeInvoiceTable(*invoiceID);
    });
}

void PrintCommands::PrintReport(Destination destination)
{
    const auto report = mReports.ChosenReport();
    if (!report) {
        Tell(Sign::Information, "Select a report (with any options) to preview.");
        return;
    }
    if (!IsReachable(destination))
        return;
    const std::optional<QString> layout = Checked([&] { return LayoutOf(*report); });
    if (!layout)
        return;
    // Other reports have no further options, so their table is made at once from the current
    // filter.
    if (report->type != kTimeReportType) {
        Run(*layout, destination, [&] { return MakeBillingReportTable(report->id, mShell.mReportFILTER); });
        return;
    }

    TimeReportOptions options = mReports.ChosenOptions();
    // The limits are asked for last, so nobody has to enter dates for a report that cannot be
    // printed. Without limits the command ends and nothing is made.
    if (options.dates == DateRange::Between) {
        const auto limits = AskForDateLimits();
        if (!limits)
            return;
        options.between = *limits;
    }
    Run(*layout, destination, [&] { return MakeTimeReportTable(options); });
}

void PrintCommands::Run(const QString& layout, Destination destination, const TableMaker& makeTable)
{
    // Told already as the page was shown, unless a print came first.
    WarnOfUnreadableAmounts("frmMain");
    // Held in an optional so that the wait cursor can be taken away before a message is shown. On
    // the other ways out it goes with the function.
    std::optional<WaitCursor> wait(std::in_place);
    PaintNow();
    // The table has to be made before the control runs, as the report reads it from the work
    // database. No rows means that the control is not started.
    if (makeTable() == 0) {
        wait.reset();
        Tell(Sign::Warning, "No records exist for the defined criteria");
        return;
    }

    if (gActiveControl)
        gActiveControl->setFocus();
    crCtrl.SetReportFile(layout);
    crCtrl.SetWorkDatabase(WorkDatabasePath());
    crCtrl.SetDestination(destination);
    try {
        crCtrl.Run();
    } catch (const Error& error) {
        if (error.Number() != Error::BadReport)
            throw;
        // ReportFailed shows a message, so the wait cursor has to go first.
        wait.reset();
        ReportFailed(error);
        return;
    }
    if (destination != Destination::Preview)
        return;
    // The preview may lie behind other windows. The pointer is tested because there may be no such
    // window.
    if (QWidget* preview = crCtrl.FindReportWindow())
        preview->raise();
}

} // namespace tarn
