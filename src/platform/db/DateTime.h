// A wall-clock moment to the second. It knows no time zone, so its arithmetic is the same everywhere.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include <compare>
#include <optional>

namespace tarn {

class DateTime {
public:
    DateTime() = default;
    DateTime(QDate date, QTime time = QTime(0, 0));

    // A time of day alone lies on day zero, 1899-12-30.
    static DateTime TimeOfDay(QTime time);
    static DateTime FromSeconds(qint64 sinceDayZero);
    // Reads the stored form "YYYY-MM-DD HH:MM:SS"; the seconds or the whole time may be missing.
    static std::optional<DateTime> FromIso(QStringView text);

    // What a file can store: the years 1 to 9999.
    static constexpr int kFirstYear = 1;
    static constexpr int kLastYear = 9999;
    bool IsStorable() const;

    qint64 Seconds() const { return mSeconds; }
    QDate Date() const;
    QTime Time() const;
    QString ToIso() const;

    DateTime AddSeconds(qint64 seconds) const { return FromSeconds(mSeconds + seconds); }
    DateTime AddMinutes(qint64 minutes) const { return AddSeconds(minutes * 60); }
    DateTime AddDays(qint64 days) const { return AddMinutes(days * 24 * 60); }
    // Keeps the day of the month, or takes the month's last day.
    DateTime AddMonths(int months) const { return {Date().addMonths(months), Time()}; }

    auto operator<=>(const DateTime&) const = default;

private:
    qint64 mSeconds = 0;
};

// Both count the boundaries crossed: from 10:00:59 to 10:01:00 is one minute.
qint64 MinutesBetween(DateTime from, DateTime to);
qint64 DaysBetween(DateTime from, DateTime to);

} // namespace tarn
