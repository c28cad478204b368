#include "platform/db/Currency.h"

#include "platform/db/Error.h"

#include <cmath>
#include <limits>

namespace tarn {
namespace {

__extension__ using Wide = __int128;

constexpr Wide kLargest = std::numeric_limits<qint64>::max();

Currency Narrow(Wide units)
{
    if (units > kLargest || units < -kLargest)
        throw Error(Error::Overflow, "The amount is too large.");
    return Currency::FromUnits(static_cast<qint64>(units));
}

// The two ways of rounding a quotient to a whole number; the divisor is positive. The rest has the dividend's
// sign.
Wide RoundHalfAway(Wide dividend, Wide divisor)
{
    const Wide quotient = dividend / divisor;
    const Wide twiceRest = 2 * (dividend % divisor);
    return twiceRest >= divisor ? quotient + 1 : -twiceRest >= divisor ? quotient - 1 : quotient;
}

Wide RoundHalfEven(Wide dividend, Wide divisor)
{
    const Wide quotient = dividend / divisor;
    const Wide twiceRest = 2 * (dividend % divisor);
    const bool odd = quotient % 2 != 0;
    return twiceRest > divisor || (twiceRest == divisor && odd)     ? quotient + 1
           : -twiceRest > divisor || (-twiceRest == divisor && odd) ? quotient - 1
                                                                    : quotient;
}

constexpr Wide kPerCent = Currency::kScale / 100;

} // namespace

Currency Currency::FromInt(qint64 whole)
{
    return Narrow(Wide(whole) * kScale);
}

Currency Currency::FromDouble(double number)
{
    if (!(std::abs(number) < kMostAmount))
        throw Error(Error::Overflow, "The amount is too large.");
    return FromUnits(std::llrint(number * kScale));
}

namespace {

// "-1234.5" as its digits over a power of ten.
struct Decimal {
    Wide digits = 0;
    Wide divisor = 1;
    bool negative = false;
};

std::optional<Decimal> ReadDecimal(QStringView text)
{
    constexpr int kMostDigits = 30; // keeps the arithmetic of the callers within 128 bits
    Decimal decimal;
    decimal.negative = text.startsWith(u'-');
    if (decimal.negative || text.startsWith(u'+'))
        text = text.sliced(1);

    int count = 0;
    bool fraction = false;
    for (const QChar c : text) {
        if (c == u'.' && !fraction) {
            fraction = true;
            continue;
        }
        if (c < u'0' || c > u'9' || ++count > kMostDigits)
            return {};
        decimal.digits = decimal.digits * 10 + (c.unicode() - u'0');
        decimal.divisor *= fraction ? 10 : 1;
    }
    if (count == 0)
        return {};
    return decimal;
}

std::optional<Currency> Signed(Wide units, bool negative)
{
    if (units > kLargest)
        return {};
    return Currency::FromUnits(static_cast<qint64>(negative ? -units : units));
}

} // namespace

std::optional<Currency> Currency::FromText(QStringView text)
{
    const auto decimal = ReadDecimal(text);
    if (!decimal)
        return {};
    return Signed(RoundHalfEven(decimal->digits * kScale, decimal->divisor), decimal->negative);
}

std::optional<Currency> Currency::CentsFromText(QStringView text)
{
    const auto decimal = ReadDecimal(text);
    if (!decimal)
        return {};
    return Signed(RoundHalfAway(decimal->digits * 100, decimal->divisor) * kPerCent, decimal->negative);
}

QString Currency::ToText() const
{
    QString text = QString::number(std::abs(mUnits / kScale)) + u'.' +
                   QString::number(std::abs(mUnits % kScale)).rightJustified(4, u'0');
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return mUnits < 0 ? u'-' + text : text;
}

Currency Currency::ToCents() const
{
    return Narrow(RoundHalfAway(mUnits, kPerCent) * kPerCent);
}

Currency Currency::CentsOf(Currency factor, Currency otherFactor, qint64 divisor)
{
    if (divisor <= 0)
        throw Error(Error::InvalidArgument, "Amounts are divided only by a positive number.");
    const Wide dividend = Wide(factor.mUnits) * otherFactor.mUnits;
    return Narrow(RoundHalfAway(dividend, Wide(divisor) * kScale * kPerCent) * kPerCent);
}

Currency Currency::operator+(Currency other) const
{
    return Narrow(Wide(mUnits) + other.mUnits);
}

Currency Currency::operator-(Currency other) const
{
    return Narrow(Wide(mUnits) - other.mUnits);
}

Currency Currency::operator*(Currency other) const
{
    return Narrow(RoundHalfEven(Wide(mUnits) * other.mUnits, kScale));
}

qint64 DivideHalfEven(qint64 dividend, qint64 divisor)
{
    return static_cast<qint64>(RoundHalfEven(dividend, divisor));
}

} // namespace tarn
