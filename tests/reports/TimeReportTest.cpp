/*
 * Checks how the time report selects, captions, groups and sums the recorded times.
 * MakeTimeReportTable applies the options for dates, filter and billable times, writes
 * ztblReportTimes and returns the count of its rows; four layouts then print that one table, each
 * with its own grouping. Five times with the comments a to e serve as data, and the letters tell
 * which rows were chosen and in what order. Hours are rounded for each time before they are
 * summed, so totals depend on the rounding setting as well as on the rows.
 */
#include "SmallFirm.h"
#include "billing/reports/ReportTables.h"
#include "platform/db/engine/Connection.h"

namespace tarn {
namespace {

using testing::AllOf;
using testing::ElementsAre;

class TimeReport : public SmallFirm {
protected:
    TimeReport()
    {
        // The two employees share one name, and the two projects share number and description
        // under different clients. A layout that grouped by the text alone would merge them.
        Run("INSERT INTO tblEmployee (EmployeeID, LastName, FirstName) VALUES (1, 'Roe', 'Ann')");
        Run("INSERT INTO tblEmployee (EmployeeID, LastName, FirstName) VALUES (2, 'Roe', 'Ann')");
        Run("INSERT INTO tblProject (ClientID, ProjectID, ProjectDescription) VALUES (1, 1, 'Audit')");
        Run("INSERT INTO tblProject (ClientID, ProjectID, ProjectDescription) VALUES (2, 1, 'Audit')");
        Run("INSERT INTO tblTask VALUES (100, 'Review')");
        // Stored from latest to earliest, so rows in order of time read edcba. b and c start in
        // the last and the first second of 12/15, the edges of Yesterday; d falls on the last day
        // of the previous cycle.
        AddTime("2026-12-16 09:00:00", 1, 1, true, "a");
        AddTime("2026-12-15 23:59:59", 1, 2, true, "b");
        AddTime("2026-12-15 00:00:00", 1, 1, false, "c");
        AddTime("2026-12-13 08:00:00", 2, 2, true, "d");
        AddTime("2026-03-31 18:00:00", 1, 1, true, "e");
    }

    // Of 20 minutes.
    static void AddTime(const QString& start, int employee, int client, bool billable,
                        const QString& comments)
    {
        Run("INSERT INTO tblTime (StartTime, EndTime, EmployeeID, ClientID, ProjectID, TaskID, Billable, "
            "Comments) "
            "VALUES (?, ?, ?, ?, 1, 100, ?, ?)",
            {At(start), At(start).AddMinutes(20), employee, client, billable, comments});
    }
};

TEST_F(TimeReport, TheOptionsSelectTheRowsAndGiveTheCaptions)
{
    using enum DateRange;
    // A German region shows which captions follow it: single days and chosen dates do, while the
    // cycles keep their month/day/year form.
    UseRegion("de_DE");
    const QString neil = R"(ClientName = "O'Neil Mills")";
    // A filter is always named in the caption, but limits the rows only when filtered is set: with
    // billableOnly the first gives edba, the second ea. The caption begins with WHERE for all
    // dates and keeps AND after a range of dates. The range up to 3/31 ends at 23:59:59, or the
    // time at 18:00 on that day would be missed. The reversed range selects nothing, so it has no
    // captions to compare. In the pattern, ? stands for one character and * for any number, which
    // fits Acme.
    const struct {
        TimeReportOptions options;
        QString rows, range, filter;
    } cases[] = {
        {{All}, "edcba", "All Dates", ""},
        {{Today}, "a", "16.12.26", ""},
        {{Yesterday}, "cb", "15.12.26", ""},
        {{CurrentCycle}, "cba", "12/14/26-12/20/26", ""},
        {{PreviousCycle}, "d", "12/7/26-12/13/26", ""},
        {{Between, {Day("2026-03-01"), {Day("2026-03-31"), QTime(23, 59, 59)}}},
         "e",
         "1.3.2026-31.3.2026",
         ""},
        {{Between, {Day("2026-12-31"), Day("2026-01-01")}}, ""},
        {{.filter = " AND " + neil, .billableOnly = true}, "edba", "All Dates", "WHERE " + neil},
        {{.filter = " AND " + neil, .filtered = true, .billableOnly = true},
         "ea",
         "All Dates",
         "WHERE " + neil},
        {{.dates = Yesterday, .filter = " AND " + neil, .filtered = true}, "c", "15.12.26", "AND " + neil},
        {{.filter = R"( AND ClientName Like "*A?m*")", .filtered = true},
         "db",
         "All Dates",
         R"(WHERE ClientName Like "*A?m*")"},
    };
    for (const auto& [options, rows, range, filter] : cases) {
        EXPECT_EQ(MakeTimeReportTable(options), rows.size());
        QString found;
        for (const Values& row :
             WorkRows("SELECT Comments, ReportRange, ReportFilter, CurDate FROM ztblReportTimes")) {
            // Collects the letters in the order of the rows, so the comparison after the loop
            // checks the sorting as well as the selection.
            found += row[0].ToText();
            EXPECT_EQ(row, (Values{row[0], range, filter, clock.Now()}));
        }
        EXPECT_EQ(found, rows);
    }
}

// Twenty minutes show as 0.33 hours, and the totals add what is shown: five times give 1.65, not
// the 1.67 of the exact sum. The second figure leaves out c, which is not billable: 4 x 0.33 =
// 1.32.
TEST_F(TimeReport, EachGroupsItsOwnWayAndSumsTheHoursAsShown)
{
    const std::pair<QString, QStringList> reports[] = {
        {"TimesByDate.rpt",
         {"Tuesday, 12/15/2026\nRoe, Ann O'Neil Mills Audit Review 12:00 AM 12:20 AM 0.33\nc\n",
          "Total for Tuesday, 12/15/2026 0.66 0.33"}},
        {"TimesByEmployee.rpt", {"Total for Roe, Ann 1.32 0.99", "Total for Roe, Ann 0.33 0.33"}},
        {"TimesByClient.rpt", {"Total for Acme 0.66 0.66\nO'Neil Mills\n3/31/2026 Roe, Ann Audit"}},
        {"TimesByProject.rpt",
         {"Total for Audit 0.66 0.66\nTotal for Acme 0.66 0.66\nO'Neil Mills\nAudit\n"}},
    };
    // No employee is called X, so the filter drops no row and only its caption shows on the pages.
    MakeTimeReportTable({.filter = " AND Employee <> \"X\"", .filtered = true});
    for (const auto& [file, texts] : reports) {
        const QStringList pages = Print(file);
        ASSERT_THAT(pages,
                    ElementsAre(AllOf(Shows("Hale & Finch"), Shows("All Dates WHERE Employee <> \"X\""),
                                      Shows("Grand Total 1.65 1.32"))));
        for (const QString& text : texts)
            EXPECT_THAT(pages[0], Shows(text));
    }
}

TEST_F(TimeReport, TheRoundingOptionChoosesTheHours)
{
    // Each time of 20 minutes goes to the nearest step: 0.25, 0.50 or 0 hours. Five of them make
    // 1.25, 2.50 or 0, and the four billable ones 1.00, 2.00 or 0.
    const std::pair<Rounding, QString> cases[] = {{Rounding::QuarterHour, "1.25 1.00"},
                                                  {Rounding::HalfHour, "2.50 2.00"},
                                                  {Rounding::Hour, "0.00 0.00"}};
    for (const auto& [rounding, totals] : cases) {
        gRounding = rounding;
        MakeTimeReportTable({});
        EXPECT_THAT(Print("TimesByClient.rpt"), ElementsAre(Shows("Grand Total " + totals)));
    }
}

TEST_F(TimeReport, AnyYesThatAnotherProgramStoredIsBillableInTheRowsAndTheHours)
{
    Connection file(gDatabasePath);
    // Only zero means No. A fraction, a word and a blob all count as Yes, so a conversion to a
    // whole number, which makes 0 of 0.5 and of 'x', would lose times. c was not billable before
    // and now is, while e no longer is.
    for (const auto& [comments, billable] :
         {std::pair{"a", "1"}, {"b", "0.5"}, {"c", "'x'"}, {"d", "X'01'"}, {"e", "0.0"}})
        file.Run(QString("UPDATE tblTime SET Billable = %1 WHERE Comments = '%2'").arg(billable, comments));
    EXPECT_EQ(MakeTimeReportTable({.billableOnly = true}), 4);
    EXPECT_THAT(Print("TimesByClient.rpt"), ElementsAre(Shows("Grand Total 1.32 1.32")));
}

TEST_F(TimeReport, ASecondFirmRowOrNoneChangesNoRowOrHour)
{
    for (const char* change :
         {"INSERT INTO tblBiller (BillerName) VALUES ('Other')", "DELETE FROM tblBiller"}) {
        // Were the times simply joined to the firm's rows, a second row would double the five to
        // ten and an empty table would leave none.
        Run(change);
        EXPECT_EQ(MakeTimeReportTable({}), 5);
        EXPECT_THAT(Print("TimesByClient.rpt"), ElementsAre(Shows("Grand Total 1.65 1.32")));
    }
}

TEST_F(TimeReport, ATimeWhoseDatesCannotBeReadCountsNoHoursAndSpoilsNothing)
{
    Connection(gDatabasePath).Run("UPDATE tblTime SET StartTime = 'hello' WHERE Comments = 'a'");
    Connection(gDatabasePath).Run("UPDATE tblTime SET EndTime = '2026-11-20 25:61:00' WHERE Comments = 'b'");
    // Both damaged times remain as rows without hours. Only c, d and e count, 3 x 0.25 = 0.75, of
    // which d and e are billable, 0.50.
    gRounding = Rounding::QuarterHour;
    EXPECT_EQ(MakeTimeReportTable({}), 5);
    EXPECT_THAT(Print("TimesByClient.rpt"), ElementsAre(Shows("Grand Total 0.75 0.50")));
    // The start alone decides the day: b, whose end cannot be read, is still chosen along with c.
    EXPECT_EQ(MakeTimeReportTable({DateRange::Yesterday}), 2);
}

// Another program, with the fields' rules and the relations off, stored times keyed beyond a Long or with a
// word, each with a part keyed alike, and one that ends before it starts: every layout prints the same hours.
TEST_F(TimeReport, ATimeThatCannotStandOrWhosePartsNoKeyNamesCountsNothing)
{
    Connection careless(gDatabasePath);
    careless.Run("PRAGMA foreign_keys = OFF");
    careless.Run("PRAGMA ignore_check_constraints = ON");
    // Each odd key exists among the parts too, so the times below have a matching record and are
    // left out because of the key itself, not for want of a partner.
    for (const char* part : {"INSERT INTO tblEmployee (EmployeeID, LastName) VALUES (2147483648, 'Far')",
                             "INSERT INTO tblTask VALUES (2147483648, 'Far')",
                             "INSERT INTO tblClient (ClientID, ClientName) VALUES (2147483648, 'Far')",
                             "INSERT INTO tblProject VALUES (2147483648, 1, 'Far', 10, Null)",
                             "INSERT INTO tblProject VALUES (1, 2147483648, 'Far', 10, Null)",
                             "INSERT INTO tblProject VALUES (1, 'abc', 'Word', 10, Null)"})
        careless.Run(part);
    // The values stand for employee, client, project and task in that order, and each row has one
    // odd key among them.
    for (const char* time : {"2147483648, 1, 1, 100", "1, 1, 1, 2147483648", "1, 2147483648, 1, 100",
                             "1, 1, 2147483648, 100", "1, 1, 'abc', 100"})
        careless.Run(
            QString("INSERT INTO tblTime (StartTime, EndTime, EmployeeID, ClientID, ProjectID, TaskID, "
                    "Billable) VALUES ('2026-12-14 09:00:00', '2026-12-14 10:00:00', %1, -1)")
                .arg(time));
    careless.Run(
        "INSERT INTO tblTime (StartTime, EndTime, EmployeeID, ClientID, ProjectID, TaskID, Billable) "
        "VALUES ('2026-12-14 10:00:00', '2026-12-14 06:00:00', 1, 1, 1, 100, -1)");
    // None of the six added times enters the table, not even the one that ends four hours before
    // it starts and would otherwise take hours off the totals.
    EXPECT_EQ(MakeTimeReportTable({}), 5);
    for (const char* file :
         {"TimesByDate.rpt", "TimesByEmployee.rpt", "TimesByClient.rpt", "TimesByProject.rpt"})
        EXPECT_THAT(Print(file), ElementsAre(Shows("Grand Total 1.65 1.32"))) << file;
}

// A file whose own fields are declared larger may hold such a comment; no layout is at fault for it. The row
// begins where it would have begun, and is cut off at the foot of that page, above its totals.
TEST_F(TimeReport, EachLayoutCutsOffARowTallerThanAPageAboveItsTotals)
{
    EXPECT_EQ(MakeTimeReportTable({DateRange::Yesterday}), 2);
    // The comment is replaced in the finished work table, so all four layouts print the same
    // 100,000 characters without the table being made again.
    Database::Open(WorkDatabasePath())
        .ExecuteStrict("UPDATE ztblReportTimes SET Comments = ? WHERE Comments = 'b'",
                       {QString("pulp ").repeated(20'000)});
    // By client and by project, the long one comes first, and the other client on the next page.
    const std::pair<const char*, qsizetype> cases[] = {{"TimesByDate.rpt", 1},
                                                       {"TimesByEmployee.rpt", 1},
                                                       {"TimesByClient.rpt", 2},
                                                       {"TimesByProject.rpt", 2}};
    for (const auto& [layout, count] : cases) {
        const QStringList pages = Print(layout);
        ASSERT_EQ(pages.size(), count) << layout;
        // The ellipsis marks the cut, and the group's total has to follow it directly on the same
        // page.
        EXPECT_THAT(pages[0], Shows(u"pulp\u2026\nTotal for ")) << layout;
        // The short row c and the full grand total must still appear: the cut costs text, but no
        // row and no hours.
        EXPECT_THAT(pages.last(), AllOf(Shows("\nc\n"), Shows("Grand Total 0.66 0.33"))) << layout;
    }
}

} // namespace
} // namespace tarn
