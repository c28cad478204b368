// What a time is recorded for: the queries behind the four lists, and the key of a chosen or typed task.
#pragma once

#include "timing/TimerState.h"

#include <QString>

namespace tarn {

class ComboBox;

inline const QString kEmployeeChoices =
    "SELECT EmployeeID, LastName & ', ' & FirstName As EmployeeName FROM tblEmployee"
    " ORDER BY tblEmployee.LastName, tblEmployee.FirstName";
inline const QString kClientChoices = "SELECT ClientID, ClientName FROM tblClient ORDER BY ClientName";
inline const QString kTaskChoices = "SELECT TaskID, TaskDescription FROM tblTask ORDER BY TaskDescription";
QString ProjectChoices(qint64 clientId);

constexpr int kTaskDescriptionSize = 50;

// Stores a task under the first 50 characters of the text and returns its key.
qint64 AddTask(const QString& description);

// A typed text that is no entry becomes a new task; the box is then refilled and shows the stored text.
// It writes on a connection of its own, so call it before beginning a transaction. Throws on failure.
qint64 GetTaskID(ComboBox& tasks);

// The four lists of a time, in the order of kChoices.
using ChoiceLists = std::array<ComboBox*, kChoices.size()>;
// A missing choice is the user's to put right: the first list that lacks one is named and given the focus,
// and nothing is logged. A task may be typed; the others must be picked.
bool WarnOfMissingChoice(const ChoiceLists& lists);

} // namespace tarn
