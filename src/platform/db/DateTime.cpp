/*
 * Keeps a moment as one signed count of seconds from the midnight that starts 1899-12-30, and
 * turns dates, times and ISO text into that count and back. The constructor refuses parts that do
 * not exist, while FromSeconds takes any count as it is, so arithmetic can leave the storable
 * years and IsStorable has to be asked.
 */
#include "platform/db/DateTime.h"

#include "platform/db/Error.h"

namespace tarn {
namespace {

constexpr qint64 kDayZero = 2415019; // the Julian day of 1899-12-30
constexpr qint64 kSecondsPerDay = 86400;

// Rounds down, for a positive divisor, where plain division rounds towards zero. Six hours before
// day zero is -21600 seconds: dividing by 86400 would give day 0, this gives day -1.
qint64 FloorDivide(qint64 value, qint64 divisor)
{
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

// The number at that place, or -1 when something other than digits stands there.
int Digits(QStringView text, qsizetype from, qsizetype count)
{
    int number = 0;
    for (const QChar c : text.sliced(from, count)) {
        if (c < u'0' || c > u'9')
            return -1;
        number = number * 10 + (c.unicode() - u'0');
    }
    return number;
}

} // namespace

DateTime::DateTime(QDate date, QTime time)
{
    if (!date.isValid() || !time.isValid())
        throw Error(Error::InvalidArgument, "The date or time does not exist.");
    // 1900-01-01 06:00 lies on day 2 and becomes 2 * 86400 + 21600 = 194400. Parts of a second are
    // dropped.
    mSeconds = (date.toJulianDay() - kDayZero) * kSecondsPerDay + time.msecsSinceStartOfDay() / 1000;
}

DateTime DateTime::TimeOfDay(QTime time)
{
    return {QDate::fromJulianDay(kDayZero), time};
}

bool DateTime::IsStorable() const
{
    const int year = Date().year();
    return year >= kFirstYear && year <= kLastYear;
}

DateTime DateTime::FromSeconds(qint64 sinceDayZero)
{
    DateTime moment;
    moment.mSeconds = sinceDayZero;
    return moment;
}

std::optional<DateTime> DateTime::FromIso(QStringView text)
{
    const qsizetype size = text.size();
    if ((size != 10 && size != 16 && size != 19) || text[4] != u'-' || text[7] != u'-')
        return {};
    const int year = Digits(text, 0, 4);
    const QDate date(year, Digits(text, 5, 2), Digits(text, 8, 2));
    const QTime time =
        size == 10 ? QTime(0, 0)
                   : QTime(Digits(text, 11, 2), Digits(text, 14, 2), size == 19 ? Digits(text, 17, 2) : 0);
    // Digits gives -1 for a part that is no number. Qt accepts -1 as a year, so the year needs its
    // own test; as any other part it makes the date or time invalid.
    if (year < kFirstYear || !date.isValid() || !time.isValid())
        return {};
    return DateTime(date, time);
}

QDate DateTime::Date() const
{
    return QDate::fromJulianDay(kDayZero + FloorDivide(mSeconds, kSecondsPerDay));
}

QTime DateTime::Time() const
{
    // Not negative even before day zero: -21600 - (-1 * 86400) = 64800, which is 18:00.
    const qint64 sinceMidnight = mSeconds - FloorDivide(mSeconds, kSecondsPerDay) * kSecondsPerDay;
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(sinceMidnight * 1000));
}

QString DateTime::ToIso() const
{
    return Date().toString(Qt::ISODate) + u' ' + Time().toString(Qt::ISODate);
}

qint64 MinutesBetween(DateTime from, DateTime to)
{
    return FloorDivide(to.Seconds(), 60) - FloorDivide(from.Seconds(), 60);
}

qint64 DaysBetween(DateTime from, DateTime to)
{
    return FloorDivide(to.Seconds(), kSecondsPerDay) - FloorDivide(from.Seconds(), kSecondsPerDay);
}

} // namespace tarn
