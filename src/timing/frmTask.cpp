/*
 * Shows the tasks in a list and writes each change to the database at once, so closing has nothing
 * to save. Add, Edit and Remove work alike: they return early when there is nothing to do, change
 * the database, bring the list into line and then emit TasksChanged. The list carries the task's
 * key beside its text, and that key picks the row to update or delete.
 */
#include "timing/frmTask.h"

#include "core/libTarnwick.h"
#include "platform/controls/Events.h"
#include "platform/controls/KeyedList.h"
#include "platform/controls/Prompts.h"
#include "timing/Choices.h"
#include "ui/shared/Lists.h"
#include "ui/shared/Widgets.h"

namespace tarn {

frmTask::frmTask() : Dialog("frmTask", "Edit Task List"), lstTask(Make<ListBox>("lstTask"))
{
    SetWidthInCharacters(50);
    lstTask->setAccessibleName("Tasks");
    auto* layout = new QGridLayout(this);
    layout->addWidget(lstTask, 0, 0, 1, 2);

    const auto addButton = [&](int index, const QString& caption, const std::function<void()>& handler) {
        auto* button = Make<QPushButton>(Indexed("cmdTask", index), caption);
        button->setAutoDefault(false);
        // Fills two columns downwards below the list: 0 and 1 (Add, Edit) on the left, 2 and 3
        // (Remove, Close) on the right.
        layout->addWidget(button, 1 + index % 2, index / 2);
        connect(button, &QPushButton::clicked, this, handler);
    };
    addButton(0, "&Add", Handler(&frmTask::Add));
    addButton(2, "&Remove", Handler(&frmTask::Remove));
    addButton(1, "&Edit", Handler(&frmTask::Edit));
    addButton(3, "&Close", [this] { reject(); });
    MoveOnWithEnter(this);

    connect(lstTask, &ListBox::doubleClicked, this, Handler(&frmTask::Edit));
    OnKeyDown(lstTask, Handler([this](const QKeyEvent& key) {
                  if (key.key() == Qt::Key_Delete)
                      Remove();
                  return key.key() == Qt::Key_Delete;
              }));

    FillList(*lstTask, kTaskChoices);
}

void frmTask::Add()
{
    // Cut to size first, so that the search for a duplicate compares the text that would be
    // stored.
    const QString description = InputBox("Enter new Task.", "Add Task").left(kTaskDescriptionSize);
    if (description.isEmpty())
        return;
    for (int i = 0; i < lstTask->Count(); ++i) {
        // Case does not count: "travel" is refused when "Travel" is there, and the existing task
        // is selected instead.
        if (lstTask->ItemText(i).toUpper() == description.toUpper()) {
            Tell(Sign::None, "The task '" + lstTask->ItemText(i) + "' is already entered.");
            lstTask->SetListIndex(i);
            return;
        }
    }

    // AddTask runs before AddItem, since it supplies the key. If it throws, the list stays as it
    // was.
    lstTask->AddItem(description, AddTask(description));
    lstTask->SetListIndex(lstTask->Count() - 1);
    emit TasksChanged();
}

void frmTask::Edit()
{
    const int position = lstTask->ListIndex();
    if (position < 0) {
        Tell(Sign::Information, "Select a Task to edit.");
        return;
    }
    const QString description = InputBox("Enter new description.", "Edit Task", lstTask->Text());
    if (description.isEmpty())
        return;

    OpenDatabase().ExecuteStrict("UPDATE tblTask SET TaskDescription = ? WHERE TaskID = ?",
                                 {description.left(kTaskDescriptionSize), lstTask->Key()});
    FillList(*lstTask, kTaskChoices);
    lstTask->SetListIndex(position);
    emit TasksChanged();
}

void frmTask::Remove()
{
    const int position = lstTask->ListIndex();
    if (position < 0) {
        Tell(Sign::Information, "Select a Task to remove.");
        return;
    }
    const Values task{lstTask->Key()};
    Database database = OpenDatabase();
    // One time is enough to know that the task is in use. A task without times is removed without
    // a question.
    if (!database.Lookup("SELECT TOP 1 TimeID FROM tblTime WHERE TaskID = ?", task).IsNull() &&
        !Ask(Sign::Warning,
             "If you delete this Task, all Times billed to the task will be removed.\r"
             "Are you sure you wish to remove this Task?",
             Answer::No))
        return;

    database.ExecuteStrict("DELETE FROM tblTask WHERE TaskID = ?", task);
    // The item goes only after the DELETE has succeeded, so a failure leaves it in the list.
    lstTask->RemoveItem(position);
    // Selects the item above: after removing 3, item 2. After removing 0 it is -1, which Edit and
    // Remove treat as no selection.
    lstTask->SetListIndex(position - 1);
    emit TasksChanged();
}

} // namespace tarn
