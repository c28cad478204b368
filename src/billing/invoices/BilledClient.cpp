/*
 * Reads a client with its terms and projects, and finds the invoice lines that prevent a set of
 * invoices from being written. Refusals collects those lines in an Invoicing, and RefusalMessage
 * turns it into text for the user. The database is only read here.
 */
#include "billing/invoices/BilledClient.h"

#include "core/UnreadableAmounts.h"

namespace tarn {

BilledClient ReadBilledClient(const Database& database, qint64 clientID)
{
    // The left join keeps a client without terms; an inner join would lose it, and it would be
    // reported as deleted.
    const std::vector<Values> found =
        database.Select("SELECT c.ClientName, t.Terms FROM tblClient c LEFT JOIN tblTerms t "
                        "ON c.TermsID = t.TermsID WHERE c.ClientID = ?",
                        {clientID});
    if (found.empty())
        throw Error(Error::RecordDeleted, "Another user has deleted the client.");

    BilledClient client{clientID, found[0][0].ToText(), found[0][1].ToText(), {}};
    for (const Values& row :
         database.Select("SELECT ProjectID, ProjectDescription, HourlyRate, PONumber, Fits(HourlyRate) "
                         "FROM tblProject WHERE ClientID = ? "
                         "ORDER BY ProjectDescription, HourlyRate, PONumber, ProjectID",
                         {clientID})) {
        // A key that its field cannot hold reads as none: such a project has no times of its own, and must
        // take no other project's.
        if (row[0].IsNull())
            continue;
        // The rate is converted only where Fits allows it. Otherwise the project is kept without a
        // rate.
        client.projects.push_back({row[0].ToInt(), row[1].ToText(),
                                   row[4].ToBool() ? std::optional(row[2].ToCurrency()) : std::nullopt,
                                   row[3].ToText()});
    }
    return client;
}

QStringList UnpricedLines(const std::vector<NewInvoice>& invoices)
{
    QStringList named;
    for (const NewInvoice& invoice : invoices) {
        for (const InvoiceLine& line : invoice.lines) {
            if (!line.rate)
                named += NamedProject(line.description, invoice.clientName);
        }
    }
    return named;
}

QStringList TooLargeLines(const std::vector<NewInvoice>& invoices)
{
    QStringList named;
    for (const NewInvoice& invoice : invoices) {
        if (WithinTheLimit(invoice.lines))
            continue;
        // If one of two lines passes the limit by itself, only that one is named. If neither does
        // but their sum is too large, both are named.
        QStringList alone, all;
        for (const InvoiceLine& line : invoice.lines) {
            all += NamedProject(line.description, invoice.clientName);
            if (!WithinTheLimit({line}))
                alone += all.back();
        }
        named += alone.isEmpty() ? all : alone;
    }
    return named;
}

Invoicing Refusals(const std::vector<NewInvoice>& invoices)
{
    Invoicing refused{.unpriced = UnpricedLines(invoices)};
    // Sizes are judged only once every line has a rate, because WithinTheLimit counts a line
    // without one as nothing.
    if (refused.unpriced.isEmpty())
        refused.tooLarge = TooLargeLines(invoices);
    return refused;
}

QString RefusalMessage(const Invoicing& invoicing, const QString& orElse)
{
    if (!invoicing.unpriced.isEmpty())
        return UnpricedMessage(invoicing.unpriced, orElse);
    if (!invoicing.tooLarge.isEmpty())
        return TooLargeInvoiceMessage(invoicing.tooLarge, orElse);
    return {};
}

} // namespace tarn
