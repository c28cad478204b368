#include "platform/db/Currency.h"

#include "platform/db/Error.h"

#include <algorithm>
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
    // number x kScale is rounded, by up to half a unit near the limit; the whole part and the fraction are
    // not, so the amount that a stored double stands for is read back exactly.
    const double whole = std::trunc(number);
    return FromUnits(static_cast<qint64>(whole) * kScale + std::llrint((number - whole) * kScale));
}

void AmountSum::Add(Currency part)
{
    mUnits += part.Units();
    mUnknown = mUnknown || !part.IsAmount();
}

void AmountSum::Subtract(Currency part)
{
    mUnits -= part.Units();
    mUnknown = mUnknown || !part.IsAmount();
}

void AmountSum::Add(std::optional<Currency> part)
{
    if (part)
        Add(*part);
    else
        AddUnknown();
}

std::optional<Currency> AmountSum::Total() const
{
    if (mUnknown || mUnits <= -Currency::kMostUnits || mUnits >= Currency::kMostUnits)
        return {};
    return Currency::FromUnits(static_cast<qint64>(mUnits));
}

namespace {

// "-1234.5e-3" as its leading digits times a power of ten. A long mantissa keeps its first kMostDigits
// digits and a last 1 for whatever nonzero digits followed, which rounds as they would.
struct Decimal {
    static constexpr int kMostDigits = 30;
    Wide digits = 0;
    int count = 0;       // of the digits kept, without leading zeros
    qint64 exponent = 0; // the value is digits x 10^exponent
    bool negative = false;
};

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// "e-3" or "E12" after the mantissa. A text cannot hold as many digits as so far an exponent moves the point,
// so beyond it every exponent is as good as another.
std::optional<qint64> ReadExponent(QStringView text)
{
    constexpr qint64 kFarthest = qint64{1} << 40;
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.sliced(1);
    if (text.isEmpty() || !std::ranges::all_of(text, IsDigit))
        return {};
    qint64 exponent = 0;
    for (const QChar c : text)
        exponent = std::min(kFarthest, exponent * 10 + (c.unicode() - u'0'));
    return negative ? -exponent : exponent;
}

std::optional<Decimal> ReadDecimal(QStringView text)
{
    Decimal decimal;
    decimal.negative = text.startsWith(u'-');
    if (decimal.negative || text.startsWith(u'+'))
        text = text.sliced(1);
    const qsizetype e = std::max(text.indexOf(u'e'), text.indexOf(u'E'));
    if (e >= 0) {
        const auto exponent = ReadExponent(text.sliced(e + 1));
        if (!exponent)
            return {};
        decimal.exponent = *exponent;
        text = text.first(e);
    }

    bool any = false;
    bool fraction = false;
    bool cutNonzero = false;
    for (const QChar c : text) {
        if (c == u'.' && !fraction) {
            fraction = true;
            continue;
        }
        if (!IsDigit(c))
            return {};
        any = true;
        const int digit = c.unicode() - u'0';
        decimal.exponent -= fraction ? 1 : 0;
        if (decimal.count == 0 && digit == 0)
            continue;
        if (decimal.count < Decimal::kMostDigits) {
            decimal.digits = decimal.digits * 10 + digit;
            ++decimal.count;
        } else {
            cutNonzero = cutNonzero || digit != 0;
            ++decimal.exponent;
        }
    }
    if (!any)
        return {};
    if (cutNonzero) {
        decimal.digits = decimal.digits * 10 + 1;
        ++decimal.count;
        --decimal.exponent;
    }
    return decimal;
}

// The value in units of 10^-places, rounded once; nothing when no amount can hold it.
std::optional<Wide> Scaled(const Decimal& decimal, int places, Wide (*round)(Wide, Wide))
{
    constexpr int kLargestDigits = 19; // kLargest has as many
    const qint64 shift = decimal.exponent + places;
    Wide units = 0;
    if (decimal.digits == 0) {
        units = 0;
    } else if (shift >= 0) {
        if (decimal.count + shift > kLargestDigits)
            return {};
        units = decimal.digits;
        for (qint64 i = 0; i < shift; ++i)
            units *= 10;
    } else if (-shift <= decimal.count + 1) {
        Wide divisor = 1;
        for (qint64 i = 0; i < -shift; ++i)
            divisor *= 10;
        units = round(decimal.digits, divisor);
    }
    // Further right the value is below a tenth of a unit and rounds to nothing either way.
    if (units > kLargest)
        return {};
    return decimal.negative ? -units : units;
}

} // namespace

std::optional<Currency> Currency::FromText(QStringView text)
{
    const auto decimal = ReadDecimal(text);
    const auto units = decimal ? Scaled(*decimal, 4, RoundHalfEven) : std::nullopt;
    if (!units)
        return {};
    return FromUnits(static_cast<qint64>(*units));
}

std::optional<Currency> Currency::CentsFromText(QStringView text)
{
    const auto decimal = ReadDecimal(text);
    const auto cents = decimal ? Scaled(*decimal, 2, RoundHalfAway) : std::nullopt;
    if (!cents || *cents * kPerCent > kLargest || *cents * kPerCent < -kLargest)
        return {};
    return FromUnits(static_cast<qint64>(*cents * kPerCent));
}

std::optional<bool> Currency::IsNonzeroText(QStringView text)
{
    const auto decimal = ReadDecimal(text);
    if (!decimal)
        return {};
    return decimal->digits != 0;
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
