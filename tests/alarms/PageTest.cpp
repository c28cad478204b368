/*
 * Works the Alarms page as a user would, through named controls and keys, and compares what the
 * window shows with what tblAlarm holds. Rows put in with AddAlarm precede the start, StartAsAnn
 * then opens the page for one employee, and Stored reads the table back in the order of AlarmID. A
 * message, question or input has to be scripted on user before the click that raises it. A new
 * alarm stays pending, with its time unsaved, until something saves it, and many of the tests turn
 * on that state.
 */
#include "alarms/WithAlarms.h"
#include "core/Settings.h"
#include "core/libTarnwick.h"
#include "platform/db/engine/Connection.h"
#include "support/Files.h"
#include "support/Reader.h"

#include <QApplication>

namespace tarn {
namespace {

using AlarmsTab = WithAlarms;
using enum Recurrence;

// Joins the names of the enabled controls, so that one comparison also proves the rest of the list
// disabled: "New" alone means that the other six are off.
QString EnabledCommands()
{
    QStringList names;
    // The expected strings follow the order of this list, so a name added or moved here changes
    // them.
    for (const char* name : {"New", "Delete", "Save", "Find", "Next", "sscmdAlarmSet", "spnAlarmTime(0)"}) {
        if (IsEnabled(name))
            names += name;
    }
    return names.join(u' ');
}

// The arrow key goes to whatever has the focus, so the spinner must get it first.
void Spin(const QString& spinner, Qt::Key arrow)
{
    Focus(spinner);
    Press(arrow);
}

TEST_F(AlarmsTab, ANewAlarmWaitsForItsTimeAndIsSavedWithEveryDetail)
{
    StartAsAnn();
    EXPECT_EQ(EnabledCommands(), "New");
    // Both kinds of quotes are in the description, so it reaches the table whole only if neither
    // ends the text early.
    NewAlarm(R"(Call "Bob" at O'Neil's)");

    EXPECT_EQ(user.lastProposal, "New Alarm");
    EXPECT_EQ(Focused(), "optAlarmWhen(0)");
    // The clock stands at 10:00 and the first quick time is chosen, which adds ten minutes.
    EXPECT_EQ(Text("txtAlarmTime"), "10:10 AM");
    EXPECT_EQ(Text("txtAlarmSound"), gAppPath + "Ding.wav");
    EXPECT_TRUE(IsChecked("optAlarmRecurrence(0)"));
    EXPECT_FALSE(IsEnabled("New"));
    // A pending alarm cannot be switched on: the click only brings this message, and gAlarmLoaded
    // stays false.
    user.Reads("Save alarm before setting.");
    Click("sscmdAlarmSet");
    EXPECT_FALSE(gAlarmLoaded);

    // Each recurrence is given a detail of its own before the last one is chosen, to show that the
    // details of the others are kept and stored too.
    Click("optAlarmRecurrence(2)");
    EXPECT_EQ(Text("cboAlarmsWeekDay"), "Monday");
    Choose("cboAlarmsWeekDay", "Tuesday");
    Click("optAlarmRecurrence(3)");
    EXPECT_FALSE(IsShown("cboAlarmsWeekDay"));
    // The day of the month starts at 1, so one step up makes it 2.
    Spin("spnAlarmsMonthDay", Qt::Key_Up);
    Click("optAlarmRecurrence(4)");
    Choose("cboAlarmsSpecial", "Last of Month");
    Fill("txtAlarmSound", "");
    Press(Qt::CTRL | Qt::Key_S);

    // After the key, the employee and the description come the time on the zero day 1899-12-30,
    // recurrence 4, weekday 2 for Tuesday, month day 2 and special day 1. The emptied sound is
    // stored as Null, not as an empty text.
    EXPECT_EQ(Stored("*"), R"(1|2|Call "Bob" at O'Neil's|1899-12-30 10:10:00|4|2|2|1|Null)");
    EXPECT_FALSE(IsShown("frameAlarmsWhen"));
    // Saving ends the pending state: New is offered again, and the alarm can now be deleted or
    // switched on.
    EXPECT_EQ(EnabledCommands(), "New Delete Save sscmdAlarmSet spnAlarmTime(0)");
}

TEST_F(AlarmsTab, NewAddsNothingWithoutAnEmployeeOrAFittingDescription)
{
    ASSERT_TRUE(Start());
    // A file without times starts with the first employee chosen; deleting it leaves none.
    GoTo(Tab::Employees);
    // The deletion asks first, so the answer has to be ready before the click on Delete.
    user.Answers("If you delete this record, all associated Billed Times will be removed.\r"
                 "Are you sure you wish to delete this record?",
                 Answer::Yes);
    Click("Delete");
    GoTo(Tab::Alarms);
    // With no employee chosen, New stops at this message and never asks for a description.
    user.Reads("Select an employee on the Timer tab first.");
    Click("New");

    ChooseEmployee("Baker, Bob");
    // An empty description adds nothing and brings no message, so none is scripted.
    NewAlarm("");
    // One character more than the 50 that fit. New refuses such a text, whereas renaming cuts it.
    user.Enters("Enter Description.", QString(51, u'x'));
    user.Reads("The alarm was not added.\rA description may have at most 50 characters.");
    Click("New");
    EXPECT_EQ(Stored("*"), "");
    EXPECT_EQ(EnabledCommands(), "New");

    // Exactly 50 characters are accepted. The number 1 shows that the refused attempts used up
    // none.
    NewAlarm(QString(50, u'x'));
    EXPECT_EQ(Stored("AlarmID"), "1");
}

// Another program may store a key that no AutoNumber can hold, or the highest that one can.
TEST_F(AlarmsTab, NewNumbersFromTheKeysThatFitAndSaysSoWhenNoneIsLeft)
{
    // A second connection to the same file plays the other program.
    Connection file(gDatabasePath);
    // These rows belong to employee 3 while the alarm is added for employee 2, so the next number
    // has to come from the whole table and not from one employee's alarms. The highest key that
    // fits is 4, which makes the new one 5.
    file.Run("INSERT INTO tblAlarm (AlarmID, EmployeeID, AlarmDescription) VALUES (4, 3, 'Near')");
    file.Run("INSERT INTO tblAlarm (AlarmID, EmployeeID, AlarmDescription) VALUES (9223372036854775807, 3, "
             "'Far')");
    StartAsAnn();
    NewAlarm("Call");
    // The key beyond a Long reads as no number, but the row keeps it.
    EXPECT_EQ(Stored("AlarmID & '', AlarmDescription"), "4|Near; 5|Call; 9223372036854775807|Far");
    // New is disabled while an alarm is pending, so "Call" must be saved before the next attempt.
    Press(Qt::CTRL | Qt::Key_S);

    // Takes the highest number itself, so that no higher one is left for "Again".
    file.Run("INSERT INTO tblAlarm (AlarmID, EmployeeID, AlarmDescription) VALUES (2147483647, 3, 'Last')");
    user.Enters("Enter Description.", "Again");
    user.Reads("No number is left for a new row in the table 'tblAlarm', since its numbers have reached the "
               "highest, 2147483647.");
    Click("New");
    // Near, Call, Far and Last: the refused alarm has left no row behind.
    EXPECT_EQ(Rows("SELECT Count(*) FROM tblAlarm"), QStringList{"4"});
    EXPECT_TRUE(TakeLog().contains("No number is left"));
}

TEST_F(AlarmsTab, QuickTimesAndSpinnersGoRoundTheClock)
{
    // The region may write times with another separator than the colon, so the lambda below puts
    // the colon back for the comparisons.
    UseRegion("fi_FI");
    StartAsAnn();
    NewAlarm("Tea");
    const auto shown = [] { return Text("txtAlarmTime").replace(gTimeSep, ":"); };
    // Options 0, 1 and 2 add 10, 30 and 60 minutes and drop the seconds: 10:55:40 gives 11:05,
    // 11:25 and 11:55. Option 3 takes the next full hour, 11:00. The rows at 23:20 pass midnight,
    // to 12:20 AM and 12:00 AM.
    const std::tuple<const char*, int, const char*> quickTimes[] = {
        {"10:55:40", 0, "11:05 AM"}, {"10:55:40", 1, "11:25 AM"}, {"10:55:40", 2, "11:55 AM"},
        {"10:55:40", 3, "11:00 AM"}, {"23:20:00", 2, "12:20 AM"}, {"23:20:00", 3, "12:00 AM"}};
    for (const auto& [now, option, time] : quickTimes) {
        // The clock is set before the click, because the quick time is reckoned from the moment of
        // choosing.
        clock.Set({Today(), QTime::fromString(now)});
        Click(QString("optAlarmWhen(%1)").arg(option));
        EXPECT_EQ(shown(), time);
    }

    // The last quick time left 12:00 AM. One minute down takes the hour back with it, to 11:59 PM.
    Spin("spnAlarmTime(1)", Qt::Key_Down);
    EXPECT_EQ(shown(), "11:59 PM");
    // The hour goes from 23 round to 0 and leaves the minutes alone.
    Spin("spnAlarmTime(0)", Qt::Key_Up);
    EXPECT_EQ(shown(), "12:59 AM");

    Click("optAlarmRecurrence(3)");
    // From the 1st, a step down goes round to the 31st.
    Spin("spnAlarmsMonthDay", Qt::Key_Down);
    EXPECT_EQ(Text("txtAlarmsDayOfMonth"), "31st");
    // The 31st is a day of its own on the way up too, not one past the list.
    Spin("spnAlarmsMonthDay", Qt::Key_Down);
    EXPECT_EQ(Text("txtAlarmsDayOfMonth"), "30th");
    Spin("spnAlarmsMonthDay", Qt::Key_Up);
    EXPECT_EQ(Text("txtAlarmsDayOfMonth"), "31st");
    Spin("spnAlarmsMonthDay", Qt::Key_Up);
    EXPECT_EQ(Text("txtAlarmsDayOfMonth"), "1st");
    Click("Save");
    // 12:59 AM is hour 0 in the table, not hour 12.
    EXPECT_EQ(Stored("AlarmTime"), "1899-12-30 00:59:00");
}

TEST_F(AlarmsTab, APendingAlarmIsSavedByAnotherHeaderAnotherEmployeeAndClosing)
{
    StartAsAnn();
    NewAlarm("One");
    // Going to the tab that is already open saves nothing, so the time is still Null. Only the
    // move to another tab below stores it.
    GoTo(Tab::Alarms);
    EXPECT_EQ(Stored("AlarmTime"), "Null");
    GoTo(Tab::Reports);
    EXPECT_EQ(Stored("AlarmTime"), "1899-12-30 10:10:00");

    GoTo(Tab::Alarms);
    NewAlarm("Two");
    Click("optAlarmWhen(1)");
    // Changing tabs by the menu leaves the alarm pending, unlike GoTo above: back on the page its
    // frame is still shown and New is still disabled.
    Menu("mnuViewTab(7)");
    Menu("mnuViewTab(1)");
    EXPECT_TRUE(IsShown("frameAlarmsWhen"));
    EXPECT_FALSE(IsEnabled("New"));
    // With the Timer tab already open, it is the choice of another employee that has to save the
    // alarm.
    Menu("mnuViewTab(0)");
    ChooseEmployee("Baker, Bob");

    NewAlarm("Three");
    Click("optAlarmWhen(2)");
    Menu("mnuViewTab(7)");
    EXPECT_TRUE(CloseWindow());
    // "Two" is stored for employee 2, under whom it was begun, though Bob was being chosen when it
    // was saved. Closing the window stored "Three" with 10:00 plus an hour.
    EXPECT_EQ(Stored("EmployeeID, Format(AlarmTime, 'h:nn')"), "2|10:10; 2|10:30; 3|11:00");
}

// A bulb's picture that lies there but that this user may not read is named with the reason; the alarm is on
// all the same.
TEST_F(AlarmsTab, ABulbThatCannotBeReadIsNamedWithTheReasonAndTheAlarmGoesOn)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser can read as another user, who may not read a file of this one's";
    // The alarm is stored before the start, so that nothing is pending and the switch works.
    AddAlarm("Tea", {16, 0});
    StartAsAnn();
    const QString copy = QDir::current().absoluteFilePath("Lighton.ico");
    // The file written below holds the real picture, so only the missing right to read it can make
    // it fail.
    const QByteArray picture = ReadFile(ShippedFile("Lighton.ico"));
    ASSERT_TRUE(QDir().mkdir("elsewhere"));
    const QString message =
        "The picture '" + copy + "' cannot be shown.\rThe file cannot be read: Permission denied.";
    {
        // The reader lasts only for this block, so the click must happen inside it.
        const Reader reader(QDir::current().absoluteFilePath("elsewhere"));
        QFile::remove(copy);
        WriteFile(copy, picture);
        reader.Withhold(copy);
        user.Reads(message);
        Click("sscmdAlarmSet");
    }
    EXPECT_EQ(user.last.sign, Sign::Warning);
    EXPECT_TRUE(gAlarmLoaded);
    EXPECT_EQ(Text("pnlAlarmState"), "Alarm On");
    // The log has a space where the message has its carriage return. Matching on through the quote
    // and the form's name pins down the whole entry, and the count of 1 shows that it is logged
    // just once.
    EXPECT_EQ(TakeLog().count(QString(message).replace(u'\r', u' ') + "\",\"frmAlarm\","), 1);
}

TEST_F(AlarmsTab, DeleteSelectsTheFirstAlarmLeftAndTheLastOneSwitchesOff)
{
    // Has a recurrence and day of its own, so that the checks below can tell whether its details
    // are shown once it is selected.
    AddAlarm("Tea", {16, 0}, {.recurrence = Monthly, .monthDay = 22});
    AddAlarm("Home", {17, 0});
    StartAsAnn();
    Click("sscmdAlarmSet");
    Choose("lstAlarms", "Home");
    user.Answers(kDeleteQuestion, Answer::No);
    Click("Delete");
    // No is preselected, so a hasty Enter deletes nothing.
    EXPECT_EQ(user.lastPreselected, Answer::No);
    user.Answers(kDeleteQuestion, Answer::Yes);
    Click("Delete");
    EXPECT_EQ(Text("lstAlarms") + " " + Text("txtAlarmTime") + " " + Text("txtAlarmsDayOfMonth"),
              "Tea 4:00 PM 22nd");

    // Deleting a pending alarm drops it alone: "Tea" stays stored, and the watch stays on.
    NewAlarm("By mistake");
    user.Answers(kDeleteQuestion, Answer::Yes);
    Click("Delete");
    EXPECT_FALSE(IsShown("frameAlarmsWhen"));
    EXPECT_EQ(Stored("AlarmDescription"), "Tea");
    EXPECT_EQ(Text("pnlAlarmState"), "Alarm On");

    // With the last alarm gone there is nothing left to watch, so the watch goes off and the page
    // is emptied.
    user.Answers(kDeleteQuestion, Answer::Yes);
    Click("Delete");
    EXPECT_EQ(Text("pnlAlarmState"), "Alarm Off");
    EXPECT_EQ(Text("txtAlarmTime"), "");
    EXPECT_FALSE(IsChecked("optAlarmRecurrence(3)") || IsShown("txtAlarmsDayOfMonth"));
    EXPECT_EQ(EnabledCommands(), "New");
}

TEST_F(AlarmsTab, ARightClickRenamesToTheFirstFiftyCharacters)
{
    AddAlarm("Tea", {16, 0});
    AddAlarm("Home", {17, 0});
    StartAsAnn();
    Choose("lstAlarms", "Home");
    // An empty answer changes nothing: the next right click still finds the alarm, and the box had
    // proposed its present name.
    user.Enters("Enter new description.", "");
    RightClick("lstAlarms");
    EXPECT_EQ(user.lastProposal, "Home");

    // Five characters and 45 more make exactly 50, so " and more" is what gets cut. The apostrophe
    // must survive the saving.
    const QString fitting = "It's " + QString(45, u'x');
    user.Enters("Enter new description.", fitting + " and more");
    RightClick("lstAlarms");
    EXPECT_EQ(Stored("AlarmDescription"), "Tea; " + fitting);
    EXPECT_EQ(Text("lstAlarms"), fitting);
}

TEST_F(AlarmsTab, AChosenSoundIsPlayedAtOnceButStoredOnlyBySave)
{
    AddAlarm("Tea", {16, 0});
    StartAsAnn();
    user.Picks("/sounds/gong.wav");
    Click("sscmdAlarmSound");
    // An empty pick stands for a cancelled dialog, which neither plays a sound nor replaces the
    // chosen one.
    user.Picks("");
    Click("sscmdAlarmSound");
    Click("sscmdAlarmSoundTest");
    // The choice itself played the sound. Neither the empty pick nor the test button after it adds
    // a second entry.
    EXPECT_EQ(desktop.sounds, QStringList{"/sounds/gong.wav"});
    EXPECT_EQ(Stored("AlarmSoundFile"), "Tea.wav");
    Click("Save");
    EXPECT_EQ(Stored("AlarmSoundFile"), "/sounds/gong.wav");

    // Removes the row behind the page's back. Save then finds nothing to update, tells the user
    // and clears the page.
    Sql("DELETE FROM tblAlarm");
    user.Reads("The alarm could not be saved.\rIt has been deleted at another workstation.");
    Click("Save");
    EXPECT_EQ(EnabledCommands(), "New");
}

TEST_F(AlarmsTab, TheStatusBarOffersTheSwitchOnlyWhenThereIsASavedAlarm)
{
    StartAsAnn();
    Hover("pnlAlarmState");
    EXPECT_EQ(Text("pnlPrompt"), "");
    // No menu may open, either without an alarm or with one that is still pending.
    RightClick("pnlAlarmState");
    NewAlarm("Tea");
    RightClick("pnlAlarmState");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // Leaving the page saves the alarm, and from then on the switch is offered.
    GoTo(Tab::Reports);
    Hover("pnlAlarmState");
    EXPECT_EQ(Text("pnlPrompt"), "Right click to toggle alarm");
    // The menu names the state it leads to, not the present one: "On" comes first because the
    // watch is off at the start.
    for (const QString state : {"On", "Off"}) {
        RightClick("pnlAlarmState");
        EXPECT_EQ(Text("AlarmPopup"), state);
        Menu("AlarmPopup");
        EXPECT_EQ(Text("pnlAlarmState"), "Alarm " + state);
    }
}

TEST_F(AlarmsTab, AnotherEmployeeIsWatchedOnlyWhenTheOptionsSaySo)
{
    AddAlarm("Tea", {16, 0});
    AddAlarm("Home", {17, 0});
    AddAlarm("Lunch", {12, 0}, {}, kBob);
    StartAsAnn();
    EXPECT_FALSE(gAlarmLoaded);
    Click("sscmdAlarmSet");
    // gAlarmOn is false here, so a change of employee ends the watch that was switched on by hand.
    ChooseEmployee("Baker, Bob");
    EXPECT_EQ(Text("txtAlarmEmployee"), "Baker, Bob");
    EXPECT_EQ(Items("lstAlarms"), QStringList{"Lunch"});
    EXPECT_FALSE(gAlarmLoaded);

    // Set directly, without the options dialog. From here on, choosing an employee starts the
    // watch by itself.
    gAlarmOn = true;
    ChooseEmployee("Adams, Ann");
    EXPECT_EQ(Text("pnlAlarmState"), "Alarm On");
    EXPECT_TRUE(CloseWindow());
    EXPECT_FALSE(gAlarmLoaded);
}

TEST_F(AlarmsTab, TheStartWatchesTheNewestTimesEmployeeAndANamesakeHasOtherAlarms)
{
    // Gives both employees the same name, so only their keys can tell their alarms apart.
    Sql("UPDATE tblEmployee SET LastName = 'Adams', FirstName = 'Ann' WHERE EmployeeID = ?", {kBob});
    AddAlarm("Tea", {16, 0});
    AddAlarm("Lunch", {12, 0}, {}, kBob);
    AddTime("2026-12-15 09:00:00", "2026-12-15 10:00:00");
    // The option must be in the stored settings before Start for the watch to begin with the
    // program.
    gAlarmOn = true;
    SaveSettings();
    ASSERT_TRUE(Start());
    EXPECT_EQ(Text("pnlAlarmState"), "Alarm On");
    EXPECT_EQ(Items("lstAlarms"), QStringList{"Tea"});

    Focus("cboTimerEmployees");
    // A choice by name could not tell the two apart, so the arrow key steps to the next entry.
    Press(Qt::Key_Down);
    EXPECT_EQ(Text("txtAlarmEmployee"), "Adams, Ann");
    // The name shown is the same as before, and only the list proves that the employee has
    // changed.
    EXPECT_EQ(Items("lstAlarms"), QStringList{"Lunch"});
    EXPECT_EQ(Text("pnlAlarmState"), "Alarm On");
}

TEST_F(AlarmsTab, ARenamedEmployeeIsStillWatchedButADeletedOneIsNot)
{
    AddAlarm("Tea", {16, 0});
    StartAsAnn();
    Click("sscmdAlarmSet");
    GoTo(Tab::Employees);
    // Pages on until Ann's record is shown, so it relies on her record being there.
    while (Text("txtEmployee(0)") != "Adams")
        Click("Next");
    Fill("txtEmployee(1)", "Anna");
    Click("Save");
    EXPECT_EQ(Text("txtAlarmEmployee"), "Adams, Anna");
    EXPECT_TRUE(gAlarmLoaded);

    user.Answers(QString("If you delete this record, all associated Billed Times will be removed.\r") +
                     kDeleteQuestion,
                 Answer::Yes);
    // Deleting the watched employee ends the watch, where renaming her did not.
    Click("Delete");
    EXPECT_FALSE(gAlarmLoaded);
    GoTo(Tab::Alarms);
    EXPECT_EQ(Text("txtAlarmEmployee"), "");
    EXPECT_EQ(EnabledCommands(), "New");
}

} // namespace
} // namespace tarn
