// Print Preview, Print and Printer Setup.
#pragma once

#include "platform/report/ReportControl.h"

#include <optional>

namespace tarn {

class InvoicesPage;
class ReportsPage;
class Shell;

// The previews that it opened close with it.
class PrintCommands {
public:
    using Destination = ReportControl::Destination;

    PrintCommands(Shell& shell, InvoicesPage& invoices, ReportsPage& reports);

    void mnuFilePrint_Click(Destination destination);
    void mnuFilePrintSetup_Click();

private:
    // Replaces the work database and gives the number of rows, if the report has a work table.
    using TableMaker = std::function<std::optional<qint64>()>;

    void PrintInvoice(Destination destination);
    void PrintReport(Destination destination);
    // The layout is a path.
    void Run(const QString& layout, Destination destination, const TableMaker& makeTable);

    Shell& mShell;
    InvoicesPage& mInvoices;
    ReportsPage& mReports;
    ReportControl crCtrl;
};

} // namespace tarn
