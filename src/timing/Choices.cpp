/*
 * Provides the query for a client's projects, turns a picked or typed task into its key, storing a
 * new one if need be, and stops a recording that lacks a choice.
 */
#include "timing/Choices.h"

#include "core/libTarnwick.h"
#include "platform/controls/KeyedList.h"
#include "platform/controls/Prompts.h"
#include "ui/shared/Lists.h"

namespace tarn {

QString ProjectChoices(qint64 clientId)
{
    return QString("SELECT ProjectID, ProjectDescription FROM tblProject WHERE ClientID = %1").arg(clientId);
}

qint64 AddTask(const QString& description)
{
    Database database = OpenDatabase();
    database.ExecuteStrict("INSERT INTO tblTask (TaskDescription) VALUES (?)",
                           {description.left(kTaskDescriptionSize)});
    return database.LastAutoNumber();
}

qint64 GetTaskID(ComboBox& tasks)
{
    const QString text = tasks.Text();
    // A typed text that matches an entry takes that entry's key, so no second task is stored.
    const int index = tasks.ListIndex() >= 0 ? tasks.ListIndex() : tasks.IndexOfText(text);
    if (index >= 0)
        return tasks.ItemData(index);

    const qint64 taskId = AddTask(text);
    FillList(tasks, kTaskChoices);
    // The box gets the text as stored: of 60 typed characters it shows the first 50.
    tasks.SetText(text.left(kTaskDescriptionSize));
    return taskId;
}

bool WarnOfMissingChoice(const ChoiceLists& lists)
{
    // The order has to follow the values of Choice, which index this array.
    constexpr std::array kRequests{"Please select an employee.", "Please select a client.",
                                   "Please select a project.", "Please select or type a task."};
    for (const Choice choice : kChoices) {
        ComboBox& list = *lists.at(static_cast<size_t>(choice));
        // A task passes on its text alone; the other lists also need a selected key.
        if (!list.Text().isEmpty() && (choice == Choice::Task || list.SelectedKey()))
            continue;
        Tell(Sign::Warning, kRequests.at(static_cast<size_t>(choice)));
        list.setFocus();
        return true;
    }
    return false;
}

} // namespace tarn
