// The user's regional conventions, and numbers, money, dates and times written and read by them.
#pragma once

#include "platform/db/Value.h"

#include <QLocale>

namespace tarn {

struct Region {
    QChar dateSep = u'/';
    QChar timeSep = u':';
    bool dayFirst = false;
    QChar decimalMark = u'.'; // of numbers, by LC_NUMERIC
    QChar groupMark = u',';
    QChar moneyDecimalMark = u'.'; // of money, by LC_MONETARY, as its symbol is
    QChar moneyGroupMark = u',';
    QString currencySymbol = "$";
    int currencyMode = 0; // the symbol stands 0 before, 1 after; 2 and 3 the same with a blank between

    // "C" and "POSIX" count as US English.
    static Region Of(const QLocale& locale);
    // Money by the second, as LC_MONETARY may set it apart.
    static Region Of(const QLocale& locale, const QLocale& money);
    static Region OfEnvironment();
};

// The environment's, until another is set.
const Region& CurrentRegion();
void SetRegion(const Region& region);

QString FormatDate(QDate date);        // 3/7/2026
QString FormatPaddedDate(QDate date);  // 03/07/2026, as a date box holds it
QString FormatClock(QTime time);       // 9:05 AM
QString FormatLongTime(QTime time);    // 9:05:00 AM
QString FormatNumber(Currency number); // 1234.5
QString FormatFixed(Currency number);  // 1234.50
QString FormatMoney(Currency amount);  // $1,234.50 or ($1,234.50)
QString FormatRate(Currency rate); // $12.3456, $12.30: money with as many decimals as it has, two at least
// Money as it is typed, in the marks of money: 1234.5 and 1234.50, or 1234,5 and 1234,50.
QString FormatAmount(Currency amount);
QString FormatFixedAmount(Currency amount);
// Any value as a box shows it: "" for Null, a date without a midnight time, "True" or "False".
QString FormatValue(const Value& value);

// A date with its year, perhaps followed by a time of day. Blanks around the parts are passed over.
std::optional<DateTime> ParseDateTime(QStringView text);
// The same, as that region writes it, whichever region is in use.
std::optional<DateTime> ParseDateTimeIn(QStringView text, const Region& region);
// The one reader of a date typed as an answer (Find, Between..., Archive, Restore): as ParseDateTime, and a
// date typed as its month and day alone, in the regional order ("11/15", "15.11."), lies in this year, as a
// person answering a question means it. A box that shows a blank year does not use this.
std::optional<DateTime> ParseDateAnswer(QStringView text);
// With "AM" or "PM", or on the 24-hour clock.
std::optional<QTime> ParseTime(QStringView text);
// Also reads a currency symbol, brackets for a debt, and an exponent as in 1.5e3. Misplaced group marks make
// it no number: "1.5" is not 15.
std::optional<Currency> ParseNumber(QStringView text);
// The same in the marks of money, so it reads whatever FormatMoney writes.
std::optional<Currency> ParseAmount(QStringView text);
// That amount rounded once to whole cents, halves away from zero, as an amount paid is taken.
std::optional<Currency> ParseCents(QStringView text);
// An amount, even one too large for any, written in the marks of numbers, as ParseValue reads a money field;
// a text that is no amount stays as it is.
QString AmountAsNumber(QStringView text);
// A number that a field of the type cannot hold, such as 1e20 for money, and what the user is told.
bool IsTooLargeNumber(QStringView text, FieldType type = FieldType::Currency);
inline const QString kTooLargeNumber = "The amount is too large.";
inline const QString kTooLargeOther = "The number is too large.";
// The reverse of FormatValue, for a field of the given type. A blank text is Null, except for a text field.
std::optional<Value> ParseValue(const QString& text, FieldType type);

} // namespace tarn
