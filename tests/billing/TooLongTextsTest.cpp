// Texts longer than their fields, which only another program can store: they read as no text on every page,
// report and job, and spoil nothing else. So do terms that put the due date beyond the calendar.
#include "billing/reports/WorkDatabase.h"
#include "platform/db/engine/Connection.h"
#include "support/ScriptedPrinters.h"
#include "support/window/RunningProgram.h"

#include <QApplication>

namespace tarn {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Not;
using testing::SizeIs;

// Each entry is passed as it stands to Choose on dblstReports, so it has to match the text listed
// there.
const QString kReports[] = {"Times by Date",    "Times by Employee",   "Times by Client",
                            "Times by Project", "Accounts Receivable", "Client Payment History",
                            "Billing History"};

class TooLongTexts : public RunningProgram {
protected:
    // Invoice 7 is the only invoice stored before a case runs. The counts at the end of the test
    // rest on that: 2 invoices after an automatic run that bills Acme, 1 after a run that bills
    // nobody.
    TooLongTexts()
    {
        AddSmallFirm();
        AddTime("2026-12-09 09:00", "2026-12-09 10:00");
        AddTime("2026-12-15 09:00", "2026-12-15 11:00", 3, 3, 1, 2);
        Sql("UPDATE tblBiller SET BillerName = 'Hale & Finch', BillerMessage = 'Thank you'");
        Sql("INSERT INTO tblInvoice (InvoiceID, ClientName, Terms, PONumber, Notes, InvoiceDate, "
            "InvoiceRange) "
            "VALUES (7, 'Bolt', 'Net 30', 'PO-1', 'Kept', #12/14/26#, '12/1/26-12/6/26')");
        Sql("INSERT INTO tblInvoiceItems VALUES (7, 1, 2, 'Retainer', 400)");
        Sql("INSERT INTO tblPayment (InvoiceID, PaymentAmt, CheckNumber, Notes) VALUES (7, 100, '1001', "
            "'Paid')");
    }

    // As another program writes it, with the fields' rules switched off.
    static void Spoil(const QString& field, const QString& where, const QString& text)
    {
        Connection file(gDatabasePath);
        // SQLite keeps this setting for each connection, so it ends with this one and the program
        // opens the file with its own rules in force.
        file.Run("PRAGMA ignore_check_constraints = ON");
        // The field comes as table.column and is cut at the first dot: "tblTime.Comments" gives
        // tblTime and Comments. Names cannot be bound to a statement, so they are put into it,
        // while the text is bound. A condition of "1" holds for every row.
        file.Run(QString("UPDATE %1 SET %2 = ? WHERE %3")
                     .arg(field.section(u'.', 0, 0), field.section(u'.', 1), where),
                 {text});
    }

    // Length of the stored text in characters, or -1 if no row matches. No text has that size, so
    // a row that has gone missing fails the comparison too.
    static qint64 StoredLength(const QString& field, const QString& where)
    {
        Connection file(gDatabasePath);
        Statement stored = file.Prepare(QString("SELECT length(%2) FROM %1 WHERE %3")
                                            .arg(field.section(u'.', 0, 0), field.section(u'.', 1), where));
        return stored.Step() ? stored.Int(0) : -1;
    }

    // Prints what the current tab shows, so the caller goes to the tab, and on Reports chooses the
    // report, beforehand.
    QStringList Print()
    {
        Menu("mnuFilePrint(1)");
        return printers.TakePages();
    }

    ScriptedPrinters printers;
};

TEST_F(TooLongTexts, ReadAsNoTextOnEveryPageReportAndJob)
{
    const QString longText(100'000, u'W');
    // A client whose terms or name cannot be read is not invoiced automatically, and the run names it.
    const struct {
        const char* field;
        const char* where;
        QString text;
        // Most cases leave out the last two members: their client is still invoiced and no notice
        // names it.
        bool invoiced = true;
        QString leftOut{};
    } cases[] = {
        {"tblTime.Comments", "TimeID = 1", QString(5'000, u'W')},
        {"tblTime.Workstation", "TimeID = 1", longText},
        {"tblEmployee.LastName", "EmployeeID = 2", longText},
        {"tblEmployee.FirstName", "EmployeeID = 2", longText},
        {"tblClient.Notes", "ClientID = 2", longText},
        {"tblClient.ContactLast", "ClientID = 2", longText},
        {"tblClient.ClientName", "ClientID = 2", longText, false,
         "The clients numbered 2 have no name that can be read (it is blank, or longer than a name holds): "
         "type the name again on the Clients tab."},
        {"tblClient.Street", "ClientID = 2", longText},
        {"tblProject.ProjectDescription", "ClientID = 2", QString(51, u'W')},
        {"tblProject.PONumber", "ClientID = 2", longText},
        {"tblTask.TaskDescription", "TaskID = 1", longText},
        {"tblBiller.BillerName", "1", longText},
        {"tblBiller.BillerStreet", "1", longText},
        {"tblBiller.BillerMessage", "1", longText},
        {"tblTerms.Terms", "TermsID = 1", longText, false,
         "The terms of the clients \"Acme\" are longer than terms hold: choose the terms again on the "
         "Clients "
         "tab."},
        {"tblInvoice.Terms", "InvoiceID = 7", longText},
        // Not too long, but due beyond the years of a file.
        {"tblInvoice.Terms", "InvoiceID = 7", "Net 3000000"},
        {"tblInvoice.PONumber", "InvoiceID = 7", longText},
        {"tblInvoice.ClientName", "InvoiceID = 7", longText},
        {"tblInvoice.InvoiceRange", "InvoiceID = 7", longText},
        {"tblInvoice.Notes", "InvoiceID = 7", longText},
        {"tblInvoiceItems.ItemDesc", "InvoiceID = 7", longText},
        {"tblPayment.CheckNumber", "1", longText},
        {"tblPayment.Notes", "1", longText},
    };
    // Each spoilt text made of W holds a run of 51, the shortest being exactly that long, so this
    // one string finds them all on a page.
    const QString shown(51, u'W');
    // Copied before the first case, so that every case spoils one field of an otherwise sound
    // file.
    const QString sound = gDatabasePath + ".sound";
    ASSERT_TRUE(QFile::copy(gDatabasePath, sound));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // QFile::copy does not overwrite, so the file of the case before has to be removed first.
        ASSERT_TRUE(QFile::remove(gDatabasePath) && QFile::copy(sound, gDatabasePath));
        // Spoilt before Start, so the program meets the text when it first reads the file.
        Spoil(c.field, c.where, c.text);
        ASSERT_TRUE(Start());
        // Showing every tab gives each page the chance to write back what it holds; the stored
        // length is compared below to prove that none did.
        for (int tab = 0; tab < kTabCount; ++tab)
            GoTo(static_cast<Tab>(tab));
        for (const QString& report : kReports) {
            GoTo(Tab::Reports);
            Choose("dblstReports", report);
            // Each also holds for an empty list, so the pages have to be counted as well, or a
            // report that printed nothing would pass.
            EXPECT_THAT(Print(), AllOf(Not(SizeIs(0)), Each(Not(Shows(shown))))) << report.toStdString();
        }
        GoTo(Tab::Invoices);
        EXPECT_THAT(Print(), AllOf(SizeIs(1), Each(Not(Shows(shown)))));
        // Showing it on every page replaced nothing that the user did not touch.
        EXPECT_EQ(StoredLength(c.field, c.where), c.text.size());
        // The steps in the form are laid down here but carried out only once the menu below starts
        // the automatic invoicing.
        user.WorksIn("frmExclude", [&] {
            // Not offered, since it cannot be invoiced; named where the run tells what it left out.
            EXPECT_EQ(Items("lstExclude").size(), c.invoiced ? 1 : 0);
            if (!c.leftOut.isEmpty())
                user.Reads("These clients cannot be invoiced, since their name or terms cannot be read:\r" +
                           c.leftOut);
            Click("cmdExclude(0)");
        });
        if (!c.invoiced)
            user.Reads("No records exist for the defined criteria");
        Menu("mnuRecordAutoInvoice");
        EXPECT_EQ(Rows("SELECT count(*) FROM tblInvoice"), QStringList{c.invoiced ? "2" : "1"});
        // Invoice 7 is left out because one case spoils its own line; the lines that the run wrote
        // must all fit their field.
        EXPECT_EQ(Rows("SELECT count(*) FROM tblInvoiceItems WHERE InvoiceID <> 7 AND Not Fits(ItemDesc)"),
                  QStringList{"0"});
        if (QString(c.field) == "tblProject.ProjectDescription") {
            // The new line takes its text from the project, so an unreadable description has to
            // arrive as Null and not as its first 50 characters.
            EXPECT_EQ(Rows("SELECT ItemDesc FROM tblInvoiceItems WHERE InvoiceID <> 7"), QStringList{"Null"});
        }
    }
}

} // namespace
} // namespace tarn
