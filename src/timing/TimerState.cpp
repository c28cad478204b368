/*
 * Keeps the record of a running timing as named text values under kTimerKey. Writing and reading
 * go through Write and Read, and the typed functions turn choices, flags and the start into text
 * and back. A record counts as a running timing once MarkTiming has set its flag, which is why
 * that call belongs after the others.
 */
#include "timing/TimerState.h"

#include "core/SettingValues.h"
#include "core/libRegistry.h"
#include "platform/desktop/Region.h"

namespace tarn {

QString NameOf(Choice choice)
{
    static const QStringList names{"Employee", "Client", "Project", "Task"};
    // In the order of Choice. The names serve both as value names in the record and, with ID
    // added, as column names in NewestEntry, so a change here affects both.
    return names.at(static_cast<int>(choice));
}

namespace timer_state {
namespace {

QString Read(const QString& name)
{
    return GetRegValue(kTimerKey, name);
}

void Write(const QString& name, const QString& value)
{
    SetRegValue(kTimerKey, name, value);
}

QString Quoted(const QString& name)
{
    return QString("%1 \"%2\"").arg(name, SettingForMessage(Read(name)));
}

} // namespace

bool WasTiming()
{
    // A missing or unreadable flag counts as no timing.
    return ReadYesNoSetting(Read("Timing")).value_or(false);
}

void MarkTiming()
{
    Write("Timing", "True");
}

void MarkStopped()
{
    // Turns just the flag; the choices and the start stay in the record.
    Write("Timing", "False");
}

void Create()
{
    CreateRegKey(kTimerKey);
}

void WriteChoice(Choice choice, const Chosen& chosen)
{
    Write(NameOf(choice), chosen.text);
    // Without a key an empty text is written, so that the key of an earlier choice does not stay
    // beside the new text.
    Write(NameOf(choice) + "ID", chosen.key ? QString::number(*chosen.key) : QString());
}

void WriteComments(const QString& comments)
{
    Write("Comments", comments);
}

void WriteBillable(bool billable)
{
    Write("Billable", billable ? "1" : "0");
}

void WriteStart(DateTime start)
{
    // The order of day and month is stored with the date, since 03/04 alone would name another day
    // after a change of region.
    Write("DayFirst", CurrentRegion().dayFirst ? "1" : "0");
    Write("StartDate", FormatPaddedDate(start.Date()));
    Write("StartTime", FormatClock(start.Time()));
}

Chosen ReadChoice(Choice choice)
{
    return {Read(NameOf(choice)), ReadKeySetting(Read(NameOf(choice) + "ID"))};
}

QString ReadComments()
{
    return Read("Comments");
}

bool ReadBillable()
{
    return ReadYesNoSetting(Read("Billable")).value_or(false);
}

std::optional<DateTime> ReadStart()
{
    // A record without a readable DayFirst is read in the order of the present region.
    const bool dayFirst = ReadYesNoSetting(Read("DayFirst")).value_or(CurrentRegion().dayFirst);
    const auto date = ReadDateSetting(Read("StartDate"), dayFirst);
    const auto time = ReadTimeSetting(Read("StartTime"));
    if (!date || !time)
        return {};
    return DateTime(*date, *time);
}

QString StoredStart()
{
    return Quoted("StartDate") + ", " + Quoted("StartTime");
}

QString FileName()
{
    return RegKeyFile(kTimerKey);
}

} // namespace timer_state
} // namespace tarn
