/*
 * Tests the two ways of entering a time by hand on the timer tab: By Times, with a start and an
 * end, and By Hours, with a date and a number of hours. Input goes in as keystrokes, because much
 * of what is checked happens when a field is left: short entries are completed, impossible ones
 * refused, and the other side adjusted. Recorded then shows what reached the database, down to the
 * second. Each expected message has to be queued before the keystroke or click that brings it up.
 */
#include "TimerTab.h"
#include "app/frmMain.h"
#include "core/Settings.h"
#include "platform/db/engine/Connection.h"

#include <QPushButton>

namespace tarn {
namespace {

constexpr auto kBackwards = "End Time may not be prior to Start Time.";

class ByTimes : public TimerTab {
protected:
    // From the start date on. The end date is the start's, and both halves of the day are AM.
    void Enter(const QString& start, const QString& end, const QString& date = "12/30")
    {
        // Every call starts the program again, so a case begins with fresh fields.
        ASSERT_TRUE(Start());
        Click("optTimer(2)");
        Focus("mskTimerDate(0)");
        // The tabs after the start pass two stops without typing, which leaves the half of the day
        // and the end date as the program filled them in. The last tab leaves the end time, so
        // that it is completed.
        Type(date + "\t" + start + "\t\t\t" + end + "\t");
    }

    static QString Side(int index, const QString& options)
    {
        // Only the AM button is read; if it is not checked, the side reads as PM.
        return Texts({QString("mskTimerDate(%1)").arg(index), QString("mskTimerTime(%1)").arg(index)}) +
               (IsChecked(options + "(0)") ? " AM" : " PM");
    }
    static QString From() { return Side(0, "optTimerDaytimeStart"); }
    static QString Until() { return Side(1, "optTimerDaytimeEnd"); }
    static QString Hours() { return Text("txtTimerTimesHours"); }
};

TEST_F(ByTimes, CompletesWhatIsTypedShort)
{
    // "9" is a full hour, "1010" is 10:10, and underscores are unfilled places of the mask. "1230"
    // after 9:00 AM becomes PM, as 12:30 AM would lie before the start, while "1245" after 12:15
    // AM stays AM. Hours past 12 select PM: 13:30 to 23:05 is 9 hours 35 minutes, or 9.58. Equal
    // times give 0.00 and can still be saved.
    const struct {
        const char *start, *end, *from, *until, *hours;
    } cases[] = {
        {"9", "10", "_9:00 AM", "10:00 AM", "1.00"},      {"9:50", "1010", "_9:50 AM", "10:10 AM", "0.33"},
        {"9", "1230", "_9:00 AM", "12:30 PM", "3.50"},    {"1215", "1245", "12:15 AM", "12:45 AM", "0.50"},
        {"1330", "2305", "_1:30 PM", "11:05 PM", "9.58"}, {"8", "8", "_8:00 AM", "_8:00 AM", "0.00"},
    };
    for (const auto& c : cases) {
        Enter(c.start, c.end);
        EXPECT_EQ(From(), QString("12/30/2026|") + c.from);
        EXPECT_EQ(Until(), QString("12/30/2026|") + c.until);
        EXPECT_EQ(Hours(), c.hours);
        EXPECT_TRUE(IsEnabled("cmdTimerTimes"));
    }
}

TEST_F(ByTimes, SavesOnceInTheRegionsOrder)
{
    UseRegion("de_DE");
    // In this region "3.4" is 3 April. The end is left empty here and typed next, with slashes in
    // place of dots: 1:00 AM on 4 April, two hours after 11:00 PM.
    Enter("23", "", "3.4");
    Fill("mskTimerDate(1)", "4/4\t1\t");
    EXPECT_EQ(From(), "03.04.2026|11:00 PM");
    EXPECT_EQ(Hours(), "2,00");
    user.Reads("Task recorded.");
    Click("cmdTimerTimes");
    // The same entry again is refused as a duplicate, and one row remains.
    user.Reads(kDuplicate);
    Click("cmdTimerTimes");
    EXPECT_EQ(Recorded(), "2026-04-03 23:00:00|2026-04-04 01:00:00");
}

TEST_F(ByTimes, TheAccessKeySavesWhatIsStillBeingTyped)
{
    Enter("9", "10");
    Fill("mskTimerTime(1)", "15");
    user.Reads("Task recorded.");
    // click() presses the button without moving the focus, as an access key does, so the field is
    // never left and the save itself has to complete "15" to 15:00.
    Get<QPushButton>("cmdTimerTimes").click();
    EXPECT_EQ(Recorded(), "2026-12-30 09:00:00|2026-12-30 15:00:00");
}

TEST_F(ByTimes, ARowThatTheDatabaseRefusesIsNotReportedAsRecorded)
{
    Enter("9", "10");
    // The project goes after it was chosen, so the insert fails only when the entry is saved.
    Sql("DELETE FROM tblProject WHERE ClientID = 2");
    ExpectFailedSave();
    Click("cmdTimerTimes");
    EXPECT_NE(TakeLog(), "");
    EXPECT_EQ(Recorded(), "");
}

TEST_F(ByTimes, TheCounterpartGivesWayWhenTheEndComesFirst)
{
    Enter("9", "15");
    user.Reads(kBackwards);
    // With AM the end would be 3:00 AM, before the start at 9:00 AM, so the choice is refused and
    // PM stays.
    Click("optTimerDaytimeEnd(0)");
    EXPECT_EQ(Until(), "12/30/2026|_3:00 PM");
    EXPECT_EQ(Hours(), "6.00");

    // Neither half of the day would do for this start.
    Enter("1", "2");
    user.Reads(kBackwards);
    // An end at 2:00 comes before 11:00 PM in either half of the day, so it is emptied and takes
    // the focus.
    Fill("mskTimerTime(0)", "23\t");
    EXPECT_EQ(From(), "12/30/2026|11:00 PM");
    EXPECT_EQ(Until(), "12/30/2026|__:__ AM");
    EXPECT_EQ(Focused(), "mskTimerTime(1)");
    EXPECT_FALSE(IsEnabled("cmdTimerTimes"));

    Enter("9", "10");
    // Dates give way without a message. A start moved past the end takes the end date along to
    // 12/31; an end moved before the start, as to 12/1 below, empties the start date and sends the
    // focus there.
    Fill("mskTimerDate(0)", "12/31\t");
    EXPECT_EQ(Until(), "12/31/2026|10:00 AM");
    EXPECT_EQ(Focused(), "mskTimerTime(0)");
    EXPECT_EQ(Hours(), "");
    Fill("mskTimerDate(1)", "12/1\t");
    EXPECT_EQ(From(), "__/__/____|_9:00 AM");
    EXPECT_EQ(Focused(), "mskTimerDate(0)");
}

TEST_F(ByTimes, AnImpossibleEntryIsRefusedOnceAndDoesNotHoldTheWindowOpen)
{
    Enter("9", "10");
    user.Reads("Invalid date entry.");
    // Month 13 and day 45 do not exist. The field is emptied and keeps the focus.
    Fill("mskTimerDate(1)", "13452026\t");
    EXPECT_EQ(Text("mskTimerDate(1)"), "__/__/____");
    EXPECT_EQ(Focused(), "mskTimerDate(1)");

    Type("12/30\t");
    // One message is queued for both leaving the field and pressing the button. A second box from
    // the same click would fail the test, as would one raised when the window closes.
    user.Reads("Invalid time entry");
    Type("1275");
    Click("cmdTimerTimes");
    EXPECT_EQ(Focused(), "mskTimerTime(1)");
    EXPECT_EQ(Recorded(), "");
    EXPECT_TRUE(CloseWindow());
}

TEST_F(ByTimes, NewOptionsResetTheEnd)
{
    Enter("9", "10");
    gManTimesEndRange = Daytime::PM;
    // Applying the options empties the end time and takes over the new half of the day, while the
    // end date stays.
    Window().ApplySettings();
    EXPECT_EQ(Until(), "12/30/2026|__:__ PM");
    EXPECT_FALSE(IsEnabled("cmdTimerTimes"));
}

class ByHours : public TimerTab {
protected:
    void Save()
    {
        user.Reads("Task recorded.");
        Click("cmdTimerHours");
    }
};

TEST_F(ByHours, HoursPastTheLastDayThatCanBeStoredAreRefused)
{
    ASSERT_TRUE(Start());
    Click("optTimer(3)");
    Fill("mskTimerDateByHours", "12/31/9999\t");
    // From 9:00 AM, 14 hours end at 23:00 on the last day. With 15 the end would be midnight, the
    // first moment of the year 10000. The refused number stays in the field to be corrected.
    Fill("mskTimerHoursByHours", "14");
    Save();
    Fill("mskTimerHoursByHours", "15");
    user.Reads("A time can only be recorded from 1/1/0001 to 12/31/9999.");
    Click("cmdTimerHours");
    EXPECT_EQ(Recorded(), "9999-12-31 09:00:00|9999-12-31 23:00:00");
    EXPECT_EQ(Text("mskTimerHoursByHours"), "15.00");
}

// What the range names can be typed in full; a year of two digits lies near today.
TEST_F(ByHours, EveryYearThatCanBeStoredCanBeTypedInFull)
{
    ASSERT_TRUE(Start());
    Click("optTimer(3)");
    Fill("mskTimerHoursByHours", "1");
    // Four digits are taken literally, so 0099 is the year 99, but two digits are completed: 99
    // gives 1999 and 29 gives 2029. The year 0000 and a year of three digits are refused; a null
    // start marks these cases.
    const struct {
        const char *keys, *shown, *start;
    } cases[] = {
        {"01/01/0001", "01/01/0001", "0001-01-01 09:00:00"},
        {"01/01/0099", "01/01/0099", "0099-01-01 09:00:00"},
        {"01/01/0100", "01/01/0100", "0100-01-01 09:00:00"},
        {"01/01/99", "01/01/99__", "1999-01-01 09:00:00"},
        {"12/31/29", "12/31/29__", "2029-12-31 09:00:00"},
        {"12/31/0000", "__/__/____", nullptr},
        {"12/31/009", "__/__/____", nullptr},
    };
    QStringList starts;
    for (const auto& c : cases) {
        if (!c.start)
            user.Reads("Invalid date entry.");
        Fill("mskTimerDateByHours", QString(c.keys) + "\t");
        EXPECT_EQ(Text("mskTimerDateByHours"), c.shown) << c.keys;
        EXPECT_EQ(IsEnabled("cmdTimerHours"), c.start != nullptr) << c.keys;
        if (c.start) {
            // Each accepted date is a different day, so the start at 09:00:00 is always free. The
            // hours are typed once before the loop and have to survive each save.
            Save();
            starts += c.start;
        }
    }
    EXPECT_EQ(Recorded("StartTime"), starts.join("; "));
}

// Another program may store keys that no AutoNumber can hold; a new task and time are numbered past them.
TEST_F(ByHours, ATypedTaskAndItsTimeAreNumberedFromTheKeysThatFit)
{
    Connection file(gDatabasePath);
    // This is the largest 64-bit integer, so numbering from the highest key plus one would
    // overflow. The new task is to get 3 instead.
    file.Run("INSERT INTO tblTask VALUES (9223372036854775807, 'Far')");
    file.Run("INSERT INTO tblTime (TimeID, StartTime, EndTime, EmployeeID, ClientID, ProjectID, TaskID) "
             "VALUES (9223372036854775807, '2026-01-01 09:00:00', '2026-01-01 10:00:00', 2, 2, 1, 1)");
    ASSERT_TRUE(Start());
    Click("optTimer(3)");
    Fill("cboTimerTasks", "Fresh");
    Fill("mskTimerDateByHours", "12/30/2026\t");
    Fill("mskTimerHoursByHours", "2");
    Save();
    EXPECT_EQ(Rows("SELECT TimeID, TaskDescription FROM tblTime INNER JOIN tblTask ON tblTime.TaskID = "
                   "tblTask.TaskID WHERE TaskDescription = 'Fresh'"),
              QStringList{"2|Fresh"});
    EXPECT_EQ(Rows("SELECT TaskID FROM tblTask WHERE TaskDescription = 'Fresh'"), QStringList{"3"});
}

TEST_F(ByHours, EachEntryOfADayStartsASecondLater)
{
    // This start belongs to employee 3 and does not stand in the way of the entries below, the
    // first of which also starts at 09:00:00.
    AddTime("2026-12-30 09:00", "2026-12-30 10:00", 3);
    ASSERT_TRUE(Start({"/E2"}));
    Click("optTimer(3)");
    EXPECT_FALSE(IsShown("sscmdTimer"));
    Fill("mskTimerDateByHours", "12/30\t");
    EXPECT_FALSE(IsEnabled("cmdTimerHours"));

    // Four digits fill the mask from the left, so "0225" is 2.25 hours, or 2:15. The shortest,
    // 0.01, is 36 seconds: 09:00:02 to 09:00:38. The longest, 99.99, is 4 days, 3:59:24, and so
    // ends on 3 January at 12:59:28.
    const std::pair<const char*, const char*> cases[] = {
        {"0225", "02.25"}, {"1.5", "_1.5_"}, {".01", "_0.01"}, {"7", "_7.00"}, {"9999", "99.99"}};
    for (const auto& [keys, shown] : cases) {
        Focus("mskTimerHoursByHours");
        Type(keys);
        Save();
        EXPECT_EQ(Text("mskTimerHoursByHours"), shown);
    }
    EXPECT_EQ(Recorded(), "2026-12-30 09:00:00|2026-12-30 10:00:00; 2026-12-30 09:00:00|2026-12-30 11:15:00; "
                          "2026-12-30 09:00:01|2026-12-30 10:30:01; 2026-12-30 09:00:02|2026-12-30 09:00:38; "
                          "2026-12-30 09:00:03|2026-12-30 16:00:03; 2026-12-30 09:00:04|2027-01-03 12:59:28");
}

// Another program recorded times of Ann without their task, and of a project that is gone. The list cannot
// show them and nothing counts them, so their starts are free.
TEST_F(ByHours, AStartTakenOnlyByATimeThatTheListCannotShowIsFree)
{
    Connection file(gDatabasePath);
    // Without this, the row for project 9, which does not exist, would be rejected.
    file.Run("PRAGMA foreign_keys = OFF");
    for (const char* row : {"'2026-12-30 09:00:00', 2, 2, 1, Null", "'2026-12-30 10:00:00', 2, 2, 9, 1"})
        file.Run(
            QString("INSERT INTO tblTime (StartTime, EmployeeID, ClientID, ProjectID, TaskID) VALUES (%1)")
                .arg(row));
    ASSERT_TRUE(Start());
    Click("optTimer(3)");
    Fill("mskTimerDateByHours", "12/30\t");
    Fill("mskTimerHoursByHours", "1");
    Save();
    Click("optTimer(2)");
    Focus("mskTimerDate(0)");
    // By Hours has just taken 09:00:00 without moving on by a second; By Times now takes 10:00
    // without the message for a duplicate.
    Type("12/30\t10\t\t\t11\t");
    user.Reads("Task recorded.");
    Click("cmdTimerTimes");
    EXPECT_EQ(Recorded(), "2026-12-30 09:00:00|Null; 2026-12-30 10:00:00|Null; "
                          "2026-12-30 09:00:00|2026-12-30 10:00:00; 2026-12-30 10:00:00|2026-12-30 11:00:00");
}

// A start time edited by hand into none is reset at the start with a plain message, as any other setting, and
// one written under another region's separator is read as the time it is: either way By Hours saves.
TEST_F(ByHours, AStartTimeInTheOptionsThatIsNoTimeIsResetAndOneOfAnotherRegionIsKept)
{
    // Each case records on a day of its own, so no start is moved on by a second because of an
    // earlier case.
    const struct {
        const char* stored;
        const char* day;
        const char* start;
    } cases[] = {{"abc", "12/28", "09:00"}, {"25:99", "12/29", "09:00"}, {"8.30", "12/30", "08:30"}};
    for (const auto& [stored, day, start] : cases) {
        SetRegValue(kOptionsKey, "ManHoursStartTime", stored);
        // Only the two values that are no time bring the message. "8.30" is read as 8:30 and also
        // stays in the settings as it was written.
        if (QString(start) == "09:00")
            user.Reads("The ManHoursStartTime setting was not a time of day and has been set to 9:00.");
        ASSERT_TRUE(Start());
        Click("optTimer(3)");
        Fill("mskTimerDateByHours", QString(day) + "\t");
        Fill("mskTimerHoursByHours", "1");
        Save();
    }
    TakeLog();
    EXPECT_EQ(Recorded("StartTime"), "2026-12-28 09:00:00; 2026-12-29 09:00:00; 2026-12-30 08:30:00");
    EXPECT_EQ(GetRegValue(kOptionsKey, "ManHoursStartTime"), "8.30");
}

TEST_F(ByHours, TakesTodayAndTheStartTimeFromTheOptions)
{
    UseRegion("en_GB");
    ASSERT_TRUE(Start());
    // Set after Start and straight into the globals, so they apply when By Hours is chosen below.
    // 1:00 with PM makes 13:00.
    gManHoursDefaultToday = true;
    gManHoursStartTime = "1:00";
    gManHoursStartRange = Daytime::PM;
    Click("optTimer(3)");
    Fill("mskTimerHoursByHours", "2");

    user.Reads("Invalid date entry.");
    // In this region the day comes first, which makes 16 the month, so the date is refused.
    Fill("mskTimerDateByHours", "12/16\t");
    EXPECT_EQ(Text("mskTimerDateByHours"), "__/__/____");
    EXPECT_FALSE(IsEnabled("cmdTimerHours"));

    Click("optTimer(1)");
    // Leaving By Hours and coming back fills today in again. The 2 hours typed before are still
    // there, so the time runs from 13:00 to 15:00.
    Click("optTimer(3)");
    EXPECT_EQ(Text("mskTimerDateByHours"), "16/12/2026");
    Save();
    EXPECT_EQ(Recorded(), "2026-12-16 13:00:00|2026-12-16 15:00:00");
}

} // namespace
} // namespace tarn
