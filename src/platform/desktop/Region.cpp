/*
 * Builds a Region from up to three locales, one each for dates, numbers and money, and keeps the
 * one in use. Without a SetRegion, the first call of CurrentRegion reads the environment. Both
 * ways pass through SetRegion, which also hands SQL its conversion of dates to text.
 */
#include "platform/desktop/Region.h"

#include "platform/db/Environment.h"

#include <QRegularExpression>

#include <algorithm>

namespace tarn {
namespace {

constexpr int kLongestSymbol = 7;

std::optional<Region> gRegion;

QLocale UsForPlain(const QLocale& locale)
{
    return locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale;
}

// Goes by the name alone, so the locale need not be generated on this machine.
QLocale EnvironmentLocale(const char* category)
{
    // The first variable that is not empty wins, so LC_ALL overrides the category and LANG comes
    // last. "de_DE.UTF-8" and "de_DE@euro" both become "de_DE".
    for (const char* variable : {"LC_ALL", category, "LANG"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return UsForPlain(QLocale(name.section(u'.', 0, 0).section(u'@', 0, 0)));
    }
    return UsForPlain(QLocale::c());
}

// The first candidate when the pattern has none of them: a mask has no room for words or ideographs.
QChar Separator(const QString& pattern, QStringView candidates)
{
    // The earliest match in the pattern counts, whatever the order of the candidates: "d. M. yyyy"
    // gives the point.
    const auto found = std::ranges::find_first_of(pattern, candidates);
    return found == pattern.end() ? candidates.front() : *found;
}

void TakeDates(Region& region, const QLocale& locale)
{
    // Quoted words are literal text, and a "d" or a point in them would pass for part of the
    // pattern.
    static const QRegularExpression kQuotedWords("'[^']*'");
    static const QRegularExpression kDatePart("[dMy]");
    const QString date = locale.dateFormat(QLocale::ShortFormat).remove(kQuotedWords);
    region.dateSep = Separator(date, u"/.-");
    region.timeSep = Separator(locale.timeFormat(QLocale::ShortFormat).remove(kQuotedWords), u":.");
    // A pattern that begins with the year, as "yyyy-MM-dd", counts as month first.
    region.dayFirst = kDatePart.match(date).captured() == u'd';
}

void TakeMarks(QChar& decimalMark, QChar& groupMark, const QLocale& locale)
{
    // Digits are always Western, and the marks of another script would look wrong between them.
    const QString decimal = locale.decimalPoint();
    // Leaves both marks at the Region's defaults, so that they never come from different locales.
    if (decimal != u'.' && decimal != u',')
        return;
    decimalMark = decimal.front();
    groupMark = locale.groupSeparator().front();
}

void TakeMoney(Region& region, const QLocale& locale)
{
    const QString placeholder = "X";
    const QString sample = locale.toCurrencyString(1, placeholder);
    const bool after = sample.indexOf(placeholder) > sample.indexOf(locale.toString(1));
    const bool apart = std::ranges::any_of(sample, [](QChar c) { return c.isSpace(); });
    region.currencySymbol = locale.currencySymbol().left(kLongestSymbol);
    // "X1.00" gives 0; "1,00 X" comes after and apart, so 1 + 2 = 3.
    region.currencyMode = (after ? 1 : 0) + (apart ? 2 : 0);
    TakeMarks(region.moneyDecimalMark, region.moneyGroupMark, locale);
}

Region Combine(const QLocale& dates, const QLocale& numbers, const QLocale& money)
{
    Region region;
    TakeDates(region, dates);
    TakeMarks(region.decimalMark, region.groupMark, numbers);
    TakeMoney(region, money);
    return region;
}

} // namespace

Region Region::Of(const QLocale& locale)
{
    return Of(locale, locale);
}

Region Region::Of(const QLocale& locale, const QLocale& money)
{
    const QLocale source = UsForPlain(locale);
    return Combine(source, source, UsForPlain(money));
}

Region Region::OfEnvironment()
{
    return Combine(EnvironmentLocale("LC_TIME"), EnvironmentLocale("LC_NUMERIC"),
                   EnvironmentLocale("LC_MONETARY"));
}

const Region& CurrentRegion()
{
    if (!gRegion)
        SetRegion(Region::OfEnvironment());
    return *gRegion;
}

void SetRegion(const Region& region)
{
    // Overwrites the region in place, so a reference from CurrentRegion shows the new values.
    gRegion = region;
    gSqlEnvironment.dateToText = FormatValue;
}

} // namespace tarn
