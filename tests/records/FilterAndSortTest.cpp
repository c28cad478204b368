/*
 * Checks how the recorded times are narrowed and ordered. The menu command and the box on the
 * reports page set one shared filter, which acts on the grid's rows and, as SQL text in
 * mReportFILTER, on the reports. The three fixture times make each result short: 1 and 3 belong to
 * Ann and Acme, 2 to Baker and Bolt, and 2 alone is not billable. Dialog steps are queued with
 * WorksIn before the command that opens the dialog.
 */
#include "Firm.h"
#include "app/frmMain.h"
#include "platform/controls/DataControl.h"

namespace tarn {
namespace {

using RecordedTimes = Firm;

// The numbers of the listed times, in order.
QString Listed()
{
    // Walks a clone, so the grid's own current record does not move. The numbers are single digits
    // and are joined without a separator: "13" means times 1 and 3.
    QString numbers;
    for (Recordset rows = Get<DataControl>("dtaTimes").Rows().Clone(); !rows.Eof(); rows.MoveNext())
        numbers += rows["TimeID"].ToText();
    return numbers;
}

TEST_F(RecordedTimes, AFilterNarrowsGridAndReportsAlikeUntilItIsChosenAgain)
{
    // The quotes would end a string literal early, and the OR would then match every row if the
    // value went into the SQL unescaped.
    const QString odd = R"(B" OR "1"="1 #[%')";
    Sql("UPDATE tblClient SET ClientName = ? WHERE ClientID = 3", {odd});
    Open(Tab::RecordedTimes);
    // Each case gives the field, the comparison, the value and the times expected. Comparison 0 is
    // equal, 1 is different, and 2 looks for a pattern anywhere in the text: "u?l" finds "uil" in
    // Build, the project of time 3, while "#[%" is matched character by character.
    const std::tuple<QString, int, QString, QString> cases[] = {
        {"Employee", 0, "Adams, Ann", "13"},   {"ClientName", 0, odd, "2"},
        {"ClientName", 1, odd, "13"},          {"ClientName", 2, "#[%", "2"},
        {"ProjectDescription", 2, "u?l", "3"}, {"Billable", 1, "False", "13"},
        {"Billable", 2, "False", "2"},
    };
    for (const auto& [field, comparison, value, listed] : cases) {
        user.WorksIn("frmFilter", [=] {
            Choose("cboFilterField", field);
            Click(QString("optFilter(%1)").arg(comparison));
            EXPECT_EQ(IsShown("lblWildCard"), comparison == 2);
            // The newline presses Enter, which accepts the dialog.
            Fill("cboFilterValue", value + "\n");
        });
        Menu("mnuRecordFilter");
        EXPECT_EQ(Listed(), listed);
        // The filter text is appended directly behind "WHERE True", so it must bring its own
        // leading AND, and an empty filter leaves a valid query.
        EXPECT_EQ(
            Rows("SELECT TimeID FROM qselTimes WHERE True" + Window().mReportFILTER + " ORDER BY TimeID")
                .join(""),
            listed);
        EXPECT_TRUE(IsChecked("mnuRecordFilter") && IsChecked("chkReportFiltered"));

        // With a filter set, the same command removes it and opens no dialog.
        Menu("mnuRecordFilter");
        EXPECT_EQ(Listed(), "123");
        EXPECT_FALSE(IsChecked("mnuRecordFilter") || IsChecked("chkReportFiltered"));
    }
}

// The selected column supplies the field and the current row the value, here Bolt from time 2. The
// list offers names that occur among the times, each once, so Acme appears once for its two times
// and Default Client is absent.
TEST_F(RecordedTimes, TheFilterDialogProposesTheCurrentRowAndSetsNothingUnlessItSucceeds)
{
    Open(Tab::RecordedTimes);
    Menu(kNext);
    ClickHeader("tgrdTimes", 3);
    user.WorksIn("frmFilter", [this] {
        EXPECT_EQ(Text("cboFilterField"), "ClientName");
        EXPECT_EQ(Text("cboFilterValue"), "Bolt");
        EXPECT_EQ(Items("cboFilterValue"), (QStringList{"Acme", "Bolt"}));

        Choose("cboFilterField", "Billable");
        user.ReadsErrorNotice();
        // This value makes the filter fail. The error is shown and logged, the dialog stays open
        // until Escape, and both the menu check and the filter text stay unset.
        Fill("cboFilterValue", "True OR True\n");
        EXPECT_TRUE(TakeLog().contains("frmFilter"));
        Press(Qt::Key_Escape);
    });
    Menu("mnuRecordFilter");
    EXPECT_FALSE(IsChecked("mnuRecordFilter"));
    EXPECT_EQ(Window().mReportFILTER, "");
}

TEST_F(RecordedTimes, TheReportsBoxSetsAndRemovesTheFilter)
{
    Open(Tab::Reports);
    user.WorksIn("frmFilter", [] {
        Choose("cboFilterField", "ClientName");
        // The reports page has no current row to take a value from, so the box starts empty.
        EXPECT_EQ(Text("cboFilterValue"), "");
        Fill("cboFilterValue", "Bolt\n");
    });
    Click("chkReportFiltered");
    GoTo(Tab::RecordedTimes);
    EXPECT_EQ(Listed(), "2");

    GoTo(Tab::Reports);
    Click("chkReportFiltered");
    EXPECT_EQ(Listed(), "123");
}

TEST_F(RecordedTimes, SortOrdersByTheSelectedColumn)
{
    Open(Tab::RecordedTimes);
    user.Reads("Select column by which to sort.");
    Menu("mnuRecordSortSub(0)");

    // Direction 0 sorts upward and 1 downward. Column 3, the client, upward gives 132, as Acme's
    // times 1 and 3 come before Bolt's 2; column 12, Billable, upward puts the billable times 1
    // and 3 first.
    for (const auto& [column, direction, listed] : {std::tuple{1, 1, "213"},
                                                    {3, 0, "132"},
                                                    {5, 0, "231"},
                                                    {9, 1, "321"},
                                                    {10, 0, "123"},
                                                    {11, 1, "231"},
                                                    {12, 0, "132"}}) {
        ClickHeader("tgrdTimes", column);
        Menu(QString("mnuRecordSortSub(%1)").arg(direction));
        EXPECT_EQ(Listed(), listed) << column;
    }
}

} // namespace
} // namespace tarn
