// The texts of the stored queries.
#include "core/Money.h"
#include "core/ShownTimes.h"
#include "core/schema/Schema.h"
#include "platform/db/Error.h"

namespace tarn {
namespace {

// An invoice without terms is owed like any other.
const QString kNotPrepaid = "tblInvoice.Terms Is Null Or tblInvoice.Terms <> 'Prepaid'";

// Invoices name their client, so a second client of the same name would double every line and amount.
const QString kFirstOfItsName =
    "tblClient.ClientID In (SELECT Min(ClientID) FROM tblClient GROUP BY ClientName)";

// A payment counts as the cents it shows, also one stored with a fraction of a cent by another program.
const QString kPaymentAmt = "Cents(tblPayment.PaymentAmt)";
// A payment whose amount is no amount (a word, a number too large) reads as Null; so do the sums it is in.
const QString kPaymentReadable = "Fits(tblPayment.PaymentAmt)";

// The firm's letterhead is the first row of tblBiller, the one that Options edits: a second row that another
// program added doubles no line or sum, and a file without one still prints, without a letterhead.
const QString kLetterhead = " LEFT JOIN (SELECT TOP 1 * FROM tblBiller) AS tblBiller ON True";

const QString kReportTimes =
    "SELECT tblTime.EmployeeID, [LastName] & ', ' & [FirstName] AS Employee, tblTime.ClientID, "
    "tblClient.ClientName, tblTime.ProjectID, tblProject.ProjectDescription, tblTime.TaskID, "
    "tblTask.TaskDescription, tblTime.Comments, tblTime.StartTime, tblTime.EndTime, "
    "Format([StartTime],'%1') AS StartDate, Format([StartTime],'%2') AS StartTask, "
    "Format([EndTime],'%2') AS EndTask, tblTime.Billable, DateDiff('n',[StartTime],[EndTime])/60 AS "
    "HoursToMin, CInt(DateDiff('n',[StartTime],[EndTime])/15)*0.25 AS HoursToQuarter, "
    "CInt(DateDiff('n',[StartTime],[EndTime])/30)*0.5 AS HoursToHalf, "
    "CInt(DateDiff('n',[StartTime],[EndTime])/60) AS HoursToHour, tblBiller.BillerName "
    "FROM tblTask INNER JOIN ((tblClient INNER JOIN tblProject ON tblClient.ClientID = "
    "tblProject.ClientID) INNER JOIN (tblEmployee INNER JOIN tblTime ON tblEmployee.EmployeeID = "
    "tblTime.EmployeeID) ON (tblProject.ProjectID = tblTime.ProjectID) AND (tblProject.ClientID = "
    "tblTime.ClientID)) ON tblTask.TaskID = tblTime.TaskID" +
    kLetterhead + " WHERE " + HasItsOwnKey("tblTime");

const QString kTimes =
    "SELECT tblTime.TimeID, [LastName] & ', ' & [FirstName] AS Employee, tblClient.ClientName, "
    "tblProject.ProjectDescription, tblTask.TaskDescription, Format([StartTime],'m/d/yyyy') AS "
    "StartDate, tblTime.Billable "
    "FROM tblTime, tblEmployee, tblClient, tblProject, tblTask "
    "WHERE tblEmployee.EmployeeID = tblTime.EmployeeID AND tblClient.ClientID = tblProject.ClientID AND "
    "tblProject.ClientID = tblTime.ClientID AND tblProject.ProjectID = tblTime.ProjectID AND "
    "tblTask.TaskID = tblTime.TaskID AND " +
    HasItsOwnKey("tblTime") + ';';

const QString kLineSum = LineSumSql();

// What an invoice owes, VAT included, and its parts. An invoice without lines has no row. A line whose
// invoice number no invoice can have belongs to none, even one that another program numbered alike, as in a
// join.
const QString kInvoiceTotal = "SELECT tblInvoiceItems.InvoiceID, " + kLineSum + " + " + VatSql(kLineSum) +
                              " AS InvoiceAmt, " + kLineSum + " AS InvoiceSubtotal, " + VatSql(kLineSum) +
                              " AS InvoiceVAT "
                              "FROM tblInvoiceItems WHERE " +
                              InRangeSql("tblInvoiceItems.InvoiceID", FieldType::Long) +
                              " GROUP BY tblInvoiceItems.InvoiceID;";

// Of an invoice joined to qaggInvoiceTotal and qaggInvoicePaymentTotals. An invoice without lines owes 0, one
// without payments has paid 0; one with an amount that cannot be read owes or has paid Null.
const QString kOwed = "IIf(IsNull(qaggInvoiceTotal.InvoiceID),0,qaggInvoiceTotal.InvoiceAmt)";
const QString kPaid = "IIf(qaggInvoicePaymentTotals.PaymentsReadable,IIf(IsNull(qaggInvoicePaymentTotals."
                      "SumOfPaymentAmt),0,qaggInvoicePaymentTotals.SumOfPaymentAmt),Null)";
const QString kBalance = kOwed + " - " + kPaid;
// Open, or not known to be paid.
const QString kOpen = "(Abs(" + kBalance + ") >= 0.01 Or IsNull(" + kBalance + "))";
const QString kOwedAndPaid = "(tblInvoice INNER JOIN qaggInvoicePaymentTotals ON tblInvoice.InvoiceID = "
                             "qaggInvoicePaymentTotals.InvoiceID) LEFT JOIN qaggInvoiceTotal ON "
                             "tblInvoice.InvoiceID = qaggInvoiceTotal.InvoiceID";

const QString kInvoicePaymentTotals =
    "SELECT tblInvoice.InvoiceID, " + KnownSumSql(kPaymentAmt, kPaymentReadable) + " AS SumOfPaymentAmt, " +
    KnownSumReadableSql(kPaymentAmt, kPaymentReadable) +
    " AS PaymentsReadable "
    "FROM tblInvoice LEFT JOIN tblPayment ON tblInvoice.InvoiceID = tblPayment.InvoiceID "
    "GROUP BY tblInvoice.InvoiceID;";

// By the name that the invoices carry, so that the invoices of a deleted client are still owed.
const QString kClientBilledTotal = "SELECT tblInvoice.ClientName, " +
                                   KnownSumSql(kOwed, "Not IsNull(" + kOwed + ")") +
                                   " As BilledAmt "
                                   "FROM tblInvoice LEFT JOIN qaggInvoiceTotal ON tblInvoice.InvoiceID = "
                                   "qaggInvoiceTotal.InvoiceID "
                                   "Where " +
                                   kNotPrepaid +
                                   " "
                                   "GROUP BY tblInvoice.ClientName;";

// A prepaid invoice counts in no balance, and so neither do the payments on it.
const QString kCountedPayment = "IIf(tblInvoice.Terms = 'Prepaid',Null," + kPaymentAmt + ")";
const QString kCountedReadable = "IIf(tblInvoice.Terms = 'Prepaid',True," + kPaymentReadable + ")";
QString ClientPaymentTotalText(const QString& where)
{
    return "SELECT tblInvoice.ClientName, " + KnownSumSql(kCountedPayment, kCountedReadable) +
           " AS SumOfSumOfPaymentAmt, " + KnownSumReadableSql(kCountedPayment, kCountedReadable) +
           " AS PaymentsReadable "
           "FROM tblInvoice LEFT JOIN tblPayment ON tblInvoice.InvoiceID = tblPayment.InvoiceID " +
           where + "GROUP BY tblInvoice.ClientName";
}
const QString kClientPaymentTotal = ClientPaymentTotalText("") + ';';

QString ClientBalanceText(const QString& billed, const QString& paid)
{
    return "SELECT qaggClientBilledTotal.ClientName, "
           "[BilledAmt]-IIf([PaymentsReadable],IIf(IsNull([SumOfSumOfPaymentAmt]),0,[SumOfSumOfPaymentAmt]),"
           "Null) "
           "AS ClientBalance "
           "FROM " +
           billed + " INNER JOIN " + paid +
           " ON qaggClientBilledTotal.ClientName = "
           "qaggClientPaymentTotal.ClientName";
}
const QString kClientBalance = ClientBalanceText("qaggClientBilledTotal", "qaggClientPaymentTotal") + ';';

// The balance of the one client named by the parameter, as qaggClientBalance has it: SQLite groups the names
// by the program's collation, and so cannot move a condition on the name below the grouping. Here the
// condition comes first, and each invoice of the client owes what qaggInvoiceTotal says of it, worked out
// from its own lines (0 without any), so that only the client's invoices, lines and payments are summed.
QString OneClientsBalanceText()
{
    const QString client = "tblInvoice.ClientName = ?";
    const QString owed =
        "IIf(Count(tblInvoiceItems.InvoiceID) = 0,0," + kLineSum + " + " + VatSql(kLineSum) + ")";
    const QString billed =
        "(SELECT ClientName, " + KnownSumSql("InvoiceOwed", "Not IsNull(InvoiceOwed)") +
        " As BilledAmt "
        "FROM (SELECT tblInvoice.ClientName, tblInvoice.InvoiceID, " +
        owed +
        " AS InvoiceOwed "
        "FROM tblInvoice LEFT JOIN tblInvoiceItems ON tblInvoice.InvoiceID = tblInvoiceItems.InvoiceID And " +
        InRangeSql("tblInvoiceItems.InvoiceID", FieldType::Long) + " Where " + client + " And (" +
        kNotPrepaid +
        ") GROUP BY tblInvoice.ClientName, tblInvoice.InvoiceID) AS qselInvoiceOwed "
        "GROUP BY ClientName) AS qaggClientBilledTotal";
    return ClientBalanceText(billed, "(" + ClientPaymentTotalText("Where " + client + " ") +
                                         ") AS qaggClientPaymentTotal");
}

// An invoice that names no client, by Null or by an empty name that another program stored, stands alone: its
// balance is what the open invoices show it to owe (unknown where an amount of it cannot be read), and 0 when
// it is prepaid or paid.
const QString kOwnBalance =
    "IIf(EXISTS (SELECT * FROM qselOpenInvoices WHERE qselOpenInvoices.InvoiceID = tblInvoice.InvoiceID),"
    "(SELECT Balance FROM qselOpenInvoices WHERE qselOpenInvoices.InvoiceID = tblInvoice.InvoiceID),0)";

// A client with nothing billed has no balance row; its invoices show a balance of 0. Every invoice prints,
// as every list and report counts it: one whose client was deleted with the name it carries and no address,
// one without a client with neither. The balances are qaggClientBalance or a source of its rows.
QString InvoicePrepText(const QString& balances)
{
    return "SELECT tblInvoice.InvoiceID, tblInvoice.InvoiceDate, tblInvoice.InvoiceRange, "
           "tblInvoice.ClientName, tblClient.Street, tblClient.Suite, tblClient.City, tblClient.State, "
           "tblClient.ZIP, tblClient.ZipNoMask, tblClient.ContactFirst, tblClient.ContactLast, "
           "tblInvoice.Terms, tblInvoice.PONumber, "
           "IIf(IsNull(tblInvoice.ClientName) Or tblInvoice.ClientName = ''," +
           kOwnBalance +
           ",IIf(IsNull(qaggClientBalance.ClientName),0,qaggClientBalance.ClientBalance)) AS ClientBalance, "
           "tblBiller.BillerName, tblBiller.BillerStreet, tblBiller.BillerSuite, tblBiller.BillerCity, "
           "tblBiller.BillerState, tblBiller.BillerZip, tblBiller.BillerZipNoMask, tblBiller.BillerVoice, "
           "tblBiller.BillerVoiceNoMask, tblBiller.BillerFax, tblBiller.BillerFaxNoMask, "
           "tblBiller.BillerEmail, tblBiller.BillerInternet, tblBiller.BillerMessage "
           "FROM (tblInvoice LEFT JOIN tblClient ON tblClient.ClientName = tblInvoice.ClientName And " +
           kFirstOfItsName +
           ") "
           "LEFT JOIN " +
           balances + " ON tblInvoice.ClientName = qaggClientBalance.ClientName" + kLetterhead +
           " ORDER BY tblInvoice.InvoiceID";
}
const QString kInvoicePrep = InvoicePrepText("qaggClientBalance") + ';';

QString InvoiceText(const QString& prep)
{
    return "SELECT qselInvoicePrep.InvoiceID, qselInvoicePrep.InvoiceDate, qselInvoicePrep.InvoiceRange, "
           "qselInvoicePrep.ClientName, qselInvoicePrep.Street, qselInvoicePrep.Suite, qselInvoicePrep.City, "
           "qselInvoicePrep.State, qselInvoicePrep.ZIP, qselInvoicePrep.ZipNoMask, "
           "qselInvoicePrep.ContactFirst, qselInvoicePrep.ContactLast, qselInvoicePrep.Terms, "
           "qselInvoicePrep.PONumber, tblInvoiceItems.ItemDesc, tblInvoiceItems.ItemQty, "
           "tblInvoiceItems.ItemRate, qselInvoicePrep.ClientBalance, qselInvoicePrep.BillerName, "
           "qselInvoicePrep.BillerStreet, qselInvoicePrep.BillerSuite, qselInvoicePrep.BillerCity, "
           "qselInvoicePrep.BillerState, qselInvoicePrep.BillerZip, qselInvoicePrep.BillerZipNoMask, "
           "qselInvoicePrep.BillerVoice, qselInvoicePrep.BillerVoiceNoMask, qselInvoicePrep.BillerFax, "
           "qselInvoicePrep.BillerFaxNoMask, qselInvoicePrep.BillerEmail, qselInvoicePrep.BillerInternet, "
           "qselInvoicePrep.BillerMessage, " +
           LineAmountSql() + " AS ItemAmt, " + LineReadableSql() +
           " AS AmountsReadable "
           "FROM " +
           prep +
           " LEFT JOIN tblInvoiceItems ON qselInvoicePrep.InvoiceID = "
           "tblInvoiceItems.InvoiceID";
}
const QString kInvoice = InvoiceText("qselInvoicePrep") + ';';

const QString kInvoiceFields = "tblInvoice.InvoiceID, tblInvoice.ClientName, tblInvoice.ProjectDescription, "
                               "tblInvoice.Terms, tblInvoice.InvoiceDate, tblInvoice.InvoiceRange, "
                               "tblInvoice.Notes, tblInvoice.PONumber";

// The lines, the VAT after them and the payments, an invoice without lines also having payments. UNION ALL,
// because two equal payments on one day are still two payments. The VAT line is a line like the others: its
// quantity is the subtotal and its rate the VAT percent / 100, so quantity x rate to the cent over the lines
// still comes to the total with VAT. A rate is a Double here, since a VAT rate such as 0.08875 has more than
// four decimals.
const QString kBilling =
    "SELECT " + kInvoiceFields +
    ", tblInvoiceItems.ItemID, tblInvoiceItems.ItemQty, tblInvoiceItems.ItemDesc, "
    "CDbl(tblInvoiceItems.ItemRate) AS ItemRate, 0 As ItemType, tblBiller.BillerName, " +
    LineAmountSql() + " AS ItemAmt, " + LineReadableSql() +
    " AS AmountsReadable "
    "FROM tblInvoice INNER JOIN tblInvoiceItems ON tblInvoice.InvoiceID = "
    "tblInvoiceItems.InvoiceID" +
    kLetterhead + " UNION ALL SELECT " + kInvoiceFields + ", Max(tblInvoiceItems.ItemID) + 1 AS ItemID, " +
    kLineSum + " AS ItemQty, 'Value Added Tax' AS ItemDesc, [" + kVatPercentName +
    "] / 100 AS ItemRate, 0 As ItemType, tblBiller.BillerName, " + VatSql(kLineSum) + " AS ItemAmt, " +
    AllReadableSql(LineReadableSql()) +
    " AS AmountsReadable "
    "FROM tblInvoice INNER JOIN tblInvoiceItems ON tblInvoice.InvoiceID = "
    "tblInvoiceItems.InvoiceID" +
    kLetterhead + " WHERE [" + kVatPercentName +
    "] <> 0 "
    "GROUP BY " +
    kInvoiceFields +
    ", tblBiller.BillerName "
    "UNION ALL SELECT " +
    kInvoiceFields + ", 0 As ItemID, 1 AS ItemQty, 'Payment - ' & [PaymentDate] AS ItemDesc, CDbl(" +
    kPaymentAmt + ") AS ItemRate, 1 As ItemType, tblBiller.BillerName, " + kPaymentAmt + " AS ItemAmt, " +
    kPaymentReadable +
    " AS AmountsReadable "
    "FROM tblInvoice INNER JOIN tblPayment ON tblInvoice.InvoiceID = tblPayment.InvoiceID" +
    kLetterhead + " ORDER BY InvoiceID, ItemType, ItemID;";

// An invoice paid in full leaves the list; one paid too much stays with its credit.
const QString kOpenInvoices = "SELECT tblInvoice.InvoiceID, tblInvoice.ClientName, tblInvoice.InvoiceDate, " +
                              kOwed + " AS InvoiceAmt, qaggInvoicePaymentTotals.SumOfPaymentAmt, " +
                              kBalance +
                              " AS Balance "
                              "FROM " +
                              kOwedAndPaid + " Where (" + kNotPrepaid + ") And " + kOpen +
                              " "
                              "ORDER BY tblInvoice.ClientName, tblInvoice.InvoiceID;";

const QString kDueIn = "Val(Mid$([tblInvoice].[Terms],4))";

const QString kAcctsReceivable =
    "SELECT DISTINCTROW tblInvoice.ClientName, tblInvoice.InvoiceID, tblInvoice.InvoiceDate, " + kOwed +
    " AS InvoiceAmt, " + kBalance + " AS InvoiceBalance, IIf(DateAdd('d',[InvoiceDate]," + kDueIn +
    ")<Now(),Null,DateAdd('d',[InvoiceDate]," + kDueIn +
    ")) AS DateDue, IIf(DateDiff('d',[InvoiceDate],Now())-" + kDueIn +
    "<0,Null,DateDiff('d',[InvoiceDate],Now())-" + kDueIn +
    ") AS PastDue, tblBiller.BillerName "
    "FROM " +
    kOwedAndPaid + kLetterhead + " Where " + kOpen + " And (" + kNotPrepaid +
    ") "
    "ORDER BY DateDiff('d',[InvoiceDate],Now())-" +
    kDueIn + " DESC;";

const QString kClientPaymentHistory =
    "SELECT tblInvoice.ClientName, tblInvoice.InvoiceID, tblInvoice.InvoiceDate, tblPayment.PaymentID, "
    "tblPayment.PaymentDate, tblPayment.PaymentMethod, tblPayment.CheckNumber, " +
    kPaymentAmt +
    " AS PaymentAmt, "
    "tblBiller.BillerName "
    "FROM tblInvoice INNER JOIN tblPayment ON tblInvoice.InvoiceID = tblPayment.InvoiceID" +
    kLetterhead + " ORDER BY tblInvoice.ClientName, tblPayment.PaymentDate, tblPayment.PaymentID;";

} // namespace

QString OneClientsInvoiceText()
{
    return InvoiceText("(" + InvoicePrepText("(" + OneClientsBalanceText() + ") AS qaggClientBalance") +
                       ") AS qselInvoicePrep");
}

QString ReportTimesQueryText(const QString& datePattern, const QString& timePattern)
{
    const auto quoted = [](QString pattern) { return pattern.replace(u'\'', "''"); };
    return kReportTimes.arg(quoted(datePattern), quoted(timePattern));
}

const std::vector<QueryDef>& SchemaQueries()
{
    constexpr bool kMoney = true;
    static const std::vector<QueryDef> kQueries = {
        {"qselReportTimes", ReportTimesQueryText("m/d/yyyy", "h:nn AM/PM")},
        {"qselTimes", kTimes},
        {"qaggInvoiceTotal", kInvoiceTotal, kMoney},
        {"qaggInvoicePaymentTotals", kInvoicePaymentTotals, kMoney},
        {"qaggClientBilledTotal", kClientBilledTotal, kMoney},
        {"qaggClientPaymentTotal", kClientPaymentTotal, kMoney},
        {"qaggClientBalance", kClientBalance, kMoney},
        {"qselInvoicePrep", kInvoicePrep, kMoney},
        {"qselInvoice", kInvoice, kMoney},
        {"qselBilling", kBilling, kMoney},
        {"qselOpenInvoices", kOpenInvoices, kMoney},
        {"qaggAcctsReceivable", kAcctsReceivable, kMoney},
        {"qselClientPaymentHistory", kClientPaymentHistory, kMoney},
    };
    return kQueries;
}

QString SchemaQueryText(const QString& name)
{
    for (const QueryDef& query : SchemaQueries()) {
        if (SameName(query.name, name))
            return query.text;
    }
    throw Error(Error::NoSuchItem, QString("The schema has no query '%1'.").arg(name));
}

} // namespace tarn
