// What an invoice takes from its client: the name, the terms and the projects.
#pragma once

#include "billing/invoices/Invoice.h"
#include "platform/db/Database.h"

namespace tarn {

struct BilledProject {
    qint64 id = 0;
    QString description;
    std::optional<Currency> rate; // none when another program stored what is no amount
    QString poNumber;
};

struct BilledClient {
    qint64 id = 0;
    QString name;
    QString terms;                       // "" when it has none
    std::vector<BilledProject> projects; // by description, rate and PO number
};

// Throws when the client is gone.
BilledClient ReadBilledClient(const Database& database, qint64 clientID);

// Nothing is billed at a rate that cannot be read: names the lines of the invoices that have none, for the
// message that refuses to write them. Empty when every line has its rate.
QStringList UnpricedLines(const std::vector<NewInvoice>& invoices);

// Nor is an invoice written past the limit of money (WithinTheLimit), such as hours of many years at a rate
// that another program stored: names the lines of the invoices that would pass it, those that pass it alone
// or else every line of such an invoice. Empty when every invoice keeps within it.
QStringList TooLargeLines(const std::vector<NewInvoice>& invoices);

// What a command that writes invoices did: the number it gives back, or, when it wrote nothing for want of a
// readable rate or past the limit of money, the lines that stand in the way. An automatic run also names the
// clients that it cannot invoice: by number those without a name that can be read, by name those whose terms
// cannot be read.
struct Invoicing {
    qint64 number = 0;
    QStringList unpriced{};
    QStringList unnamed{};
    QStringList unreadableTerms{};
    QStringList tooLarge{};

    bool Refused() const { return !unpriced.isEmpty() || !tooLarge.isEmpty(); }
};

// Both refusals of a set of invoices, the rates that cannot be read judged first.
Invoicing Refusals(const std::vector<NewInvoice>& invoices);
// Why nothing was invoiced, in a plain message; empty when it was. `orElse` is a further way out, or "".
QString RefusalMessage(const Invoicing& invoicing, const QString& orElse);

} // namespace tarn
