/*
 * Follows a timing from the press that starts it to the press that records it, and through what
 * can come between: a failed save, a quit, a crash, a repair or a change of region. While it runs,
 * its choices, comments and start are kept in the settings under kTimerKey, where Kept() reads
 * them and SetRegValue() alters them; the next Start() asks whether to resume from them. The tests
 * compare what is shown, what is kept, gTiming and the stored row. Answers and notices are queued
 * on user before the step that raises them.
 */
#include "TimerTab.h"
#include "app/frmMain.h"
#include "core/Settings.h"
#include "core/libTarnwick.h"
#include "platform/db/Environment.h"
#include "platform/desktop/SingleInstance.h"

#include <QAction>

namespace tarn {
namespace {

using testing::HasSubstr;

// What StartTiming() leaves on display: stop and hours stay empty as long as the timing runs.
constexpr auto kRunning = "12/16/2026|10:05 AM||";
constexpr auto kZeroQuestion = "Do you really wish to record a task with 0.00 hours?";
constexpr auto kQuitQuestion = "Timing is currently in progress.  Do you really want to quit?";
constexpr auto kTrayItem = "mnuTrayPopupItem(0)";

class TimedEntry : public TimerTab {
protected:
    // Yes is queued first because the question comes up during Start(). This suits a resumption
    // that says nothing more; tests that expect a further notice queue both themselves.
    void Resume()
    {
        user.Answers(kResumeQuestion, Answer::Yes);
        ASSERT_TRUE(Start());
    }

    bool IsOutOfSight() { return Window().isMinimized() || !Window().isVisible(); }
};

// The start loses its seconds and the stop keeps them: 23:05:30 is stored as 23:05:00, but
// 00:35:41 as it is. The hours shown go by whole minutes: 23:05 to 00:35 is 90 minutes or 1.50,
// where the 41 seconds would have made it 1.51.
TEST_F(TimedEntry, RecordsFromTheMinuteOfTheStartToTheSecondOfTheStop)
{
    ASSERT_TRUE(Start());
    Fill("cboTimerTasks", "Bob's #1");
    Comment("it's #2");
    PressTimerAt("2026-12-16 23:05:30");
    EXPECT_EQ(Display(), "12/16/2026|11:05 PM||");
    EXPECT_EQ(Kept({"Timing", "Task", "Comments", "Billable", "StartDate", "StartTime"}),
              "True|Bob's #1|it's #2|1|12/16/2026|11:05 PM");

    // Changing the option and back must not disturb the running timing.
    Click("optTimer(2)");
    Click("optTimer(1)");
    PressTimerAt("2026-12-17 00:35:41");
    EXPECT_EQ(Display(), "12/16/2026|11:05 PM|12:35 AM|1.50");
    EXPECT_EQ(Recorded(), "2026-12-16 23:05:00|2026-12-17 00:35:41");
    // The typed task was not in the list, so it is stored as number 3 after the firm's two.
    EXPECT_EQ(Recorded("EmployeeID, ClientID, ProjectID, TaskID, Comments, Workstation"),
              "2|2|1|3|it's #2|" + GetWorkstation());
    EXPECT_EQ(Rows("SELECT TimeID FROM tblTime WHERE Billable").size(), 2);
    // Once the row is stored, the record no longer counts as running and the comments are emptied,
    // so that they do not slip into the next entry.
    EXPECT_EQ(Kept({"Timing", "Comments"}), "False|");
    EXPECT_EQ(Window().mTimerComments, "");

    GoTo(Tab::RecordedTimes);
    EXPECT_EQ(Text("RecordCount"), "Record: 1 of 2");
    EXPECT_TRUE(CloseWindow());
}

TEST_F(TimedEntry, AsksBeforeRecordingNoTimeAndNeverRecordsLess)
{
    StartTiming();
    user.Answers(kZeroQuestion, Answer::No);
    // Still within the minute of the start, so the time would be 0.00 hours. After No the timing
    // runs on as if the button had not been pressed.
    PressTimerAt("2026-12-16 10:05:59");
    EXPECT_EQ(Display(), kRunning);

    user.Answers(kZeroQuestion, Answer::Yes);
    // The clock now stands before the start. The same question is asked, and the end is stored
    // equal to the start, so no entry ends before it begins.
    PressTimerAt("2026-12-16 09:20:00");
    EXPECT_EQ(Recorded(), "2026-12-16 10:05:00|2026-12-16 10:05:00");
}

TEST_F(TimedEntry, ATakenStartEndsTheTimingWithoutARowOrANewTask)
{
    StartTiming();
    Fill("cboTimerTasks", "Unseen");
    Comment("kept");
    // Stored while the timing runs, with the very start that the timing has, so the stop meets a
    // row that is already there.
    AddTime("2026-12-16 10:05", "2026-12-16 10:06");
    user.Reads(kDuplicate);
    PressTimerAt("2026-12-16 11:05");
    EXPECT_FALSE(gTiming);
    EXPECT_EQ(Kept({"Timing"}), "False");
    // The newest row is the one added above, and there are still two tasks: neither the entry nor
    // the typed "Unseen" was stored. The comments stay on the tab.
    EXPECT_EQ(Recorded("TimeID"), "2");
    EXPECT_EQ(Rows("SELECT TaskID FROM tblTask").size(), 2);
    EXPECT_EQ(Window().mTimerComments, "kept");
}

TEST_F(TimedEntry, GoesOnAfterAStopThatCannotSave)
{
    // Each failed stop must log its reason and leave everything as it was: the timing runs, the
    // display has no stop, and the record still says True, so a crash after it would lose nothing.
    const auto stopFails = [this](const char* reason, const QString& told = {}) {
        ExpectFailedSave(told);
        PressTimerAt("2026-12-16 11:00");
        EXPECT_THAT(TakeLog().toStdString(), HasSubstr(reason));
        EXPECT_TRUE(gTiming);
        EXPECT_EQ(Display(), kRunning);
        EXPECT_EQ(Kept({"Timing"}), "True");
    };
    StartTiming();
    Comment("precious");
    Choose("cboTimerClients", "Bolt");
    Choose("cboTimerProjects", "Audit");
    Choose("cboTimerTasks", "Meeting");

    // With the file moved away the save finds no database. It has to be back before the next case.
    ASSERT_TRUE(QFile::rename(gDatabasePath, "away"));
    stopFails("3024,");
    ASSERT_TRUE(QFile::rename("away", gDatabasePath));
    {
        // Cuts the wait for the lock to a millisecond and puts the old value back at the end of
        // the block. The uncommitted transaction ends there too, before the connection it was
        // declared after, so the statement that follows can write.
        const QScopedValueRollback impatient(gSqlEnvironment.lockWaitMilliseconds, 1);
        Database other = OpenDatabase();
        const Transaction lock(other);
        stopFails("3218,", user.DataFileLocked());
    }
    // The chosen task loses its record, so the row would name a task that does not exist.
    Sql("DELETE FROM tblTask WHERE TaskID = 2");
    stopFails("3201,");

    // With a task that exists the fourth stop succeeds, still with the start at 10:05 and the
    // comments entered before the failures.
    Choose("cboTimerTasks", "Coding");
    PressTimerAt("2026-12-16 11:30");
    EXPECT_EQ(Recorded("StartTime, EndTime, ClientID, Comments"),
              "2026-12-16 10:05:00|2026-12-16 11:30:00|3|precious");
}

TEST_F(TimedEntry, AStopWithoutAChoiceNamesWhatIsMissingAndGoesOn)
{
    // A refused stop names the missing choice and puts the focus on its list. Nothing may be
    // written on the way, neither a time nor a typed task.
    const auto stopIsRefused = [this](const char* request, const char* list) {
        user.Reads(request);
        PressTimerAt("2026-12-16 11:00");
        EXPECT_TRUE(gTiming);
        EXPECT_EQ(Display(), kRunning);
        EXPECT_EQ(Kept({"Timing"}), "True");
        EXPECT_EQ(Focused(), list);
        // Empty although the firm has a time of its own: Recorded() leaves that one out.
        EXPECT_EQ(Recorded(), "");
        EXPECT_EQ(Rows("SELECT TaskID FROM tblTask").size(), 2) << "a typed task is not stored";
    };
    StartTiming();
    Fill("cboTimerTasks", "Unseen");
    // The firm has no time for Bolt, so no project comes along with it, and the stop asks for one
    // first.
    Choose("cboTimerClients", "Bolt");
    stopIsRefused("Please select a project.", "cboTimerProjects");
    Choose("cboTimerProjects", "Audit");
    Fill("cboTimerTasks", "");
    stopIsRefused("Please select or type a task.", "cboTimerTasks");
    Choose("cboTimerTasks", "Meeting");

    PressTimerAt("2026-12-16 11:30");
    EXPECT_EQ(Recorded("ClientID, ProjectID, TaskID"), "3|1|2");
}

TEST_F(TimedEntry, KeepsItsListsWhenTheyCannotBeReadAgain)
{
    StartTiming();
    GoTo(Tab::RecordedTimes);
    // The file disappears while the edit dialog is open, so both the save and the reading of the
    // lists after it fail. If the Timer tab emptied its lists then, the stop below could not find
    // task 1.
    user.WorksIn("frmEdit", [this] {
        ASSERT_TRUE(QFile::rename(gDatabasePath, "away"));
        user.ReadsErrorNotice();
        ExpectFailedSave();
        Click("sscmdEdit(1)");
    });
    Menu("mnuEditTime");
    ASSERT_TRUE(QFile::rename("away", gDatabasePath));
    TakeLog();

    GoTo(Tab::Timer);
    PressTimerAt("2026-12-16 11:00");
    EXPECT_EQ(Recorded("TaskID"), "1");
}

TEST_F(TimedEntry, WaitsUntilARepairCanOpenTheDatabaseAgain)
{
    // The question about other users comes first, so its answer is queued before announce() adds
    // what the reopening will raise.
    const auto repair = [this](const std::function<void()>& announce) {
        user.Answers("This action requires that no other users are currently in the database.\r"
                     "Do you wish to continue?",
                     Answer::Yes);
        announce();
        Menu("mnuToolsRepair");
        Settle();
        Activate(&Window());
    };
    StartTiming();
    // Without a row in tblVersion the file is refused when it is opened again, which leaves the
    // program running without its database.
    Sql("DELETE FROM tblVersion");
    const QString noVersion =
        "The file '" + gDatabasePath +
        "' does not say which version of Tarnwick it was made for: its table tblVersion "
        "is empty.";
    repair([&] { user.LeavesDataFile(noVersion, false); });
    TakeLog();
    // No answer to kQuitQuestion is queued: in this state the window closes without asking. The
    // timing stays in the record, and the next start is refused for the same reason.
    EXPECT_TRUE(CloseWindow());
    user.LeavesDataFile(noVersion, false);
    ASSERT_TRUE(Start());
    TakeLog();

    // With the version back, the second repair opens the file and then offers the timing, which
    // has kept its start.
    Sql("INSERT INTO tblVersion (Version) VALUES ('Version 2.88')");
    repair([this] { user.Answers(kResumeQuestion, Answer::Yes); });
    EXPECT_EQ(Choices(), "Adams, Ann|Acme|Design|Coding");
    EXPECT_EQ(Display(), kRunning);
}

TEST_F(TimedEntry, SurvivesACrashWithTheChoicesMadeSinceTheStart)
{
    // A second "Baker, Bob" with the key 4, whom the text cannot tell from number 3. Two presses
    // of Down go from Ann past number 3 to him, so the kept key alone can bring back the right
    // one.
    Sql("INSERT INTO tblEmployee (EmployeeID, LastName, FirstName) VALUES (4, 'Baker', 'Bob')");
    StartTiming();
    Focus("cboTimerEmployees");
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    // While a timing runs, a new employee leaves the other choices alone; nothing is preselected
    // from recorded times.
    EXPECT_EQ(Choices(), "Baker, Bob|Acme|Design|Coding");
    Choose("cboTimerClients", "Bolt");
    Choose("cboTimerProjects", "Audit");
    Choose("cboTimerTasks", "Meeting");
    Click("chkBillable");
    EXPECT_EQ(Display(), kRunning);

    // The window was not closed, so each choice must have been written to the record when it was
    // made.
    Resume();
    EXPECT_EQ(Choices(), "Baker, Bob|Bolt|Audit|Meeting");
    EXPECT_FALSE(IsChecked("chkBillable"));
    EXPECT_EQ(Display(), kRunning);
    EXPECT_EQ(Text("txtAlarmEmployee"), "Baker, Bob");
    PressTimerAt("2026-12-16 12:00");
    EXPECT_EQ(Recorded("StartTime, EmployeeID, ClientID, TaskID"), "2026-12-16 10:05:00|4|3|2");
}

TEST_F(TimedEntry, QuittingAsksAndKeepsWhatWasTyped)
{
    StartTiming();
    Fill("cboTimerTasks", "Typed");
    // The comma and the line break have to come back from the settings unchanged.
    Comment("one, two\nthree");
    user.Answers(kQuitQuestion, Answer::No);
    EXPECT_FALSE(CloseWindow());
    user.Answers(kQuitQuestion, Answer::Yes);
    user.Reads("You will have the option to continue timing of the current task when Tarnwick next starts.");
    EXPECT_TRUE(CloseWindow());

    Resume();
    // "Typed" has no record in tblTask; it comes back as plain text.
    EXPECT_EQ(Choices(), "Adams, Ann|Acme|Design|Typed");
    EXPECT_EQ(Window().mTimerComments, "one, two\nthree");
    EXPECT_EQ(Recorded(), "");
}

TEST_F(TimedEntry, IsOfferedOnceAndInPlaceOfTheEmployeeOption)
{
    StartTiming();
    user.Answers(kResumeQuestion, Answer::No);
    // Declining the offer ends the timing, and "/E3" is passed over as well: the entry shown is
    // Ann's, not an empty one for Bob. The second start has no answer queued, so the question must
    // not come again.
    ASSERT_TRUE(Start({"/E3"}));
    EXPECT_FALSE(gTiming);
    EXPECT_EQ(Display(), kYesterday);
    ASSERT_TRUE(Start());
}

TEST_F(TimedEntry, ResumesWithoutAChoiceThatIsGone)
{
    StartTiming();
    Choose("cboTimerEmployees", "Baker, Bob");
    // Neither the kept key nor the kept name finds Bob now. The employee is left empty, the notice
    // names him, and the other choices and the start go on.
    Sql("DELETE FROM tblEmployee WHERE EmployeeID = 3");
    user.Answers(kResumeQuestion, Answer::Yes);
    user.Reads("The timing goes on without what can no longer be found: employee 'Baker, Bob'. Choose it "
               "again before the stop.");
    ASSERT_TRUE(Start());
    EXPECT_THAT(TakeLog().toStdString(), HasSubstr("Baker, Bob"));
    EXPECT_EQ(Choices(), "|Acme|Design|Coding");

    // The missing choice is made before the stop, which then records from the original start.
    Choose("cboTimerEmployees", "Adams, Ann");
    PressTimerAt("2026-12-16 11:00");
    EXPECT_EQ(Recorded(), "2026-12-16 10:05:00|2026-12-16 11:00:00");
}

// Renamed at another workstation while the timing ran: each is found by its number, and nothing is said.
TEST_F(TimedEntry, ResumesWithChoicesRenamedMeanwhile)
{
    StartTiming();
    Sql("UPDATE tblEmployee SET LastName = 'Adams-Cole' WHERE EmployeeID = 2");
    Sql("UPDATE tblClient SET ClientName = 'Acme Ltd' WHERE ClientName = 'Acme'");
    Sql("UPDATE tblProject SET ProjectDescription = 'Redesign' WHERE ProjectDescription = 'Design'");
    Sql("UPDATE tblTask SET TaskDescription = 'Programming' WHERE TaskDescription = 'Coding'");
    // Any number other than zero means yes, so the box is checked after resuming.
    SetRegValue(kTimerKey, "Billable", "0.5");
    Resume();
    EXPECT_EQ(Choices(), "Adams-Cole, Ann|Acme Ltd|Redesign|Programming");
    EXPECT_TRUE(IsChecked("chkBillable"));
    EXPECT_EQ(Display(), kRunning);
    PressTimerAt("2026-12-16 11:00");
    EXPECT_EQ(Recorded("EmployeeID, ClientID, ProjectID, TaskID, EndTime"), "2|2|1|1|2026-12-16 11:00:00");
}

// Comments that another program made longer than a time holds are cut, and the timed work is kept.
TEST_F(TimedEntry, ResumesWithCommentsCutToWhatATimeHolds)
{
    StartTiming();
    // The 100,000 characters are cut to the 255 that the notice names. The stop can then store the
    // row, where text of the full length would not fit.
    SetRegValue(kTimerKey, "Comments", QString(100'000, u'x'));
    user.Answers(kResumeQuestion, Answer::Yes);
    user.Reads("The timing's comments were longer than the 255 characters that a time holds; the first 255 "
               "are kept.");
    ASSERT_TRUE(Start());
    TakeLog();
    EXPECT_EQ(Display(), kRunning);
    PressTimerAt("2026-12-16 11:00");
    EXPECT_EQ(Recorded("Len(Comments), EndTime"), "255|2026-12-16 11:00:00");
}

// Options.ini and Timer.ini hold their Yes/No values alike, and each is read by the one rule of the data
// file.
TEST_F(TimedEntry, BothSettingsFilesReadAYesOrNoAlike)
{
    // Numbers go by their value: "1e-9" is small but not zero and means yes, while "0e3" is zero
    // and means no. Of the words, "false" means no and the others here yes; an empty text means
    // no.
    const std::pair<const char*, bool> cases[] = {
        {"0.5", true},  {"yes", true},    {"1e-9", true}, {"0", false}, {"0e3", false},
        {"True", true}, {"false", false}, {"word", true}, {"", false},
    };
    CreateRegKey(kTimerKey);
    for (const auto& [text, yes] : cases) {
        for (const char* name : {"InTray", "AlarmOn"})
            SetRegValue(kOptionsKey, name, text);
        for (const char* name : {"Billable", "Timing", "DayFirst"})
            SetRegValue(kTimerKey, name, text);
        LoadSettings();
        // Compares four settings at once with four copies of the expected value, two from each
        // file.
        EXPECT_EQ(QList<bool>({gInTray, gAlarmOn, timer_state::ReadBillable(), timer_state::WasTiming()}),
                  QList<bool>(4, yes))
            << text;
        // DayFirst decides how the date is read: "03/04/2027" is 3 April with yes and 4 March with
        // no.
        SetRegValue(kTimerKey, "StartDate", "03/04/2027");
        SetRegValue(kTimerKey, "StartTime", "9:05 AM");
        EXPECT_EQ(timer_state::ReadStart(), At(yes ? "2027-04-03 09:05" : "2027-03-04 09:05")) << text;
    }
    // None of the odd values may leave anything in the log.
    EXPECT_EQ(TakeLog(), "");
}

// A key in the record is a whole number that a Long holds, or no key: the text alone then finds the choice.
TEST_F(TimedEntry, AKeptKeyIsAWholeNumberOrNone)
{
    // Other spellings of a whole number pass, such as "2e0" and " 2 ". A fraction, a word, a
    // negative number, an empty text and 2147483648, one above the 32-bit limit, give no key.
    const std::pair<const char*, std::optional<qint64>> cases[] = {
        {"2", 2},    {" 2 ", 2},         {"2e0", 2}, {"2.0", 2}, {"1.5", {}},
        {"abc", {}}, {"2147483648", {}}, {"-2", {}}, {"", {}},
    };
    CreateRegKey(kTimerKey);
    for (const auto& [text, key] : cases) {
        SetRegValue(kTimerKey, "EmployeeID", text);
        EXPECT_EQ(timer_state::ReadChoice(Choice::Employee).key, key) << text;
    }
}

TEST_F(TimedEntry, KeepsItsStartThroughAChangeOfRegion)
{
    // Both day and month are below 13, so a date kept in one region's order and read in the
    // other's would pass unnoticed as 4 March. It must come back as 3 April, shown month first.
    UseRegion("fi_FI");
    ASSERT_TRUE(Start());
    PressTimerAt("2027-04-03 14:05");
    UseRegion("en_US");
    Resume();
    EXPECT_EQ(Display(), "04/03/2027|2:05 PM||");
    PressTimerAt("2027-04-03 15:05");
    EXPECT_EQ(Recorded(), "2027-04-03 14:05:00|2027-04-03 15:05:00");
}

// The timing cannot go on without its start, but its choices and comments are kept for an entry By Times.
TEST_F(TimedEntry, IsNotResumedFromAnUnreadableStartButKeepsWhatCanBeRead)
{
    // In turn: a month 31, an hour 25, nothing at all, a year of five digits and a word in place
    // of the time.
    const std::pair<const char*, const char*> cases[] = {
        {"31/31/2026", "10:05 AM"},  {"12/16/2026", "25:99"}, {"", ""},
        {"12/16/99999", "10:05 AM"}, {"12/16/2026", "abc"},
    };
    ASSERT_TRUE(Start());
    Choose("cboTimerProjects", "Build");
    Choose("cboTimerTasks", "Meeting");
    Comment("kept");
    PressTimerAt("2026-12-16 10:05:30");
    for (const auto& [date, time] : cases) {
        // Set anew each round, since the failed resumption sets it to False. The choices and
        // comments are not set again: they must survive each failure in the record.
        SetRegValue(kTimerKey, "Timing", "True");
        SetRegValue(kTimerKey, "StartDate", date);
        SetRegValue(kTimerKey, "StartTime", time);
        user.Answers(kResumeQuestion, Answer::Yes);
        user.Reads(
            QString("The interrupted timing cannot go on, since its start cannot be read: StartDate \"%1\", "
                    "StartTime \"%2\" in %3. What could be read of it is on the Timer tab again, so that "
                    "its time can be entered By Times.")
                .arg(date, time, RegKeyFile(kTimerKey)));
        ASSERT_TRUE(Start());
        EXPECT_THAT(TakeLog().toStdString(), HasSubstr("cannot be read"));
        EXPECT_FALSE(gTiming);
        EXPECT_EQ(Kept({"Timing"}), "False");
        EXPECT_EQ(Choices(), "Adams, Ann|Acme|Build|Meeting");
        EXPECT_EQ(Window().mTimerComments, "kept");
        EXPECT_EQ(Display(), kYesterday);
    }

    // The date and time of the last round are still in the record, so Timing is the one value to
    // set. The renamed task is found by its key and shown as "Talk"; the deleted project is left
    // empty and named at the end of the same notice.
    Sql("UPDATE tblTask SET TaskDescription = 'Talk' WHERE TaskDescription = 'Meeting'");
    Sql("DELETE FROM tblProject WHERE ProjectDescription = 'Build'");
    SetRegValue(kTimerKey, "Timing", "True");
    user.Answers(kResumeQuestion, Answer::Yes);
    user.Reads(
        QString(
            "The interrupted timing cannot go on, since its start cannot be read: StartDate \"12/16/2026\", "
            "StartTime \"abc\" in %1. What could be read of it is on the Timer tab again, so that its "
            "time can be entered By Times.\r\rWhat can no longer be found is left empty: project 'Build'.")
            .arg(RegKeyFile(kTimerKey)));
    ASSERT_TRUE(Start());
    TakeLog();
    EXPECT_EQ(Choices(), "Adams, Ann|Acme||Talk");
}

TEST_F(TimedEntry, ASecondInstanceLeavesTheKeptTimingAlone)
{
    CreateRegKey(kTimerKey);
    // Stands for the timing of the instance that first represents and that holds the name until
    // the test ends. "Multi" lets a second one start beside it, and no question about resuming is
    // queued, so none may be asked.
    SetRegValue(kTimerKey, "Timing", "True");
    const SingleInstance first("tarnwick");
    ASSERT_TRUE(Start({"Multi", "/E3"}));
    // Even with this option on, starting a timing must leave the window of a second instance in
    // sight.
    gInTray = true;
    PressTimerAt("2026-12-16 10:05");
    Choose("cboTimerProjects", "Build");
    PressTimerAt("2026-12-16 11:05");
    // Employee 2 is recorded, so "/E3" has not been followed here.
    EXPECT_EQ(Recorded("EmployeeID, ProjectID"), "2|2");
    PressTimerAt("2026-12-16 12:05");
    EXPECT_FALSE(IsOutOfSight());
    user.Answers(kQuitQuestion, Answer::Yes);
    EXPECT_TRUE(CloseWindow());
    // Two timings were started and one was stopped, yet the record still says True and has neither
    // a project nor a start: the second instance wrote nothing to it.
    EXPECT_EQ(Kept({"Timing", "Project", "StartTime"}), "True||");
}

TEST_F(TimedEntry, TheTrayMenuPressesTheButtonFromAnyTabUnlessItIsDisabled)
{
    // The menu is opened anew before each look at its item, whose text and state follow the timer
    // button.
    const auto openTrayMenu = [this] { Window().ShowPopup(Popup::Tray); };
    ASSERT_TRUE(Start());
    GoTo(Tab::Reports);
    openTrayMenu();
    // Starts the timing at 10:00, where the clock stands, with the Reports tab in front. The next
    // choice of the same item stops it at 10:30.
    Menu(kTrayItem);
    clock.Set(At("2026-12-16 10:30"));
    openTrayMenu();
    EXPECT_EQ(Get<QAction>(kTrayItem).text(), "&Stop Timer");
    Menu(kTrayItem);
    EXPECT_EQ(Recorded(), "2026-12-16 10:00:00|2026-12-16 10:30:00");

    GoTo(Tab::Timer);
    // Without a task the button is disabled, and the item in the tray menu with it.
    Fill("cboTimerTasks", "");
    openTrayMenu();
    EXPECT_FALSE(Get<QAction>(kTrayItem).isEnabled());
}

TEST_F(TimedEntry, GoesToTheTrayOnStartingAndResumingWhenTheOptionsSaySo)
{
    // Set before the program starts. The window must then leave the screen twice: on the press
    // that starts the timing, and on resuming it without any press.
    SetRegValue(kOptionsKey, "InTray", "1");
    StartTiming();
    EXPECT_TRUE(IsOutOfSight());
    Resume();
    EXPECT_TRUE(IsOutOfSight());
}

} // namespace
} // namespace tarn
