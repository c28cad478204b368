#include "timing/TimerState.h"

#include "core/libRegistry.h"
#include "platform/db/Error.h"
#include "platform/desktop/Region.h"

#include <QRegularExpression>

namespace tarn {

QString NameOf(Choice choice)
{
    static const QStringList names{"Employee", "Client", "Project", "Task"};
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

QDate ReadStartDate()
{
    const QStringList parts = Read("StartDate").split(QRegularExpression("\\D+"), Qt::SkipEmptyParts);
    if (parts.size() != 3 || parts[2].size() != 4)
        return {};
    const QString order = Read("DayFirst");
    const bool dayFirst = order.isEmpty() ? CurrentRegion().dayFirst : order == "1";
    return {parts[2].toInt(), parts[dayFirst ? 1 : 0].toInt(), parts[dayFirst ? 0 : 1].toInt()};
}

} // namespace

bool WasTiming()
{
    return Read("Timing").compare("True", Qt::CaseInsensitive) == 0;
}

void MarkTiming()
{
    Write("Timing", "True");
}

void MarkStopped()
{
    Write("Timing", "False");
}

void Create()
{
    CreateRegKey(kTimerKey);
}

void WriteChoice(Choice choice, const Chosen& chosen)
{
    Write(NameOf(choice), chosen.text);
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
    Write("DayFirst", CurrentRegion().dayFirst ? "1" : "0");
    Write("StartDate", FormatPaddedDate(start.Date()));
    Write("StartTime", FormatClock(start.Time()));
}

Chosen ReadChoice(Choice choice)
{
    bool hasKey = false;
    const qint64 key = Read(NameOf(choice) + "ID").toLongLong(&hasKey);
    return {Read(NameOf(choice)), hasKey ? std::optional(key) : std::nullopt};
}

QString ReadComments()
{
    return Read("Comments");
}

bool ReadBillable()
{
    // By the one rule of Yes/No; a missing value is No.
    const QString billable = Read("Billable").trimmed();
    return !billable.isEmpty() && Value(billable).ToBool();
}

DateTime ReadStart()
{
    const QDate date = ReadStartDate();
    // A colon is understood in every region.
    const auto time = ParseTime(Read("StartTime").replace(QRegularExpression(R"((?<=\d)\D(?=\d))"), ":"));
    if (!date.isValid() || !time)
        throw Error(Error::TypeMismatch, "The start of the interrupted timing cannot be read.");
    return {date, *time};
}

} // namespace timer_state
} // namespace tarn
