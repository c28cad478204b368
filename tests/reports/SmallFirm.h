// A firm with two clients, whose work tables and printed pages the tests look at.
#pragma once

#include "billing/reports/WorkDatabase.h"
#include "core/libTarnwick.h"
#include "platform/report/ReportControl.h"
#include "support/Sandbox.h"
#include "support/ScriptedPrinters.h"

namespace tarn {

// Keeps two databases apart: the firm's own, which Run, AddInvoice and AddPayment write, and the
// work database, which WorkRows, WorkColumns and Print read. A report function has to run between
// the two, as nothing here fills the work database.
class SmallFirm : public Sandbox {
protected:
    struct Item {
        QString description;
        double quantity;
        // Held as text so that Amount gets the decimal digits as written, not a binary
        // approximation.
        QString rate;
    };

    SmallFirm()
    {
        // QFile::copy does not overwrite, so no file may stand at this path yet.
        QFile::copy(ShippedFile(kTemplateName), gDatabasePath);
        for (const QString table : {"tblClient", "tblEmployee"})
            Run("DELETE FROM " + table);
        Run("UPDATE tblBiller SET BillerName = 'Hale & Finch'");
        // The numbers matter: the time report tests refer to clients 1 and 2 by them. The name
        // with an apostrophe is bound as a value, which needs no quoting.
        Run("INSERT INTO tblClient (ClientID, ClientName) VALUES (1, ?)", {"O'Neil Mills"});
        Run("INSERT INTO tblClient (ClientID, ClientName) VALUES (2, 'Acme')");
    }

    static void Run(const QString& sql, const Values& values = {})
    {
        OpenDatabase().ExecuteStrict(sql, values);
    }

    // The lines are stored last first, so that only their numbers can put them in order.
    static void AddInvoice(int id, const QString& client, const std::vector<Item>& items)
    {
        Database database = OpenDatabase();
        // The invoice and its lines are stored together, at the Commit at the end.
        Transaction transaction(database);
        database.ExecuteStrict(
            "INSERT INTO tblInvoice (InvoiceID, ClientName, Terms, InvoiceDate, InvoiceRange) "
            "VALUES (?, ?, 'Net 30', #12/14/26#, '12/7/26-12/13/26')",
            {id, client});
        // Three items are stored as numbers 3, 2 and 1; an empty list stores the invoice alone.
        for (auto number = static_cast<int>(items.size()); number > 0; --number) {
            const Item& item = items[number - 1];
            database.ExecuteStrict("INSERT INTO tblInvoiceItems VALUES (?, ?, ?, ?, ?)",
                                   {id, number, item.quantity, item.description, Amount(item.rate)});
        }
        transaction.Commit();
    }

    static void AddPayment(int invoice, const QString& date, const QString& amount)
    {
        Run("INSERT INTO tblPayment (InvoiceID, PaymentDate, PaymentAmt) VALUES (?, ?, ?)",
            {invoice, At(date), Amount(amount)});
    }

    static std::vector<Values> WorkRows(const QString& sql)
    {
        return Database::Open(WorkDatabasePath()).Select(sql);
    }

    static QString WorkColumns(const QString& table)
    {
        QStringList names;
        const Recordset rows = Database::Open(WorkDatabasePath()).OpenRecordset(table);
        for (const Column& column : rows.Columns())
            names += column.name;
        return names.join(", ");
    }

    QStringList Print(const QString& reportFile)
    {
        ReportControl control({}, {});
        control.SetReportFile(ShippedFile(reportFile));
        control.SetWorkDatabase(WorkDatabasePath());
        control.SetDestination(ReportControl::Destination::Printer);
        control.Run();
        // Gives the pages of this print only, so several layouts can be printed from one table.
        return printers.TakePages();
    }

    ScriptedPrinters printers;
};

} // namespace tarn
