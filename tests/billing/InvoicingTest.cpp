/*
 * Bills recorded times in two ways, from rows selected on Recorded Times and by a run over the
 * clients of the previous cycle, and checks that both give the right lines or refuse without
 * writing anything. Times come in through the fixture's helpers, or through a plain Connection
 * where a test needs values that another program might have stored. The helpers below then drive
 * the program: InvoiceRows() for a selection, InExclude() for a run. Messages must be queued on
 * user before the step that raises them, in the order they come.
 */
#include "billing/InvoicesTab.h"
#include "billing/invoices/InvoiceRun.h"
#include "billing/reports/WorkDatabase.h"
#include "core/libTarnwick.h"
#include "platform/db/engine/Connection.h"
#include "support/Rows.h"

#include <QApplication>

namespace tarn {
namespace {

// Adds the two ways of billing to the Invoices fixture. Its helpers expect a program that Open()
// has started.
class Invoicing : public InvoicesTab {
protected:
    void InvoiceRows(std::initializer_list<int> rows)
    {
        GoTo(Tab::RecordedTimes);
        // Starts without a modifier, so the first click replaces the former selection; exchange()
        // then leaves Ctrl for the later clicks, which add to it. The rows are selected in the
        // order given, which some results depend on.
        Qt::KeyboardModifiers adding;
        for (const int row : rows)
            ClickCell("tgrdTimes", row, 1, std::exchange(adding, Qt::ControlModifier));
        RightClick("tgrdTimes");
        Menu("mnuGeneratePopup");
    }

    void InExclude(std::function<void()> steps)
    {
        GoTo(Tab::Invoices);
        // The steps are queued before the menu is chosen, because the menu opens the dialog and
        // they must run while it is up.
        user.WorksIn("frmExclude", std::move(steps));
        Menu("mnuRecordAutoInvoice");
        // A run can leave preview windows open. They are closed, and the main window is made
        // active again, so that later keys and clicks reach it.
        for (QWidget* preview : QApplication::topLevelWidgets()) {
            if (preview->inherits("tarn::PreviewWindow"))
                preview->close();
        }
        Activate(Get(kGrid).window());
    }

    void RunForAll()
    {
        InExclude([] { Click("cmdExclude(0)"); });
    }

    // A billable time as another program stores it: its start and end, and its employee, client, project and
    // task, each as SQL.
    static void StoreTime(const Connection& file, const QString& start, const QString& end,
                          const QString& parts)
    {
        // The values are put into the statement as text and not bound, so that a caller can pass
        // Null, a quoted string or a blob literal. The last argument brings four values at once.
        file.Run(QString("INSERT INTO tblTime (StartTime, EndTime, EmployeeID, ClientID, ProjectID, TaskID, "
                         "Billable) VALUES (%1, %2, %3, -1)")
                     .arg(start, end, parts));
    }

    // Opens the file and invoices the one client that the run offers, whose sound time alone is billed.
    void InvoiceTheSoundTimeAlone()
    {
        Open();
        InExclude([] {
            // Acme alone may be offered. Had one of the unsound times counted, another client
            // could appear here, or Acme's line could show more than 2 hours.
            EXPECT_EQ(Items("lstExclude"), QStringList{"Acme"});
            Click("cmdExclude(0)");
        });
        EXPECT_EQ(Lines(), QStringList{"1|1|2|Design|75"});
    }

    // An hour on that day of December.
    void AddHour(int day, int client, int project, bool billable = true)
    {
        // Employee 2 and task 1 are fixed, so that tests vary just the day, client, project and
        // whether it is billable.
        const QByteArray date = QDate(2026, 12, day).toString(Qt::ISODate).toUtf8();
        AddTime(date + " 09:00", date + " 10:00", 2, client, project, 1, billable);
    }
};

TEST_F(Invoicing, SelectedTimesBecomeOneLineForEachProjectInTheOrderSelected)
{
    AddInvoices();
    AddHour(3, 2, 1);
    AddHour(4, 2, 2);
    AddTime("2026-12-14 23:30", "2026-12-15 00:15");
    AddHour(16, 2, 1);
    // Invoices 1 and 2 exist, yet the new one becomes 50, as the starting number is higher than
    // the next free one.
    Sql("UPDATE tblVersion SET InvStart = 50");
    // Other programs' Yes, which the list shows as such.
    Connection(gDatabasePath).Run("UPDATE tblTime SET Billable = 'x' WHERE TimeID = 1");
    Connection(gDatabasePath).Run("UPDATE tblTime SET Billable = 0.5 WHERE TimeID = 2");
    Open();
    InvoiceRows({2, 1, 0});
    EXPECT_EQ(Headers().mid(1),
              (QStringList{"2|Bolt|Null|Null|Null", "50|Acme|T2|12/3/26-12/15/26|PO-Design"}));
    EXPECT_EQ(Lines().mid(2), (QStringList{"50|1|1.75|Design|75", "50|2|1|Build|50"}));
    // 1.75 hours at 75 make 131.25, and 1 hour at 50 brings the total to 181.25.
    EXPECT_EQ(Text("txtInvoiceID") + Text("mskInvoiceTotal"), "50$181.25");
}

TEST_F(Invoicing, TheFirstRowThatCannotBeInvoicedDecidesTheMessage)
{
    AddHour(1, 2, 1);
    AddHour(2, 2, 1, false);
    AddHour(3, 3, 1);
    Open();
    user.Reads("No records are selected.");
    InvoiceRows({});
    user.Reads("One or more of the selected records is marked Not Billable.\r\n\r\n"
               "Be sure all selected records are marked Billable and retry.");
    // Row 0 can be invoiced. Row 1 comes next and is not billable, so that is told, although row 2
    // belongs to another client.
    InvoiceRows({0, 1, 2});
    user.Reads("Records for more than one Client have been selected.\r\n\r\n"
               "To generate more than one invoice, \ruse the Auto-Generate Invoices menu item\r"
               "from the Records menu on the Invoices tab.");
    // The same rows, but the other client's row now comes before the one that is not billable, and
    // the message changes with it.
    InvoiceRows({0, 2, 1});
    // A refusal leaves the user on Recorded Times, where the selection can be mended.
    EXPECT_TRUE(IsShown("tgrdTimes"));
    EXPECT_EQ(Headers(), QStringList());
}

TEST_F(Invoicing, ARunBillsEachClientOnceAndLeavesOutThoseExcluded)
{
    // Both kinds of quotation mark are in the name, so a statement that pastes it in unescaped
    // would fail.
    Sql("UPDATE tblClient SET ClientName = ? WHERE ClientID = 3", {"O'Bolt \"Ltd\""});
    // The cycle runs from the 7th to the 13th. Acme has two billable hours in it, and the 9th is
    // not billable. Of client 3's two hours the one on the 13th counts and the one on the 14th is
    // too late.
    AddHour(7, 2, 1);
    AddHour(8, 2, 2);
    AddHour(9, 2, 2, false);
    AddHour(13, 3, 1);
    AddHour(14, 3, 1);
    // Another program's Yes; the list shows it as billable, so it is billed.
    Connection(gDatabasePath).Run("UPDATE tblTime SET Billable = 1 WHERE ClientID = 3");
    Open();
    // This blank invoice is number 1 and carries the cycle's range but no client, so it must not
    // pass for a bill of the cycle. Later checks skip it with mid(1).
    Click("New"); // blank, with the cycle's range
    Sql("UPDATE tblVersion SET InvStart = 50");

    // This button leaves the dialog without billing, so the next run offers the same two clients.
    InExclude([] { Click("cmdExclude(1)"); });
    InExclude([] {
        EXPECT_EQ(Items("lstExclude"), (QStringList{"Acme", "O'Bolt \"Ltd\""}));
        // Selecting a client leaves it out: only Acme is billed, and the other is offered again in
        // the next run.
        ClickCell("lstExclude", 1, 0);
        Click("cmdExclude(0)");
    });
    // The run puts Build before Design, though the Design hour was recorded first; a selection
    // would keep the order of selecting.
    EXPECT_EQ(Lines(), (QStringList{"50|1|1|Build|50", "50|2|1|Design|75"}));
    EXPECT_EQ(Text("RecordCount"), "Record: 1 of 2");

    user.WorksIn("frmExclude", [] {
        EXPECT_EQ(Items("lstExclude").size(), 1);
        Database otherWorkstation = OpenDatabase();
        // Another workstation bills the remaining client after this dialog has made its list.
        // Confirming must look at the data again, or the client would get a second invoice.
        EXPECT_EQ(InvoicePreviousCycle(otherWorkstation, {}).number, 50);
        Click("cmdExclude(0)");
    });
    user.Reads("No records exist for the defined criteria");
    Menu("mnuRecordAutoInvoice");
    EXPECT_EQ(Headers().mid(1), (QStringList{"50|Acme|T2|" + kCycle + "|PO-Build",
                                             "51|O'Bolt \"Ltd\"|T3|" + kCycle + "|Null"}));
    EXPECT_EQ(Lines().mid(2), QStringList{"51|1|1|Audit|100"});
    EXPECT_EQ(Rows("SELECT InvoiceDate, Notes FROM tblInvoice").last(), "2026-12-16 00:00:00|Auto-generated");
}

TEST_F(Invoicing, NamesakesKeepTheirOwnHoursAndRates)
{
    // Both clients now share a name, and so do their projects. Keys and rates alone can tell them
    // apart.
    Sql("UPDATE tblClient SET ClientName = 'Acme' WHERE ClientID = 3");
    Sql("UPDATE tblProject SET ProjectDescription = 'Work', PONumber = Null");
    Sql("INSERT INTO tblProject VALUES (2, 3, 'Work', 75, Null)");
    // Acme's projects 1, 2 and 3 get an hour each on the 7th, 8th and 9th, at rates 75, 50 and 75.
    for (const int project : {1, 2, 3})
        AddHour(6 + project, 2, project);
    AddHour(10, 3, 1);
    Open();
    InvoiceRows({0, 1, 2});
    InvoiceRows({3});
    RunForAll();
    // Projects 1 and 3 agree in description and rate, so their hours join into 2 at 75, while
    // project 2 keeps a line of its own at 50. The other client's hour stays on an invoice of its
    // own in both ways of billing.
    EXPECT_EQ(Lines(), (QStringList{"1|1|2|Work|75", "1|2|1|Work|50", "2|1|1|Work|100", "3|1|1|Work|50",
                                    "3|2|2|Work|75", "4|1|1|Work|100"}));
    // As the names are alike, the terms show whose invoice is whose: T2 is client 2's and T3
    // client 3's.
    EXPECT_EQ(Rows("SELECT Terms FROM tblInvoice"), (QStringList{"T2", "T3", "T2", "T3"}));
}

TEST_F(Invoicing, AFailurePartWayLeavesNoInvoice)
{
    AddHour(7, 2, 1);
    AddHour(8, 3, 1);
    // The file refuses the second client's line, after the first client's invoice is written.
    Connection(gDatabasePath)
        .Run("CREATE TRIGGER Refused BEFORE INSERT ON tblInvoiceItems WHEN NEW.ItemDesc = 'Audit' "
             "BEGIN SELECT raise(ABORT, 'refused'); END");
    Open();
    user.ReadsErrorNotice();
    InvoiceRows({1});
    // Acme's invoice is written before Bolt's line is refused, so the whole run has to be undone
    // and not just Bolt's part. The dialog stays open after the failure, and the second button
    // leaves it.
    InExclude([this] {
        user.ReadsErrorNotice();
        Click("cmdExclude(0)");
        Click("cmdExclude(1)");
    });
    EXPECT_TRUE(TakeLog().contains("frmExclude"));
    EXPECT_EQ(Headers() + Lines(), QStringList());
}

// Hours and rates that another program stored may bill more than an invoice can come to: nothing is written,
// and the message names what to lower, as for a rate that cannot be read.
TEST_F(Invoicing, NothingIsBilledPastTheLargestAmount)
{
    // The limit holds with VAT at its highest, 100%, so the net amount may reach only half of it.
    // This is the part that the messages of a selection and of a run share.
    const QString limit = "would come to more than the largest amount, $500,000,000,000.00, at the highest "
                          "VAT that Options allows, 100%.\rLower the hourly rate in the client's projects on "
                          "Clients, or the hours on Recorded Times";
    const QStringList acme = {"1|1|Build|50", "2|1|Design|75"};
    // One way to pass the limit. The first two use Bolt's time alone, the third Acme's two; the
    // client left out is the one at fault, so that the run can bill the other.
    struct Case {
        const char* rates; // of Bolt's Audit, or of Acme's two projects
        const char* end;   // of Bolt's time, begun on the 9th at 09:00
        std::initializer_list<int> rows;
        QString named;
        int leftOut; // in the list of clients, so that the other is billed
        QStringList billed;
    };
    // The first bills 3 hours at 400,000,000,000. The second bills 87,672 hours, the 3653 days up
    // to 2036. In the third, one line of 200,000,000,000 doubles to 400,000,000,000 with VAT and
    // fits, but two lines double to 800,000,000,000 and do not.
    const Case cases[] = {
        {"UPDATE tblProject SET HourlyRate = 400000000000 WHERE ClientID = 3",
         "2026-12-09 12:00",
         {2},
         "\"Audit\" of Bolt",
         1,
         acme},
        // Ten years of hours, whose amount no figure holds.
        {"UPDATE tblProject SET HourlyRate = 100000000000 WHERE ClientID = 3",
         "2036-12-09 09:00",
         {2},
         "\"Audit\" of Bolt",
         1,
         acme},
        // Each line alone keeps within it, the two together do not.
        {"UPDATE tblProject SET HourlyRate = 200000000000 WHERE ClientID = 2",
         "2026-12-09 10:00",
         {0, 1},
         "\"Build\" of Acme and \"Design\" of Acme",
         0,
         {"1|1|Audit|100"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.named.toStdString());
        Sql("DELETE FROM tblTime");
        // Build is recorded the day before Design, so in the list row 0 is Build, row 1 Design and
        // row 2 Bolt's Audit, as the cases count them.
        AddHour(7, 2, 2);
        AddHour(8, 2, 1);
        AddTime("2026-12-09 09:00", test.end, 2, 3, 1);
        Connection file(gDatabasePath);
        // Puts back the rates that the case before changed, and must therefore come before this
        // case's own statement.
        file.Run("UPDATE tblProject SET HourlyRate = "
                 "CASE WHEN ClientID = 3 THEN 100 WHEN ProjectID = 1 THEN 75 ELSE 50 END");
        file.Run(test.rates);
        Open();
        const QString refused =
            "Nothing was invoiced: the invoice of the projects " + test.named + " " + limit;
        user.Reads(refused + ".");
        InvoiceRows(test.rows);
        InExclude([&] {
            user.Reads(refused + ", or select the client to leave it out.");
            Click("cmdExclude(0)");
            EXPECT_EQ(Headers(), QStringList());
            // The refusal leaves the dialog open, so the client can be left out and the run
            // confirmed again in the same dialog.
            ClickCell("lstExclude", test.leftOut, 0);
            Click("cmdExclude(0)");
        });
        // The invoice number is left out of the query, as the cases need not agree on it.
        EXPECT_EQ(Rows("SELECT ItemID, ItemQty, ItemDesc, ItemRate FROM tblInvoiceItems"), test.billed);
        EXPECT_EQ(TakeLog(), "");
        // Frees the cycle for the next case: clients already invoiced would not be billed again,
        // and the next check reads the whole table of lines.
        Sql("DELETE FROM tblInvoice");
    }
}

TEST_F(Invoicing, NothingIsBilledAtARateThatCannotBeRead)
{
    AddHour(7, 2, 1);
    AddHour(8, 3, 1);
    Connection(gDatabasePath).Run("UPDATE tblProject SET HourlyRate = 'ten' WHERE ClientID = 3");
    // The bad rate is first told when the program opens, before any billing is tried.
    user.Reads(
        "These amounts are stored as something that is not an amount, so the balances and totals "
        "that depend on them are shown blank:\rThe hourly rate of the projects \"Audit\" of Bolt: type "
        "it again in the client's projects.");
    Open();
    const QString refused =
        "Nothing was invoiced: the hourly rate of the projects \"Audit\" of Bolt is stored "
        "as something that is not an amount.\rType it again in the client's projects";
    user.Reads(refused + ".");
    InvoiceRows({1});
    InExclude([&] {
        // The run has a way out that a selection lacks, so its message ends with the advice to
        // leave the client out.
        user.Reads(refused + ", or select the client to leave it out.");
        Click("cmdExclude(0)");
        EXPECT_EQ(Headers(), QStringList());
        ClickCell("lstExclude", 1, 0);
        Click("cmdExclude(0)");
    });
    EXPECT_EQ(Lines(), QStringList{"1|1|1|Design|75"});
    EXPECT_EQ(Headers(), QStringList{"1|Acme|T2|" + kCycle + "|PO-Design"});
    // The notice at the start and both refusals contain these words, but the log holds them once.
    EXPECT_EQ(TakeLog().count("not an amount"), 1);
}

// The rate that cannot be read is that of a client's second project: the first one's line is no reason to
// bill.
TEST_F(Invoicing, NothingIsBilledWhenTheSecondProjectsRateCannotBeRead)
{
    AddHour(7, 2, 1);
    AddHour(8, 2, 2);
    // A blob is stored as it is, whatever the column's type, and cannot be read as an amount.
    Connection(gDatabasePath)
        .Run("UPDATE tblProject SET HourlyRate = X'00FF' WHERE ClientID = 2 AND ProjectID = 2");
    user.Reads(
        "These amounts are stored as something that is not an amount, so the balances and totals "
        "that depend on them are shown blank:\rThe hourly rate of the projects \"Build\" of Acme: type "
        "it again in the client's projects.");
    Open();
    const QString refused =
        "Nothing was invoiced: the hourly rate of the projects \"Build\" of Acme is stored "
        "as something that is not an amount.\rType it again in the client's projects";
    user.Reads(refused + ".");
    InvoiceRows({0, 1});
    InExclude([&] {
        user.Reads(refused + ", or select the client to leave it out.");
        Click("cmdExclude(0)");
        // Leaves the dialog without billing. Acme's first project has a sound rate, but a partial
        // invoice would hide the missing hours, so not even its line is written.
        Click("cmdExclude(1)");
    });
    EXPECT_EQ(Headers() + Lines(), QStringList());
    TakeLog();
}

// Another program stored a client's name, and another's terms, longer than their fields hold: the run cannot
// invoice them, so it does not offer them and names them where it tells what it could not bill. A client
// without terms is offered and gets no invoice, without a word.
TEST_F(Invoicing, ARunNamesTheClientsWhoseNameOrTermsCannotBeRead)
{
    Sql("INSERT INTO tblClient (ClientID, ClientName, TermsID) VALUES (4, 'Cove', 2)");
    Sql("INSERT INTO tblClient (ClientID, ClientName) VALUES (5, 'Dale')");
    for (const int client : {4, 5}) {
        Sql("INSERT INTO tblProject (ClientID, ProjectID, ProjectDescription, HourlyRate) "
            "VALUES (?, 1, 'Dig', 60)",
            {client});
    }
    // The days run from the 7th for client 2 to the 10th for client 5, all within the cycle, so no
    // client is missing for want of hours.
    for (const int client : {2, 3, 4, 5})
        AddHour(5 + client, client, 1);
    {
        // The block closes this connection before the program starts.
        Connection file(gDatabasePath);
        // Lets the overlong texts and the rate in letters past the tables' checks, for this
        // connection only.
        file.Run("PRAGMA ignore_check_constraints = ON");
        file.Run("UPDATE tblClient SET ClientName = ? WHERE ClientID = 4", {QString(100'000, u'W')});
        file.Run("UPDATE tblTerms SET Terms = ? WHERE TermsID = 3", {QString(100'000, u'T')});
        file.Run("UPDATE tblProject SET HourlyRate = 'ten' WHERE ClientID = 2 AND ProjectID = 1");
        file.Run("UPDATE tblClient SET TermsID = Null WHERE ClientID = 5");
    }
    user.Reads(
        "These amounts are stored as something that is not an amount, so the balances and totals "
        "that depend on them are shown blank:\rThe hourly rate of the projects \"Design\" of Acme: type "
        "it again in the client's projects.");
    Open();
    // Cove appears by number, since its name is what cannot be read. Bolt's name is fine and its
    // terms are at fault, so it appears by name.
    const QString leftOut =
        "These clients cannot be invoiced, since their name or terms cannot be read:\rThe clients numbered 4 "
        "have no name that can be read (it is blank, or longer than a name holds): type the name again on "
        "the Clients tab.\rThe terms of the clients \"Bolt\" are longer than terms hold: choose the terms "
        "again on the Clients tab.";
    InExclude([&] {
        EXPECT_EQ(Items("lstExclude"), (QStringList{"Acme", "Dale"}));
        user.Reads("Nothing was invoiced: the hourly rate of the projects \"Design\" of Acme is stored as "
                   "something that is not an amount.\rType it again in the client's projects, or select the "
                   "client to leave it out.\r\r" +
                   leftOut);
        // Two things are told in one message: the rate that stops the run, and then the clients
        // that were not offered.
        Click("cmdExclude(0)");
        EXPECT_EQ(Headers(), QStringList());
        // With Acme left out, Dale alone remains. It has no terms and gets no invoice, and the
        // message does not mention it.
        ClickCell("lstExclude", 0, 0);
        user.Reads(leftOut);
        Click("cmdExclude(0)");
    });
    EXPECT_EQ(Headers(), QStringList());

    // Mended, as the message says: the rate typed again and other terms chosen for Bolt.
    Sql("UPDATE tblProject SET HourlyRate = 75 WHERE ClientID = 2 AND ProjectID = 1");
    Sql("UPDATE tblClient SET TermsID = 1 WHERE ClientID = 3");
    // Keeps the first two parts between carriage returns, the heading and the sentence on client
    // 4. Bolt's sentence is the third and goes, as its terms are mended.
    const QString stillLeftOut = leftOut.section("\r", 0, 1);
    InExclude([&] {
        EXPECT_EQ(Items("lstExclude"), (QStringList{"Acme", "Bolt", "Dale"}));
        user.Reads(stillLeftOut);
        Click("cmdExclude(0)");
    });
    EXPECT_EQ(Headers(),
              (QStringList{"1|Acme|T2|" + kCycle + "|PO-Design", "2|Bolt|T1|" + kCycle + "|Null"}));
    EXPECT_EQ(Lines(), (QStringList{"1|1|1|Design|75", "2|1|1|Audit|100"}));
    TakeLog();
}

TEST_F(Invoicing, AllWaysOfInvoicingGiveTheSameHours)
{
    // The times last 15, 20, 30, 45, 50, 90 and 150 minutes, 400 in all, and include exact halves
    // for the quarter-hour, half-hour and hour steps to decide on.
    for (const char* end : {"09:15", "09:20", "09:30", "09:45", "09:50", "10:30", "11:30"})
        AddTime("2026-12-08 09:00", QByteArray("2026-12-08 ") + end);
    // Each time is rounded before it is added. By the minute, 20 minutes count 0.33 and 50 count
    // 0.83, so the sum is 6.66 and not 6.67. Exact halves go to the even step: by the hour, 30
    // minutes count 0, while 90 and 150 count 2 each, which with 1 each for 45 and 50 makes 6.
    const std::pair<Rounding, QString> cases[] = {{Rounding::Minute, "6.66"},
                                                  {Rounding::QuarterHour, "6.5"},
                                                  {Rounding::HalfHour, "7"},
                                                  {Rounding::Hour, "6"}};
    for (const auto& [region, range] :
         {std::pair("en_US", "12/8/26-12/8/26"), {"de_DE", "12.8.26-12.8.26"}}) {
        UseRegion(region);
        for (const auto& [rounding, hours] : cases) {
            // Without invoices the times can be billed afresh in the next round.
            Sql("DELETE FROM tblInvoice");
            Open();
            gRounding = rounding;
            RunForAll();
            InvoiceRows({0, 1, 2, 3, 4, 5, 6});
            ClickCell(kGrid, 1, 1);
            // Picks Design for a new line, which brings in the project's hours of the previous
            // cycle. This is the third way of invoicing, after the run and the selection.
            Type("d\t\t");
            // Three equal lines are expected, one from each way.
            EXPECT_EQ(Rows("SELECT ItemQty, ItemRate FROM tblInvoiceItems"), QStringList(3, hours + "|75"));
            EXPECT_EQ(Text("txtInvoiceRange"), range);
        }
    }
}

// A project that another program keyed 1.5 or 'abc' reads as keyless, never as the project numbered 0 beside
// it: it is neither billed with that project's hours nor offered as a line.
TEST_F(Invoicing, AProjectWithoutAKeyThatItsFieldHoldsTakesNoOtherProjectsHours)
{
    // SQLite keeps 1.5 and 'abc' as they are even in an integer column once the checks are off.
    // Converted to an integer, 'abc' would become 0 and so meet the project that is really
    // numbered 0.
    Connection file(gDatabasePath);
    file.Run("PRAGMA ignore_check_constraints = ON");
    for (const char* project :
         {"(2, 0, 'Zero', 20, Null)", "(2, 1.5, 'Half', 10, Null)", "(2, 'abc', 'Word', 30, Null)"})
        file.Run(QString("INSERT INTO tblProject VALUES %1").arg(project));
    AddHour(8, 2, 0);
    Open();
    RunForAll();
    EXPECT_EQ(Lines(), QStringList{"1|1|1|Zero|20"});
    ClickCell(kGrid, 1, 1);
    Type("Half\t\t");
    // Half is taken as free text: it gets a quantity of 1 and no rate, not the 10 stored with the
    // project.
    EXPECT_EQ(Lines(), (QStringList{"1|1|1|Zero|20", "1|2|1|Half|0"}));
}

// Another program stored times that lack a part; the list shows none of them, so nothing counts them.
TEST_F(Invoicing, WhatIsBilledAndReportedIsWhatTheListShows)
{
    AddTime("2026-12-08 09:00", "2026-12-08 11:00");
    Connection file(gDatabasePath);
    StoreTime(file, "'2026-12-09 09:00:00'", "'2026-12-09 12:00:00'", "2, 2, 1, Null");
    // Lets the times below name employees, clients and tasks that do not exist.
    file.Run("PRAGMA foreign_keys = OFF");
    file.Run("INSERT INTO tblProject VALUES (7, 1, 'Ghost', 90, Null)");
    // Employee, client, project and task, one of them Null or naming nothing.
    const char* lacking[] = {"2, 2, 1, 99",   "Null, 2, 1, 1", "9, 2, 1, 1", "2, 2, Null, 1",
                             "2, 3, 1, Null", "2, Null, 1, 1", "2, 7, 1, 1"};
    for (const char* parts : lacking)
        StoreTime(file, "'2026-12-10 09:00:00'", "'2026-12-10 12:00:00'", parts);
    // Whole, but numbered beyond a Long, which no page could save.
    file.Run("INSERT INTO tblTime (TimeID, StartTime, EndTime, EmployeeID, ClientID, ProjectID, TaskID, "
             "Billable) VALUES (2147483648, '2026-12-10 09:00:00', '2026-12-10 12:00:00', 2, 2, 1, 1, -1)");
    InvoiceTheSoundTimeAlone();

    const QString warning =
        "The recorded times numbered 2, 3, 4, 5, 6, 7, 8 and 9 lack their employee, client, "
        "project or task.\rThey are not listed on Recorded Times, and no invoice, total or "
        "report counts them.\r\r"
        "The recorded time numbered 2147483648 has a number that a time cannot have: only -2147483648 to "
        "2147483647 can be saved.\rIt is not listed on Recorded Times, and no invoice, total or report "
        "counts it.";
    // The question comes when Recorded Times is opened, which InvoiceRows() does first. The No
    // keeps the times, so the later checks run with them still stored.
    user.Answers(warning + "\rDo you wish to delete these times?", Answer::No);
    InvoiceRows({0});
    ClickCell(kGrid, 1, 1);
    Type("d\t\t"); // the previous cycle's hours of the project
    // The selection and the typed line must both arrive at the 2 hours of time 1, as the run did
    // before.
    EXPECT_EQ(Lines().mid(1), (QStringList{"2|1|2|Design|75", "2|2|2|Design|75"}));
    GoTo(Tab::RecordedTimes);
    EXPECT_EQ(Text("RecordCount"), "Record: 1 of 1");
    EXPECT_EQ(TakeLog().count(QString(warning).replace(u'\r', u' ')), 1);

    GoTo(Tab::Reports);
    Click("optReportDates(4)");
    Choose("dblstReports", "Times by Project");
    Menu("mnuFilePrint(0)");
    EXPECT_EQ(
        tarn::Rows(Database::Open(WorkDatabasePath()),
                   "SELECT ClientName, ProjectDescription, TaskDescription, HoursToMin FROM ztblReportTimes"),
        "Acme|Design|Coding|2");
}

// Another program, with the fields' rules and the relations off, stored times that cannot stand and keys that
// no field holds, each with a part that a plain comparison would find. Only the sound time is billed,
// totalled and reported, each of the others is named, and nothing reaches the error report.
TEST_F(Invoicing, ValuesThatTheirFieldsCannotHoldAreBilledAsNothing)
{
    AddTime("2026-12-08 09:00", "2026-12-08 11:00");
    Connection file(gDatabasePath);
    file.Run("PRAGMA foreign_keys = OFF");
    file.Run("PRAGMA ignore_check_constraints = ON");
    // Gives the odd keys something to match, so that the times below are turned away for their
    // keys and not because the other row is missing.
    for (const char* part : {"INSERT INTO tblProject VALUES (2, 1.5, 'Half', 10, Null)",
                             "INSERT INTO tblProject VALUES (2, 'abc', 'Word', 10, Null)",
                             "INSERT INTO tblProject VALUES (2, X'00FF', 'Binary', 10, Null)",
                             "INSERT INTO tblEmployee (EmployeeID, LastName) VALUES (2147483648, 'Far')",
                             "INSERT INTO tblTask VALUES (2147483648, 'Far')",
                             "INSERT INTO tblClient (ClientID, ClientName) VALUES (2147483648, 'Far')",
                             "INSERT INTO tblProject VALUES (2147483648, 1, 'Far', 10, Null)"})
        file.Run(part);
    const struct {
        const char* start;
        const char* end;
        const char* parts; // employee, client, project, task
    } times[] = {
        // 2 and 6 cannot stand, 3 to 5 have a date that is none
        {"'2026-12-09 10:00:00'", "Null", "2, 2, 1, 1"},
        {"'2026-12-09 10:00:00'", "'abc'", "2, 2, 1, 1"},
        {"'2026-12-09 10:00:00'", "'2026-12-09 10:00:00.999'", "2, 2, 1, 1"},
        {"'2026-12-09 25:61:00'", "'2026-12-09 12:00:00'", "2, 2, 1, 1"},
        {"'2026-12-09 10:00:00'", "'2026-12-09 06:00:00'", "2, 2, 1, 1"},
        // 7 to 12 have a key that no field holds
        {"'2026-12-09 10:00:00'", "'2026-12-09 11:00:00'", "2, 2, 1.5, 1"},
        {"'2026-12-09 10:00:00'", "'2026-12-09 11:00:00'", "2, 2, 'abc', 1"},
        {"'2026-12-09 10:00:00'", "'2026-12-09 11:00:00'", "2, 2, X'00FF', 1"},
        {"'2026-12-09 10:00:00'", "'2026-12-09 11:00:00'", "2147483648, 2, 1, 1"},
        {"'2026-12-09 10:00:00'", "'2026-12-09 11:00:00'", "2, 2, 1, 2147483648"},
        {"'2026-12-09 10:00:00'", "'2026-12-09 11:00:00'", "2, 2147483648, 1, 1"},
    };
    // Stored in this order after the sound time 1, they get the numbers 2 to 12 that the warning
    // names.
    for (const auto& time : times)
        StoreTime(file, time.start, time.end, time.parts);
    InvoiceTheSoundTimeAlone();

    const QString warning =
        "The recorded times numbered 3, 4 and 5 have a start or end that is not a date.\r"
        "They are listed on Recorded Times without those dates, and can be deleted there.\r\r"
        "The recorded times numbered 2 and 6 have no start or end, or end before they start.\r"
        "No invoice, total or report counts them; type their starts and ends again on Recorded Times, or "
        "delete them there.\r\r"
        "The recorded times numbered 7, 8, 9, 10, 11 and 12 lack their employee, client, project or task.\r"
        "They are not listed on Recorded Times, and no invoice, total or report counts them.";
    user.Answers(warning + "\rDo you wish to delete these times?", Answer::No);
    GoTo(Tab::RecordedTimes);
    // Times 1 to 6 are listed, even those with a date that cannot be read, so that they can be
    // mended or deleted there. Times 7 to 12 are not.
    EXPECT_EQ(Text("RecordCount"), "Record: 1 of 6");
    Menu("mnuEditSelectAll");
    // All six rows are selected here, and the unsound ones stop the invoice, although the sound
    // one is among them.
    user.Reads("One or more of the selected records has no start or end, or ends before it starts, so its "
               "hours are not known.\r\n\r\nType its start and end again on Recorded Times, or leave it out, "
               "and retry.");
    RightClick("tgrdTimes");
    Menu("mnuGeneratePopup");
    // A total over the same selection is not refused; it adds up the 2 hours of the sound time
    // alone.
    user.Reads("2.00");
    RightClick("tgrdTimes");
    Menu("TotalPopup");
    InvoiceRows({0});
    ClickCell(kGrid, 1, 1);
    Type("d\t\t"); // the previous cycle's hours of the project
    EXPECT_EQ(Lines().mid(1), (QStringList{"2|1|2|Design|75", "2|2|2|Design|75"}));
    EXPECT_EQ(TakeLog().count(QString(warning).replace(u'\r', u' ')), 1);

    GoTo(Tab::Reports);
    Click("optReportDates(4)");
    Choose("dblstReports", "Times by Project");
    Menu("mnuFilePrint(0)");
    // The hours add up to 2, those of the sound time, although the report's table has five rows.
    EXPECT_EQ(tarn::Rows(Database::Open(WorkDatabasePath()),
                         "SELECT Count(*), Sum(HoursToMin), Min(ProjectDescription) FROM ztblReportTimes"),
              "5|2|Design");
}

} // namespace
} // namespace tarn
