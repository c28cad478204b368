/*
 * Checks what the preview and print commands do with reports and invoices, from choosing rows to
 * the printed text. A command picks a layout and fills a table in the work database, which the
 * layout then reads; faults in the row of tblReport, in the layout or in its table must end in a
 * plain warning. The fixtures add times and invoices first, open the window on a tab, and read the
 * pages caught by the scripted printers. Changes made by other programs are imitated by a second
 * connection to the data file or by files put in the working folder.
 */
#include "billing/reports/WorkDatabase.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "core/libTarnwick.h"
#include "platform/db/Database.h"
#include "platform/db/engine/Connection.h"
#include "support/Files.h"
#include "support/Reader.h"
#include "support/ScriptedPrinters.h"
#include "support/window/Passwords.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QWidget>

namespace tarn {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

const QString kPreview = "mnuFilePrint(0)";
const QString kPrint = "mnuFilePrint(1)";
const QString kNoRecords = "No records exist for the defined criteria";

// Counts only visible windows, as Qt still lists those that are closed but not yet destroyed.
QWidgetList Previews()
{
    QWidgetList windows = QApplication::topLevelWidgets();
    windows.removeIf(
        [](QWidget* window) { return !window->isVisible() || window->windowTitle() != "Tarnwick Report"; });
    return windows;
}

// Three times stand against a present day of 12/16/2026: Design and Build on the 15th, Audit on
// the 8th. Build is not billable and ends at 23:30, which tests the billed-only box and the last
// day of a range.
class Reports : public RunningProgram {
protected:
    Reports()
    {
        AddSmallFirm();
        AddTime("2026-12-15 09:00", "2026-12-15 10:00");
        AddTime("2026-12-15 23:00", "2026-12-15 23:30", 2, 2, 2, 1, false);
        AddTime("2026-12-08 09:00", "2026-12-08 11:00", 3, 3);
    }

    void Open(Tab tab = Tab::Reports)
    {
        ASSERT_TRUE(Start());
        GoTo(tab);
    }

    // An empty list means that the command printed nothing; otherwise there is one string for each
    // page.
    QStringList Print()
    {
        Menu(kPrint);
        return printers.TakePages();
    }

    // Told plainly and logged as told, without the bug report.
    void PreviewIsRefused(const QString& message)
    {
        // The message has to be expected before the menu is chosen, for the call returns only
        // after it was answered.
        user.Reads(message);
        Menu(kPreview);
        EXPECT_EQ(user.last.sign, Sign::Warning);
        EXPECT_EQ(Previews().size(), 0);
        // The log has a space where the message has a carriage return. Finding the text once,
        // directly before the form name, shows that it was logged unaltered and not repeated.
        EXPECT_EQ(TakeLog().count(QString(message).replace(u'\r', u' ') + "\",\"frmMain\","), 1);
        // The wait cursor must be gone after a refusal as well.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }

    ScriptedPrinters printers;
};

TEST_F(Reports, NothingIsRunWithoutAReportAPrinterOrRows)
{
    printers.count = 0;
    Open();
    user.Reads("Select a report (with any options) to preview.");
    // The missing choice of a report is told first, although there is no printer either.
    Menu(kPrint);
    Choose("dblstReports", "Times by Date");
    user.Reads("No system printer installed.");
    Menu(kPrint);
    // Both refusals come before any work is done, so no work database has been made.
    EXPECT_FALSE(QFile::exists("tntemp.mdb"));

    // None of the three times falls within this choice, so each report in the list has to answer
    // that there are no records. There is still no printer, which does not matter to a preview.
    Click("optReportDates(1)");
    for (const QString& report : Items("dblstReports")) {
        Choose("dblstReports", report);
        user.Reads(kNoRecords);
        Menu(kPreview);
    }
    EXPECT_EQ(Previews().size(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Reports, ADoubleClickPreviewsOnTopAndClosingRemovesTheWorkDatabase)
{
    printers.count = 0;
    Open();
    DoubleClickCell("dblstReports", 1, 0);
    ASSERT_EQ(Previews().size(), 1);
    EXPECT_TRUE(Previews()[0]->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(QFile::exists("tntemp.mdb"));
    EXPECT_TRUE(CloseWindow());
    EXPECT_FALSE(QFile::exists("tntemp.mdb"));
}

TEST_F(Reports, NothingIsPrintedFromANetworkDrive)
{
    ASSERT_TRUE(Start());
    // Set after the start but before the tab is shown, which is when the two commands must turn
    // out disabled.
    desktop.onNetwork = true;
    GoTo(Tab::Reports);
    EXPECT_FALSE(IsEnabled(kPreview) || IsEnabled(kPrint));
    // A double click previews without the menu, so disabled menu entries alone would not prove the
    // rule.
    DoubleClickCell("dblstReports", 0, 0);
    EXPECT_EQ(Previews().size(), 0);
}

TEST_F(Reports, TheOptionsChooseWhatIsPrinted)
{
    Open();
    Choose("dblstReports", "Times by Project");
    // ElementsAre with one matcher also demands that exactly one page was printed.
    EXPECT_THAT(Print(), ElementsAre(AllOf(Shows("All Dates"), Shows("Audit"), Shows("Build"))));
    Click("chkReportBilledOnly");
    Click("optReportDates(2)");
    // The dates leave out Audit of the 8th, and the billed-only box leaves out Build of the 15th.
    EXPECT_THAT(Print(), ElementsAre(AllOf(Shows("Design"), Not(Shows("Audit")), Not(Shows("Build")))));

    Click("chkReportBilledOnly");
    Click("optReportDates(5)");
    user.Enters("Enter start date.", "12/9/2026");
    // An empty end date calls the print off without a message. The date proposed for it is the
    // present day.
    user.Enters("Enter end date.", "");
    EXPECT_THAT(Print(), ElementsAre());
    EXPECT_EQ(user.lastProposal, "12/16/2026");
    user.Enters("Enter start date.", "12/9/2026");
    user.Enters("Enter end date.", "12/15/2026");
    // The end day counts in full: Build starts at 23:00 on 12/15 and is printed, while Audit on
    // 12/8 lies before the start.
    EXPECT_THAT(Print(),
                ElementsAre(AllOf(Shows("12/9/2026-12/15/2026"), Shows("Build"), Not(Shows("Audit")))));
    // Dates typed without a year take the present one, 2026.
    user.Enters("Enter start date.", "12/9");
    user.Enters("Enter end date.", "12/15");
    EXPECT_THAT(Print(), ElementsAre(Shows("12/9/2026-12/15/2026")));
}

TEST_F(Reports, TheFilterAppliesWhileItsBoxIsCheckedAndTheSpaceBarOnlyToggles)
{
    Open();
    Choose("dblstReports", "Times by Project");
    // Button 1 leaves frmFilter without a filter, so the box must not stay checked.
    user.WorksIn("frmFilter", [] { Click("cmdFilter(1)"); });
    Click("chkReportFiltered");
    EXPECT_FALSE(IsChecked("chkReportFiltered"));
    user.WorksIn("frmFilter", [] {
        Choose("cboFilterField", "ClientName");
        Choose("cboFilterValue", "Bolt");
        Click("cmdFilter(0)");
    });
    Click("Filter");
    EXPECT_THAT(Print(), ElementsAre(AllOf(Shows("Audit"), Not(Shows("Design")))));

    Focus("chkReportFiltered");
    // The space bar clears the box without opening frmFilter. The menu entry stays checked, but
    // the print takes in all clients again.
    Press(Qt::Key_Space);
    EXPECT_TRUE(IsChecked("mnuRecordFilter"));
    EXPECT_THAT(Print(), ElementsAre(AllOf(Shows("Audit"), Shows("Design"))));
}

TEST_F(Reports, PrinterSetupHoldsForLaterPrints)
{
    Open();
    Choose("dblstReports", "Times by Date");
    // Answers the printer dialog by choosing A4 and accepting. The later print opens no setup and
    // must still use that choice.
    printers.answer = [](QPrinter& printer) { return printer.setPageSize(QPageSize(QPageSize::A4)); };
    Menu("mnuFilePrintSetup");
    Menu(kPrint);
    // A4 is 595 points wide, so the page size can be read from the PDF itself.
    EXPECT_THAT(ReadFile(printers.file), Shows("/MediaBox [0 0 595"));
}

// Another program may change or add a row of tblReport; a layout copied into the working folder may read
// another table. Each is named plainly, with what to do, and without the bug report.
TEST_F(Reports, ARowOrALayoutThatCannotBePrintedIsNamedWithWhatToDo)
{
    const QString shipped = QCoreApplication::applicationDirPath();
    const QString mend = "\rMend the row with the program that changed it, or use a backup of the data file.";
    // Each case spoils one row: a layout that is nowhere, none named, an empty name, a type with
    // no table, a new row with a type that only rows 5 to 7 may have, and a type whose table is
    // not the one the layout reads. The new row gets number 8, after the seven that are there.
    const struct {
        const char* change;
        const char* report;
        QString message;
    } cases[] = {
        {"UPDATE tblReport SET ReportFileName = 'Gone.rpt' WHERE ReportID = 1", "Times by Date",
         "The report 'Times by Date' cannot be printed: its row in tblReport (ReportID 1) names the layout "
         "'Gone.rpt', which is neither in the working folder '" +
             gAppPath + "' nor beside the program in '" + shipped + "'." + mend},
        {"UPDATE tblReport SET ReportFileName = Null WHERE ReportID = 2", "Times by Employee",
         "The report 'Times by Employee' cannot be printed: its row in tblReport (ReportID 2) names no "
         "layout "
         "file." +
             mend},
        {"UPDATE tblReport SET ReportFileName = '' WHERE ReportID = 3", "Times by Client",
         "The report 'Times by Client' cannot be printed: its row in tblReport (ReportID 3) names no layout "
         "file." +
             mend},
        {"UPDATE tblReport SET ReportType = 'X' WHERE ReportID = 4", "Times by Project",
         "The report 'Times by Project' cannot be printed: its row in tblReport (ReportID 4) has the "
         "ReportType "
         "'X', and only a report of recorded times (S) or one of the rows 5, 6 and 7 has a table for its "
         "layout "
         "to read." +
             mend},
        {"INSERT INTO tblReport (ReportName, ReportFileName, ReportType) VALUES ('Extra', 'Billing.rpt', "
         "'D')",
         "Extra",
         "The report 'Extra' cannot be printed: its row in tblReport (ReportID 8) has the ReportType 'D', "
         "and "
         "only a report of recorded times (S) or one of the rows 5, 6 and 7 has a table for its layout to "
         "read." +
             mend},
        {"UPDATE tblReport SET ReportType = 'S' WHERE ReportID = 5", "Accounts Receivable",
         "The report 'Accounts Receivable' cannot be printed: its row in tblReport (ReportID 5) has the "
         "ReportType 'S', so the report is made of the table ztblReportTimes, but its layout '" +
             shipped + "/Receivables.rpt' reads ztblReportReceivables." + mend},
    };
    // Each case starts again from this copy, so that a fault is never mixed with the one before.
    const QString sound = gDatabasePath + ".sound";
    ASSERT_TRUE(QFile::copy(gDatabasePath, sound));
    for (const auto& [change, report, message] : cases) {
        SCOPED_TRACE(change);
        ASSERT_TRUE(QFile::remove(gDatabasePath) && QFile::copy(sound, gDatabasePath));
        Connection file(gDatabasePath);
        // Lets the connection store values that the checks of the table would reject.
        file.Run("PRAGMA ignore_check_constraints = ON");
        file.Run(change);
        Open();
        Choose("dblstReports", report);
        PreviewIsRefused(message);
    }

    // A row of recorded times needs nothing but its layout.
    ASSERT_TRUE(QFile::remove(gDatabasePath) && QFile::copy(sound, gDatabasePath));
    Sql("INSERT INTO tblReport (ReportName, ReportFileName, ReportType) VALUES ('Week', 'TimesByDate.rpt', "
        "'S')");
    Open();
    Choose("dblstReports", "Week");
    EXPECT_THAT(Print(), ElementsAre(AllOf(Shows("Times by Date"), Shows("Audit"))));
}

TEST_F(Reports, ALayoutWithAFaultIsNamedWithItsFaultAndOffersNoBugReport)
{
    const QByteArray shipped = ReadFile(ShippedFile("TimesByDate.rpt"));
    // Without the shipped text the replacements below would have nothing to change.
    ASSERT_FALSE(shipped.isEmpty());
    // A layout in the working folder is used before the one beside the program, so this copy takes
    // its place.
    const QString copy = QDir::current().absoluteFilePath("TimesByDate.rpt");
    // Each layout is the shipped one with a single fault. A replacement depends on the exact text
    // it looks for, and the half file on where the middle falls: a longer or shorter
    // TimesByDate.rpt may break off on a line other than 17 or outside a string.
    const struct {
        QByteArray layout;
        QString fault;
    } cases[] = {
        {QByteArray(shipped).replace(R"("size": 8)", R"("size": 8, "padY": 1e308)"),
         "\"padY\" must lie between 0 and 100 in the rows."},
        {shipped.first(shipped.size() / 2), "Line 17: unterminated string."},
        {QByteArray(shipped).replace(R"("Hours": ["round", "Span"])",
                                     R"("Hours": ["round", "BillableHours"])"),
         "Its formulas depend on each other in a circle."},
        {QByteArray(shipped).replace("{Comments}", "{Remarks}"),
         "The table ztblReportTimes has no column Remarks."},
        {QByteArray(shipped).replace("ztblReportTimes", "ztblInvoice"),
         "It reads the table ztblInvoice, but the report 'Times by Date' is made of the table "
         "ztblReportTimes. "
         "Mend its table, or remove it from the working folder."},
    };
    Open();
    Choose("dblstReports", "Times by Date");
    // The program keeps running while the file changes, so the layout has to be read afresh for
    // each preview.
    for (const auto& [layout, fault] : cases) {
        WriteFile(copy, layout);
        const QString message = "The report layout '" + copy + "' cannot be used.\r" + fault;
        PreviewIsRefused(message);
    }
}

// A layout that lies there but that this user may not read is for whoever keeps the files to mend: it is
// named, with the reason, and not called missing.
TEST_F(Reports, ALayoutThatCannotBeReadIsNamedWithTheReasonAndOffersNoBugReport)
{
    const QString shared = MoveDataFileToShared();
    // Must exist before Open, so that the program runs with the limits of a user who may only
    // read.
    const Reader reader(shared);
    Open();
    Choose("dblstReports", "Times by Date");
    const QString copy = QDir::current().absoluteFilePath("TimesByDate.rpt");
    const QByteArray layout = ReadFile(ShippedFile("TimesByDate.rpt"));
    QFile::remove(copy);
    WriteFile(copy, layout);
    // Takes away each right to the file but leaves it in its place, which tells this case from a
    // missing layout.
    ASSERT_EQ(chmod(QFile::encodeName(copy).constData(), 0), 0);

    const QString message =
        "The report layout '" + copy + "' cannot be used.\rThe file cannot be read: Permission denied.";
    user.Reads(message);
    Menu(kPreview);
    EXPECT_EQ(user.last.sign, Sign::Warning);
    EXPECT_EQ(Previews().size(), 0);
    EXPECT_EQ(TakeLog().count(QString(message).replace(u'\r', u' ') + "\",\"frmMain\","), 1);
    EXPECT_TRUE(CloseWindow());
}

class InvoicePrinting : public Reports {
protected:
    void AddInvoice()
    {
        // An invoice on the terms 'Prepaid' prints an account balance of $0.00 although its total
        // is 2 x 400 = 800. Tests that need a debt use 'Net 30'.
        Sql("INSERT INTO tblInvoice (InvoiceID, ClientName, Terms) VALUES (7, 'Acme', 'Prepaid')");
        Sql("INSERT INTO tblInvoiceItems VALUES (7, 1, 2, 'Retainer', 400)");
    }

    void AcceptsTheRun()
    {
        // Accepts the list in frmExclude as it stands. This must be called before the menu that
        // starts the run.
        user.WorksIn("frmExclude", [] { Click("cmdExclude(0)"); });
    }
};

TEST_F(InvoicePrinting, ALayoutCopyThatReadsAnotherTableIsNamedPlainly)
{
    const QString copy = QDir::current().absoluteFilePath("Invoice.rpt");
    WriteFile(copy, ReadFile(ShippedFile("Invoice.rpt")).replace("ztblInvoice", "ztblBillingDetail"));
    AddInvoice();
    Open(Tab::Invoices);
    PreviewIsRefused(
        "The report layout '" + copy +
        "' cannot be used.\rIt reads the table ztblBillingDetail, but the report 'Invoice' is made "
        "of the table ztblInvoice. Mend its table, or remove it from the working folder.");
    // With the copy gone the shipped layout is used again, without a restart.
    QFile::remove(copy);
    EXPECT_THAT(Print(), ElementsAre(Shows("Retainer")));
}

TEST_F(InvoicePrinting, NoInvoicePrintsNothingAndANewOnePrintsWithoutAClient)
{
    Open(Tab::Invoices);
    // With no invoice on show the command does nothing and gives no message.
    EXPECT_THAT(Print(), ElementsAre());
    // New stores an invoice at once, so it can be printed before it has a client or an item.
    Click("New");
    EXPECT_THAT(Print(), ElementsAre(AllOf(Shows("Invoice 1"), Shows("Total $0.00\nAccount Balance $0.00"))));
}

// What the Invoices tab shows an invoice without a client to owe, every list and report counts, and its
// print says so too: Receivables is the sum of the printed account balances.
TEST_F(InvoicePrinting, AnInvoiceWithoutAClientIsOwedAndPrintedLikeAnyOther)
{
    Sql("INSERT INTO tblInvoice (InvoiceID, ClientName, Terms) VALUES (7, 'Acme', 'Net 30')");
    Sql("INSERT INTO tblInvoiceItems VALUES (7, 1, 2, 'Retainer', 400)");
    Open(Tab::Invoices);
    ChargeVat("19");
    Click("New");
    ClickCell("tgrdInvoiceItems", 0, 0);
    // The keys give quantity 1, skip the description and set the rate to 10; with 19 % VAT this
    // makes 11.90.
    Type("1\t\t10\t");
    EXPECT_EQ(Text("mskInvoiceTotal"), "$11.90");
    EXPECT_EQ(Rows("SELECT InvoiceID, ClientName FROM tblInvoice WHERE InvoiceID = 8"),
              QStringList{"8|Null"});

    GoTo(Tab::Payments);
    Click("New");
    Focus("ssdcboPaymentInvoices");
    Type("8");
    Fill("mskPaymentAmount", "5");
    Menu("mnuRecordUpdate(2)");
    // 11.90 - 5 leaves 6.90 for invoice 8, and 800 with 19 % VAT makes 952 for invoice 7.
    EXPECT_EQ(Rows("SELECT InvoiceID, InvoiceAmt, Balance FROM qselOpenInvoices"),
              (QStringList{"8|11.9|6.9", "7|952|952"}));

    GoTo(Tab::Invoices);
    // Without a client there are no other invoices to add, so the account balance is that of
    // invoice 8 alone.
    EXPECT_THAT(Print(),
                ElementsAre(AllOf(Shows("Invoice 8"), Shows("Total $11.90\nAccount Balance $6.90"))));
    Click("Previous");
    EXPECT_THAT(Print(), ElementsAre(Shows("Total $952.00\nAccount Balance $952.00")));

    GoTo(Tab::Reports);
    Choose("dblstReports", "Accounts Receivable");
    // The amounts give 11.90 + 952 = 963.90, and the balances 6.90 + 952 = 958.90, the sum of the
    // two printed account balances.
    EXPECT_THAT(Print(), ElementsAre(Shows("Grand Total $963.90 $958.90")));
    Choose("dblstReports", "Client Payment History");
    EXPECT_THAT(Print(), ElementsAre(Shows("$5.00")));
    Choose("dblstReports", "Billing History");
    EXPECT_THAT(Print(), ElementsAre(Shows("Total for Invoice 8 $11.90 $5.00 $6.90")));
}

// Another program has deleted a query that works out what invoices owe, and this user may not mend the file:
// the invoice and the reports are worked out by this program's own texts all the same.
// Another program stores an empty name where this one stores none: such an invoice has no client either, and
// prints its own balance, not that of every invoice so named.
TEST_F(InvoicePrinting, AnInvoiceWithAnEmptyClientNameHasNoClient)
{
    Connection careless(gDatabasePath);
    // The file normally rejects an empty client name, so the check is turned off for this
    // connection.
    careless.Run("PRAGMA ignore_check_constraints = ON");
    careless.Run("INSERT INTO tblInvoice (InvoiceID, ClientName) VALUES (7, ''), (8, ''), (9, Null)");
    careless.Run("INSERT INTO tblInvoiceItems VALUES (7, 1, 1, 'Maps', 22.8), (8, 1, 1, 'Prints', 17.85), "
                 "(9, 1, 1, 'Plans', 5)");
    Open(Tab::Invoices);
    // Taken as one client named "", invoices 7 and 8 would each show 22.80 + 17.85 = 40.65 as
    // their balance.
    const std::pair<const char*, const char*> balances[] = {
        {"Invoice 7", "Total $22.80\nAccount Balance $22.80"},
        {"Invoice 8", "Total $17.85\nAccount Balance $17.85"},
        {"Invoice 9", "Total $5.00\nAccount Balance $5.00"}};
    for (const auto& [invoice, balance] : balances) {
        EXPECT_THAT(Print(), ElementsAre(AllOf(Shows(invoice), Shows(balance))));
        // Invoice 9 is the last, so there is no next one to move to.
        if (QString(invoice) != "Invoice 9")
            Click("Next");
    }
    GoTo(Tab::Reports);
    Choose("dblstReports", "Accounts Receivable");
    EXPECT_THAT(Print(), ElementsAre(Shows("Grand Total $45.65 $45.65")));
}

TEST_F(InvoicePrinting, AUserWhoMayOnlyReadAFileThatLacksAMoneyQueryPrintsItsInvoicesAndReports)
{
    AddInvoice();
    // The terms 'Prepaid' from AddInvoice would print no balance, and the test needs the 800 as
    // owed.
    Sql("UPDATE tblInvoice SET Terms = 'Net 30'");
    // Removes the stored query on which the invoice totals rest.
    Connection(gDatabasePath).Run("DELETE FROM MSysQueries WHERE Name = 'qaggInvoiceTotal'");
    const QString shared = MoveDataFileToShared();
    const QByteArray before = ReadFile(shared + u'/' + kDatabaseName);
    {
        // The reader lasts only for this block: the window is opened and closed under its limits,
        // and the file is compared after they are lifted.
        const Reader reader(shared);
        Open(Tab::Invoices);
        EXPECT_EQ(Text("mskInvoiceTotal"), "$800.00");
        EXPECT_THAT(Print(), ElementsAre(Shows("Total $800.00\nAccount Balance $800.00")));
        GoTo(Tab::Reports);
        Choose("dblstReports", "Accounts Receivable");
        EXPECT_THAT(Print(), ElementsAre(Shows("Grand Total $800.00 $800.00")));
        Choose("dblstReports", "Billing History");
        EXPECT_THAT(Print(), ElementsAre(Shows("Total for Invoice 7 $800.00 $0.00 $800.00")));
        EXPECT_TRUE(CloseWindow());
    }
    // Equal bytes show that the missing query was not written back. The comparison stands inside
    // EXPECT_TRUE so that a failure does not print the whole file.
    EXPECT_TRUE(ReadFile(gDatabasePath) == before);
}

TEST_F(InvoicePrinting, PendingEditsArePrintedOnlyWithThePassword)
{
    AddInvoice();
    Protect(*this, {"EditBilling"});
    Open(Tab::Invoices);
    Fill("txtInvoicePO", "PO-1");
    // Printing tries to store the pending edit first. Without the password the invoice is printed
    // as the file holds it, without PO-1.
    RefusesPassword(user);
    EXPECT_THAT(Print(),
                ElementsAre(AllOf(Not(Shows("PO-1")), Shows("Total $800.00\nAccount Balance $0.00"))));
    Fill("txtInvoicePO", "PO-2");
    GivesPassword(user);
    EXPECT_THAT(Print(), ElementsAre(Shows("PO-2")));
    EXPECT_EQ(Rows("SELECT PONumber FROM tblInvoice"), QStringList{"PO-2"});
}

TEST_F(InvoicePrinting, AnAutomaticRunPreviewsJustItsOwnInvoices)
{
    AddInvoice();
    // This gives Design a time in the same week as Audit on the 8th, so the run has two items to
    // bill. The times of the 15th lie outside that week.
    AddTime("2026-12-09 09:00", "2026-12-09 10:00");
    Open(Tab::Invoices);
    AcceptsTheRun();
    Menu("mnuRecordAutoInvoice");
    // The invoices of a run share one preview.
    EXPECT_EQ(Previews().size(), 1);
    EXPECT_EQ(Database::Open(WorkDatabasePath()).Select("SELECT ItemDesc FROM ztblInvoice ORDER BY ItemDesc"),
              (std::vector<Values>{{"Audit"}, {"Design"}}));
    // Print still means the invoice on show, number 7, and not those of the run.
    EXPECT_THAT(Print(), ElementsAre(Shows("Retainer")));

    AcceptsTheRun();
    // The first run has billed the week, so the second finds nothing. The preview that is counted
    // afterwards is the first one, still open.
    user.Reads(kNoRecords);
    Menu("mnuRecordAutoInvoice");
    EXPECT_EQ(Previews().size(), 1);
}

// Another program numbered an invoice of the same cycle beyond what a number holds; the run's are still its
// own.
TEST_F(InvoicePrinting, AnAutomaticRunPreviewsItsInvoicesBesideANumberStoredBeyondTheRange)
{
    AddTime("2026-12-09 09:00", "2026-12-09 10:00");
    // 2147483648 is one more than the highest signed 32-bit number. Bolt thereby has an invoice
    // for this week already, so only Design for Acme is expected, and its invoice gets the number
    // 1.
    Connection(gDatabasePath)
        .Run("INSERT INTO tblInvoice (InvoiceID, ClientName, InvoiceRange) "
             "VALUES (2147483648, 'Bolt', '12/7/26-12/13/26')");
    Open(Tab::Invoices);
    AcceptsTheRun();
    Menu("mnuRecordAutoInvoice");
    EXPECT_EQ(Previews().size(), 1);
    EXPECT_EQ(Database::Open(WorkDatabasePath()).Select("SELECT InvoiceID, ItemDesc FROM ztblInvoice"),
              (std::vector<Values>{{1, "Design"}}));
}

} // namespace
} // namespace tarn
