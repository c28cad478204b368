/*
 * Finds the clients with billable time not yet invoiced in the previous cycle, adds up their hours
 * and writes their invoices. ClientsToInvoice and InvoicePreviousCycle both rest on
 * UninvoicedClients, so the names offered and the clients billed are chosen by one query. The run
 * gathers hours by client and project, builds its invoices in memory and has Refusals judge them
 * together before the first is written. LeftOutMessage puts into words the two lists of skipped
 * clients that the run gives back.
 */
#include "billing/invoices/InvoiceRun.h"

#include "billing/invoices/BilledClient.h"
#include "billing/invoices/Invoice.h"
#include "core/BillingCycle.h"
#include "core/ErrorLog.h"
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
    // Both callers append this to a SELECT list of their own, and must call the times t there.
    return FromShownTimes() + " AND t.Billable = True AND t.StartTime " + criteria + " AND " + CanStand("t");
}

struct Uninvoiced {
    std::vector<std::pair<qint64, QString>> invoiceable; // by name; some may have no terms
    QStringList unnamed;                                 // numbers
    QStringList unreadableTerms;                         // names
};

// The clients with billable time in the cycle and no invoice for it yet. One whose name is none, or whose
// terms another program stored longer than they can be (so that they read as none), cannot be invoiced; one
// without terms is offered and gets no invoice.
Uninvoiced UninvoicedClients(const Database& database, const QString& criteria)
{
    Uninvoiced clients;
    // Whether a client has its invoice is told by name and range caption, not by number, so an
    // invoice for one of two clients with the same name takes both off the list. Null names are
    // kept out of the inner list because NOT IN is never true against a list that holds a null,
    // and no named client would then be found.
    for (const Values& row : database.Select(
             "SELECT cl.ClientID, cl.ClientName, Fits(tm.Terms) FROM tblClient cl LEFT JOIN tblTerms tm "
             "ON cl.TermsID = tm.TermsID WHERE cl.ClientID IN (SELECT t.ClientID " +
                 BillableTimes(criteria) +
                 ") AND (cl.ClientName Is Null OR cl.ClientName NOT IN (SELECT ClientName FROM tblInvoice "
                 "WHERE InvoiceRange = ? AND ClientName Is Not Null)) "
                 "ORDER BY cl.ClientName, cl.ClientID",
             {GetPeriodCaption(criteria)})) {
        // The name is tested first, so a client with neither a name nor readable terms is listed
        // once, by number.
        if (row[1].ToText().isEmpty())
            clients.unnamed += row[0].ToText();
        else if (!row[2].ToBool())
            clients.unreadableTerms += row[1].ToText();
        else
            clients.invoiceable.emplace_back(row[0].ToInt(), row[1].ToText());
    }
    return clients;
}

std::map<qint64, HoursByProject> HoursByClient(const Database& database, const QString& criteria)
{
    std::map<qint64, HoursByProject> hours;
    // Each time goes through RoundedHours before it is added, so a project's total is a sum of
    // such results and not one taken from the whole duration.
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
    // Points to the last project that had hours. Only neighbours in this sense are merged, so the
    // order of client.projects decides the lines: two alike with 2 and 3 hours give one line of 5,
    // but two lines if a different project with hours stands between them. A project without hours
    // does not part them.
    const BilledProject* previous = nullptr;
    for (const BilledProject& project : client.projects) {
        if (!hours.contains(project.id))
            continue;
        // The invoice has room for one PO number and takes that of the first project with hours.
        if (!previous)
            invoice.poNumber = project.poNumber;
        // Each line is pushed with a quantity, so the last one has a value to add to.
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
    for (const auto& [id, name] : UninvoicedClients(database, GetPreviousCycleCriteria()).invoiceable)
        names += name;
    // Clients that share a name become one entry, and excluding that name leaves all of them out
    // of the run.
    names.removeDuplicates();
    return names;
}

Invoicing InvoicePreviousCycle(Database& database, const QStringList& excludedNames)
{
    const QString criteria = GetPreviousCycleCriteria();
    const QString range = GetPeriodCaption(criteria);

    // Begun before the first read, so that looking for existing invoices and writing new ones
    // belong to the same transaction.
    Transaction transaction(database);
    // New invoices are numbered above the highest number that fits, whatever another program stored beyond.
    const qint64 lastInvoiceID =
        database.Lookup("SELECT Max(InvoiceID) FROM tblInvoice WHERE Fits(InvoiceID)").ToInt();
    auto hours = HoursByClient(database, criteria);
    std::vector<NewInvoice> invoices;
    const Uninvoiced clients = UninvoicedClients(database, criteria);
    for (const auto& [id, name] : clients.invoiceable) {
        if (excludedNames.contains(name))
            continue;
        const BilledClient client = ReadBilledClient(database, id);
        // A client without an entry in the map gets an empty one here, which yields an invoice
        // without lines that the next test drops.
        NewInvoice invoice = InvoiceFor(client, hours[client.id], range);
        if (!client.terms.isEmpty() && !invoice.lines.empty())
            invoices.push_back(std::move(invoice));
    }
    // One refused invoice stops the whole run: this returns before anything is created or
    // committed.
    if (Invoicing refused = Refusals(invoices); refused.Refused()) {
        refused.number = lastInvoiceID;
        refused.unnamed = clients.unnamed;
        refused.unreadableTerms = clients.unreadableTerms;
        return refused;
    }
    for (const NewInvoice& invoice : invoices)
        CreateInvoice(database, invoice);
    transaction.Commit();
    return {lastInvoiceID, {}, clients.unnamed, clients.unreadableTerms};
}

QString LeftOutMessage(const Invoicing& run)
{
    QStringList named;
    if (!run.unnamed.isEmpty())
        named += "The clients numbered " + NamedKeys(run.unnamed) +
                 " have no name that can be read (it is blank, or longer than a name holds): type the name "
                 "again on the Clients tab.";
    if (!run.unreadableTerms.isEmpty()) {
        QStringList names;
        for (const QString& name : run.unreadableTerms)
            names += '"' + name + '"';
        named += "The terms of the clients " + NamedKeys(names) +
                 " are longer than terms hold: choose the terms again on the Clients tab.";
    }
    return named.isEmpty() ? QString()
                           : "These clients cannot be invoiced, since their name or terms cannot be read:\r" +
                                 named.join("\r");
}

} // namespace tarn
