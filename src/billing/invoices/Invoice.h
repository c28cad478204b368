// Invoices and their lines in the database, and what they add up to.
#pragma once

#include "core/Money.h"
#include "platform/db/Database.h"

#include <optional>

namespace tarn {

struct InvoiceLine {
    std::optional<Currency> quantity{};
    QString description{};
    std::optional<Currency> rate{};
    std::optional<qint64> itemID{}; // none until the line is stored
    // Stored with a quantity or rate that is no amount, which is shown blank; what the invoice comes to is
    // unknown until it is typed again.
    bool unreadable = false;
    // Stored, but with a number that its field cannot hold (a word, or beyond an Integer): shown without one,
    // and neither saved nor deleted here, since no statement can name it by it.
    bool keyless = false;

    // To the cent; none while the quantity or the rate is missing, or the line is unreadable.
    std::optional<Currency> Amount() const;
    bool operator==(const InvoiceLine&) const = default;
};

// At the current VAT percent; nothing when a line is unreadable or the total is beyond the limit of money.
std::optional<InvoiceSums> TotalOf(const std::vector<InvoiceLine>& lines);

// Whether the lines, those that cannot be read left out, come to less than the largest amount at the highest
// VAT that the options allow, so that raising the VAT later cannot spoil the invoice; a line whose quantity
// times rate is no amount does not. No invoice is stored, and no line, that does not.
bool WithinTheLimit(const std::vector<InvoiceLine>& lines);

struct NewInvoice {
    QString range;
    QString clientName{};
    QString terms{};
    QString poNumber{};
    QString notes{};
    std::vector<InvoiceLine> lines{};
};

// Stores it whole or not at all, dated today and numbered no lower than the starting number.
qint64 CreateInvoice(Database& database, const NewInvoice& invoice);

std::vector<InvoiceLine> ReadInvoiceLines(const Database& database, qint64 invoiceID);
// One after the invoice's last line.
qint64 GetNewInvoiceItemNumber(const Database& database, qint64 invoiceID);
// A line without a number is new, unless it is keyless, which is refused. Of any other, only what differs
// from the line as it was shown is written, since another user may have changed the rest.
void StoreInvoiceLine(Database& database, qint64 invoiceID, const InvoiceLine& line,
                      const InvoiceLine& shown);
void DeleteInvoiceLine(Database& database, qint64 invoiceID, qint64 itemID);
// Why a keyless line is neither saved nor deleted.
Error KeylessLine();

} // namespace tarn
