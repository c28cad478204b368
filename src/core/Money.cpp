#include "core/Money.h"

#include "core/Globals.h"
#include "platform/db/Definitions.h"
#include "platform/db/Environment.h"

namespace tarn {

Currency LineAmount(Currency quantity, Currency rate)
{
    return Currency::CentsOf(quantity, rate);
}

std::optional<InvoiceSums> SumInvoice(const std::vector<std::optional<Currency>>& lineAmounts,
                                      Currency vatPercent)
{
    AmountSum subtotal;
    for (const std::optional<Currency> amount : lineAmounts)
        subtotal.Add(amount);
    if (!subtotal.Total())
        return {};
    InvoiceSums sums{.subtotal = *subtotal.Total()};
    sums.vat = Currency::CentsOf(sums.subtotal, vatPercent, 100);
    AmountSum total = subtotal;
    total.Add(sums.vat);
    if (!total.Total())
        return {};
    sums.total = *total.Total();
    return sums;
}

void ServeVatToStatements()
{
    gSqlEnvironment.namedValue = [](const QString& name) -> std::optional<Value> {
        if (SameName(name, kVatPercentName))
            return gVATPercent;
        return std::nullopt;
    };
}

// A quantity is stored as a Single; as a Currency it is the decimal that was typed. LineAmount judges the
// stored quantity and rate once and works out the amount from them, by the rule of LineAmount above.
QString LineAmountSql()
{
    return "LineAmount([tblInvoiceItems].[ItemQty], [tblInvoiceItems].[ItemRate])";
}

// A line of an invoice has an amount exactly when it is readable, so the sum reads each line once.
QString LineSumSql()
{
    return "KnownSum(" + LineAmountSql() + ")";
}

// A quantity and a rate that each fit may still come to more than an amount holds. The grid writes no line
// without both, so one that lacks either was stored by another program: its amount is not known, and it is
// named like one that cannot be read, rather than counted as nothing while it shows blank. An invoice without
// lines, joined to none, has neither and owes nothing; a line of no invoice is readable when what it holds
// fits. A product that comes to the largest amount in cents is no amount either.
QString LineReadableSql()
{
    return "IIf(IsNull([tblInvoiceItems].[InvoiceID]) And (IsNull([tblInvoiceItems].[ItemQty]) Or "
           "IsNull([tblInvoiceItems].[ItemRate])), Fits([tblInvoiceItems].[ItemQty]) And "
           "Fits([tblInvoiceItems].[ItemRate]), Not IsNull(" +
           LineAmountSql() + "))";
}

QString AllReadableSql(const QString& readable)
{
    return "(Min(IIf(" + readable + ", 1, 0)) = 1)";
}

QString KnownSumSql(const QString& amount, const QString& readable)
{
    return "IIf(" + AllReadableSql(readable) + ", Sum(" + amount + "), Null)";
}

QString KnownSumReadableSql(const QString& amount, const QString& readable)
{
    return "(" + AllReadableSql(readable) + " And (Count(" + amount + ") = 0 Or Not IsNull(Sum(" + amount +
           "))))";
}

QString VatSql(const QString& subtotal)
{
    return "Cents((" + subtotal + ") * [" + kVatPercentName + "] / 100)";
}

} // namespace tarn
