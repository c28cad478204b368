#include "core/UnreadableAmounts.h"

#include "core/ErrorLog.h"
#include "core/Money.h"
#include "core/Settings.h"
#include "platform/desktop/Region.h"

namespace tarn {
namespace {

QStringList Named(const Database& database, const QString& sql, const QString& pattern)
{
    QStringList names;
    for (const Values& row : database.Select(sql))
        names +=
            row.size() == 1 ? pattern.arg(row[0].ToText()) : pattern.arg(row[0].ToText(), row[1].ToText());
    return names;
}

const QString kProjectsPlace = "the client's projects";
const QString kProjectPattern = "\"%1\" of %2";

QString Line(const QString& what, const QStringList& names, const QString& where, bool all)
{
    return names.isEmpty() ? QString() : "\r" + what.arg(NamedKeys(names, all), where);
}

QStringList Column(const std::vector<Values>& rows)
{
    QStringList texts;
    for (const Values& row : rows)
        texts += row[0].ToText();
    return texts;
}

// The invoices, the payments of an invoice and the client balances whose parts can all be read but come to
// more than an amount holds (AmountSum), each named where its parts are, and not again in what it is part of.
QString TooLargeSums(const Database& database, const std::vector<Values>& unreadableLines, bool all)
{
    QStringList invoices = Column(database.Select(
        "SELECT InvoiceID FROM qaggInvoiceTotal WHERE IsNull(InvoiceAmt) ORDER BY InvoiceID"));
    for (const Values& line : unreadableLines)
        invoices.removeAll(line[1].ToText());
    const QStringList payments = Column(database.Select(
        "SELECT InvoiceID FROM tblPayment WHERE InvoiceID In (SELECT InvoiceID FROM tblInvoice) GROUP BY "
        "InvoiceID HAVING IsNull(Sum(Cents(PaymentAmt))) And Count(PaymentAmt) > 0 And " +
        AllReadableSql("Fits(PaymentAmt)") + " ORDER BY InvoiceID"));
    // A balance is unknown where one of the client's invoices is; only the others are too large.
    QStringList clients = Column(database.Select(
        "SELECT ClientName FROM qaggClientBalance WHERE IsNull(ClientBalance) ORDER BY ClientName"));
    if (!clients.isEmpty()) {
        for (const QString& client : Column(
                 database.Select("SELECT DISTINCT ClientName FROM qselOpenInvoices WHERE IsNull(Balance)")))
            clients.removeAll(client);
    }
    return Line("The lines and VAT of invoices %1: lower or delete a line on %2.", invoices, "Invoices",
                all) +
           Line("The payments of invoices %1: lower or delete a payment on %2.", payments, "Payments", all) +
           Line("The balance of the clients %1: lower or delete a line or a payment of their invoices on %2.",
                clients, "Invoices or Payments", all);
}

} // namespace

QString UnreadableAmountsMessage(const Database& database, bool all)
{
    const QStringList payments =
        Named(database,
              "SELECT PaymentID, InvoiceID FROM tblPayment WHERE Not Fits(PaymentAmt) "
              "ORDER BY PaymentID",
              "%1 (invoice %2)");
    // A line whose own number is no number is named apart, since typing it again cannot mend it, and only
    // where its invoice is one that the file holds: otherwise it is a line of no invoice, named below. One
    // scan of the lines finds both.
    const std::vector<Values> unreadableLines =
        database.Select("SELECT " + KeyAsStored("ItemID") +
                        ", InvoiceID, Fits(ItemID), InvoiceID In (SELECT InvoiceID FROM "
                        "tblInvoice WHERE Fits(InvoiceID)) FROM tblInvoiceItems WHERE Not (" +
                        LineReadableSql() + ") ORDER BY InvoiceID, ItemID");
    QStringList lines;
    QStringList keyless;
    for (const Values& row : unreadableLines) {
        if (row[2].ToBool())
            lines += QString("line %1 of invoice %2").arg(row[0].ToText(), row[1].ToText());
        else if (row[3].ToBool())
            keyless += QString("%1 of invoice %2").arg(row[0].ToText(), row[1].ToText());
    }
    const QStringList projects =
        Named(database,
              // A project whose client is gone can be neither reached nor billed, so it is not named.
              "SELECT p.ProjectDescription, c.ClientName FROM tblProject p INNER JOIN "
              "tblClient c ON c.ClientID = p.ClientID WHERE Not Fits(p.HourlyRate) "
              "ORDER BY c.ClientName, p.ProjectDescription",
              kProjectPattern);
    const QString named =
        Line("Payments %1: type the amount again on %2, or delete the payment.", payments, "Payments", all) +
        Line("Invoices, %1: type the quantity and rate again on %2, or delete the line.", lines, "Invoices",
             all) +
        Line("The hourly rate of the projects %1: type it again in %2.", projects, kProjectsPlace, all);
    // Another program may delete an invoice and leave its payments, or store a payment without one: money
    // that no balance counts. An invoice number that does not fit its field names no invoice either.
    const QString withAmount = " AND (PaymentAmt <> 0 OR Not Fits(PaymentAmt)) ORDER BY PaymentID";
    const QString payment = "SELECT " + KeyAsStored("PaymentID");
    const QStringList strays = Named(database,
                                     payment + ", " + KeyAsStored("InvoiceID") + " FROM tblPayment " +
                                         "WHERE InvoiceID Is Not Null AND (Not Fits(InvoiceID) OR "
                                         "InvoiceID Not In (SELECT InvoiceID FROM tblInvoice))" +
                                         withAmount,
                                     "%1 (invoice %2)");
    const QStringList unbilled =
        Named(database, payment + " FROM tblPayment WHERE InvoiceID Is Null" + withAmount, "%1");
    // Nor does a line whose invoice is gone, or whose invoice number no invoice can have: no page shows it,
    // so no page can mend it. The field takes no Null.
    const QStringList loose =
        Named(database,
              "SELECT " + KeyAsStored("ItemID") + ", " + KeyAsStored("InvoiceID") +
                  " FROM tblInvoiceItems WHERE InvoiceID Not In (SELECT InvoiceID FROM tblInvoice WHERE "
                  "Fits(InvoiceID)) ORDER BY InvoiceID, ItemID",
              "%1 of invoice %2");
    QStringList paragraphs;
    const QString tooLarge = TooLargeSums(database, unreadableLines, all);
    if (!named.isEmpty())
        paragraphs +=
            "These amounts are stored as something that is not an amount, so the balances and totals "
            "that depend on them are shown blank:" +
            named;
    if (!keyless.isEmpty())
        paragraphs +=
            "These invoice lines are numbered as no line can be, so the totals and balances of their "
            "invoices are shown blank:" +
            Line("Lines %1: %2 can neither save nor delete them; renumber or delete them with "
                 "another program.",
                 keyless, "Invoices", all);
    if (!tooLarge.isEmpty())
        paragraphs += QString("These sums come to more than the largest amount, %1, so they are shown blank:")
                          .arg(FormatMoney(Currency::FromUnits(Currency::kMostUnits))) +
                      tooLarge;
    if (!strays.isEmpty())
        paragraphs +=
            "These payments name an invoice that the file does not hold, so no balance counts them:" +
            Line("Payments %1: choose the invoice again on %2, or delete the payment.", strays, "Payments",
                 all);
    if (!unbilled.isEmpty())
        paragraphs +=
            "These payments name no invoice, so no balance counts them:" +
            Line("Payments %1: choose the invoice on %2, or delete the payment.", unbilled, "Payments", all);
    if (!loose.isEmpty())
        paragraphs += "These invoice lines name no invoice that the file holds, so they are counted in no "
                      "invoice:" +
                      Line("Lines %1: %2 shows them nowhere; give them an invoice that the file holds, or "
                           "delete them, with another program.",
                           loose, "Invoices", all);
    return paragraphs.join("\r\r");
}

QString NamedProject(const QString& description, const QString& clientName)
{
    return kProjectPattern.arg(description, clientName);
}

QString UnpricedMessage(const QStringList& projects, const QString& orElse)
{
    return "Nothing was invoiced: the hourly rate of the projects " + NamedKeys(projects) +
           " is stored as something that is not an amount.\rType it again in " + kProjectsPlace +
           (orElse.isEmpty() ? "" : ", or " + orElse) + ".";
}

QString TooLargeInvoiceMessage(const QStringList& projects, const QString& orElse)
{
    // Joined, not filled in, so that a project named "%1" by another program stays as it is.
    return "Nothing was invoiced: the invoice of the projects " + NamedKeys(projects) +
           " would come to more than the largest amount, " +
           FormatMoney(Currency::FromUnits(Currency::kMostUnits)) +
           ", at the highest VAT that Options allows, " + QString::number(kMostVATPercent) +
           "%.\rLower the hourly rate in " + kProjectsPlace + " on Clients, or the hours on Recorded Times" +
           (orElse.isEmpty() ? "" : ", or " + orElse) + ".";
}

} // namespace tarn
