// An exact number with four decimals: money, and also the hours and quantities that it is multiplied by.
#pragma once

#include <QString>

#include <compare>
#include <optional>

namespace tarn {

// Money to the cent (ToCents, CentsOf, CentsFromText) is rounded halves away from zero: the one rule for
// every amount that is worked out, shown or printed. What only has to fit in four decimals (a product, a
// longer decimal read from text) and a whole number (DivideHalfEven) take halves to even: that is the
// Currency arithmetic and the CInt of the statements and stored queries, of this version and of others. What
// does not fit at all throws, or is no amount when read from text.
class Currency {
public:
    static constexpr qint64 kScale = 10000;
    // The one limit of money: an amount, stored, typed or worked out, and every sum of amounts lies below it
    // in size. Below it a stored number, which is a double, holds every amount of four decimals exactly
    // (below 2^39). FromDouble takes no number beyond it, a stored amount beyond it is unreadable, and a sum
    // beyond it is unknown (AmountSum).
    static constexpr double kMostAmount = 5e11;
    static constexpr qint64 kMostUnits = 5'000'000'000'000'000;
    // A stored amount, and a line's quantity times rate, lies below this, so that its cents do too.
    static constexpr double kMostStored = kMostAmount - 0.005;

    constexpr Currency() = default;
    static constexpr Currency FromUnits(qint64 tenThousandths) { return Currency(tenThousandths); }
    static Currency FromInt(qint64 whole);
    static Currency FromDouble(double number);
    // Reads "-1234.5" and "1.5e3": a point as decimal mark and no grouping, in every region. The exponent
    // moves the point before the exact value is rounded, so that a mantissa of any length reads as what it
    // is.
    static std::optional<Currency> FromText(QStringView text);
    // The same text's exact value rounded once to whole cents, halves away from zero: an amount paid.
    static std::optional<Currency> CentsFromText(QStringView text);
    // Whether a number that FromText would read, of any size, is other than 0; nothing when it is no number.
    static std::optional<bool> IsNonzeroText(QStringView text);

    constexpr qint64 Units() const { return mUnits; }
    constexpr bool IsZero() const { return mUnits == 0; }
    // Whether it lies within the limit of money.
    constexpr bool IsAmount() const { return mUnits > -kMostUnits && mUnits < kMostUnits; }
    double ToDouble() const { return static_cast<double>(mUnits) / kScale; }
    // The form that FromText reads, without trailing zeros.
    QString ToText() const;

    // To whole cents, halves away from zero.
    Currency ToCents() const;
    // factor x factor / divisor (positive), to whole cents, halves away from zero: the exact quotient is
    // rounded once.
    static Currency CentsOf(Currency factor, Currency otherFactor, qint64 divisor = 1);

    Currency operator-() const { return Currency() - *this; }
    Currency operator+(Currency other) const;
    Currency operator-(Currency other) const;
    Currency operator*(Currency other) const;
    Currency& operator+=(Currency other) { return *this = *this + other; }
    Currency& operator-=(Currency other) { return *this = *this - other; }
    auto operator<=>(const Currency&) const = default;

private:
    explicit constexpr Currency(qint64 units) : mUnits(units) {}

    qint64 mUnits = 0;
};

// A sum of amounts by the one rule that the statements, the report engine and the invoice table share: exact
// whatever the order of its parts, and unknown once a part is unknown or when the whole lies beyond the
// limit of money. All zero is an empty sum, so SQLite's zeroed memory is one too.
class AmountSum {
public:
    void Add(Currency part);
    void Subtract(Currency part);
    void Add(std::optional<Currency> part);
    void AddUnknown() { mUnknown = true; }
    // Nothing when it is unknown.
    std::optional<Currency> Total() const;

private:
    __extension__ __int128 mUnits = 0;
    bool mUnknown = false;
};

// The nearest whole quotient, halves to even, as the dialect's CInt rounds. The stored time-report query
// rounds hours with CInt, and the hours that the pages and invoicing count must be the ones it prints. The
// divisor is positive.
qint64 DivideHalfEven(qint64 dividend, qint64 divisor);

} // namespace tarn
