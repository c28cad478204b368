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

// What a command that writes invoices did: the number it gives back, or, when it wrote nothing for want of a
// readable rate, the lines that have none. An automatic run also names the clients that it cannot invoice: by
// number those without a name that can be read, by name those whose terms cannot be read.
struct Invoicing {
    qint64 number = 0;
    QStringList unpriced{};
    QStringList unnamed{};
    QStringList unreadableTerms{};
};

} // namespace tarn
