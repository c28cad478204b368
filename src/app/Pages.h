// The eight pages, and the one place where they are connected to the commands and to each other.
#pragma once

#include "app/TabControl.h"

namespace tarn {

class AlarmsPage;
class ClientsPage;
class EmployeesPage;
class InvoicesPage;
class PaymentsPage;
class ReportsPage;
class TimerPage;
class TimesPage;
class frmMain;

class Pages {
public:
    explicit Pages(frmMain& window);

    TimerPage* const timer;
    AlarmsPage* const alarms;
    TimesPage* const times;
    ClientsPage* const clients;
    EmployeesPage* const employees;
    InvoicesPage* const invoices;
    PaymentsPage* const payments;
    ReportsPage* const reports;

    TabControl::Pages InTabOrder() const;
    // The Timer comes last, since choosing its employee reaches into other pages.
    TabControl::Pages InLoadingOrder() const;

    void Connect();

private:
    void ConnectTiming();
    void ConnectTimerLists();
    void ConnectRecordedTimes();
    void ConnectRecords();
    void ConnectBilling();
    void ConnectReports();
    void ConnectAlarms();
    void ConnectAdmin();
    void ConnectMaintenance();

    void Handle(Command command, std::function<void()> handler);
    // Connects a signal inside the error trap.
    template <class Sender, class Signal>
    void When(Sender* sender, Signal signal, std::function<void()> reaction);

    frmMain& mWindow;
};

} // namespace tarn
