#include "platform/db/sql/Typed.h"

#include "platform/db/engine/Statement.h"
#include "platform/db/engine/Storage.h"

#include <cmath>

namespace tarn::sql {
namespace {

using enum FieldType;

// The parentheses keep the grouping when the result becomes an operand of another expression.
QString Infix(const QString& left, QChar symbol, const QString& right)
{
    return u'(' + left + u' ' + symbol + u' ' + right + u')';
}

// An amount stored as 12500 becomes 1.25; the divisor has a decimal point because SQLite would
// otherwise divide whole numbers and give 1. Whole numbers are returned unchanged and are still
// integers to SQLite.
QString ToDouble(const Typed& value)
{
    switch (value.type) {
    case Currency:
        return '(' + value.sql + " / 10000.0)";
    case DateTime:
        return Apply("tarn_days", {value.sql});
    case Text:
        return Apply("tarn_number", {value.sql});
    default:
        return value.sql;
    }
}

// The first operand must be the amount. A Double factor is passed as it is, while a factor of any
// other type, Single included, is converted to an amount first.
Typed MultiplyAmount(const Typed& amount, const Typed& factor)
{
    if (factor.type == Double)
        return {Apply("tarn_scale", {amount.sql, factor.sql}), Currency};
    return {Apply("tarn_times", {amount.sql, Convert(factor, Currency)}), Currency};
}

Typed CalculateNumbers(const Typed& left, QChar symbol, const Typed& right)
{
    const bool dated = left.type == DateTime || right.type == DateTime;
    // Division comes first because its result is a Double for all types. The cast keeps SQLite
    // from dividing whole numbers as integers: 7 / 2 gives 3.5.
    if (symbol == u'/')
        return {Infix("CAST(" + ToDouble(left) + " AS REAL)", symbol, ToDouble(right)), Double};
    if (IsWhole(left.type) && IsWhole(right.type))
        return {Infix(left.sql, symbol, right.sql), Long};
    // With a date involved, an amount is no money but a count of days, and is left to the sum
    // below.
    if (!dated && (left.type == Currency || right.type == Currency)) {
        if (symbol == u'*')
            return left.type == Currency ? MultiplyAmount(left, right) : MultiplyAmount(right, left);
        return {Apply(symbol == u'-' ? "tarn_minus" : "tarn_plus",
                      {Convert(left, Currency), Convert(right, Currency)}),
                Currency};
    }
    if (symbol == u'*')
        return {Apply("tarn_tidy", {Infix(ToDouble(left), symbol, ToDouble(right))}), Double};

    // A number added to a date counts days.
    const Typed sum(Apply("tarn_add", {ToDouble(left), (symbol == u'-' ? "- " : "") + ToDouble(right)}),
                    Double);
    // A date plus a number is a date again, but the difference of two dates is a number of days.
    // The space after the minus sign above matters: two minus signs in a row would start a comment
    // in SQL.
    return dated && left.type != right.type ? Typed(Convert(sum, DateTime), DateTime) : sum;
}

// SQLite's own reading of a decimal fraction can miss the nearest double; its division cannot.
QString FractionSql(double number)
{
    // Looks for the smallest power of ten that makes the number whole: 0.1 fails at 1 and succeeds
    // at 10, giving (1.0 / 10.0). Below 9e15 a double holds each whole number exactly, so the
    // quotient tested here is the one that SQLite computes.
    for (double scale = 1; scale < 1e16; scale *= 10) {
        const double digits = std::nearbyint(number * scale);
        if (std::abs(digits) < 9e15 && digits / scale == number)
            return QString("(%1 / %2)").arg(digits, 0, 'f', 1).arg(scale, 0, 'f', 1);
    }
    // Numbers that no such fraction matches, for example 1e300, are written out with more digits
    // than a double needs.
    return u'(' + QString::number(number, 'e', 17) + u')';
}

} // namespace

// Yes/No counts as whole because it is held as -1 or 0.
bool IsWhole(FieldType type)
{
    return type == YesNo || type == Integer || type == Long || type == AutoNumber;
}

FieldType TypeOf(const Value& value)
{
    return value.Is<bool>()             ? YesNo
           : value.Is<qint64>()         ? Long
           : value.Is<double>()         ? Double
           : value.Is<tarn::Currency>() ? Currency
           : value.Is<tarn::DateTime>() ? DateTime
                                        : Text;
}

Typed LiteralOf(const Value& value)
{
    // Null has to be handled first, since TypeOf would call it Text.
    if (value.IsNull())
        return {};
    switch (const FieldType type = TypeOf(value)) {
    case Text:
        return {QuoteText(value.ToText()), type};
    case DateTime:
        return {QuoteText(StoredDate(value.ToDateTime())), type};
    case Double:
        return {FractionSql(value.ToDouble()), type};
    // An amount is written in its units, so 1.25 becomes (0 + 12500).
    default:
        // A bare number in GROUP BY or ORDER BY would mean a column.
        return {QString("(0 + %1)").arg(type == Currency ? value.ToCurrency().Units() : value.ToInt()), type};
    }
}

QString Apply(const QString& function, const QStringList& arguments)
{
    return function + u'(' + arguments.join(", ") + u')';
}

QString Convert(const Typed& value, FieldType type)
{
    if (value.isNull || value.type == type)
        return value.sql;
    switch (type) {
    case Text:
        return Apply("tarn_text", {value.sql, QString::number(static_cast<int>(value.type))});
    case DateTime:
        // A text is read as a date, while any other type is taken as a number of days.
        return value.type == Text ? Apply("tarn_date", {value.sql})
                                  : Apply("tarn_fromdays", {ToDouble(value)});
    case Currency:
        return Apply("tarn_units", {ToDouble(value)});
    case Single:
    case Double:
        return ToDouble(value);
    case YesNo:
        // SQLite's comparison gives 1 or 0, and the minus sign turns the 1 into the -1 that stands
        // for Yes.
        return value.type == Text ? Apply("tarn_yes", {value.sql}) : "(-(" + ToDouble(value) + " <> 0))";
    default:
        return IsWhole(value.type) ? value.sql : Apply("tarn_round", {ToDouble(value)});
    }
}

// Goes beyond Convert for two types: an amount also passes through tarn_amount, and a Yes/No that
// is Null is stored as No.
QString Store(const Typed& value, FieldType type)
{
    const QString converted = Convert(value, type);
    return type == Currency ? Apply("tarn_amount", {converted})
           : type == YesNo  ? Apply("coalesce", {converted, "0"})
                            : converted;
}

QString Collated(const QString& sql, FieldType type)
{
    return type == Text ? sql + " COLLATE tarn" : sql;
}

FieldType CommonType(std::span<const Typed> values)
{
    // The list is a ranking, and the first type that occurs wins: Integer with Currency gives
    // Currency. AutoNumber becomes Long, as a computed value is no row's own number. Nulls are
    // passed over, and if nothing else is left the result is Text.
    for (const FieldType type :
         {Text, DateTime, Currency, Double, Single, Long, AutoNumber, Integer, YesNo}) {
        if (std::ranges::any_of(values,
                                [&](const Typed& value) { return !value.isNull && value.type == type; }))
            return type == AutoNumber ? Long : type;
    }
    return Text;
}

FieldType ComparisonType(std::span<const Typed> values)
{
    std::vector<Typed> others;
    std::ranges::copy_if(values, std::back_inserter(others),
                         [](const Typed& value) { return value.type != Text; });
    // Texts are left out so that a number compared with a text is compared as a number. A whole
    // number then becomes a Double, so that 2 against '2.5' does not round the text. If all values
    // are texts, the type is Text.
    const FieldType type = CommonType(others);
    // A text compared with a Yes/No is read as one, by the rule of the field's own values.
    return type != YesNo && IsWhole(type) && others.size() < values.size() ? Double : type;
}

Typed Calculate(const Typed& left, QChar symbol, const Typed& right)
{
    if (left.isNull || right.isNull)
        return {};
    // Plus joins two texts, but a text with a number is added: '2' + 3 gives 5.
    if (symbol == u'+' && left.type == Text && right.type == Text)
        return {u'(' + left.sql + " || " + right.sql + u')', Text};
    return CalculateNumbers(AsNumber(left), symbol, AsNumber(right));
}

Typed AsNumber(const Typed& value)
{
    return value.type == Text ? Typed(Convert(value, Double), Double) : value;
}

// SQLite limits the depth of an expression, and a plain chain gets one level deeper with each
// operand. Halving keeps it shallow: 40 operands become two groups of 20, each of two groups of
// 10. The separator must be an operator for which grouping does not matter, such as AND or OR.
QString JoinBalanced(const QStringList& operands, const QString& separator)
{
    if (operands.size() <= 16)
        return u'(' + operands.join(separator) + u')';
    const qsizetype half = operands.size() / 2;
    return JoinBalanced(
        {JoinBalanced(operands.first(half), separator), JoinBalanced(operands.sliced(half), separator)},
        separator);
}

} // namespace tarn::sql
