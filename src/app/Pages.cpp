/*
 * Creates the eight pages and connects them to the commands and to each other. A command's handler
 * goes through Handle to CommandBars, which runs it inside Trap; a page's signal goes through
 * When, which adds Trap itself. Where the reaction needs the signal's arguments, the connection is
 * made directly. The handlers capture this object or its page pointers and look up page state when
 * they run, so both have to live as long as the window can still call them.
 */
#include "app/Pages.h"

#include "admin/frmOptions.h"
#include "admin/frmSecurity.h"
#include "alarms/AlarmsPage.h"
#include "app/CommandBars.h"
#include "app/StatusBar.h"
#include "app/frmEmpLst.h"
#include "app/frmMain.h"
#include "billing/PaymentsPage.h"
#include "billing/invoices/InvoicesPage.h"
#include "billing/reports/PrintCommands.h"
#include "billing/reports/ReportsPage.h"
#include "core/Globals.h"
#include "maintenance/MaintenanceCommands.h"
#include "records/ClientProjects.h"
#include "records/ClientsPage.h"
#include "records/EmployeesPage.h"
#include "records/FilterAndSort.h"
#include "records/RecordCommands.h"
#include "records/frmFind.h"
#include "timing/TimerPage.h"
#include "timing/TimesPage.h"
#include "ui/shared/AmountsWarning.h"
#include "ui/shared/EditCommands.h"
#include "ui/shared/Page.h"

#include <QLabel>
#include <QMenu>

namespace tarn {

// The pages are built from the parameter window, because mWindow is declared after them and is not
// bound until they exist. This class holds plain pointers and deletes none of the pages.
Pages::Pages(frmMain& window)
    : timer(new TimerPage(window)),
      alarms(new AlarmsPage(window)),
      times(new TimesPage(window)),
      clients(new ClientsPage(window)),
      employees(new EmployeesPage(window)),
      invoices(new InvoicesPage(window)),
      payments(new PaymentsPage(window)),
      reports(new ReportsPage(window)),
      mWindow(window)
{
    gAmountsWarned = false;
}

TabControl::Pages Pages::InTabOrder() const
{
    // Has to match kTabCaptions: index 2 is times here and "Recor&ded Times" there.
    return {timer, alarms, times, clients, employees, invoices, payments, reports};
}

TabControl::Pages Pages::InLoadingOrder() const
{
    return {clients, employees, invoices, payments, reports, times, alarms, timer};
}

void Pages::Handle(Command command, std::function<void()> handler)
{
    mWindow.Commands().Handle(command, std::move(handler));
}

template <class Sender, class Signal>
void Pages::When(Sender* sender, Signal signal, std::function<void()> reaction)
{
    // The lambda takes no parameters, so Qt drops the signal's arguments. With mWindow as the
    // context object, the connection ends when the window is destroyed.
    QObject::connect(sender, signal, &mWindow,
                     [reaction = std::move(reaction)] { Trap("frmMain", reaction); });
}

// Qt calls the receivers of a signal in the order they were connected, so the order of these steps
// counts: on ClientsChanged the timer refills its clients, then the recorded times are queried
// again, then the invoices refresh theirs.
void Pages::Connect()
{
    ConnectTiming();
    ConnectTimerLists();
    ConnectRecordedTimes();
    ConnectRecords();
    ConnectBilling();
    ConnectReports();
    ConnectAlarms();
    ConnectAdmin();
    ConnectMaintenance();
}

void Pages::ConnectTiming()
{
    Handle(Command::EmployeeIDs, [this] { frmEmpLst(timer->Employees()).ShowModal(); });
    Handle(Command::StartStopTimer, [this] { timer->sscmdTimer_Click(); });
    When(&mWindow.Commands().MenuPopup(Popup::Tray), &QMenu::aboutToShow,
         [this] { mWindow.Enable(Command::StartStopTimer, timer->CanStartOrStop()); });
    When(timer, &TimerPage::TimingStarted, [this] {
        if (gInTray && !gMultiInstance)
            mWindow.mnuToolsInTray_Click();
    });
    When(timer, &TimerPage::TimeSaved, [this] { times->Requery(); });
    QObject::connect(timer, &TimerPage::EmployeeChosen, alarms,
                     [this](qint64 id, const QString& name, bool restoring) {
                         // Trapped by hand, because FollowEmployee needs the three arguments that
                         // When would drop.
                         Trap("frmMain", [&] { alarms->FollowEmployee(id, name, restoring); });
                     });
}

void Pages::ConnectTimerLists()
{
    When(times, &TimesPage::TasksChanged, [this] { timer->RefillTasks(); });
    When(clients, &ClientsPage::ClientsChanged, [this] { timer->RefillClients(); });
    When(clients, &ClientsPage::ProjectsChanged, [this] { timer->RefillProjects(); });
    When(employees, &EmployeesPage::EmployeesChanged, [this] { timer->RefillEmployees(); });
    QObject::connect(clients, &ClientsPage::ClientDeleted, timer, &TimerPage::RemoveClient);
    QObject::connect(employees, &EmployeesPage::EmployeeDeleted, timer, &TimerPage::RemoveEmployee);

    // These are called when the pages need the answer, so they give the timer's choice of that
    // moment and not a copy made here.
    clients->TimedKey = [this] { return timer->ChosenClient(); };
    employees->TimedKey = [this] { return timer->ChosenEmployee(); };
    // Client and project must both match: with client 3 and project 7 on the timer, (3, 7) is on
    // it and (3, 8) is not.
    clients->Projects().IsOnTimer = [this](qint64 client, qint64 project) {
        return timer->ChosenClient() == client && timer->ChosenProject() == project;
    };
}

void Pages::ConnectRecordedTimes()
{
    Handle(Command::EditTime, [this] { times->mnuEditTime_Click(); });
    Handle(Command::TaskList, [this] { times->mnuEditTask_Click(); });
    Handle(Command::SelectAll, [this] { times->mnuEditSelectAll_Click(); });
    Handle(Command::TotalHours, [this] { times->TotalPopup_Click(); });
    // Each page passes its range on to the other, so ShowRange and ChooseRange must not both
    // answer with a new RangeChosen, or the calls would go round without end.
    QObject::connect(times, &TimesPage::RangeChosen, reports, &ReportsPage::ShowRange);
    QObject::connect(reports, &ReportsPage::RangeChosen, times,
                     [this](DateRange range) { Trap("frmMain", [&] { times->ChooseRange(range); }); });
}

void Pages::ConnectRecords()
{
    // The handlers copy command, since they run long after the loop variable is gone.
    for (const Command command : {Command::New, Command::Delete, Command::Save})
        Handle(command, [this, command] { mnuRecordUpdate_Click(mWindow, command); });
    for (const Command command : {Command::First, Command::Previous, Command::Next, Command::Last})
        Handle(command, [this, command] { mnuRecordMove_Click(mWindow, command); });
    for (const Command command : {Command::Cut, Command::Copy, Command::Paste})
        Handle(command, [command] { mnuEditItem_Click(command); });
    Handle(Command::ImportProjects, [this] { clients->Projects().ImportPopup_Click(); });
    Handle(Command::Find, [this] { mnuRecordFind_Click(mWindow, times->Grid()); });
    Handle(Command::Filter, [this] {
        // Has to come first: ShowFiltered is given the state of mReportFILTER as it stands after
        // the filter command has run.
        mnuRecordFilter_Click(mWindow, times->Grid(), *times->Data());
        reports->ShowFiltered(!mWindow.mReportFILTER.isEmpty());
    });
    for (const Command command : {Command::SortAscending, Command::SortDescending})
        Handle(command,
               [this, command] { mnuRecordSortSub_Click(mWindow, times->Grid(), *times->Data(), command); });

    const auto requeryTimes = [this] { times->Requery(); };
    When(clients, &PartyPage::Repositioned, requeryTimes);
    When(clients, &ClientsPage::ClientsChanged, requeryTimes);
    When(clients, &ClientsPage::ProjectsChanged, requeryTimes);
    When(employees, &PartyPage::Repositioned, requeryTimes);
    When(employees, &EmployeesPage::EmployeesChanged, requeryTimes);
}

void Pages::ConnectBilling()
{
    Handle(Command::AutoInvoice, [this] { invoices->mnuRecordAutoInvoice_Click(); });
    Handle(Command::InvoiceSelected, [this] { mWindow.InvoiceSelectedTasks(); });
    for (Page* page : InTabOrder())
        When(page, &Page::RecordsAddedOrDeleted, [this] { invoices->RefreshLists(); });
    When(clients, &ClientsPage::ClientsChanged, [this] { invoices->RefreshClients(); });
    When(clients, &ClientsPage::ProjectsChanged, [this] { invoices->RefreshProjects(); });
}

void Pages::ConnectReports()
{
    using enum PrintCommands::Destination;
    // Shared by the handlers below and kept alive by their copies of the pointer, since no member
    // holds it.
    const auto printing = std::make_shared<PrintCommands>(mWindow, *invoices, *reports);
    Handle(Command::Preview, [printing] { printing->mnuFilePrint_Click(Preview); });
    Handle(Command::Print, [printing] { printing->mnuFilePrint_Click(Printer); });
    Handle(Command::PrinterSetup, [printing] { printing->mnuFilePrintSetup_Click(); });
    When(invoices, &InvoicesPage::RunFinished, [printing] { printing->mnuFilePrint_Click(Preview); });
}

void Pages::ConnectAlarms()
{
    When(employees, &EmployeesPage::EmployeeDeleted, [this] { alarms->RequeryAlarms(); });
    Handle(Command::ToggleAlarm, [this] { alarms->ToggleAlarm(); });
    QObject::connect(employees, &EmployeesPage::EmployeeDeleted, alarms, &AlarmsPage::ForgetEmployee);
    alarms->ServeStatusPanel(mWindow.Status().pnlAlarmState);
    QObject::connect(&mWindow.Tabs(), &TabControl::HeaderPressed, alarms, [this](Tab pressed) {
        // Pressing the Alarms header again saves nothing. The test needs the press to be reported
        // while Alarms is still the current tab.
        if (mWindow.CurrentTab() == Tab::Alarms && pressed != Tab::Alarms)
            Trap("frmMain", [this] { alarms->SavePendingAlarm(); });
    });
    QObject::connect(&mWindow.Commands(), &CommandBars::ButtonPressed, alarms, [this](Command pressed) {
        // ButtonPressed arrives after Save has run, and from the toolbar alone; saving by Ctrl+S
        // or the menu does not pass here.
        if (mWindow.CurrentTab() == Tab::Alarms && pressed == Command::Save)
            gActiveControl = alarms->FirstField();
    });
}

void Pages::ConnectAdmin()
{
    Handle(Command::Security, [this] {
        frmSecurity(mWindow.CurrentTab()).ShowModal();
        invoices->SecurityChanged();
    });
    Handle(Command::Options, [this] {
        frmOptions options;
        // Connected before ShowModal, which returns only when the dialog is done, so that Applied
        // is heard while it is open.
        When(&options, &frmOptions::Applied, [this] { mWindow.ApplySettings(); });
        options.ShowModal();
        // The folder is read once the dialog has closed. Program receives RestartRequested queued,
        // so this handler has returned before the window is destroyed.
        if (const auto folder = options.NewDataFolder())
            emit mWindow.RestartRequested(*folder);
    });
}

void Pages::ConnectMaintenance()
{
    auto* commands = new MaintenanceCommands(mWindow);
    Handle(Command::Archive, [commands] { commands->mnuFileArchive_Click(); });
    Handle(Command::Restore, [commands] { commands->mnuFileRestore_Click(); });
    Handle(Command::Import, [commands] { commands->mnuFileImport_Click(); });
    Handle(Command::Export, [commands] { commands->mnuFileExport_Click(); });
    Handle(Command::Backup, [commands] { commands->mnuToolsBackup_Click(); });
    Handle(Command::Repair, [commands] { commands->mnuToolsRepair_Click(); });

    When(commands, &MaintenanceCommands::TimesMoved, [this] { times->Requery(); });
    When(commands, &MaintenanceCommands::Imported, [this] {
        alarms->RequeryAlarms();
        times->Requery();
        timer->RefillTasks();
    });
    // Signal to signal: frmMain passes the request on, and Program answers it from the event loop.
    QObject::connect(commands, &MaintenanceCommands::RepairConfirmed, &mWindow, &frmMain::RepairRequested);
}

} // namespace tarn
