// The main window's public members that a page does the work of.
#include "alarms/AlarmsPage.h"
#include "app/Pages.h"
#include "app/frmMain.h"
#include "billing/invoices/InvoicesPage.h"
#include "core/ProjectHours.h"
#include "core/libTarnwick.h"
#include "records/ClientsPage.h"
#include "records/EmployeesPage.h"
#include "timing/TimerPage.h"
#include "timing/TimesPage.h"

namespace tarn {

// Nothing in these forwards traps an error, so one raised by a page reaches the caller.
void frmMain::CalcuateManualHours()
{
    mPages->timer->CalcuateManualHours();
}

void frmMain::CalculateTimedHours(DateTime end)
{
    mPages->timer->CalculateTimedHours(end);
}

void frmMain::CheckDate(QWidget* control)
{
    mPages->timer->CheckDate(control);
}

void frmMain::ClearAlarmTab()
{
    mPages->alarms->ClearAlarmTab();
}

QString frmMain::DaySuffix(int day)
{
    // The namespace is needed: a plain DaySuffix would find this member and call itself without
    // end.
    return tarn::DaySuffix(day);
}

void frmMain::EnableInvoices()
{
    mPages->invoices->EnableInvoices();
}

void frmMain::EnableTimerButtons()
{
    mPages->timer->EnableTimerButtons();
}

void frmMain::FillTimerLists()
{
    mPages->timer->FillTimerLists();
}

qint64 frmMain::GetNewInvoiceItemNumber()
{
    return mPages->invoices->GetNewInvoiceItemNumber();
}

std::optional<Currency> frmMain::GetInvoiceItemsTotal()
{
    return mPages->invoices->GetInvoiceItemsTotal();
}

Currency frmMain::GetPreviousProjectHours(qint64 clientID, qint64 projectID)
{
    // Qualified for the same reason as in DaySuffix.
    return tarn::GetPreviousProjectHours(clientID, projectID);
}

QString frmMain::GetSelectedHours()
{
    return mPages->times->GetSelectedHours();
}

QString frmMain::GetTotalHours()
{
    return mPages->times->GetTotalHours();
}

void frmMain::InvoiceSelectedTasks()
{
    // Joins two pages: the grid and the data come from the times page, and the invoices page does
    // the work. Data() is dereferenced here, so it must not be null.
    mPages->invoices->InvoiceSelectedTasks(mPages->times->Grid(), *mPages->times->Data());
}

bool frmMain::SaveTimes(DateTime start, DateTime end)
{
    return mPages->timer->SaveTimes(start, end);
}

void frmMain::ShowMainMasks()
{
    // Renews just these two pages, while the window's own ApplySettings goes through the pages in
    // tab order and traps errors page by page. Here an error from the clients page keeps the
    // employees page from being renewed.
    mPages->clients->ApplySettings();
    mPages->employees->ApplySettings();
}

void frmMain::ToggleAlarm()
{
    mPages->alarms->ToggleAlarm();
}

} // namespace tarn
