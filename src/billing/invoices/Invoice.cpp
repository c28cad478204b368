/*
 * Stores, reads and deletes invoice lines and works out what they come to. Both ways of storing
 * are held to the limit of money: CreateInvoice checks its lines before it opens a transaction,
 * while StoreInvoiceLine writes first and checks the invoice as read back, before it commits.
 * SumAt serves both the shown total, at the current VAT, and the limit, at the highest VAT.
 */
#include "billing/invoices/Invoice.h"

#include "core/Globals.h"
#include "core/Settings.h"
#include "core/libTarnwick.h"
#include "platform/desktop/Clock.h"

#include <algorithm>
#include <cmath>

namespace tarn {
namespace {

// These text fields take no empty text.
Value OrNull(const QString& text)
{
    return text.isEmpty() ? Value() : Value(text);
}

// Null stays apart from zero, so that a missing quantity or rate leaves the line without an
// amount.
std::optional<Currency> NumberOf(const Value& value)
{
    return value.IsNull() ? std::nullopt : std::optional(value.ToCurrency());
}

// The line must have its quantity and rate: value() throws on an empty one.
void InsertLine(Database& database, qint64 invoiceID, qint64 itemID, const InvoiceLine& line)
{
    database.ExecuteStrict(
        "INSERT INTO tblInvoiceItems (ItemQty, ItemDesc, ItemRate, InvoiceID, ItemID) "
        "VALUES (?, ?, ?, ?, ?)",
        {line.quantity.value(), OrNull(line.description), line.rate.value(), invoiceID, itemID});
}

// Each changed field gets a statement of its own. One that touches no row means that the line has
// gone since it was shown, and the throw leaves the caller's transaction uncommitted.
void UpdateLine(Database& database, qint64 invoiceID, const InvoiceLine& line, const InvoiceLine& shown)
{
    const auto write = [&](const QString& field, const Value& value) {
        if (database.ExecuteStrict("UPDATE tblInvoiceItems SET " + field +
                                       " = ? WHERE InvoiceID = ? AND ItemID = ?",
                                   {value, invoiceID, line.itemID.value()}) == 0)
            throw Error(Error::RecordDeleted, "Another user has deleted this item.");
    };
    if (line.quantity != shown.quantity)
        write("ItemQty", line.quantity.value());
    if (line.description != shown.description)
        write("ItemDesc", OrNull(line.description));
    if (line.rate != shown.rate)
        write("ItemRate", line.rate.value());
}

// A line still being typed, without its quantity or rate, counts as nothing; an unreadable one makes the sum
// unknown, unless it is left out.
std::optional<InvoiceSums> SumAt(const std::vector<InvoiceLine>& lines, Currency vatPercent,
                                 bool leaveOutUnreadable = false)
{
    std::vector<std::optional<Currency>> amounts;
    for (const InvoiceLine& line : lines) {
        if (!line.unreadable)
            amounts.push_back(line.Amount().value_or(Currency()));
        else if (!leaveOutUnreadable)
            amounts.push_back(std::nullopt);
    }
    return SumInvoice(amounts, vatPercent);
}

// Throws for lines that come to more than the limit of money, which every list and report would show blank.
void RequireTotal(const std::vector<InvoiceLine>& lines)
{
    if (!WithinTheLimit(lines))
        throw Error(Error::Overflow, "The amount is too large.");
}

} // namespace

std::optional<Currency> InvoiceLine::Amount() const
{
    return quantity && rate && !unreadable ? std::optional(LineAmount(*quantity, *rate)) : std::nullopt;
}

std::optional<InvoiceSums> TotalOf(const std::vector<InvoiceLine>& lines)
{
    return SumAt(lines, gVATPercent);
}

bool WithinTheLimit(const std::vector<InvoiceLine>& lines)
{
    // A product past what a line may come to is judged before it is worked out, which it could not be.
    const auto tooLarge = [](const InvoiceLine& line) {
        // Written as "not less than", so a product of exactly kMostStored is already too large;
        // abs holds negative amounts to the same limit.
        return !line.unreadable && line.quantity && line.rate &&
               !(std::abs(line.quantity->ToDouble() * line.rate->ToDouble()) < Currency::kMostStored);
    };
    // The order matters: SumAt multiplies quantity by rate, so it may run only after every product
    // has passed the first test. Unreadable lines are left out, as one of them would leave the sum
    // without a value and look like an overflow.
    return std::ranges::none_of(lines, tooLarge) &&
           SumAt(lines, Currency::FromInt(kMostVATPercent), true).has_value();
}

qint64 CreateInvoice(Database& database, const NewInvoice& invoice)
{
    RequireTotal(invoice.lines);
    Transaction transaction(database);
    // Has to come before the insert that takes the number: with a starting number of 5000, the new
    // invoice gets 5000 or more.
    database.RaiseAutoNumber("tblInvoice", database.Lookup("SELECT InvStart FROM tblVersion").ToInt());
    database.ExecuteStrict(
        "INSERT INTO tblInvoice (InvoiceDate, InvoiceRange, ClientName, Terms, PONumber, Notes) "
        "VALUES (?, ?, ?, ?, ?, ?)",
        {DateTime(Today()), OrNull(invoice.range), OrNull(invoice.clientName), OrNull(invoice.terms),
         OrNull(invoice.poNumber), OrNull(invoice.notes)});
    // Read before the lines are inserted, so that it is the number of the invoice.
    const qint64 invoiceID = database.LastAutoNumber();
    // A new invoice has no lines yet, so they are numbered 1, 2, 3 in the order given, which is
    // also the order in which ReadInvoiceLines returns them.
    qint64 itemID = 0;
    for (const InvoiceLine& line : invoice.lines)
        InsertLine(database, invoiceID, ++itemID, line);
    transaction.Commit();
    return invoiceID;
}

Error KeylessLine()
{
    return Error(Error::TypeMismatch,
                 "Its number is stored as something that no line can have, so it can be neither saved nor "
                 "deleted here; renumber or delete it with another program.");
}

std::vector<InvoiceLine> ReadInvoiceLines(const Database& database, qint64 invoiceID)
{
    std::vector<InvoiceLine> lines;
    // The columns fill InvoiceLine in the order of its fields. The readable flag is turned round
    // into unreadable, and a null ItemID both leaves itemID empty and sets keyless, which tells
    // such a line from a new one.
    for (const Values& row :
         database.Select("SELECT ItemQty, ItemDesc, ItemRate, ItemID, " + LineReadableSql() +
                             " FROM tblInvoiceItems WHERE InvoiceID = ? ORDER BY ItemID",
                         {invoiceID}))
        lines.push_back({NumberOf(row[0]), row[1].ToText(), NumberOf(row[2]),
                         row[3].IsNull() ? std::nullopt : std::optional(row[3].ToInt()), !row[4].ToBool(),
                         row[3].IsNull()});
    return lines;
}

qint64 GetNewInvoiceItemNumber(const Database& database, qint64 invoiceID)
{
    return GetNextID(database, "tblInvoiceItems", "ItemID", QString("InvoiceID = %1").arg(invoiceID));
}

void StoreInvoiceLine(Database& database, qint64 invoiceID, const InvoiceLine& line, const InvoiceLine& shown)
{
    // Judged before itemID, which a keyless line lacks as well: it would otherwise be inserted a
    // second time as a new line.
    if (line.keyless)
        throw KeylessLine();
    // Covers finding the next number, the write and the check of the total, so a failure in any of
    // them stores nothing.
    Transaction transaction(database);
    if (line.itemID)
        UpdateLine(database, invoiceID, line, shown);
    else
        InsertLine(database, invoiceID, GetNewInvoiceItemNumber(database, invoiceID), line);
    // Reads the lines back with this change in them, so the whole invoice is judged and not just
    // the line.
    RequireTotal(ReadInvoiceLines(database, invoiceID));
    transaction.Commit();
}

void DeleteInvoiceLine(Database& database, qint64 invoiceID, qint64 itemID)
{
    // The remaining lines keep their numbers: after 2 is deleted from 1, 2, 3, the next new line
    // is 4.
    database.ExecuteStrict("DELETE FROM tblInvoiceItems WHERE InvoiceID = ? AND ItemID = ?",
                           {invoiceID, itemID});
}

} // namespace tarn
