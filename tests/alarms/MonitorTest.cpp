/*
 * Tests the alarm monitor against a simulated clock: alarms are stored, the monitor is switched
 * on, time is moved forward, and the sounds and the reminder window are checked. The monitor looks
 * for due alarms every 30 seconds, and an alarm nobody answers rings six times. Alarms due
 * together wait their turn, one reminder at a time. Acknowledging a one-time alarm deletes it,
 * while a repeating one stays in the list.
 */
#include "alarms/WithAlarms.h"
#include "platform/db/Environment.h"
#include "platform/db/engine/Connection.h"

#include <QLabel>
#include <QScopedValueRollback>
#include <QWindow>
#include <QtTest/qtestkeyboard.h>

namespace tarn {
namespace {

using namespace std::chrono_literals;

const Schedule kDaily{.recurrence = Recurrence::EveryDay};

class Monitor : public WithAlarms {
protected:
    // At 10:00:05, so that the checks come at 5 and 35 seconds past each minute.
    void SwitchOn()
    {
        StartAsAnn();
        // The clock has to move before the click, because the checks are counted from the moment
        // the monitor is switched on.
        clock.Advance(5s);
        Click("sscmdAlarmSet");
    }

    void RunTo(const char* time)
    {
        // Works only forwards within the current day, as an earlier time gives a negative step.
        // Tests that need another day set the clock first.
        clock.Advance(std::chrono::seconds(Now().Time().secsTo(QTime::fromString(time))));
    }

    // The sounds played since the last call.
    QString Heard() { return std::exchange(desktop.sounds, {}).join(u' ').remove(".wav"); }

    // An empty result means that no reminder is up.
    static QString Reminder() { return IsShown("frmAlarm") ? Text("pnlAlarm") : QString(); }

    void PressOK()
    {
        Click("cmdAlarm");
        // The main window is made active again so that the clicks and keys after this go there.
        Activate(&Window());
    }
};

TEST_F(Monitor, RingsThroughItsMinuteAndLeavesTheReminderUp)
{
    AddAlarm("<b>Tea</b>", {10, 1}, kDaily);
    AddAlarm("Not today", {10, 1}, {.recurrence = Recurrence::Weekly, .weekday = 4});
    AddAlarm("Not mine", {10, 1}, kDaily, kBob);
    SwitchOn();
    // The alarm is due at 10:01:00 but is noticed only by the check at 10:01:05, so a second
    // earlier nothing shows.
    RunTo("10:01:04");
    EXPECT_EQ(Reminder(), "");
    RunTo("10:01:05");
    EXPECT_EQ(Heard(), "<b>Tea</b>");
    // A description is the user's own text, so its tags must be shown as typed and not as
    // formatting.
    EXPECT_EQ(Get<QLabel>("pnlAlarm").textFormat(), Qt::PlainText);

    RunTo("10:05:00");
    // Five more after the one already taken makes six. Nearly four minutes pass, so the ringing
    // has stopped by itself while the reminder stays.
    EXPECT_EQ(Heard().count("Tea"), 5);
    EXPECT_EQ(Reminder(), "10:01:00 AM\n<b>Tea</b>");
    Activate(&Get("frmAlarm"));
    Type("\n");
    EXPECT_EQ(Reminder(), "");

    // A daily alarm comes due again on another day.
    clock.Set(At("2026-12-17 10:01:00"));
    RunTo("10:01:30");
    EXPECT_EQ(Heard(), "<b>Tea</b>");
}

TEST_F(Monitor, AlarmsOfOneMinuteRingOnceEachAsTheyAreAcknowledged)
{
    AddAlarm("A", {10, 1}, kDaily);
    AddAlarm("B", {10, 1});
    AddAlarm("C", {10, 1}, kDaily);
    SwitchOn();
    RunTo("10:01:05");
    for (const QString description : {"A", "B", "C"}) {
        EXPECT_EQ(Reminder(), "10:01:00 AM\n" + description);
        PressOK();
    }
    // The check at 10:01:35 still falls in the same minute, so an acknowledged daily alarm must
    // not ring a second time.
    RunTo("10:05:00");
    EXPECT_EQ(Heard(), "A B C");
    EXPECT_EQ(Reminder(), "");
    // B was the one-time alarm and went when it was acknowledged.
    EXPECT_EQ(Items("lstAlarms"), (QStringList{"A", "C"}));
    EXPECT_TRUE(gAlarmLoaded);
}

TEST_F(Monitor, NoAlarmIsLostWhileNobodyAnswers)
{
    AddAlarm("A", {10, 1});
    AddAlarm("B", {10, 1});
    AddAlarm("C", {10, 2});
    SwitchOn();
    RunTo("10:05:00");
    // C is due at 10:02, yet all six rings of B come first: an alarm that has to wait is not
    // dropped.
    EXPECT_EQ(Heard(), "A A A A A A B B B B B B C C C C C C");
    // Unanswered one-time alarms are deleted too once they have rung out, and with none left the
    // monitor switches itself off.
    EXPECT_EQ(Stored("*"), "");
    EXPECT_EQ(Reminder(), "");
    EXPECT_EQ(Text("pnlAlarmState"), "Alarm Off");
    EXPECT_FALSE(IsEnabled("Save"));
}

// The check finds the file in another workstation's hands, says so plainly, and rings at the next one.
TEST_F(Monitor, AnotherWorkstationsLongWriteIsToldPlainlyAndTheAlarmRingsWhenItEnds)
{
    const QScopedValueRollback impatient(gSqlEnvironment.lockWaitMilliseconds, 0);
    AddAlarm("Tea", {10, 1}, kDaily);
    SwitchOn();
    {
        Connection other(gDatabasePath);
        // The check at 10:00:35 meets this lock and cannot use the file. Closing the connection at
        // the end of the block ends the transaction, so the check at 10:01:05 gets through.
        other.Run("BEGIN EXCLUSIVE");
        user.Reads(user.DataFileLocked());
        RunTo("10:00:35");
    }
    EXPECT_TRUE(TakeLog().contains("3218,"));
    RunTo("10:01:05");
    EXPECT_EQ(Heard(), "Tea");
    EXPECT_EQ(Reminder(), "10:01:00 AM\nTea");
}

TEST_F(Monitor, AnAlarmDeletedOrPutOffWhileItRingsFallsSilent)
{
    AddAlarm("Deleted", {10, 1});
    AddAlarm("Later", {10, 1});
    SwitchOn();
    RunTo("10:01:05");
    Activate(&Window());
    user.Answers(kDeleteQuestion, Answer::Yes);
    Click("Delete");
    RunTo("10:01:15");

    Activate(&Window());
    Focus("spnAlarmTime(0)");
    // Moves the hour from 10 to 11, so Later falls silent now and is heard again at 11:01.
    Press(Qt::Key_Up);
    Click("Save");
    RunTo("11:01:29");
    EXPECT_EQ(Heard(), "Deleted Later Later");
}

TEST_F(Monitor, RemovingAnAlarmLeavesTheOneBeingEditedAlone)
{
    AddAlarm("Daily", {8, 0}, kDaily);
    AddAlarm("Once", {10, 1});
    SwitchOn();
    // A new alarm is being typed when Once rings and is removed from the list. Save must still
    // store it as a new one and not write over Daily.
    NewAlarm("Fresh");
    RunTo("10:01:05");
    PressOK();
    Click("Save");
    EXPECT_EQ(Stored("AlarmDescription, Format(AlarmTime, 'h:nn'), AlarmRecurrence"),
              "Daily|8:00|1; Fresh|10:10|0");
}

// Another program may store a word, or a number that no option or day has, in a detail of the schedule.
TEST_F(Monitor, ADetailStoredBeyondAnyAlarmIsShownAndRungAsInANewAlarm)
{
    const struct {
        const char* description;
        const char* detail;
        const char* shown;
    } cases[] = {
        {"Word", "AlarmRecurrence = 'weekly'", "Just Today"},
        {"Far", "AlarmRecurrence = 99", "Just Today"},
        {"Named", "AlarmRecurrence = 2, AlarmWeekday = 'Mon'", "Weekly Monday"},
        {"Ninth", "AlarmRecurrence = 2, AlarmWeekday = 9", "Weekly Monday"},
        {"Huge", "AlarmRecurrence = 3, AlarmMonthday = 1e300", "Monthly 1st"},
        {"Special", "AlarmRecurrence = 4, AlarmSpecial = 7", "Special 1st  Monday"},
    };
    Connection file(gDatabasePath);
    // Lifts the table's own checks for this connection, so that it takes values they would refuse.
    file.Run("PRAGMA ignore_check_constraints = ON");
    for (const auto& [description, detail, shown] : cases) {
        AddAlarm(description, {10, 1});
        file.Run(QString("UPDATE tblAlarm SET %1 WHERE AlarmDescription = '%2'").arg(detail, description));
    }
    StartAsAnn();
    for (const auto& [description, detail, shown] : cases) {
        Choose("lstAlarms", description);
        QStringList texts;
        for (int option = 0; option < 5; ++option) {
            const QString name = QString("optAlarmRecurrence(%1)").arg(option);
            if (IsChecked(name))
                texts += Text(name);
        }
        // Only the pickers that belong to the chosen recurrence are shown, so the joined text is
        // what the user sees: "Just Today" has none, "Weekly" adds its day.
        for (const char* picker : {"cboAlarmsWeekDay", "txtAlarmsDayOfMonth", "cboAlarmsSpecial"}) {
            if (IsShown(picker))
                texts += Text(picker);
        }
        EXPECT_EQ(texts.join(u' '), shown) << description;
    }
    clock.Advance(5s);
    Click("sscmdAlarmSet");
    RunTo("10:01:05");
    // Word and Far hold no usable recurrence, so they ring today like new alarms, one after the
    // other.
    EXPECT_EQ(Reminder(), "10:01:00 AM\nWord");
    PressOK();
    EXPECT_EQ(Reminder(), "10:01:00 AM\nFar");
}

// The last day that a month can have is a day of its own, not one past the list that wraps round to the 1st.
TEST_F(Monitor, AnAlarmOnThe31stRingsOnThe31stAndNotOnThe1st)
{
    AddAlarm("Month end", {10, 1}, {.recurrence = Recurrence::Monthly, .monthDay = 31});
    clock.Set(At("2026-12-31 10:00:00"));
    SwitchOn();
    Choose("lstAlarms", "Month end");
    EXPECT_EQ(Text("txtAlarmsDayOfMonth"), "31st");
    RunTo("10:01:05");
    EXPECT_EQ(Heard(), "Month end");
    PressOK();

    clock.Set(At("2027-01-01 10:00:00"));
    // Runs 35 seconds past 10:01:00, longer than the 30 between checks, so at least one check
    // falls within the alarm's minute.
    RunTo("10:01:35");
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(Reminder(), "");
}

TEST_F(Monitor, RingsBehindAModalDialogAndWhileTheMainWindowIsAway)
{
    AddAlarm("A", {10, 1});
    AddAlarm("B", {10, 2});
    SwitchOn();
    user.WorksIn("frmAbout", [this] {
        RunTo("10:01:05");
        // Through the window system, which holds back the keys of a blocked window.
        Activate(&Get("frmAlarm"));
        QTest::keyClick(Get("frmAlarm").windowHandle(), Qt::Key_Return);
        // A is gone, so the Return key reached the reminder although a modal dialog was open.
        EXPECT_EQ(Items("lstAlarms"), QStringList{"B"});
        Get("frmAbout").close();
    });
    Menu("mnuHelpItem(1)");

    Menu("mnuToolsInTray");
    RunTo("10:02:05");
    EXPECT_EQ(Reminder(), "10:02:00 AM\nB");
    EXPECT_TRUE(Get("frmAlarm").windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The close box acknowledges like the button does. With the main window in the tray this
    // closes the last window on screen, which must not end the program.
    Get("frmAlarm").close();
    EXPECT_FALSE(gAlarmLoaded || ended);
}

TEST_F(Monitor, SwitchingOffClosesTheReminderAndKeepsItsAlarm)
{
    AddAlarm("A", {10, 1});
    SwitchOn();
    RunTo("10:01:05");
    // Switching off is not an acknowledgement: the ringing stops after one sound, but the one-time
    // alarm stays stored.
    Click("sscmdAlarmSet");
    RunTo("10:05:00");
    EXPECT_EQ(Heard(), "A");
    EXPECT_EQ(Reminder(), "");
    EXPECT_EQ(Stored("AlarmDescription"), "A");
}

} // namespace
} // namespace tarn
