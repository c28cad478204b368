// The one rule for what an invoice comes to, in C++ and as the SQL expressions of the stored queries.
#pragma once

#include "platform/db/Currency.h"

#include <optional>
#include <vector>

namespace tarn {

// Quantity times rate, to the cent, halves away from zero. Both stay stored as they are.
Currency LineAmount(Currency quantity, Currency rate);

struct InvoiceSums {
    Currency subtotal; // the sum of the line amounts
    Currency vat;      // the subtotal's VAT, to the cent
    Currency total;    // subtotal plus VAT: what the invoice owes unless it is prepaid
};

// Nothing when a line is unknown or the subtotal or the total lies beyond the limit of money (AmountSum).
std::optional<InvoiceSums> SumInvoice(const std::vector<std::optional<Currency>>& lineAmounts,
                                      Currency vatPercent);

// The name under which the stored queries read the VAT percent.
inline const QString kVatPercentName = "VATPercent";
// Lets every statement, the firm's data controls included, read the VAT percent where it uses it, from
// gVATPercent itself, so that no copy of it can fall behind the option. The start calls it once.
void ServeVatToStatements();

// The same rule in the dialect, over tblInvoiceItems' fields and the value named kVatPercentName.
QString LineAmountSql();
QString VatSql(const QString& subtotal);
// Whether the line's quantity and rate are readable: Null is, a word or a number too large is not, and nor
// are two whose product is too large for an amount. The line's amount is Null when they are not.
QString LineReadableSql();
// The sum of the line amounts of a group of lines of invoices, Null unless every line is readable and the sum
// lies within the limit of money.
QString LineSumSql();
// Whether the condition holds in every row of a group.
QString AllReadableSql(const QString& readable);
// A sum of amounts that is Null, not a figure that looks right, when the readable condition fails in a row.
QString KnownSumSql(const QString& amount, const QString& readable);
// Whether KnownSumSql of the same is known, where a group without amounts sums to Null: every row is
// readable, and the sum, if any, lies within the limit of money.
QString KnownSumReadableSql(const QString& amount, const QString& readable);

} // namespace tarn
