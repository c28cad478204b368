#include "billing/invoices/InvoiceRun.h"

#include "billing/invoices/BilledClient.h"
#include "billing/invoices/Invoice.h"
#include "core/BillingCycle.h"
#include "core/Hours.h"
#include "core/ShownTimes.h"

#include <map>

namespace tarn {
namespace {

using HoursByProject = std::map<qint64, Currency>;

// The criteria are those of the cycle, throughout. Only the times that the list shows, so that nothing is
// billed that the user cannot see.
QString BillableTimes(const QString& criteria)
{
    return FromShownTimes() + " AND t.Billable = True AND t.StartTime " + criteria + " AND " + CanStand("t");
}

// Rows of ClientID and ClientName.
std::vector<Values> UninvoicedClients(const Database& database, const QString& criteria)
{
    return database.Select("SELECT ClientID, ClientName FROM tblClient "
                           "WHERE ClientName Is Not Null AND ClientID IN (SELECT t.ClientID " +
                               BillableTimes(criteria) +
                               ") AND ClientName NOT IN (SELECT ClientName FROM tblInvoice "
                               "WHERE InvoiceRange = ? AND ClientName Is Not Null) "
                               "ORDER BY ClientName, ClientID",
                           {GetPeriodCaption(criteria)});
}

std::map<qint64, HoursByProject> HoursByClient(const Database& database, const QString& criteria)
{
    std::map<qint64, HoursByProject> hours;
    for (const Values& time :
         database.Select("SELECT t.ClientID, t.ProjectID, t.StartTime, t.EndTime " + BillableTimes(criteria)))
        hours[time[0].ToInt()][time[1].ToInt()] += RoundedHours(time[2].ToDateTime(), time[3].ToDateTime());
    return hours;
}

bool ShareALine(const BilledProject& one, const BilledProject& other)
{
    return one.description == other.description && one.rate == other.rate && one.poNumber == other.poNumber;
}

NewInvoice InvoiceFor(const BilledClient& client, const HoursByProject& hours, const QString& range)
{
    NewInvoice invoice{
        .range = range, .clientName = client.name, .terms = client.terms, .notes = "Auto-generated"};
    const BilledProject* previous = nullptr;
    for (const BilledProject& project : client.projects) {
        if (!hours.contains(project.id))
            continue;
        if (!previous)
            invoice.poNumber = project.poNumber;
        if (previous && ShareALine(*previous, project))
            *invoice.lines.back().quantity += hours.at(project.id);
        else
            invoice.lines.push_back({hours.at(project.id), project.description, project.rate});
        previous = &project;
    }
    return invoice;
}

} // namespace

QStringList ClientsToInvoice(const Database& database)
{
    QStringList names;
    for (const Values& client : UninvoicedClients(database, GetPreviousCycleCriteria()))
        names += client[1].ToText();
    names.removeDuplicates();
    return names;
}

Invoicing InvoicePreviousCycle(Database& database, const QStringList& excludedNames)
{
    const QString criteria = GetPreviousCycleCriteria();
    const QString range = GetPeriodCaption(criteria);

    Transaction transaction(database);
    // New invoices are numbered above the highest number that fits, whatever another program stored beyond.
    const qint64 lastInvoiceID =
        database.Lookup("SELECT Max(InvoiceID) FROM tblInvoice WHERE Fits(InvoiceID)").ToInt();
    auto hours = HoursByClient(database, criteria);
    std::vector<NewInvoice> invoices;
    for (const Values& row : UninvoicedClients(database, criteria)) {
        if (excludedNames.contains(row[1].ToText()))
            continue;
        const BilledClient client = ReadBilledClient(database, row[0].ToInt());
        NewInvoice invoice = InvoiceFor(client, hours[client.id], range);
        if (!client.terms.isEmpty() && !invoice.lines.empty())
            invoices.push_back(std::move(invoice));
    }
    if (Invoicing refused = Refusals(invoices); refused.Refused()) {
        refused.number = lastInvoiceID;
        return refused;
    }
    for (const NewInvoice& invoice : invoices)
        CreateInvoice(database, invoice);
    transaction.Commit();
    return {lastInvoiceID};
}

} // namespace tarn
