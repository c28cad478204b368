#include "billing/reports/InvoiceTable.h"

#include "billing/reports/WorkDatabase.h"
#include "core/BillingCycle.h"
#include "core/Money.h"
#include "core/libTarnwick.h"
#include "core/schema/Schema.h"
#include "platform/db/Definitions.h"

#include <algorithm>
#include <map>

namespace tarn {
namespace {

// The documented columns, then what was added after them. A rate is a Double, since the VAT line's has more
// than four decimals for a VAT percent such as 8.875.
const QStringList kColumns = {"InvoiceID",
                              "InvoiceDate",
                              "InvoiceRange",
                              "ClientName",
                              "Street",
                              "Suite",
                              "City",
                              "State",
                              "ZIP",
                              "ZipNoMask",
                              "ContactFirst",
                              "ContactLast",
                              "Terms",
                              "PONumber",
                              "ItemDesc",
                              "CCur(qselInvoice.ItemQty) AS ItemQty",
                              "CDbl(qselInvoice.ItemRate) AS ItemRate",
                              "ClientBalance",
                              "BillerName",
                              "BillerStreet",
                              "BillerSuite",
                              "BillerCity",
                              "BillerState",
                              "BillerZip",
                              "BillerZipNoMask",
                              "BillerVoice",
                              "BillerVoiceNoMask",
                              "BillerFax",
                              "BillerFaxNoMask",
                              "BillerEmail",
                              "BillerInternet",
                              "BillerMessage",
                              "? AS MaskOption",
                              "? AS VAT",
                              "ItemAmt",
                              "AmountsReadable"};

// The place of a column in the list above, by its name.
qsizetype Place(const QString& name)
{
    const auto column = std::ranges::find_if(
        kColumns, [&](const QString& column) { return column == name || column.endsWith(" AS " + name); });
    Q_ASSERT(column != kColumns.end());
    return column - kColumns.begin();
}

const struct {
    qsizetype invoiceID = Place("InvoiceID");
    qsizetype itemDesc = Place("ItemDesc");
    qsizetype itemQty = Place("ItemQty");
    qsizetype itemRate = Place("ItemRate");
    qsizetype itemAmt = Place("ItemAmt");
    qsizetype amountsReadable = Place("AmountsReadable");
} kAt;

// As the percent format shows it: 0.175 for 17.5 %.
double VatRate()
{
    return static_cast<double>(gVATPercent.Units()) / (100 * Currency::kScale);
}

struct Invoice {
    Values firstRow;
    std::vector<std::optional<Currency>> amounts; // none for a line that is not readable
};

std::map<qint64, Invoice> ReadInvoices(const Database& work)
{
    std::map<qint64, Invoice> invoices;
    for (const Values& row : work.Select(kInvoiceTable)) {
        Invoice& invoice = invoices.try_emplace(row[kAt.invoiceID].ToInt(), Invoice{row, {}}).first->second;
        const bool readable = row[kAt.amountsReadable].IsNull() || row[kAt.amountsReadable].ToBool();
        if (!readable)
            invoice.amounts.emplace_back();
        else if (!row[kAt.itemAmt].IsNull())
            invoice.amounts.push_back(row[kAt.itemAmt].ToCurrency());
    }
    return invoices;
}

// The last line of each invoice holds its VAT, which the report shows below the subtotal. Its quantity is
// the subtotal and its rate the VAT rate, so that quantity x rate to the cent over the lines comes to the
// total with VAT. Both are blank where a line is unreadable or the total lies beyond the limit of money.
qint64 AddVatLines()
{
    Database work = Database::Open(WorkDatabasePath());
    work.UseScratch(WorkDatabasePath());
    Transaction transaction(work);
    qint64 added = 0;
    for (const auto& [id, invoice] : ReadInvoices(work)) {
        Values line = invoice.firstRow;
        const auto sums = SumInvoice(invoice.amounts, gVATPercent);
        line[kAt.itemDesc] = "Value Added Tax";
        line[kAt.itemQty] = sums ? Value(sums->subtotal) : Value();
        line[kAt.itemRate] = VatRate();
        line[kAt.itemAmt] = sums ? Value(sums->vat) : Value();
        line[kAt.amountsReadable] = sums.has_value();
        const QString places = QStringList(std::ssize(line), "?").join(", ");
        added += work.ExecuteStrict("INSERT INTO " + kInvoiceTable + " VALUES (" + places + ")", line);
    }
    transaction.Commit();
    return added;
}

// The query has no ItemID to order by. It finds an invoice's lines through their key, so in that order.
qint64 MakeTable(const QString& source, Values parameters)
{
    parameters.insert(parameters.begin(), {gMasks ? 1 : 0, VatRate()});
    const qint64 rows = MakeWorkTable({kInvoiceTable, kColumns.join(", "), source, parameters});
    return gVATPercent.IsZero() ? rows : rows + AddVatLines();
}

} // namespace

qint64 MakeInvoiceTable(qint64 invoiceID)
{
    // qselInvoice works out the balance of every client; given the invoice's client, SQLite sums only its
    // own.
    const Value client =
        OpenDatabase().Lookup("SELECT ClientName FROM tblInvoice WHERE InvoiceID = ?", {invoiceID});
    return MakeTable("(" + OneClientsInvoiceText() + ") AS qselInvoice WHERE InvoiceID = ?",
                     {client, client, invoiceID});
}

qint64 MakeInvoiceRunTable(qint64 lastInvoiceID)
{
    // A number beyond what an AutoNumber holds was given by another program, never by the run.
    return MakeTable("qselInvoice WHERE InvoiceRange = ? AND InvoiceID > ? AND InvoiceID <= ?",
                     {GetPeriodCaption(GetPreviousCycleCriteria()), lastInvoiceID,
                      RangeOf(FieldType::AutoNumber)->highest});
}

} // namespace tarn
