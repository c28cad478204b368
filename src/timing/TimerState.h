// What is kept of a running timing in the user's registry, so that it survives a quit or a crash.
#pragma once

#include "platform/db/DateTime.h"

#include <array>

namespace tarn {

inline const QString kTimerKey = R"(Software\Tarnwick\Timer)";

// The lists of the Task frame, each of which narrows down the next.
enum class Choice { Employee, Client, Project, Task };
inline constexpr std::array kChoices{Choice::Employee, Choice::Client, Choice::Project, Choice::Task};
QString NameOf(Choice choice);

// A choice is found again by its text. The key only tells equal texts apart.
struct Chosen {
    QString text;
    std::optional<qint64> key;
};

namespace timer_state {

bool WasTiming();
// Comes after the other values, so that a crash never leaves half a record to be resumed.
void MarkTiming();
void MarkStopped();

void Create();
void WriteChoice(Choice choice, const Chosen& chosen);
void WriteComments(const QString& comments);
void WriteBillable(bool billable);
void WriteStart(DateTime start);

// Each value by the reader of its kind: a key that is no whole number is no key, and a Yes/No is read as
// in the data file.
Chosen ReadChoice(Choice choice);
QString ReadComments();
bool ReadBillable();
// The same moment whatever the regional settings have become; nothing when it cannot be read.
std::optional<DateTime> ReadStart();
// The start's two values as the file holds them, for a message that names them.
QString StoredStart();
// Where the record is kept.
QString FileName();

} // namespace timer_state
} // namespace tarn
