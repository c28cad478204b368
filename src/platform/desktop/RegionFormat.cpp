/*
 * Writes values by the region in use, which is asked for at each call, so a text made before a
 * SetRegion keeps the old marks. Amounts first become plain digits with a decimal mark; AsMoney
 * then adds group marks, sign and symbol. Invalid dates and times give an empty text.
 */
#include "platform/desktop/Region.h"

namespace tarn {
namespace {

QString Padded(qint64 number, int width)
{
    return QString::number(number).rightJustified(width, u'0');
}

QString DateText(QDate date, int width)
{
    if (!date.isValid())
        return {};
    const Region& region = CurrentRegion();
    const int first = region.dayFirst ? date.day() : date.month();
    const int second = region.dayFirst ? date.month() : date.day();
    // The year 99 is written 0099, since two digits would be read back as a year near today's.
    return Padded(first, width) + region.dateSep + Padded(second, width) + region.dateSep +
           Padded(date.year(), 4);
}

QString TimeText(QTime time, bool withSeconds)
{
    if (!time.isValid())
        return {};
    const QChar separator = CurrentRegion().timeSep;
    // Hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
    QString text = QString::number((time.hour() + 11) % 12 + 1) + separator + Padded(time.minute(), 2);
    if (withSeconds)
        text += separator + Padded(time.second(), 2);
    return text + (time.hour() < 12 ? " AM" : " PM");
}

QString MomentText(DateTime moment)
{
    // Tested before the date, so midnight without a day shows as a time, not as the date that
    // stands for no day.
    if (moment == DateTime::TimeOfDay(moment.Time()))
        return FormatLongTime(moment.Time());
    if (moment == DateTime(moment.Date()))
        return FormatDate(moment.Date());
    return FormatDate(moment.Date()) + u' ' + FormatLongTime(moment.Time());
}

QString WithDecimalMark(QString number, QChar mark = CurrentRegion().decimalMark)
{
    return number.replace(u'.', mark);
}

QString Fixed(Currency number, QChar mark)
{
    // The sign comes from the rounded cents: -0.05 is -5 cents, whose whole part 0 would lose it,
    // and -0.001 becomes 0.00 without a minus.
    const qint64 cents = number.ToCents().Units() / (Currency::kScale / 100);
    const QString digits = QString::number(std::abs(cents) / 100) + mark + Padded(std::abs(cents) % 100, 2);
    return cents < 0 ? u'-' + digits : digits;
}

} // namespace

QString FormatDate(QDate date)
{
    return DateText(date, 1);
}

QString FormatPaddedDate(QDate date)
{
    return DateText(date, 2);
}

QString FormatClock(QTime time)
{
    return TimeText(time, false);
}

QString FormatLongTime(QTime time)
{
    return TimeText(time, true);
}

QString FormatNumber(Currency number)
{
    return WithDecimalMark(number.ToText());
}

QString FormatFixed(Currency number)
{
    return Fixed(number, CurrentRegion().decimalMark);
}

QString FormatAmount(Currency amount)
{
    return WithDecimalMark(amount.ToText(), CurrentRegion().moneyDecimalMark);
}

QString FormatFixedAmount(Currency amount)
{
    return Fixed(amount, CurrentRegion().moneyDecimalMark);
}

namespace {

// An amount in the marks of money, grouped and signed as money is.
QString AsMoney(QString text)
{
    const Region& region = CurrentRegion();
    // The minus goes before grouping, or "-123.50" would become "-,123.50".
    const bool negative = text.startsWith(u'-');
    if (negative)
        text.remove(0, 1);
    // Works leftwards from the decimal mark, which the text must have: in "1234567.50" it stands
    // at 7, so marks go in at 4 and then 1, giving "1,234,567.50". "123.50" starts at 0 and gets
    // none.
    for (qsizetype at = text.indexOf(region.moneyDecimalMark) - 3; at > 0; at -= 3)
        text.insert(at, region.moneyGroupMark);

    const auto withSign = [negative](const QString& inner) { return negative ? u'(' + inner + u')' : inner; };
    const QString gap = region.currencyMode >= 2 ? " " : "";
    const bool symbolFirst = region.currencyMode == 0 || region.currencyMode == 2;
    // A leading symbol stands inside the brackets, "($5.00)", and a trailing one outside, "(5.00)
    // $".
    return symbolFirst ? withSign(region.currencySymbol + gap + text)
                       : withSign(text) + gap + region.currencySymbol;
}

} // namespace

QString FormatMoney(Currency amount)
{
    return AsMoney(FormatFixedAmount(amount));
}

QString FormatRate(Currency rate)
{
    // Whole cents take the fixed form, so 12.3 shows two decimals; any other rate has a decimal
    // mark of its own for AsMoney to find.
    if (rate == rate.ToCents())
        return FormatMoney(rate);
    return AsMoney(FormatAmount(rate));
}

QString FormatValue(const Value& value)
{
    if (value.Is<DateTime>())
        return MomentText(value.ToDateTime());
    // Only these types have their point replaced; one within a text value must stay.
    if (value.Is<Currency>() || value.Is<double>())
        return WithDecimalMark(value.ToText());
    return value.ToText();
}

} // namespace tarn
