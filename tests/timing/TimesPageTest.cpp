/*
 * Drives the page of recorded times through its window and checks the list, its date ranges,
 * totals, deletions and the warning about damaged rows. A test first writes rows, then gives user
 * the expected messages, prompts and answers, and only then acts by Open, Click, Menu or a key,
 * since a dialog is raised and answered inside that call. Listed, Position and the text boxes show
 * what the page has read, while Rows shows what the file holds. TakeLog empties the log as it
 * reads it, so a count covers only what came since the last call.
 */
#include "timing/TimesPage.h"

#include "app/frmMain.h"
#include "core/Settings.h"
#include "platform/db/Structure.h"
#include "platform/db/engine/Connection.h"
#include "support/Reader.h"
#include "support/window/Passwords.h"
#include "timing/RecordedTimesTab.h"

#include <QDir>
#include <QFile>
#include <QtTest/qtestmouse.h>

namespace tarn {
namespace {

// Asked for a single row, whether it is selected or merely current; kDeleteMany is asked for two
// or more.
const QString kDeleteOne = "Are you sure you wish to delete this record?";
const QString kDeleteMany = "Are you sure you wish to delete these records?";

class Times : public RecordedTimesTab {
protected:
    // Finds the page by its type among the window's descendants and dereferences it at once, so
    // the window must be open.
    TimesPage& Page() { return *Window().findChild<TimesPage*>(); }

    // Only prepares the answers; the prompts come when the caller clicks optBilledTimes(5). The
    // end is asked for only after a start that can be read, so a test of a refused start prepares
    // that one answer alone.
    void ChooseBetween(const QString& start, const QString& end)
    {
        user.Enters("Enter start date.", start);
        user.Enters("Enter end date.", end);
    }

    // The total comes as a message raised inside Menu, so its text is prepared first and its title
    // is read from user.last afterwards.
    void ExpectTotal(const QString& hours)
    {
        user.Reads(hours);
        RightClick("tgrdTimes");
        Menu("TotalPopup");
        EXPECT_EQ(user.last.title, "Total Hours");
    }

    // Since the wording depends on the number of rows, the question passed here also checks how
    // many rows the page takes as chosen.
    void Delete(const QString& question, Answer answer = Answer::Yes)
    {
        user.Answers(question, answer);
        Menu("mnuRecordUpdate(1)");
    }
};

TEST_F(Times, ATimeWhoseDatesCannotBeReadIsToldOnceAndListedWithoutThem)
{
    AddTime("2026-12-01 09:00", "2026-12-01 10:30");
    AddTime("2026-12-02 09:00", "2026-12-02 10:00");
    AddTime("2026-12-03 09:00", "2026-12-03 09:30");
    AddTime("2026-12-04 09:00", "2026-12-04 09:15");
    // Writes straight to the file, as another program could, because the values that follow are
    // not dates.
    Connection file(gDatabasePath);
    file.Run("UPDATE tblTime SET StartTime = 'hello' WHERE TimeID = 2");
    file.Run("UPDATE tblTime SET EndTime = '2026-11-20 25:61:00' WHERE TimeID = 3");
    file.Run("UPDATE tblTime SET StartTime = '12345' WHERE TimeID = 4");
    // Not listed, since its task is gone, so named for that alone.
    file.Run("PRAGMA foreign_keys = OFF");
    // This row becomes number 5. Its start is no date either, yet the warning must name it only
    // for the missing task.
    file.Run(
        "INSERT INTO tblTime (StartTime, EmployeeID, ClientID, ProjectID, TaskID) VALUES ('x', 2, 2, 1, 99)");
    const QString warning =
        "The recorded times numbered 2, 3 and 4 have a start or end that is not a date.\r"
        "They are listed on Recorded Times without those dates, and can be deleted there.\r\r"
        "The recorded time numbered 5 lacks its employee, client, project or task.\r"
        "It is not listed on Recorded Times, and no invoice, total or report counts it.";
    user.Answers(warning + "\rDo you wish to delete this time?", Answer::No);
    Open();
    EXPECT_EQ(user.last.sign, Sign::Warning);
    // No is preselected, so that a hasty Enter deletes nothing.
    EXPECT_EQ(user.lastPreselected, Answer::No);
    // The closing quote follows the warning directly, so the log must hold it without the
    // question, and once only.
    EXPECT_EQ(TakeLog().count(QString(warning).replace(u'\r', u' ') + "\",\"frmMain\","), 1);

    // The order is that of the stored starts compared as text: '12345' comes before '2026-...',
    // and 'hello' after.
    EXPECT_EQ(Listed(), "4 1 3 2");
    // Row 0 is time 4: its unreadable start blanks both the date and the start, while its end
    // still shows.
    EXPECT_EQ(RowText(0), "Adams, Ann|Acme|Design|||9:15 AM|Yes");
    EXPECT_EQ(RowText(2), "Adams, Ann|Acme|Design|12/3/2026|9:00 AM||Yes");
    Delete(kDeleteOne);
    EXPECT_EQ(Listed(), "1 3 2");
    Menu("mnuEditSelectAll");
    // Only time 1 counts, with 9:00 to 10:30; times 2 and 3 each lack a readable start or end and
    // add nothing.
    ExpectTotal("1.50");
    // Coming back to the tab reads the list again, and no answer is prepared for a second warning.
    GoTo(Tab::Timer);
    GoTo(Tab::RecordedTimes);
}

// Times 1 and 4 are whole. Another program wrote 2 with a task that is gone, 3 without an employee, 5 of a
// project that its client lacks and a whole one numbered beyond a Long, which no page could save.
void AddTimesWithoutTheirParts(const QString& databasePath)
{
    Connection file(databasePath);
    // The rows below bring their own numbers, so those of an earlier round must go first.
    file.Run("DELETE FROM tblTime");
    // SQLite keeps this setting for the one connection, so the rows that break a relation must be
    // written through file.
    file.Run("PRAGMA foreign_keys = OFF");
    // Each text gives TimeID, EmployeeID, ClientID, ProjectID and TaskID, in that order.
    // 2147483648 is one more than the largest Long.
    for (const char* row : {"1, 2, 2, 1, 1", "2, 2, 2, 1, 99", "3, Null, 2, 1, 1", "4, 3, 3, 1, 2",
                            "5, 2, 3, 2, 1", "2147483648, 2, 2, 1, 1"})
        file.Run(QString("INSERT INTO tblTime (TimeID, EmployeeID, ClientID, ProjectID, TaskID, StartTime, "
                         "EndTime, Billable) VALUES (%1, '2026-12-01 09:00:00', '2026-12-01 10:00:00', -1)")
                     .arg(row));
}

// The two kinds of damage get a paragraph each but share one question, so a Yes deletes both.
const QString kWithoutTheirParts =
    "The recorded times numbered 2, 3 and 5 lack their employee, client, project or task.\r"
    "They are not listed on Recorded Times, and no invoice, total or report counts them.\r\r"
    "The recorded time numbered 2147483648 has a number that a time cannot have: only -2147483648 to "
    "2147483647 can be saved.\rIt is not listed on Recorded Times, and no invoice, total or report counts "
    "it.\r"
    "Do you wish to delete these times?";

// Runs each answer with and without a password on the editing of times. Only a Yes that needs no
// password, or is followed by the right one, may change the file; a wrong password must leave what
// a No leaves.
TEST_F(Times, TheWarningDeletesTheTimesWithoutTheirPartsWhenTheUserSaysSo)
{
    enum class Password { None, Given, Wrong };
    const struct {
        bool protectedEdits;
        Answer answer;
        Password password;
        QStringList left;
    } cases[] = {
        {false, Answer::No, Password::None, {"1", "2", "3", "4", "5", "2147483648"}},
        {false, Answer::Yes, Password::None, {"1", "4"}},
        {true, Answer::No, Password::None, {"1", "2", "3", "4", "5", "2147483648"}},
        {true, Answer::Yes, Password::Wrong, {"1", "2", "3", "4", "5", "2147483648"}},
        {true, Answer::Yes, Password::Given, {"1", "4"}},
    };
    for (const auto& c : cases) {
        AddTimesWithoutTheirParts(gDatabasePath);
        // Removes the protection that an earlier round set up, since all rounds use the same file.
        Sql("DELETE FROM tblSecurity");
        if (c.protectedEdits)
            Protect(*this, {"EditTimes"});
        user.Answers(kWithoutTheirParts, c.answer);
        if (c.password == Password::Given)
            GivesPassword(user);
        // The message is prepared inside the dialog's own work because it comes while frmPassword
        // is still open. Escape then gives up, which must count as a refusal.
        if (c.password == Password::Wrong)
            user.WorksIn("frmPassword", [this] {
                user.Reads("Invalid Password, try again!");
                Type("Open Sesame\n");
                Press(Qt::Key_Escape);
            });
        Open();
        // As stored: a key beyond a Long reads as none.
        EXPECT_EQ(Rows("SELECT TimeID & '' FROM tblTime ORDER BY TimeID"), c.left);
        // The same in every round: the damaged times are not listed even where they stay in the
        // file.
        EXPECT_EQ(Listed(), "1 4");
        EXPECT_EQ(Position(), "Record: 1 of 2");
        const QString log = TakeLog();
        // The note of the deletion says "lacked their employee", which this text does not match,
        // so only the warning is counted.
        EXPECT_EQ(log.count("lack their employee"), 1);
        // Two rows left means that the deletion took place, and only then may the log name the
        // deleted times.
        EXPECT_EQ(
            log.count("These recorded times, which lacked their employee, client, project or task or had a "
                      "number that a time cannot have, were deleted: 2, 3, 5, 2147483648."),
            c.left.size() == 2 ? 1 : 0);
        // Asked once a run.
        GoTo(Tab::Timer);
        GoTo(Tab::RecordedTimes);
    }
}

// Another workstation mends time 2 while this one asks for the password: Yes deletes only those still
// lacking.
TEST_F(Times, TheTimesWithoutTheirPartsAreCheckedAgainBeforeTheyAreDeleted)
{
    AddTimesWithoutTheirParts(gDatabasePath);
    Protect(*this, {"EditTimes"});
    user.Answers(kWithoutTheirParts, Answer::Yes);
    // The change falls after the Yes and before the password is accepted, so a list of times drawn
    // up for the question is out of date when the deletion starts.
    user.WorksIn("frmPassword", [] {
        Connection(gDatabasePath).Run("UPDATE tblTime SET TaskID = 1 WHERE TimeID = 2");
        Type(kPassword + u'\n');
    });
    Open();
    EXPECT_EQ(Rows("SELECT TimeID FROM tblTime ORDER BY TimeID"), (QStringList{"1", "2", "4"}));
    // Time 2 must be missing from the note as well, since it was not deleted.
    EXPECT_EQ(TakeLog().count("were deleted: 3, 5, 2147483648."), 1);
}

// Deleting them on the warning needs the file as much as deleting on the list does.
TEST_F(Times, AUserWhoMayOnlyReadTheFileIsToldThatNothingWasDeleted)
{
    AddTimesWithoutTheirParts(gDatabasePath);
    const QString shared = MoveDataFileToShared();
    {
        // The reader lives through the start, the listing and the closing of the window; the rows
        // are counted after its block has ended.
        const Reader reader(shared);
        user.Answers(kWithoutTheirParts, Answer::Yes);
        user.Reads("Nothing was deleted, since you may only read this file.");
        Open();
        EXPECT_EQ(Listed(), "1 4");
        EXPECT_TRUE(CloseWindow());
    }
    // Two whole times and four damaged ones: the Yes has deleted none of them.
    EXPECT_EQ(Rows("SELECT Count(*) FROM tblTime"), QStringList{"6"});
    TakeLog();
}

// The message stops at twenty numbers and counts the rest, while the log gives them all. With 22
// damaged times it ends in "and 2 more", where the log goes on to 21 and 22.
TEST_F(Times, TheWarningNamesTwentyTimesWithoutDatesAtMost)
{
    AddDailyTimes(22, 30);
    const struct {
        const char* where;
        const char* warning;
        const char* logged; // all of them
    } cases[] = {
        {"TimeID = 7",
         "The recorded time numbered 7 has a start or end that is not a date.\r"
         "It is listed on Recorded Times without that date, and can be deleted there.",
         "numbered 7 has"},
        {"TimeID > 0",
         "The recorded times numbered 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, "
         "19, 20 and 2 more have a start or end that is not a date.\r"
         "They are listed on Recorded Times without those dates, and can be deleted there.",
         "numbered 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21 and 22 have"},
    };
    for (const auto& c : cases) {
        // Dates are stored with the year first, so this text cannot be read as one. The second
        // round damages all 22 rows, with number 7 among them again.
        Connection(gDatabasePath).Run(QString("UPDATE tblTime SET EndTime = '31/12/2026' WHERE ") + c.where);
        user.Reads(c.warning);
        Open();
        const QString log = TakeLog();
        // One entry for the whole warning, not one for each time.
        EXPECT_EQ(log.count("not a date"), 1);
        EXPECT_TRUE(log.contains(c.logged)) << log.toStdString();
    }
}

TEST_F(Times, TheWarningOfTimesWithoutTheirPartsNamesTwentyAndTheLogAll)
{
    AddDailyTimes(25, 30);
    Connection file(gDatabasePath);
    file.Run("PRAGMA foreign_keys = OFF");
    // No task has this number, so all 25 times lose their task at once: 20 are named and 5
    // counted.
    file.Run("UPDATE tblTime SET TaskID = 99");
    user.Answers("The recorded times numbered 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, "
                 "19, 20 and 5 more lack their employee, client, project or task.\r"
                 "They are not listed on Recorded Times, and no invoice, total or report counts them.\r"
                 "Do you wish to delete these times?",
                 Answer::No);
    Open();
    const QString log = TakeLog();
    EXPECT_TRUE(
        log.contains("numbered 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, "
                     "21, 22, 23, 24 and 25 lack"))
        << log.toStdString();
    // Not one of the times is whole, so the list is empty although the file still holds 25 rows.
    EXPECT_EQ(Listed(), "");
}

// The rows are written out of order, so that the list, sorted by start, shows times 2, 1 and 3.
// The last has no end, which lets the test see a current row without hours.
TEST_F(Times, ListsByStartAndFollowsTheCurrentRow)
{
    AddTime("2026-12-03 13:05", "2026-12-03 13:55", 3, 3, 1, 2, false);
    AddTime("2026-12-01 09:00", "2026-12-01 10:30");
    AddTime("2026-12-04 09:00", "2026-12-04 09:10");
    Sql("UPDATE tblTime SET EndTime = Null WHERE TimeID = 3");
    // Such a time is listed, and named since it counts no hours.
    user.Reads("The recorded time numbered 3 has no start or end, or ends before it starts.\r"
               "No invoice, total or report counts it; type its start and end again on Recorded Times, or "
               "delete it there.");
    Open();
    TakeLog();

    EXPECT_EQ(RowText(0), "Adams, Ann|Acme|Design|12/1/2026|9:00 AM|10:30 AM|Yes");
    EXPECT_EQ(RowText(1), "Baker, Bob|Bolt|Audit|12/3/2026|1:05 PM|1:55 PM|No");
    EXPECT_EQ(Focused(), "tgrdTimes");
    EXPECT_EQ(Position(), "Record: 1 of 3");
    EXPECT_EQ(Text("txtRecordedHours"), "1.50");
    // On the first row there is nothing to step back to.
    EXPECT_FALSE(IsEnabled("mnuRecordMove(1)") || IsEnabled("mnuRecordUpdate(0)"));

    Press(Qt::Key_Down);
    EXPECT_EQ(Position(), "Record: 2 of 3");
    // From 1:05 to 1:55 PM is 50 minutes, or 0.8333 hours, shown with two decimals.
    EXPECT_EQ(Text("txtRecordedHours"), "0.83");

    Menu("mnuRecordMove(3)");
    EXPECT_EQ(Grid().currentIndex().row(), 2);
    // The menu moves the current row but selects nothing; a deletion would then take the current
    // row.
    EXPECT_TRUE(Grid().SelectedRows().empty());
    EXPECT_EQ(Text("txtRecordedHours"), "");
    Hover("tgrdTimes");
    EXPECT_EQ(Text("pnlPrompt"), "Double click to edit, right click for total.");
}

// Selecting, editing and deleting must end without a dialog when there are no rows, whereas the
// total is still told, as 0.00.
TEST_F(Times, AnEmptyListOffersNothing)
{
    Open();
    Menu("mnuEditSelectAll");
    Menu("mnuEditTime");
    Menu("mnuRecordUpdate(1)");
    ExpectTotal("0.00");
    Hover("tgrdTimes");
    // Joining the texts checks that both are empty.
    EXPECT_EQ(Text("pnlPrompt") + Position(), "");
}

// The starts lie on the edges of the days: with 16 December as today, time 5 is its first moment,
// and times 3 and 4 are the first and last second of yesterday.
TEST_F(Times, RangesApplyByMouseAndByKeyboard)
{
    for (const char* start : {"2026-11-01 09:00", "2026-12-09 09:00", "2026-12-15 00:00",
                              "2026-12-15 23:59:59", "2026-12-16 00:00"})
        AddTime(start, "2026-12-16 09:00");
    Open();

    Focus("optBilledTimes(0)");
    // Each step right chooses the next range: today, yesterday, this week from Monday 14 December,
    // and the week before it, which holds only the 9th.
    for (const char* listed : {"5", "3 4", "3 4 5", "2"}) {
        Press(Qt::Key_Right);
        EXPECT_EQ(Listed(), listed);
    }
    EXPECT_TRUE(IsChecked("optBilledTimes(4)"));

    Click("optBilledTimes(1)");
    EXPECT_EQ(Listed(), "5");
    clock.Set(At("2026-12-17 08:00"));
    // Clicking the range already chosen reads it again by the clock. On the 17th nothing starts
    // today, so list, position and hours are all empty.
    Click("optBilledTimes(1)");
    EXPECT_EQ(Listed() + Position() + Text("txtRecordedHours"), "");
}

// Day comes before month here, so 3/12 is 3 December. Time 1, of 12 March, would be listed if the
// two were swapped.
TEST_F(Times, BetweenReadsRegionalDatesAndChangesNothingUntilTheyAreGood)
{
    UseRegion("en_GB");
    for (const char* start : {"2026-03-12 09:00", "2026-12-03 00:00", "2026-12-03 23:59:59", "2026-12-04"})
        AddTime(start, "2026-12-16 09:00");
    Open();
    // A refused range must put the choice back on the first option and leave the whole list
    // standing. The caller prepares the prompts and messages beforehand.
    const auto expectUnchanged = [] {
        Click("optBilledTimes(5)");
        EXPECT_TRUE(IsChecked("optBilledTimes(0)"));
        EXPECT_EQ(Listed(), "1 2 3 4");
    };

    user.Enters("Enter start date.", "");
    expectUnchanged();
    ChooseBetween("3/12/2026", "2/12/2026");
    user.Reads("End Date must follow Start Date.");
    expectUnchanged();
    // An end with a time of day leads to the error notice, and the earlier range stays in force.
    ChooseBetween("3/12/2026", "3/12/2026 5:00 PM");
    user.ReadsErrorNotice();
    expectUnchanged();
    TakeLog();

    ChooseBetween("3/12/2026", "3/12/2026");
    Click("optBilledTimes(5)");
    EXPECT_TRUE(IsChecked("optBilledTimes(5)"));
    // A range of one day runs from its midnight up to the next: time 2 at 00:00 and time 3 at
    // 23:59:59 are in, time 4 at the following midnight is out.
    EXPECT_EQ(Listed(), "2 3");
    EXPECT_EQ(Cell(0, 9), "3/12/2026");

    // A year typed in full is read as written, in the range's statement too.
    AddTime("0099-12-03 10:00", "0099-12-03 11:00");
    // The year stays 99 and does not become 1999, so only time 5 is found.
    ChooseBetween("3/12/0099", "3/12/0099");
    Click("optBilledTimes(5)");
    EXPECT_EQ(Listed(), "5");
    EXPECT_EQ(Cell(0, 9), "3/12/0099");
}

TEST_F(Times, BetweenReadsADateTypedWithoutItsYearAsThisYears)
{
    for (const char* start : {"2025-12-03 09:00", "2026-12-03 09:00", "2026-12-04 09:00", "2027-12-03 09:00"})
        AddTime(start, "2027-12-16 09:00");
    // The program's clock stands in 2026, so times 1 and 4, of the years before and after, must
    // stay out. In the second case the start keeps its 10:00 AM, which drops time 2 at 9:00, while
    // the end covers the whole of 4 December.
    const struct {
        const char* region;
        const char* start;
        const char* end;
        const char* listed;
    } cases[] = {
        {"en_US", "12/3", "12/3", "2"},
        {"en_US", "12/3 10:00 AM", "12/4/", "3"},
        {"de_DE", "3.12", "4.12.", "2 3"},
        {"de_DE", "12.3", "12.3", ""}, // the regional order holds: the 12th of March
    };
    for (const auto& c : cases) {
        UseRegion(c.region);
        Open();
        ChooseBetween(c.start, c.end);
        Click("optBilledTimes(5)");
        EXPECT_TRUE(IsChecked("optBilledTimes(5)")) << c.start;
        EXPECT_EQ(Listed(), c.listed) << c.start;
    }

    // An answer that is no date at all still ends without a word.
    for (const char* answer : {"3.", "12 3", "tomorrow"}) {
        // Leaves the range of the round before, since a refused answer goes back to whatever was
        // chosen last.
        Click("optBilledTimes(0)");
        user.Enters("Enter start date.", answer);
        Click("optBilledTimes(5)");
        EXPECT_TRUE(IsChecked("optBilledTimes(0)")) << answer;
    }
}

// The pages for times and reports share the choice of range. The daily times begin on 1 November,
// so a number is also a count of days: 2 and 3 are the 2nd and 3rd, and 45 is 15 December.
TEST_F(Times, TheRangeAndThatOfTheReportsFollowEachOther)
{
    AddDailyTimes(46, 60);
    Open();
    ChooseBetween("11/2/2026", "11/3/2026");
    Click("optBilledTimes(5)");
    EXPECT_TRUE(IsChecked("optReportDates(5)"));
    EXPECT_EQ(Listed(), "2 3");

    GoTo(Tab::Reports);
    Click("optReportDates(2)");
    Click("optReportDates(5)");
    GoTo(Tab::RecordedTimes);
    // The list keeps yesterday, although option 5 was clicked last on Reports.
    EXPECT_TRUE(IsChecked("optBilledTimes(2)"));
    EXPECT_EQ(Listed(), "45");
}

// A range of cycles follows the billing cycle that Options sets, at once.
TEST_F(Times, ARangeOfCyclesFollowsTheBillingCycleAsSoonAsItChanges)
{
    AddDailyTimes(46, 60);
    Open();
    // The work refers to cycle, so it must run before this function returns; it does, since the
    // dialog opens and closes inside Menu.
    const auto chooseCycle = [this](const QString& cycle) {
        user.WorksIn("frmOptions", [&] {
            Click(cycle);
            Click("cmdOptions(0)");
        });
        Menu("mnuToolsOptions");
    };
    Click("optBilledTimes(4)");
    EXPECT_EQ(Listed(), "37 38 39 40 41 42 43") << "Monday 7 to Sunday 13 December";
    Click("tgrdTimes");
    Press(Qt::CTRL | Qt::Key_End);
    ASSERT_EQ(Position(), "Record: 7 of 7");
    // Accepting Options without a new cycle must not read the list again, which would lose the
    // user's place in it.
    chooseCycle("optOptionsRounding(2)");
    EXPECT_EQ(Position(), "Record: 7 of 7") << "the same range stays where it was";

    // With months as cycles the range chosen before now means November, whose 30 days are times 1
    // to 30.
    chooseCycle("optOptionsBilling(3)");
    EXPECT_TRUE(IsChecked("optBilledTimes(4)"));
    EXPECT_EQ(Grid().model()->rowCount(), 30);
    EXPECT_EQ(Cell(0, kTimeID) + u' ' + Cell(29, kTimeID), "1 30") << "November";
    Click("optBilledTimes(3)");
    chooseCycle("optOptionsBilling(0)");
    EXPECT_EQ(Listed(), "44 45 46") << "from Monday 14 December";
}

TEST_F(Times, AHiddenListIsReadOnlyWhenItIsShownAgain)
{
    Open();
    GoTo(Tab::Timer);
    // While hidden, the page only notes that it must read again. The rows added after this call
    // are therefore found once the tab is shown.
    Page().Requery();
    AddDailyTimes(2, 60);
    EXPECT_EQ(Position(), "");
    GoTo(Tab::RecordedTimes);
    EXPECT_EQ(Position(), "Record: 1 of 2");
}

TEST_F(Times, TotalsTheSelectionExactly)
{
    // 590 minutes are 9.8333 hours, which count as 9.83. The total is 5000 * 9.83 = 49150.00;
    // adding unrounded hours would give 49166.67.
    AddDailyTimes(5000, 590); // 9.83 each, which single precision cannot add up
    Open();
    ExpectTotal("9.83");
    EXPECT_EQ(Grid().SelectedRows(), std::vector{0});

    ClickCell("tgrdTimes", 4, kEmployee);
    ClickCell("tgrdTimes", 2, kEmployee, Qt::ControlModifier);
    QTest::mouseClick(Grid().viewport(), Qt::RightButton, {}, {5, 5});
    // The rows come in the order of the clicks, and a right click on the grid leaves a selection
    // of several rows alone.
    EXPECT_EQ(Grid().SelectedRows(), (std::vector{4, 2}));
    ExpectTotal("19.66");
    // This is the total of the whole list, whatever is selected.
    EXPECT_EQ(Page().GetTotalHours(), "49150.00");

    Menu("mnuEditSelectAll");
    EXPECT_EQ(Position(), "Record: 1 of 5000");
    ExpectTotal("49150.00");
    Delete(kDeleteMany);
    EXPECT_EQ(Rows("SELECT Count(*) FROM tblTime"), QStringList{"0"});
    EXPECT_EQ(Position() + Text("txtRecordedHours"), "");
}

TEST_F(Times, DeletesTheSelectedRowsOrElseTheCurrentOne)
{
    AddDailyTimes(6, 60);
    Open();
    ClickCell("tgrdTimes", 1, kEmployee);
    ClickCell("tgrdTimes", 2, kEmployee, Qt::ShiftModifier);
    Delete(kDeleteMany, Answer::No);
    // Checked after the No, which must also have left the rows and the selection alone, since the
    // next call deletes the same two.
    EXPECT_EQ(user.lastPreselected, Answer::No);
    Delete(kDeleteMany);
    EXPECT_EQ(Listed(), "1 4 5 6");
    EXPECT_EQ(Position(), "Record: 1 of 4");

    // The row that was clicked twice is current, but no longer selected.
    ClickCell("tgrdTimes", 1, kEmployee);
    ClickCell("tgrdTimes", 3, kEmployee, Qt::ControlModifier);
    ClickCell("tgrdTimes", 3, kEmployee, Qt::ControlModifier);
    Delete(kDeleteOne);
    EXPECT_EQ(Listed(), "1 5 6");

    // Stepping on from row 0 makes time 5 current with no row selected, so the deletion falls back
    // on the current row.
    ClickCell("tgrdTimes", 0, kEmployee);
    Menu("mnuRecordMove(2)");
    Delete(kDeleteOne);
    EXPECT_EQ(Listed(), "1 6");
}

TEST_F(Times, ProtectedTimesAreNeitherEditedNorDeletedWithoutThePassword)
{
    AddDailyTimes(2, 60);
    Protect(*this, {"EditTimes"});
    Open();
    RefusesPassword(user);
    DoubleClickCell("tgrdTimes", 0, kEmployee);
    RefusesPassword(user);
    Menu("mnuRecordUpdate(1)");

    // Given once, the password serves for both the deletion and the editing that follows.
    GivesPassword(user);
    Delete(kDeleteOne);
    user.WorksIn("frmEdit", [] { Press(Qt::Key_Escape); });
    Menu("mnuEditTime");
    EXPECT_EQ(Listed(), "2");
}

TEST_F(Times, DeletingSeveralIsAllOrNothing)
{
    AddDailyTimes(600, 60);
    // A row that refers to the last time keeps that one from being deleted.
    Database database = OpenDatabase();
    Structure(database).CreateTable({"tblHold", {{"TimeID", FieldType::Long}}, {}});
    // From here on the file refuses to delete a time that tblHold names.
    Structure(database).AddRelation({"Hold", "tblTime", {"TimeID"}, "tblHold", {"TimeID"}});
    Sql("INSERT INTO tblHold (TimeID) VALUES (600)");
    Open();

    Menu("mnuEditSelectAll");
    user.Answers(kDeleteMany, Answer::Yes);
    user.ReadsErrorNotice();
    Menu("mnuRecordUpdate(1)");
    TakeLog();
    // The 599 times that nothing holds must still be there, as the one refusal undoes the whole
    // deletion.
    EXPECT_EQ(Rows("SELECT Count(*) FROM tblTime"), QStringList{"600"});
}

TEST_F(Times, AFailedReadingLeavesNothingToDelete)
{
    AddDailyTimes(3, 60);
    Open();
    QFile::rename(gDatabasePath, gDatabasePath + ".away");
    user.ReadsErrorNotice();
    Click("optBilledTimes(0)");
    TakeLog();
    // The file is back before the deletion is tried, so a row kept from the earlier reading could
    // really be lost here.
    QFile::rename(gDatabasePath + ".away", gDatabasePath);

    Menu("mnuRecordUpdate(1)");
    EXPECT_EQ(Listed() + Position() + Text("txtRecordedHours"), "");
    // The empty list lasts until the next reading, which a change of tab brings about.
    GoTo(Tab::Timer);
    GoTo(Tab::RecordedTimes);
    EXPECT_EQ(Listed(), "1 2 3");
}

TEST_F(Times, SteppingOntoARowDeletedElsewhereShowsTheOneInItsPlace)
{
    AddDailyTimes(4, 60);
    Open();
    Sql("DELETE FROM tblTime WHERE TimeID = 2");
    // The grid still shows time 2 in this row. Stepping on it finds the record gone and reads the
    // list again, which leaves time 3 current as the second of three.
    ClickCell("tgrdTimes", 1, kEmployee);
    EXPECT_EQ(Listed(), "1 3 4");
    EXPECT_EQ(Position(), "Record: 2 of 3");
    Delete(kDeleteOne);
    EXPECT_EQ(Listed(), "1 4");
}

TEST_F(Times, AColumnIsSelectedWithoutTouchingTheRows)
{
    AddDailyTimes(3, 60);
    Open();
    EXPECT_EQ(Grid().SelectedColumn(), -1);
    // Puts the current cell in column 5, away from the header clicked next, so that the two ways
    // of selecting a column give different answers.
    ClickCell("tgrdTimes", 1, 5);
    ClickHeader("tgrdTimes", 3);
    EXPECT_EQ(Grid().SelectedColumn(), 3);
    Press(Qt::CTRL | Qt::Key_Space);
    EXPECT_EQ(Grid().SelectedColumn(), 5);
    // Row 1 has stayed selected through both column selections.
    EXPECT_EQ(Grid().SelectedRows(), std::vector{1});
}

} // namespace
} // namespace tarn
