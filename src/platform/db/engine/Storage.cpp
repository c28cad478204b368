/*
 * Translates between the program's values and what SQLite holds, in both directions. CalendarTime
 * takes a stored date apart and turns it into a DateTime, while StoredDate and StoredAmount
 * produce the stored forms or throw. For values coming from SQLite, Suits asks whether a field may
 * hold one, ValueOf converts by the stored type as well as the field's, and ColumnValueOf adds the
 * strict reading of whole numbers on top. Coerce works on the program's own values. The
 * environment's hooks, when set, decide the current time and the text of a date.
 */
#include "platform/db/engine/Storage.h"

#include "platform/db/Definitions.h"
#include "platform/db/Environment.h"
#include "platform/db/Error.h"

#include <QDateTime>
#include <QLocale>

#include <sqlite3.h>

#include <chrono>
#include <cmath>

namespace tarn {
namespace {

std::chrono::year_month_day DayOf(const CalendarTime& time)
{
    return std::chrono::year(time.year) / time.month / time.day;
}

} // namespace

std::optional<CalendarTime> CalendarTime::Read(std::string_view stored)
{
    const size_t size = stored.size();
    // "2024-03-05" has 10 characters, with " 14:30" 16 and with ":00" after that 19. The size is
    // tested first, so that indexes 4 and 7 exist.
    bool valid = (size == 10 || size == 16 || size == 19) && stored[4] == '-' && stored[7] == '-';
    const auto number = [&](size_t from, size_t to) {
        int result = 0;
        // Parts beyond the end give 0, so a date alone means midnight. After the first character
        // that is no digit, valid stays false and the remaining parts are skipped.
        for (size_t i = from; valid && i < to && i < size; ++i) {
            valid = stored[i] >= '0' && stored[i] <= '9';
            result = result * 10 + (stored[i] - '0');
        }
        return result;
    };
    const CalendarTime time{number(0, 4),   number(5, 7),   number(8, 10),
                            number(11, 13), number(14, 16), number(17, 19)};
    if (!valid || time.year < DateTime::kFirstYear || !DayOf(time).ok() || time.hour > 23 ||
        time.minute > 59 || time.second > 59)
        return {};
    return time;
}

DateTime CalendarTime::Moment() const
{
    using namespace std::chrono;
    constexpr sys_days kDayZero = 1899y / December / 30;
    // 1900-01-01 is day 2, or 172800 seconds. Before day zero the days are negative and the time
    // still counts forwards: 1899-12-29 06:00 gives -24 + 6 hours, or -64800 seconds.
    const qint64 days = (sys_days(DayOf(*this)) - kDayZero).count();
    return DateTime::FromSeconds(((days * 24 + hour) * 60 + minute) * 60 + second);
}

QString StoredDate(DateTime moment)
{
    if (!moment.IsStorable())
        throw Error(Error::Overflow, "The date is out of range.");
    return moment.ToIso();
}

double StoredAmount(Currency amount)
{
    // The amount has to survive the way to a double and back unchanged; one that comes back
    // different is refused instead of stored.
    if (!IsAmount(amount.ToDouble()) || Currency::FromDouble(amount.ToDouble()) != amount)
        throw Error(Error::Overflow, "The amount is too large.");
    return amount.ToDouble();
}

bool IsAmount(double number)
{
    return std::abs(number) < Currency::kMostStored;
}

std::string_view TextOf(sqlite3_value* value)
{
    // The text is asked for before its length, since the conversion may change the number of
    // bytes. The view points into SQLite's memory and must be used before the value changes or
    // goes.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return text ? std::string_view(text, sqlite3_value_bytes(value)) : std::string_view();
}

bool Suits(sqlite3_value* value, FieldType type)
{
    const bool whole = type == FieldType::YesNo || type == FieldType::Integer || type == FieldType::Long ||
                       type == FieldType::AutoNumber;
    // A quantity is counted as an amount, so a Single holds what a Currency holds.
    const bool amount = type == FieldType::Currency || type == FieldType::Single;
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        return true;
    case SQLITE_INTEGER:
        return type != FieldType::DateTime && (!amount || IsAmount(sqlite3_value_double(value)));
    case SQLITE_FLOAT: {
        const double number = sqlite3_value_double(value);
        // 2.0 suits a Long and 2.5 does not. The field's own range is not tested here; FitsSql
        // adds a condition for it.
        return type != FieldType::DateTime && (!whole || std::trunc(number) == number) &&
               (!amount || IsAmount(number));
    }
    case SQLITE_TEXT:
        // A text with a NUL in it would be cut short wherever it is read as a C string.
        return (type == FieldType::Text && TextOf(value).find('\0') == std::string_view::npos) ||
               (type == FieldType::DateTime && CalendarTime::Read(TextOf(value)));
    default:
        return false;
    }
}

Value ValueOf(sqlite3_value* value, FieldType type)
{
    if (type == FieldType::DateTime) {
        const auto time =
            sqlite3_value_type(value) == SQLITE_TEXT ? CalendarTime::Read(TextOf(value)) : std::nullopt;
        return time ? Value(time->Moment()) : Value();
    }
    // A Null in a Yes/No field passes by the next branch and stays Null, rather than turning into
    // No.
    const int stored = sqlite3_value_type(value);
    // Yes/No by the one rule of Value::ToBool, which statements use too: what is shown as Yes is what is
    // counted as Yes. A binary value is no number.
    if (type == FieldType::YesNo && stored != SQLITE_NULL) {
        if (stored == SQLITE_BLOB)
            return true;
        return (stored == SQLITE_INTEGER ? Value(sqlite3_value_int64(value))
                : stored == SQLITE_FLOAT ? Value(sqlite3_value_double(value))
                                         : ValueOf(value, FieldType::Text))
            .ToBool();
    }
    switch (stored) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER: {
        const qint64 number = sqlite3_value_int64(value);
        // Within a statement the integer is already in ten-thousandths: 125000 is 12.5.
        if (type == FieldType::Currency)
            return Currency::FromUnits(number);
        return Coerce(number, type);
    }
    case SQLITE_FLOAT:
        // SQLite goes over to floating point when a sum of whole numbers overflows.
        if (type == FieldType::Currency)
            throw Error(Error::Overflow, "The amount is too large.");
        return sqlite3_value_double(value);
    default:
        const std::string_view text = TextOf(value);
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
}

Value ColumnValueOf(sqlite3_value* value, FieldType type)
{
    const std::optional<NumberRange> range = type == FieldType::YesNo ? std::nullopt : RangeOf(type);
    if (!range)
        return ValueOf(value, type);
    // A whole number that the field cannot hold, a fraction, a word, a binary value or one beyond the field's
    // own range, is no number: the one rule by which a key is a whole number or none.
    const auto within = [&](qint64 number) { return number >= range->lowest && number <= range->highest; };
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER: {
        const qint64 number = sqlite3_value_int64(value);
        return within(number) ? Value(number) : Value();
    }
    case SQLITE_FLOAT: {
        const double number = sqlite3_value_double(value);
        // The bound of 2 to the power of 62 keeps the cast to qint64 defined; it also turns away
        // infinity, which equals its own trunc.
        const bool whole = std::trunc(number) == number && std::abs(number) < 0x1p62;
        return whole && within(static_cast<qint64>(number)) ? Value(static_cast<qint64>(number)) : Value();
    }
    case SQLITE_TEXT: {
        // "12" has 120000 units, which divide evenly by the scale to 12, while "12.5" leaves 5000
        // over and reads as Null.
        const std::optional<Currency> number = Currency::FromText(ValueOf(value, FieldType::Text).ToText());
        const bool whole = number && number->Units() % Currency::kScale == 0;
        return whole && within(number->Units() / Currency::kScale) ? Value(number->Units() / Currency::kScale)
                                                                   : Value();
    }
    default:
        return {};
    }
}

Value Coerce(const Value& value, FieldType type)
{
    // Yes/No is let through, so that ToBool decides what a missing value becomes.
    if (value.IsNull() && type != FieldType::YesNo)
        return {};
    switch (type) {
    case FieldType::YesNo:
        return value.ToBool();
    case FieldType::Single:
    case FieldType::Double:
        return value.ToDouble();
    case FieldType::Currency:
        return value.ToCurrency();
    case FieldType::DateTime:
        return value.ToDateTime();
    case FieldType::Text:
        return value.Is<DateTime>() ? EnvironmentDateText(value.ToDateTime()) : value.ToText();
    default:
        return value.ToInt();
    }
}

DateTime EnvironmentNow()
{
    if (gSqlEnvironment.now)
        return gSqlEnvironment.now();
    const QDateTime now = QDateTime::currentDateTime();
    return {now.date(), now.time()};
}

QString EnvironmentDateText(DateTime moment)
{
    if (gSqlEnvironment.dateToText)
        return gSqlEnvironment.dateToText(moment);
    const QString date = QLocale::c().toString(moment.Date(), u"M/d/yyyy");
    // Midnight is left out: 2024-03-05 00:00 gives 3/5/2024, and 14:30 on that day 3/5/2024
    // 2:30:00 PM. The C locale keeps the text independent of the user's language.
    return moment.Time() == QTime(0, 0) ? date : date + QLocale::c().toString(moment.Time(), u" h:mm:ss AP");
}

} // namespace tarn
