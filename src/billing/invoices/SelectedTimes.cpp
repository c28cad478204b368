/*
 * Turns picked rows of recorded times into one invoice for one client. ReadSelectedTimes gathers
 * the client, the span of days and the hours per project until it meets a row it objects to.
 * InvoiceTimes then reads the client, turns the projects into lines and creates the invoice in one
 * transaction. It does not look at the objection, so its caller has to check that in between.
 */
#include "billing/invoices/SelectedTimes.h"

#include "billing/invoices/BilledClient.h"
#include "billing/invoices/Invoice.h"
#include "core/Hours.h"
#include "core/ShownTimes.h"

#include <algorithm>

namespace tarn {
namespace {

using Objection = SelectedTimes::Objection;

const QStringList kFields = {"ClientID", "ProjectID", "StartTime", "EndTime", "Billable"};
// These are indexes into the values read for kFields, so both lists must keep the same order.
enum TimeField { ClientID, ProjectID, StartTime, EndTime, Billable };

void AddTime(SelectedTimes& selection, const Values& time)
{
    const DateTime start = time[StartTime].ToDateTime();
    const DateTime end = time[EndTime].ToDateTime();
    // No project yet means that this is the first time added. Its days replace the default ones,
    // which would otherwise take part in the comparison below.
    if (selection.projects.empty())
        selection.days = {start.Date(), end.Date()};
    // Times on 3 May and from 1 to 4 May give 1 to 4 May. The end has its own date, so work past
    // midnight reaches into the next day.
    selection.days = {std::min(selection.days.first, start.Date()),
                      std::max(selection.days.last, end.Date())};

    const qint64 projectID = time[ProjectID].ToInt();
    // Each time is rounded before it is added, so a project's hours are the sum of rounded times
    // and not the rounded sum.
    const auto project = std::ranges::find(selection.projects, projectID, &SelectedTimes::Project::id);
    if (project == selection.projects.end())
        selection.projects.push_back({projectID, RoundedHours(start, end)});
    else
        project->hours += RoundedHours(start, end);
}

// Month first in every region.
QString RangeText(QDate day)
{
    // With "/" as the separator, 5 March 2024 becomes 3/5/24.
    return QStringList{day.toString("M"), day.toString("d"), day.toString("yy")}.join(gDateSep);
}

void AddHours(NewInvoice& invoice, const BilledProject& project, Currency hours)
{
    // Two projects called Design at 80, with 2 and 3 hours, become one line of 5 hours; at 80 and
    // 90 they stay two lines.
    const auto line = std::ranges::find_if(invoice.lines, [&project](const InvoiceLine& other) {
        return other.description == project.description && other.rate == project.rate;
    });
    if (line == invoice.lines.end())
        invoice.lines.push_back({hours, project.description, project.rate});
    else
        *line->quantity += hours;
    // The first project that has a number gives it to the whole invoice.
    if (invoice.poNumber.isEmpty())
        invoice.poNumber = project.poNumber;
}

} // namespace

SelectedTimes ReadSelectedTimes(const Recordset& times, std::span<const int> positions)
{
    SelectedTimes selection;
    times.ReadRows(positions, kFields, [&selection](const Values& time) {
        // The initial objection also marks the first row, which sets the client that the others
        // must share. Without rows it stays as the result.
        if (selection.objection == Objection::NothingSelected) {
            selection.objection = Objection::None;
            selection.clientID = time[ClientID].ToInt();
        }
        // The remaining rows still arrive here, and skipping them keeps the first objection.
        if (selection.objection != Objection::None)
            return;
        // The client is tested first, so a row of another client that is not billable either
        // counts as SeveralClients.
        if (time[ClientID].ToInt() != selection.clientID)
            selection.objection = Objection::SeveralClients;
        else if (!time[Billable].ToBool())
            selection.objection = Objection::NotBillable;
        else if (!CanStand(time[StartTime], time[EndTime]))
            selection.objection = Objection::CannotStand;
        else
            AddTime(selection, time);
    });
    return selection;
}

Invoicing InvoiceTimes(Database& database, const SelectedTimes& selection)
{
    // The client's rates are read in the same transaction that writes the invoice. The error and
    // the refusal below both leave before Commit and before anything is created.
    Transaction transaction(database);
    const BilledClient client = ReadBilledClient(database, selection.clientID);
    NewInvoice invoice{RangeText(selection.days.first) + u'-' + RangeText(selection.days.last), client.name,
                       client.terms};
    for (const auto& [projectID, hours] : selection.projects) {
        const auto project = std::ranges::find(client.projects, projectID, &BilledProject::id);
        if (project == client.projects.end())
            throw Error(Error::RecordDeleted, "Another user has deleted the project.");
        AddHours(invoice, *project, hours);
    }
    if (Invoicing refused = Refusals({invoice}); refused.Refused())
        return refused;
    const qint64 invoiceID = CreateInvoice(database, invoice);
    transaction.Commit();
    return {invoiceID};
}

} // namespace tarn
