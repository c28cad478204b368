/*
 * Drives the Timer tab through its controls and checks which employee, client, project and task it
 * proposes and which entry it shows. The tests put rows into the data file, call Start(), change a
 * choice and compare two texts joined by "|": Choices() for the four fields, and Display() for
 * date, start, stop and hours. TaskChoice is another name for TimerTab, which brings a firm with
 * one recorded time, while FirstStart begins with a blank file. Rows that a start is to follow
 * must be in the file before Start().
 */
#include "TimerTab.h"
#include "platform/db/engine/Connection.h"

namespace tarn {
namespace {

using testing::ElementsAre;
using TaskChoice = TimerTab;

// A choice fills the fields after it from a recorded time that agrees with it and with the choices
// before it. Where there is no such time, the later fields become empty.
TEST_F(TaskChoice, EachChoicePreselectsTheRestFromTheEntryRecordedLast)
{
    // This becomes the entry recorded last, so the start proposes employee 2, client 3, project 1
    // and task 2. Ten minutes are 10/60 = 0.1667 hours, shown as 0.17, and the last argument
    // leaves the box for billable time unchecked.
    AddTime("2026-12-14 13:00", "2026-12-14 13:10", 2, 3, 1, 2, false);
    ASSERT_TRUE(Start());
    EXPECT_EQ(Choices(), "Adams, Ann|Bolt|Audit|Meeting");
    EXPECT_EQ(Display(), "12/14/2026|1:00 PM|1:10 PM|0.17");
    EXPECT_FALSE(IsChecked("chkBillable"));
    EXPECT_EQ(Focused(), "cboTimerTasks");
    EXPECT_EQ(Text("txtAlarmEmployee"), "Adams, Ann");

    // Ann's time for Acme is the one the firm came with, so project, task, times and the billable
    // box all switch to that entry.
    Choose("cboTimerClients", "Acme");
    EXPECT_EQ(Choices(), "Adams, Ann|Acme|Design|Coding");
    EXPECT_EQ(Display(), kYesterday);
    EXPECT_TRUE(IsChecked("chkBillable"));

    // Ann has no time for Build. With nothing to follow, task and entry are emptied, and the timer
    // button stays disabled until there is a task; one typed letter that names no listed task is
    // enough.
    Choose("cboTimerProjects", "Build");
    EXPECT_EQ(Choices(), "Adams, Ann|Acme|Build|");
    EXPECT_EQ(Display(), "|||");
    EXPECT_FALSE(IsChecked("chkBillable"));
    EXPECT_FALSE(IsEnabled("sscmdTimer"));
    Fill("cboTimerTasks", "R");
    EXPECT_TRUE(IsEnabled("sscmdTimer"));

    // Bob has no times, so the chain ends at its first link and the typed "R" goes too. The
    // employee for the alarms changes at once all the same.
    Choose("cboTimerEmployees", "Baker, Bob");
    EXPECT_EQ(Choices(), "Baker, Bob|||");
    EXPECT_FALSE(IsEnabled("sscmdTimer"));
    EXPECT_EQ(Text("txtAlarmEmployee"), "Baker, Bob");
}

// Choosing Ann leaves the client at Acme, but the project still has to move from Bob's Build to
// her Design. A chain that stopped at the first unchanged field would keep Build.
TEST_F(TaskChoice, TheChainGoesOnThroughAChoiceThatStaysTheSame)
{
    AddTime("2026-12-15 11:00", "2026-12-15 12:00", 3, 2, 2, 1);
    ASSERT_TRUE(Start());
    EXPECT_EQ(Choices(), "Baker, Bob|Acme|Build|Coding");
    Choose("cboTimerEmployees", "Adams, Ann");
    EXPECT_EQ(Choices(), "Adams, Ann|Acme|Design|Coding");
    EXPECT_EQ(Display(), kYesterday);
}

// Another program recorded a newer time without one of its parts. The list cannot show it, so the choices
// follow the newest one that it shows.
TEST_F(TaskChoice, ATimeThatTheListCannotShowIsPassedOver)
{
    // Employee, client, project and task.
    for (const char* parts : {"2, 3, 1, 99", "2, 2, 1, Null", "Null, 2, 1, 1", "3, 7, 1, 1", "2, 2, 9, 1"}) {
        // Each round removes the row of the round before and keeps TimeID 1, the time to fall back
        // on. SQLite's foreign_keys setting belongs to one connection, so it is turned off on each
        // new one; otherwise the rows that name a missing record could be refused.
        Connection file(gDatabasePath);
        file.Run("DELETE FROM tblTime WHERE TimeID > 1");
        file.Run("PRAGMA foreign_keys = OFF");
        // The single %1 stands for four values: "2, 3, 1, 99" gives employee 2, client 3, project
        // 1 and a task 99 that has no record.
        file.Run(QString("INSERT INTO tblTime (StartTime, EndTime, EmployeeID, ClientID, ProjectID, TaskID, "
                         "Billable) VALUES ('2026-12-16 08:00:00', '2026-12-16 09:00:00', %1, 0)")
                     .arg(parts));
        ASSERT_TRUE(Start());
        EXPECT_EQ(Choices(), "Adams, Ann|Acme|Design|Coding") << parts;
        EXPECT_EQ(Display(), kYesterday) << parts;
        EXPECT_TRUE(IsChecked("chkBillable"));
    }
    // Of Bob there is only such a time.
    Connection file(gDatabasePath);
    file.Run("PRAGMA foreign_keys = OFF");
    // Turns the row left by the last round into a time of Bob's with the missing task 99. Choosing
    // him must then leave the fields empty, and not fall back on Ann's time.
    file.Run("UPDATE tblTime SET EmployeeID = 3, ClientID = 3, TaskID = 99 WHERE TimeID > 1");
    Choose("cboTimerEmployees", "Baker, Bob");
    EXPECT_EQ(Choices(), "Baker, Bob|||");
    EXPECT_EQ(Display(), "|||");
}

// Another program stored choices whose keys their fields cannot hold. None is offered, since a time recorded
// with one would name a record that does not exist.
TEST_F(TaskChoice, AChoiceWhoseKeyItsFieldCannotHoldIsNotOffered)
{
    Connection file(gDatabasePath);
    file.Run("PRAGMA foreign_keys = OFF");
    file.Run("PRAGMA ignore_check_constraints = ON");
    // The project keys are a fraction, a word, a blob and 2147483648, which is one more than a
    // signed 32-bit number holds. The other three tables get the number that is too large.
    for (const char* row : {"INSERT INTO tblProject VALUES (2, 1.5, 'Half', 10, Null)",
                            "INSERT INTO tblProject VALUES (2, 'abc', 'Word', 10, Null)",
                            "INSERT INTO tblProject VALUES (2, X'00FF', 'Binary', 10, Null)",
                            "INSERT INTO tblProject VALUES (2, 2147483648, 'Far', 10, Null)",
                            "INSERT INTO tblEmployee (EmployeeID, LastName) VALUES (2147483648, 'Far')",
                            "INSERT INTO tblClient (ClientID, ClientName) VALUES (2147483648, 'Far')",
                            "INSERT INTO tblTask VALUES (2147483648, 'Far')"})
        file.Run(row);
    ASSERT_TRUE(Start());
    const QStringList lists[] = {Items("cboTimerEmployees"), Items("cboTimerClients"),
                                 Items("cboTimerProjects"), Items("cboTimerTasks")};
    for (const QStringList& items : lists) {
        // Besides the names themselves, the list has the forms a stray row could take: an empty
        // text, and "Far, " for an employee without a first name.
        for (const char* stray : {"Half", "Word", "Binary", "Far", "", "Far, "})
            EXPECT_FALSE(items.contains(stray)) << items.join(u'|').toStdString();
    }
    // Acme is preselected, so exactly its two projects must be left; this also catches a stray row
    // listed under some other text.
    EXPECT_EQ(lists[2], (QStringList{"Design", "Build"}));
}

// For tests that need a file without the small firm. A test can still call AddSmallFirm() in its
// body, before Start().
class FirstStart : public TimerTab {
protected:
    FirstStart() : TimerTab(BlankFile()) {}
};

// The blank file has an employee, a client and a project but no task. The focus therefore starts
// on the task field, and Type() needs no Focus() before it. The typed task gets its record, with
// key 1, by the time the entry is stored.
TEST_F(FirstStart, LeavesOnlyTheTaskToTypeBeforeTheTimerIsPressed)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(Choices(), "Default Employee, |Default Client|Default Project|");
    EXPECT_EQ(Focused(), "cboTimerTasks");
    Type("Writing");
    PressTimerAt("2026-12-16 10:05");
    PressTimerAt("2026-12-16 11:00");
    EXPECT_THAT(Rows("SELECT EmployeeID, ClientID, ProjectID, TaskDescription FROM tblTime t, tblTask ts "
                     "WHERE ts.TaskID = t.TaskID"),
                ElementsAre("1|1|1|Writing"));
}

TEST_F(FirstStart, TakesTheFirstOfEachListUnlessTheCommandLineOrAKeptTimingSaysOtherwise)
{
    AddSmallFirm();
    // No time is recorded yet, so the first of each list is taken and the task stays empty. "/E99"
    // names no employee and changes nothing, while "/E3" finds Bob by his number.
    const std::pair<QStringList, const char*> cases[] = {{{}, "Adams, Ann|Acme|Design|"},
                                                         {{"/E99"}, "Adams, Ann|Acme|Design|"},
                                                         {{"/E3"}, "Baker, Bob|Acme|Design|"}};
    for (const auto& [arguments, choices] : cases) {
        ASSERT_TRUE(Start(arguments));
        EXPECT_EQ(Choices(), choices) << arguments.join(u' ').toStdString();
    }
    Choose("cboTimerClients", "Bolt");
    EXPECT_EQ(Choices(), "Baker, Bob|Bolt|Audit|");

    // A timing of Bob's is now kept, and resuming it wins over "/E2", which would name Ann. The
    // answer is queued before Start() because the question comes up during the start.
    Choose("cboTimerTasks", "Meeting");
    PressTimerAt("2026-12-16 10:05");
    user.Answers(kResumeQuestion, Answer::Yes);
    ASSERT_TRUE(Start({"/E2"}));
    EXPECT_EQ(Choices(), "Baker, Bob|Bolt|Audit|Meeting");
    EXPECT_EQ(Display(), "12/16/2026|10:05 AM||");
}

TEST_F(TaskChoice, TheCommandLineNamesAnEmployeeByTheListedNumber)
{
    // Upper or lower case and a further argument make no difference. The number must follow "/E"
    // directly and be written as listed: "/E03" does not find employee 3. What is not understood
    // leaves the usual proposal, Ann.
    const std::pair<QStringList, const char*> cases[] = {{{"/E3"}, "Baker, Bob"},
                                                         {{"/e3", "Multi"}, "Baker, Bob"},
                                                         {{"/E", "3"}, "Adams, Ann"},
                                                         {{"/E03"}, "Adams, Ann"},
                                                         {{"/E99"}, "Adams, Ann"}};
    for (const auto& [arguments, employee] : cases) {
        ASSERT_TRUE(Start(arguments));
        EXPECT_EQ(Text("cboTimerEmployees"), employee) << arguments.join(u' ').toStdString();
    }
    // The steps are handed over before Menu() opens the dialog, and Escape closes it at the end.
    // The numbers before the tabs are those that "/E" takes.
    user.WorksIn("frmEmpLst", [] {
        EXPECT_THAT(Items("lstEmpLst"),
                    ElementsAre("2\tAdams, Ann", "3\tBaker, Bob", "1\tDefault Employee, "));
        Press(Qt::Key_Escape);
    });
    Menu("mnuViewEmpIDs");
}

// The names change while a timing runs. Kept() joins its values as Choices() does, so the two can
// be compared directly: the kept record must carry the new names too, and the start must stay at
// 10:05.
TEST_F(TaskChoice, ARenameReachesTheListsAndTheKeptTimingWithoutDisturbingIt)
{
    StartTiming();
    Choose("cboTimerProjects", "Build");
    GoTo(Tab::Clients);
    Fill("txtClient(0)", "Zenith");
    Click("Save");
    GoTo(Tab::Employees);
    Fill("txtEmployee(0)", "Young");
    Click("Save");

    EXPECT_EQ(Choices(), "Young, Ann|Zenith|Build|Coding");
    EXPECT_EQ(Kept({"Employee", "Client", "Project", "Task"}), Choices());
    EXPECT_EQ(Text("txtAlarmEmployee"), "Young, Ann");
    EXPECT_EQ(Display(), "12/16/2026|10:05 AM||");
}

TEST_F(TaskChoice, TheTabKeyLeadsFromTheTaskToTheTimerButton)
{
    ASSERT_TRUE(Start());
    // The start puts the focus on the task, so it is first moved back to the head of the chain.
    Focus("cboTimerEmployees");
    for (const char* next : {"cboTimerClients", "cboTimerProjects", "cboTimerTasks", "chkBillable",
                             "sscmdTimerComments", "optTimer(1)", "sscmdTimer"}) {
        Type("\t");
        EXPECT_EQ(Focused(), next);
    }
}

TEST_F(TaskChoice, ADeletedEmployeeTakesTheShownEntryAndTheAlarmsAlong)
{
    // The alarm belongs to employee 2 and is stored before the start, so seeing "Tea" in the list
    // proves that Ann's alarms are loaded before she is deleted.
    Sql("INSERT INTO tblAlarm (EmployeeID, AlarmDescription, AlarmTime, AlarmRecurrence) VALUES (2, 'Tea', "
        "?, 1)",
        {DateTime::TimeOfDay({16, 0})});
    ASSERT_TRUE(Start());
    ASSERT_THAT(Items("lstAlarms"), ElementsAre("Tea"));
    GoTo(Tab::Employees);
    user.Answers("If you delete this record, all associated Billed Times will be removed.\r"
                 "Are you sure you wish to delete this record?",
                 Answer::Yes);
    Click("Delete");
    GoTo(Tab::Timer);
    // Only the employee is emptied; the other three choices stand. The entry shown was hers and
    // goes with her, and without an employee the timer cannot be started.
    EXPECT_EQ(Choices(), "|Acme|Design|Coding");
    EXPECT_EQ(Display(), "|||");
    EXPECT_FALSE(IsEnabled("sscmdTimer"));
    EXPECT_THAT(Items("lstAlarms"), testing::IsEmpty());
}

TEST_F(TaskChoice, CommentsRefuseATypedDoubleQuoteAndEndAt255Characters)
{
    ASSERT_TRUE(Start());
    Comment("first");
    user.WorksIn("frmNotes", [this] {
        EXPECT_EQ(Get("frmNotes").windowTitle(), "Comments");
        // Queued before the typing, since the double quote raises this notice. The single quote
        // after it is still accepted.
        user.Reads("Use single quotes...");
        Type("\"'");
        EXPECT_EQ(Text("txtInvoiceNotes"), "first'");
        // "first'" has 6 characters, so of the 255 typed here 249 fit. Closing the window keeps
        // the text, as the record of the timing shows afterwards.
        Type(QString(255, u'x'));
        EXPECT_EQ(Text("txtInvoiceNotes"), "first'" + QString(249, u'x'));
        Get("frmNotes").close();
    });
    Click("sscmdTimerComments");
    PressTimerAt("2026-12-16 10:00");
    EXPECT_EQ(Kept({"Comments"}), "first'" + QString(249, u'x'));
}

} // namespace
} // namespace tarn
