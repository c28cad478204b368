#include "billing/PaymentInvoice.h"

namespace tarn {
namespace {

// As every sum counts it: its cents. An amount that cannot be read is still money.
bool HasAmount(const Value& amount)
{
    if (amount.IsNull())
        return false;
    try {
        return !amount.ToCurrency().ToCents().IsZero();
    } catch (const Error&) {
        return true;
    }
}

} // namespace

void RequirePaidInvoice(const Database& database, const Value& invoiceID, const Value& amount)
{
    if (!HasAmount(amount))
        return;
    const QString rule = "A payment with an amount must name its invoice.";
    if (invoiceID.IsNull())
        throw Error(Error::RuleBroken, rule);
    if (database.Lookup("SELECT Count(*) FROM tblInvoice WHERE InvoiceID = ?", {invoiceID}).ToInt() == 0)
        throw Error(Error::MissingParent, QString("There is no invoice %1. ").arg(invoiceID.ToText()) + rule);
}

} // namespace tarn
