/*
 * Reads the text of single settings into typed values and reports failure in the result, without
 * writing or logging anything. Numbers build on each other: a key is read as a whole number, which
 * is read as an amount. Dates and times first have their separators made uniform and then go to
 * the general parsers.
 */
#include "core/SettingValues.h"

#include "platform/desktop/Region.h"

#include <QRegularExpression>

#include <limits>

namespace tarn {
namespace {

// The marks between the digits of a date or time, of whichever region wrote it, as one mark that every
// region reads.
QString WithMark(const QString& text, const QString& mark)
{
    // Only marks with a digit on both sides are replaced, so "31.12.1999" becomes "31/12/1999" and
    // the space in "10.30 PM" stays. The letters of AM and PM are never taken for a mark.
    static const QRegularExpression kBetweenDigits(R"((?<=\d)[^\dAPMapm]+(?=\d))");
    return QString(text).replace(kBetweenDigits, mark);
}

} // namespace

std::optional<bool> ReadYesNoSetting(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    for (const bool yes : {true, false}) {
        if (trimmed.compare(FormatValue(yes), Qt::CaseInsensitive) == 0)
            return yes;
    }
    return Value(trimmed).ToBool();
}

QString NumberSetting::Fault(const QString& beyondRange) const
{
    return tooLarge ? beyondRange : "was not a number";
}

NumberSetting ReadAmountSetting(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {.blank = true};
    const auto amount = Currency::FromText(trimmed);
    // A text that gives no amount but is still recognised as a nonzero number must be too large;
    // any other is no number.
    return {.amount = amount, .tooLarge = !amount && Currency::IsNonzeroText(trimmed).has_value()};
}

WholeSetting ReadWholeSetting(const QString& text)
{
    WholeSetting whole{.read = ReadAmountSetting(text)};
    // "2.5" gives 2 and "3.5" gives 4. Without an amount the number stays empty, and `read` says
    // why.
    if (whole.read.amount)
        whole.number = DivideHalfEven(whole.read.amount->Units(), Currency::kScale);
    return whole;
}

std::optional<qint64> ReadKeySetting(const QString& text)
{
    const WholeSetting whole = ReadWholeSetting(text);
    // The fraction is tested on the amount, since the whole number is already rounded: "4.5" would
    // otherwise pass as key 4. The first test also guards the amount, which is present whenever
    // the number is.
    if (!whole.number || whole.read.amount->Units() % Currency::kScale != 0 || *whole.number < 0 ||
        *whole.number > std::numeric_limits<qint32>::max())
        return {};
    return whole.number;
}

std::optional<QDate> ReadDateSetting(const QString& text, bool dayFirst)
{
    // A copy, so that the order of day and month set here leaves the region in use unchanged.
    Region region = CurrentRegion();
    region.dayFirst = dayFirst;
    const auto moment = ParseDateTimeIn(WithMark(text, "/"), region);
    // A text with a time of day other than midnight is not accepted as a date.
    if (!moment || moment->Time() != QTime(0, 0))
        return {};
    return moment->Date();
}

std::optional<QTime> ReadTimeSetting(const QString& text)
{
    return ParseTime(WithMark(text.trimmed(), ":"));
}

QString SettingForMessage(const QString& text)
{
    constexpr int kMost = 50;
    return text.size() > kMost ? text.first(kMost) + "..." : text;
}

} // namespace tarn
