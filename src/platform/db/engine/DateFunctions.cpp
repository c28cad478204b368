// Date arithmetic and Format, on wall-clock values.
#include "platform/db/Error.h"
#include "platform/db/engine/Functions.h"
#include "platform/db/engine/Storage.h"

#include <cmath>

namespace tarn {
namespace {

constexpr qint64 kSecondsPerDay = 86400;

// A date that a statement hands on is always in the stored form; one that is not was stored by another
// program, and reads as Null, as it does outside statements. A text is checked when it becomes a date.
std::optional<CalendarTime> Calendar(const Call& call, int index)
{
    return CalendarTime::Read(call.Text(index));
}

std::optional<DateTime> Moment(const Call& call, int index)
{
    const auto time = Calendar(call, index);
    return time ? std::optional(time->Moment()) : std::nullopt;
}

void ToDate(const Call& call)
{
    const auto moment = Moment(call, 0);
    if (!moment)
        throw Error(Error::TypeMismatch, "Type mismatch: the value is not a date.");
    call.Return(StoredDate(*moment));
}

// An interval is a number of seconds or a number of months.
struct Interval {
    std::string_view name;
    qint64 seconds;
    int months;
};

const Interval& IntervalOf(const Call& call)
{
    static constexpr Interval kIntervals[] = {
        {"n", 60, 0}, {"d", kSecondsPerDay, 0}, {"s", 1, 0}, {"h", 3600, 0}, {"m", 0, 1}, {"yyyy", 0, 12}};
    for (const Interval& interval : kIntervals) {
        if (CompareTexts(interval.name, call.Text(0)) == 0)
            return interval;
    }
    throw Error(Error::InvalidArgument, "The date interval is not known.");
}

qint64 WithinCalendar(double count, double limit)
{
    if (!(std::abs(count) < limit))
        throw Error(Error::Overflow, "The date is out of range.");
    return static_cast<qint64>(count);
}

void DateDiff(const Call& call)
{
    const Interval& interval = IntervalOf(call);
    const auto ordinal = [&](const CalendarTime& time) -> qint64 {
        if (interval.months > 0)
            return (time.year * 12 + time.month - 1) / interval.months;
        // Counted from before the year 1, so that the division rounds down.
        return (time.Moment().Seconds() + 700000 * kSecondsPerDay) / interval.seconds;
    };
    const auto from = Calendar(call, 1);
    const auto to = Calendar(call, 2);
    if (from && to)
        call.Return(ordinal(*to) - ordinal(*from));
}

// A moment beyond the years that a file holds is no date, and is Null like a stored date that is no date: so
// terms of three million days, which another program may store, leave an invoice without a due date.
void DateAdd(const Call& call)
{
    const Interval& interval = IntervalOf(call);
    const double count = call.Real(1);
    const auto from = Moment(call, 2);
    if (!from || !(std::abs(count) < (interval.months > 0 ? 1e6 : 1e12)))
        return;
    const auto whole = static_cast<qint64>(count);
    const DateTime moment = interval.months > 0 ? from->AddMonths(static_cast<int>(whole) * interval.months)
                                                : from->AddSeconds(whole * interval.seconds);
    if (moment.IsStorable())
        call.Return(StoredDate(moment));
}

// The day that lies some days after a moment, as a text that sorts just before all moments of that day.
void DayStart(const Call& call)
{
    if (const auto moment = Moment(call, 0))
        call.Return(StoredDate(moment->AddDays(WithinCalendar(call.Real(1), 1e7))).left(10));
}

// A number of days as a moment, which is no date beyond the years of a file, as with DateAdd.
void FromDays(const Call& call)
{
    const double seconds = std::round(call.Real(0) * kSecondsPerDay);
    if (!(std::abs(seconds) < 1e12))
        return;
    const DateTime moment = DateTime::FromSeconds(static_cast<qint64>(seconds));
    if (moment.IsStorable())
        call.Return(StoredDate(moment));
}

void AppendNumber(std::string& text, int number, size_t width)
{
    const std::string digits = std::to_string(number);
    text.append(width - std::min(width, digits.size()), '0').append(digits);
}

// Knows d, m, yy, yyyy, h, n, s, their doubled forms, AM/PM, and "\" before a literal character.
void Format(const Call& call)
{
    constexpr std::string_view kHalfDay = "AM/PM";
    const auto stored = Calendar(call, 0);
    if (!stored)
        return;
    const CalendarTime time = *stored;
    std::string_view pattern = call.Text(1);
    const int hour = pattern.find(kHalfDay) == pattern.npos ? time.hour : (time.hour + 11) % 12 + 1;

    std::string text;
    bool afterHour = false; // "m" then means minutes
    while (!pattern.empty()) {
        const char letter = pattern.front();
        size_t length = std::min(pattern.find_first_not_of(letter), pattern.size());
        if (letter == 'y') {
            AppendNumber(text, length > 2 ? time.year : time.year % 100, length);
        } else if (letter == 'd' || letter == 'm' || letter == 'h' || letter == 'n' || letter == 's') {
            const int number = letter == 'd'                ? time.day
                               : letter == 'h'              ? hour
                               : letter == 's'              ? time.second
                               : letter == 'n' || afterHour ? time.minute
                                                            : time.month;
            AppendNumber(text, number, length);
            afterHour = letter == 'h';
        } else if (pattern.starts_with(kHalfDay)) {
            text += time.hour < 12 ? "AM" : "PM";
            length = kHalfDay.size();
        } else {
            length = letter == '\\' && pattern.size() > 1 ? 2 : 1;
            text += pattern[length - 1];
        }
        pattern.remove_prefix(length);
    }
    call.Return(text);
}

constexpr Function kFunctions[] = {
    {"tarn_datediff", 3, DateDiff},
    {"tarn_dateadd", 3, DateAdd},
    {"tarn_daystart", 2, DayStart},
    {"tarn_format", 2, Format},
    {"tarn_date", 1, ToDate},
    {"tarn_fromdays", 1, FromDays},
    {"tarn_days", 1,
     [](const Call& call) {
         if (const auto moment = Moment(call, 0))
             call.Return(static_cast<double>(moment->Seconds()) / kSecondsPerDay);
     }},
    // Whether a field of the type may hold the value; for a date field, whether it holds a date.
    {"tarn_suits", 2,
     [](const Call& call) { call.Return(qint64{call.Suits(0, static_cast<FieldType>(call.Int(1)))}); }},
};

} // namespace

std::span<const Function> DateFunctions()
{
    return kFunctions;
}

} // namespace tarn
