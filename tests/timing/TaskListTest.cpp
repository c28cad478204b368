/*
 * Works in the task editor, frmTask, and checks the stored tasks, the recorded times and the Timer
 * tab's list after it. Work() opens the editor from the menu, runs the given steps inside it and
 * closes it, and Add() enters one task there. Since a dialog waits for its user, its answers are
 * queued before the click that opens it.
 */
#include "timing/RecordedTimesTab.h"

namespace tarn {
namespace {

const QString kAdd = "cmdTask(0)";
const QString kEdit = "cmdTask(1)";
const QString kRemove = "cmdTask(2)";

class TaskList : public RecordedTimesTab {
protected:
    // The steps are registered before Menu() opens the editor, because they run while it is open.
    // Escape then closes it, so no step may close it itself.
    void Work(const std::function<void()>& steps)
    {
        user.WorksIn("frmTask", [&] {
            steps();
            Press(Qt::Key_Escape);
        });
        Menu("mnuEditTask");
    }

    void Add(const QString& description)
    {
        user.Enters("Enter new Task.", description);
        Click(kAdd);
    }

    QStringList Stored() { return Rows("SELECT TaskID, TaskDescription FROM tblTask ORDER BY TaskID"); }
};

TEST_F(TaskList, AddsWhatIsNewAndEditsTheRowItAdded)
{
    const QString fifty(50, u'x');
    ASSERT_TRUE(Start());
    Work([&] {
        user.Reads("Select a Task to edit.");
        Click(kEdit);
        // An empty description adds nothing, and "coDING" is found to be Coding whatever its case;
        // the existing row is selected instead.
        Add("");
        user.Enters("Enter new Task.", "coDING");
        user.Reads("The task 'Coding' is already entered.");
        Click(kAdd);
        EXPECT_EQ(Text("lstTask"), "Coding");

        // 57 characters are typed and the first 50 are stored.
        Add(fifty + "cut off");
        Add("Bob's #1");
        EXPECT_EQ(Items("lstTask"), (QStringList{"Coding", "Meeting", fifty, "Bob's #1"}));
        // "Bob's #1" is in row 3 and is proposed for editing. As "Ann's" it sorts to the top but
        // keeps its key, 4.
        user.Enters("Enter new description.", "Ann's");
        DoubleClickCell("lstTask", 3, 0);
        EXPECT_EQ(user.lastProposal, "Bob's #1");
        EXPECT_EQ(Items("lstTask"), (QStringList{"Ann's", "Coding", "Meeting", fifty}));
    });
    EXPECT_EQ(Stored(), (QStringList{"1|Coding", "2|Meeting", "3|" + fifty, "4|Ann's"}));
}

TEST_F(TaskList, AsksBeforeRemovingATaskWithItsTimes)
{
    const QString question = "If you delete this Task, all Times billed to the task will be removed.\r"
                             "Are you sure you wish to remove this Task?";
    Sql("INSERT INTO tblTask (TaskDescription) VALUES ('Unused')");
    AddTime("2026-12-01 09:00", "2026-12-01 10:00", 2, 2, 1, 1);
    AddTime("2026-12-02 09:00", "2026-12-02 10:00", 2, 2, 1, 2);
    Open();
    Work([&] {
        // Unused has no times, so it goes without a question.
        Choose("lstTask", "Unused");
        Press(Qt::Key_Delete);
        EXPECT_EQ(Text("lstTask"), "Meeting");
        user.Answers(question, Answer::No);
        Click(kRemove);
        EXPECT_EQ(user.lastPreselected, Answer::No);

        Choose("lstTask", "Coding");
        user.Answers(question, Answer::Yes);
        Click(kRemove);
        // After Coding is gone nothing is selected, so the next click asks for a selection. Its
        // time, TimeID 1, went with it and 2 is left.
        user.Reads("Select a Task to remove.");
        Click(kRemove);
    });
    EXPECT_EQ(Stored(), QStringList{"2|Meeting"});
    EXPECT_EQ(Listed(), "2");
}

TEST_F(TaskList, TheTimerOffersWhatItAndTheEditorMadeAndKeepsItsText)
{
    AddTime("2026-12-01 09:00", "2026-12-01 10:00");
    ASSERT_TRUE(Start());
    Work([&] { Add("Audit"); });
    EXPECT_EQ(Items("cboTimerTasks"), (QStringList{"Audit", "Coding", "Meeting"}));

    GoTo(Tab::RecordedTimes);
    // Saving an edited time stores the typed task as well, and the Timer tab offers it without a
    // restart.
    user.WorksIn("frmEdit", [] {
        Fill("cboEditTask", "Travel");
        Click("sscmdEdit(1)");
    });
    Menu("mnuEditTime");
    EXPECT_EQ(Items("cboTimerTasks"), (QStringList{"Audit", "Coding", "Meeting", "Travel"}));
    EXPECT_EQ(Text("cboTimerTasks"), "Coding");
}

} // namespace
} // namespace tarn
