/*
 * Tests the dialog frmEdit, in which a recorded time is changed, from the Recorded Times tab. A
 * test stores its rows, opens the tab, and hands Edit the steps to carry out while the dialog is
 * up. Results are then read from the tab's own widgets and, through Stored or Rows, from the
 * database, so that what is shown and what is saved are both checked. Messages the dialog brings
 * up are announced inside the steps, just before the action that causes them.
 */
#include "platform/controls/Spinner.h"
#include "platform/db/engine/Connection.h"
#include "timing/RecordedTimesTab.h"

#include <QScrollBar>
#include <QToolButton>

namespace tarn {
namespace {

const QString kSave = "sscmdEdit(1)";
const QString kSaveQuestion = "Do you wish to save changes?";
const QString kRefusal = "End time may not be prior to start time.";

class Editor : public RecordedTimesTab {
protected:
    void Edit(std::function<void()> steps)
    {
        // Queued before the menu is used, since the dialog takes its step from the queue when it
        // comes up.
        user.WorksIn("frmEdit", std::move(steps));
        Menu("mnuEditTime");
    }

    // A save that fails brings the error notice with its two questions, then the plain message.
    // The dialog must be closed afterwards, as WorkIn fails steps that end with it still open.
    void SaveInVain()
    {
        user.ReadsErrorNotice();
        user.Reads("Record not saved");
        Click(kSave);
        TakeLog();
    }

    QString Stored(const QString& fields) { return Rows("SELECT " + fields + " FROM tblTime").join("; "); }

    static void Spin(const QString& spinner, const char* arrow)
    {
        Get("spnEdit" + spinner).findChild<QToolButton*>(arrow)->click();
    }

    // Reads the dialog's fields as one line, such as "12/3/2026 9:00 AM - 12/3/2026 10:30 AM =
    // 1.50", so it can be called only while the dialog exists.
    static QString Span()
    {
        return Text("txtEditStartDate") + " " + Text("txtEditStartTime") + " - " + Text("txtEditEndDate") +
               " " + Text("txtEditEndTime") + " = " + Text("txtEditHours");
    }
};

TEST_F(Editor, SavesEveryFieldAndStaysOnTheRow)
{
    AddDailyTimes(60, 90);
    Open();
    // Scrolled away from the top, so that a reload after the save that lost the scroll position
    // would show in the last check.
    Grid().verticalScrollBar()->setValue(30);
    user.WorksIn("frmEdit", [&] {
        EXPECT_EQ(Span(), "12/3/2026 9:00 AM - 12/3/2026 10:30 AM = 1.50");
        Choose("cboEditEmployee", "Baker, Bob");
        Choose("cboEditProject", "Build");
        // Quotes, a percent sign, a number sign and a line break must reach the database
        // unchanged, and this task is not in the list, so the save has to create it.
        Fill("cboEditTask", "Bob's \"review\"");
        Fill("txtEditComments", "\"50%\" #1\nit's done");
        Click("chkEditBillable");
        // The arrow key works the focused spinner by one hour: 10:30 becomes 11:30, and 1.50 hours
        // become 2.50.
        Focus("spnEditEndTime(0)");
        Press(Qt::Key_Up);
        Click(kSave);
    });
    // Rows count from 0, so row 32 is record 33 of 60, whose TimeID is 33.
    DoubleClickCell("tgrdTimes", 32, kEmployee);

    EXPECT_EQ(RowText(32), "Baker, Bob|Acme|Build|12/3/2026|9:00 AM|11:30 AM|No");
    EXPECT_EQ(Rows("SELECT TimeID, TaskDescription, Comments FROM tblTime t, tblTask k "
                   "WHERE t.TaskID = k.TaskID AND EmployeeID = 3"),
              QStringList{"33|Bob's \"review\"|\"50%\" #1\nit's done"});
    EXPECT_EQ(Position(), "Record: 33 of 60");
    EXPECT_EQ(Text("txtRecordedHours"), "2.50");
    EXPECT_EQ(Grid().rowAt(0), 30);
}

// Another program stored a time without a start or an end, or with one that is no date: the editor opens with
// the other in its place, or now without either, and a save mends the time.
TEST_F(Editor, OpensATimeWithoutAStartOrAnEndForItToBeTypedAgain)
{
    const QString unreadable = "The recorded time numbered 1 has a start or end that is not a date.\r"
                               "It is listed on Recorded Times without that date, and can be deleted there.";
    const QString unstanding =
        "The recorded time numbered 1 has no start or end, or ends before it starts.\r"
        "No invoice, total or report counts it; type its start and end again on Recorded "
        "Times, or delete it there.";
    // A missing or unreadable side takes the value of the other, which gives 0.00 hours. With
    // neither, both take the sandbox's present, 12/16/2026 10:00 AM.
    const struct {
        const char* start;
        const char* end;
        const QString& warning;
        const char* span;
    } cases[] = {
        {"'2026-12-03 09:00:00'", "Null", unstanding, "12/3/2026 9:00 AM - 12/3/2026 9:00 AM = 0.00"},
        {"'2026-12-03 09:00:00'", "'abc'", unreadable, "12/3/2026 9:00 AM - 12/3/2026 9:00 AM = 0.00"},
        {"Null", "'2026-12-03 10:30:00'", unstanding, "12/3/2026 10:30 AM - 12/3/2026 10:30 AM = 0.00"},
        {"Null", "Null", unstanding, "12/16/2026 10:00 AM - 12/16/2026 10:00 AM = 0.00"},
    };
    AddDailyTimes(1, 60);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.span);
        // Both columns are written anew each round, so the save that mended the time in one case
        // does not carry over to the next.
        Connection(gDatabasePath)
            .Run(QString("UPDATE tblTime SET StartTime = %1, EndTime = %2").arg(c.start, c.end));
        user.Reads(c.warning);
        Open();
        TakeLog();
        // Copied out before the save closes the dialog and its fields are gone.
        QString span;
        Edit([&] {
            span = Span();
            Click(kSave);
        });
        EXPECT_EQ(span, c.span);
        EXPECT_EQ(Text("txtRecordedHours"), "0.00");
    }
}

TEST_F(Editor, KeepsTheRowsOwnChoicesAmongEqualNames)
{
    // With equal names, only the keys can tell the choices apart. An editor that looked its
    // choices up by text could put another employee, project or task into the second row, even
    // though nothing was changed.
    Sql("UPDATE tblEmployee SET LastName = 'Same', FirstName = 'Name'");
    Sql("UPDATE tblClient SET ClientName = 'Same'");
    Sql("UPDATE tblProject SET ProjectDescription = 'Same'");
    Sql("UPDATE tblTask SET TaskDescription = 'Same'");
    AddTime("1925-03-07 09:00:40", "2045-03-07 10:00:20", 2, 2, 1, 1);
    AddTime("2050-01-01 09:00", "2050-01-01 10:00", 3, 2, 2, 2);
    // A save turns Null into an empty text: Rows would print "Null", but the expected rows end
    // with nothing after the last bar.
    Sql("UPDATE tblTime SET Comments = Null");
    Open();

    Edit([] { Click(kSave); });
    Menu("mnuRecordMove(3)");
    Edit([] { Click(kSave); });
    EXPECT_EQ(Stored("EmployeeID, ClientID, ProjectID, TaskID, Billable = True, Comments"),
              "2|2|1|1|True|; 3|2|2|2|True|");
    // Saving cuts the seconds off without rounding: 09:00:40 becomes 09:00 and 10:00:20 becomes
    // 10:00. The years 1925 and 2045 keep their century.
    EXPECT_EQ(OpenDatabase().Select("SELECT StartTime, EndTime FROM tblTime WHERE TimeID = 1").at(0),
              (Values{At("1925-03-07 09:00"), At("2045-03-07 10:00")}));
}

TEST_F(Editor, StepsByTheUnitOfEachButtonAndNeverPastTheOtherSide)
{
    AddTime("2000-01-31 23:30", "2000-03-31 23:30");
    Open();
    // Index 0 steps months or hours, index 1 days or minutes. A month back from 3/31 lands on
    // 2/29, the last day of February 2000, 29 days or 696 hours after 1/31. Another month back
    // would give 1/29, before the start, and is refused. Equal sides are allowed, as the third
    // step shows. An hour up from 11:30 PM carries the end into the next day, and 59 minutes read
    // as 0.98.
    const struct {
        const char* spinner;
        const char* arrow;
        const char* span; // null when refused
    } steps[] = {
        {"EndDate(0)", "down", "1/31/2000 11:30 PM - 2/29/2000 11:30 PM = 696.00"},
        {"EndDate(0)", "down", nullptr},
        {"StartDate(0)", "up", "2/29/2000 11:30 PM - 2/29/2000 11:30 PM = 0.00"},
        {"StartTime(1)", "up", nullptr},
        {"StartDate(1)", "up", nullptr},
        {"EndTime(1)", "down", nullptr},
        {"EndTime(0)", "up", "2/29/2000 11:30 PM - 3/1/2000 12:30 AM = 1.00"},
        {"StartTime(1)", "up", "2/29/2000 11:31 PM - 3/1/2000 12:30 AM = 0.98"},
        {"StartDate(1)", "down", "2/28/2000 11:31 PM - 3/1/2000 12:30 AM = 24.98"},
    };
    Edit([&] {
        for (const auto& step : steps) {
            // A refused step must change nothing, so the expected span is read before the spin.
            const QString expected = step.span ? step.span : Span();
            if (!step.span)
                user.Reads(kRefusal);
            Spin(step.spinner, step.arrow);
            EXPECT_EQ(Span(), expected);
        }
        Click(kSave);
    });
    EXPECT_EQ(Text("txtRecordedHours"), "24.98");
}

TEST_F(Editor, StepsNoFurtherThanTheDatesThatCanBeStored)
{
    // Each side lies within an hour of a limit: one day more would leave the year 9999, one hour
    // less the year 1.
    AddTime("0001-01-01 00:30", "9999-12-31 23:30");
    Open();
    Edit([&] {
        const QString before = Span();
        for (const auto& [spinner, arrow] :
             {std::pair{"EndDate(1)", "up"}, std::pair{"StartTime(0)", "down"}}) {
            user.Reads("A time can only be recorded from 1/1/0001 to 12/31/9999.");
            Spin(spinner, arrow);
            EXPECT_EQ(Span(), before);
        }
        Press(Qt::Key_Escape);
    });
    EXPECT_EQ(Stored("StartTime, EndTime"), "0001-01-01 00:30:00|9999-12-31 23:30:00");
}

TEST_F(Editor, TheLeftButtonStepsDaysWhereTheDayComesFirst)
{
    UseRegion("de_DE");
    AddTime("2026-03-07 09:00", "2026-03-07 09:30");
    Open();
    Edit([] {
        // In this region index 0 steps days and index 1 months, the reverse of the order in the
        // other tests: the end goes from 7 to 8 March, and the start from March back to February.
        Spin("EndDate(0)", "up");
        EXPECT_EQ(Span(), "7.3.2026 9:00 AM - 8.3.2026 9:30 AM = 24,50");
        Spin("StartDate(1)", "down");
        Click(kSave);
    });
    EXPECT_EQ(Cell(0, 9), "7.2.2026");
}

TEST_F(Editor, ClosingAsksOnlyAfterAChange)
{
    AddTime("2026-12-01 09:00:30", "2026-12-01 10:00");
    Open();
    Edit([] {
        // Up and down again leads back to the same minute, so Escape closes without a question.
        // The 30 seconds stored with the start must not count as a change.
        Spin("StartTime(1)", "up");
        Spin("StartTime(1)", "down");
        Press(Qt::Key_Escape);
    });
    Edit([&] {
        Fill("txtEditComments", "dropped");
        user.Answers(kSaveQuestion, Answer::No);
        Click("sscmdEdit(0)");
    });
    EXPECT_EQ(Stored("Comments"), "");
    Edit([&] {
        Fill("cboEditTask", "Meeting");
        user.Answers(kSaveQuestion, Answer::Yes);
        // Closing the window is a third way out beside Escape and the button, and must ask the
        // same question. Here Yes stores the task.
        Get("frmEdit").close();
    });
    EXPECT_EQ(Stored("TaskID"), "2");
}

TEST_F(Editor, AnotherClientKeepsOnlyAProjectOfTheSameName)
{
    AddTime("2026-12-01 09:00", "2026-12-01 10:00");
    Open();
    Edit([&] {
        Choose("cboEditClient", "Bolt");
        // Bolt has no project named "Design", so the choice is emptied instead of keeping a
        // project of Acme.
        EXPECT_EQ(Text("cboEditProject"), "");
        // The save is refused for want of a project, and must not have created this task by then:
        // the count of tasks at the end is still 2.
        Fill("cboEditTask", "Never made");
        // Named plainly, and the dialog stays open to be put right.
        user.Reads("Please select a project.");
        Click(kSave);
        EXPECT_EQ(Focused(), "cboEditProject");
        Fill("cboEditTask", "");
        Choose("cboEditClient", "Acme");
        user.Reads("Please select or type a task.");
        Click(kSave);
        EXPECT_EQ(Focused(), "cboEditTask");
        user.Answers(kSaveQuestion, Answer::No);
        Press(Qt::Key_Escape);
    });
    EXPECT_EQ(Stored("ClientID, ProjectID, TaskID"), "2|1|1");
    EXPECT_EQ(Rows("SELECT Count(*) FROM tblTask"), QStringList{"2"});

    // Now Bolt has a "Design" too, under the number 7. The name is kept across the change of
    // client, but the key stored must be Bolt's 3|7, not Acme's 2|1.
    Sql("INSERT INTO tblProject (ClientID, ProjectID, ProjectDescription) VALUES (3, 7, 'Design')");
    Edit([] {
        Choose("cboEditClient", "Bolt");
        Click(kSave);
    });
    EXPECT_EQ(Stored("ClientID, ProjectID"), "3|7");
}

TEST_F(Editor, SaysSoWhenTheRowIsRefusedOrGone)
{
    AddTime("2026-12-01 09:00", "2026-12-01 10:00");
    Open();
    Edit([&] {
        Choose("cboEditEmployee", "Baker, Bob");
        // Deleted after being chosen, so the dialog still offers an employee that the database no
        // longer has. The row must keep employee 2.
        Sql("DELETE FROM tblEmployee WHERE EmployeeID = 3");
        SaveInVain();
    });
    EXPECT_EQ(Stored("EmployeeID"), "2");
    Edit([&] {
        // An UPDATE that matches no row is no error in SQL, so the editor has to notice for itself
        // that the time is gone.
        Sql("DELETE FROM tblTime");
        SaveInVain();
    });
}

} // namespace
} // namespace tarn
