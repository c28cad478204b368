/*
 * Converts the content of a Value to the type that a caller asks for. Each conversion first takes
 * content that already has a fitting type. The other numeric cases end in ToCurrency, which
 * settles what Null and True count as and throws for content that is no number. Dates are read
 * through the text form instead.
 */
#include "platform/db/Value.h"

#include "platform/db/Error.h"

#include <QLocale>

namespace tarn {
namespace {

// The value itself stays out of the message: it may be a card number, and errors are logged.
[[noreturn]] void Mismatch(const char* wanted)
{
    throw Error(Error::TypeMismatch, QString("Type mismatch: the value is not %1.").arg(wanted));
}

} // namespace

bool Value::ToBool() const
{
    if (const auto* text = std::get_if<QString>(&mContent))
        return Currency::IsNonzeroText(text->trimmed()).value_or(true);
    if (const auto* number = std::get_if<double>(&mContent))
        return *number != 0;
    // Null arrives here as 0 and True as -1. A date has no numeric reading, so it throws
    // TypeMismatch.
    return ToDouble() != 0;
}

qint64 Value::ToInt() const
{
    // Returned as it is, without the scaling that the way through Currency brings.
    if (const auto* number = std::get_if<qint64>(&mContent))
        return *number;
    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return DivideHalfEven(ToCurrency().Units(), Currency::kScale);
}

double Value::ToDouble() const
{
    if (const auto* number = std::get_if<double>(&mContent))
        return *number;
    // Beyond 2^53 a double cannot hold every whole number, so the last digits may change.
    if (const auto* number = std::get_if<qint64>(&mContent))
        return static_cast<double>(*number);
    return ToCurrency().ToDouble();
}

Currency Value::ToCurrency() const
{
    if (IsNull())
        return {};
    if (const auto* amount = std::get_if<Currency>(&mContent))
        return *amount;
    if (const auto* yes = std::get_if<bool>(&mContent))
        return Currency::FromInt(*yes ? -1 : 0);
    if (const auto* number = std::get_if<qint64>(&mContent))
        return Currency::FromInt(*number);
    if (const auto* number = std::get_if<double>(&mContent))
        return Currency::FromDouble(*number);
    // Only real text is parsed. Without the test for QString, a date would be tried as a number by
    // way of its ISO text.
    if (const auto amount = Is<QString>() ? Currency::FromText(ToText()) : std::nullopt)
        return *amount;
    Mismatch("a number");
}

DateTime Value::ToDateTime() const
{
    if (const auto* moment = std::get_if<DateTime>(&mContent))
        return *moment;
    // Tested before the text is read, because ToText turns Null into an empty text and the missing
    // date would no longer be told apart.
    if (IsNull())
        throw Error(Error::InvalidUseOfNull, "A date is missing.");
    if (const auto moment = DateTime::FromIso(ToText()))
        return *moment;
    Mismatch("a date");
}

QString Value::ToText() const
{
    struct {
        QString operator()(std::monostate) const { return {}; }
        QString operator()(bool yes) const { return yes ? "True" : "False"; }
        QString operator()(qint64 number) const { return QString::number(number); }
        QString operator()(double number) const
        {
            // Never uses an exponent, and writes the fewest digits that read back as the same
            // number: 0.1 gives "0.1", and 1e21 is written out with all its zeros.
            return QString::number(number, 'f', QLocale::FloatingPointShortest);
        }
        QString operator()(Currency amount) const { return amount.ToText(); }
        QString operator()(DateTime moment) const { return moment.ToIso(); }
        QString operator()(const QString& text) const { return text; }
    } const write;
    return std::visit(write, mContent);
}

} // namespace tarn
