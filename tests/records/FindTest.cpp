/*
 * Checks the find dialog on the clients, employees, recorded times and invoices pages. The box or
 * grid column in use when it opens decides which field is searched and whether the dialog takes
 * text, a number, a date or a choice from a list. The tests look at the record the page lands on,
 * since a find moves the page itself, and queue each expected message before the keystroke that
 * causes it.
 */
#include "Firm.h"
#include "platform/controls/DataGrid.h"

namespace tarn {
namespace {

class Finding : public Firm {
public:
    // Queues the steps, then opens the dialog, so the steps run while the menu command is under
    // way. The title check proves that the expected field was picked. The closing Escape is needed
    // because a find leaves the dialog open.
    void InFind(const QString& field, const std::function<void()>& steps)
    {
        user.WorksIn("frmFind", [=] {
            EXPECT_EQ(Get("frmFind").windowTitle(), "Find in field: '" + field + "'");
            steps();
            Press(Qt::Key_Escape);
        });
        Menu("mnuRecordFind");
    }
};

const QString kWrapDown =
    "Tarnwick has reached the end of the records.\rDo you wish to continue searching from the beginning?";
const QString kWrapUp =
    "Tarnwick has reached the beginning of the records.\rDo you wish to continue searching from the end?";

TEST_F(Finding, MatchesTextAsTypedInEachMode)
{
    const QString odd = R"(Zé "#1" [5%] ' OR 1=1)";
    Sql("INSERT INTO tblClient (ClientName) VALUES (?)", {odd});
    Open(Tab::Clients);
    // The projects list is not a searchable box, yet the search falls to ClientName.
    Focus("lstClientProjects");
    InFind("ClientName", [&] {
        // Case is ignored, so "bolt" finds Bolt. In Any Part, ? stands for one character and "o?t"
        // matches "olt", whereas % is plain text: as a wildcard, "%e" would have found Default
        // Client. An empty third value expects the message and an unmoved record.
        const std::tuple<QString, QString, QString> cases[] = {
            {"Whole Field", "bolt", "Bolt"},
            {"Whole Field", "Bol", ""},
            {"Whole Field", "B*", ""},
            {"Whole Field", odd, odd},
            {"Start of Field", "Def", "Default Client"},
            {"Start of Field", "olt", ""},
            {"Any Part of Field", "o?t", "Bolt"},
            {"Any Part of Field", "#1\" [5%", odd},
            {"Any Part of Field", "%e", ""},
        };
        for (const auto& [match, text, found] : cases) {
            const QString before = Text("txtClient(0)");
            Choose("cboMatch", match);
            Fill("txtFind", text);
            if (found.isEmpty())
                user.Reads("No matching record found.");
            Click("cmdFind(0)");
            EXPECT_EQ(Text("txtClient(0)"), found.isEmpty() ? before : found);
        }
    });
    InFind("ClientName", [] {
        // A reopened dialog offers the last text already selected, so typing one letter replaces
        // it.
        EXPECT_EQ(Text("txtFind"), "%e");
        Type("x");
        EXPECT_EQ(Text("txtFind"), "x");
    });
}

TEST_F(Finding, FindNextWrapsAroundInBothDirections)
{
    Open(Tab::RecordedTimes);
    user.Reads("Select a column in which to search.");
    Menu("mnuRecordFind");

    ClickHeader("tgrdTimes", 3);
    InFind("ClientName", [this] {
        Type("Acme\n");
        // The search starts behind the current record, so from time 1 it passes on to Acme's other
        // time, 3. Find Next then has to wrap to get back to 1.
        EXPECT_EQ(Text("RecordCount"), "Record: 3 of 3");
        user.Answers(kWrapDown, Answer::Yes);
        Click("cmdFind(1)");
        EXPECT_EQ(Text("RecordCount"), "Record: 1 of 3");

        Choose("cboSearch", "Up");
        // A change of direction disables Find Next until a new Find has run. That Find goes up
        // from record 1 round to 2 without a question; it is Find Next that asks.
        EXPECT_FALSE(IsEnabled("cmdFind(1)"));
        Fill("txtFind", "Bolt\n");
        EXPECT_EQ(Text("RecordCount"), "Record: 2 of 3");
        user.Answers(kWrapUp, Answer::Yes);
        // Bolt has a single time, so after the wrap the search comes back to where it began and
        // reports nothing further.
        user.Reads("No additional records found.");
        Click("cmdFind(1)");
    });
    EXPECT_EQ(Get<DataGrid>("tgrdTimes").SelectedColumn(), -1);
}

TEST_F(Finding, ANumberFieldTakesOnlyNumbers)
{
    Open(Tab::RecordedTimes);
    ClickHeader("tgrdTimes", 12);
    InFind("Billable", [this] {
        EXPECT_FALSE(IsEnabled("cboMatch"));
        user.Reads("Enter numbers only");
        user.Reads("Enter a number.");
        // A lone minus sign and Enter bring the two messages and no search. Then 0 stands for
        // False and finds time 2, the one that is not billable.
        Type("-\n");
        Type("0\n");
        EXPECT_EQ(Text("RecordCount"), "Record: 2 of 3");
    });
}

// As every date answer is read: one typed without its year is this year's.
TEST_F(Finding, ADateBoxSearchesItsFieldByDay)
{
    Sql("UPDATE tblEmployee SET HireDate = ? WHERE EmployeeID = 3", {At("2020-05-04 14:30")});
    // British order puts the day first, so 4/5/2020 is 4 May. It matches a hire date stored with
    // the time 14:30, because only the day is compared.
    UseRegion("en_GB");
    Open(Tab::Employees);
    Focus("mskEmployee(6)");
    InFind("HireDate", [this] {
        user.Reads("Enter a valid date.");
        user.Reads("Invalid date.");
        // Enter on the empty box and the impossible 30 February each get their own message.
        Type("\n30/2/2020\n");
        Fill("txtFind", "4/5/2020\n");
        EXPECT_EQ(Text("txtEmployee(0)"), "Baker");
    });
    // Moves off Baker, so that the next find has to reach him again to pass.
    Menu(kFirst);
    ASSERT_NE(Text("txtEmployee(0)"), "Baker");
    // With the clock in 2020, "4/5" is read as 4 May 2020. April has 30 days, so "31/4" is
    // refused.
    clock.Set(At("2020-12-14 09:00"));
    InFind("HireDate", [this] {
        Fill("txtFind", "4/5\n");
        EXPECT_EQ(Text("txtEmployee(0)"), "Baker");
        user.Reads("Invalid date.");
        Fill("txtFind", "31/4\n");
    });
}

TEST_F(Finding, OnInvoicesTheClientIsChosenAmongThoseInvoicedAndTheNumberIsWhole)
{
    for (const char* client : {"Bolt", "Acme", "Bolt"})
        AddInvoice(client);
    Open(Tab::Invoices);
    InFind("InvoiceID", [this] {
        user.Reads("Enter numbers only");
        // The point is refused as it is typed, and the 3 that remains finds invoice 3.
        Type("3.\n");
        EXPECT_EQ(Text("RecordCount"), "Record: 3 of 3");
    });

    Focus("dcboInvoiceClients");
    InFind("ClientName", [] {
        EXPECT_EQ(Focused(), "cboFind");
        // Bolt has two invoices but is listed once, and Default Client, who has none, is left out.
        // The client of the current invoice, 3, is proposed.
        EXPECT_EQ(Items("cboFind"), (QStringList{"Acme", "Bolt"}));
        EXPECT_EQ(Text("cboFind"), "Bolt");
        Choose("cboFind", "Acme");
        Click("cmdFind(0)");
        EXPECT_EQ(Text("RecordCount"), "Record: 2 of 3");
    });
}

} // namespace
} // namespace tarn
