// Exact amounts, rounding and numbers read from text.
#include "platform/db/Definitions.h"
#include "platform/db/Error.h"
#include "platform/db/engine/Functions.h"
#include "platform/db/engine/Storage.h"

#include <cmath>

namespace tarn {
namespace {

Currency Amount(const Call& call, int index)
{
    return call.Read(index, FieldType::Currency).ToCurrency();
}

qint64 RoundHalfEven(long double number)
{
    if (!(std::abs(number) < 9e18L))
        throw Error(Error::Overflow, "The number is too large.");
    return std::llrint(number);
}

// A factor with more than four decimals, such as a tax rate, is not cut short first.
void Scale(const Call& call)
{
    const double factor = call.Real(1);
    const Currency exact = Currency::FromDouble(factor);
    if (exact.ToDouble() == factor)
        return call.Return((Amount(call, 0) * exact).Units());
    const double units = static_cast<double>(Amount(call, 0).Units()) * factor;
    call.Return(RoundHalfEven(Tidy(units, units)));
}

void Add(const Call& call)
{
    const double sum = call.Real(0) + call.Real(1);
    call.Return(Tidy(sum, std::max({std::abs(call.Real(0)), std::abs(call.Real(1)), std::abs(sum)})));
}

// The number that a text begins with, blanks aside; 0 when there is none.
void Val(const Call& call)
{
    QByteArray number;
    for (const char c : call.Text(0)) {
        const bool sign = (c == '-' || c == '+') && number.isEmpty();
        if (sign || (c >= '0' && c <= '9') || (c == '.' && !number.contains('.')))
            number += c;
        else if (c != ' ' && c != '\t')
            break;
    }
    call.Return(number.toDouble());
}

// Yes/No by the rule of Value::ToBool, as the pages read it: -1 or 0, and Null for Null.
void Yes(const Call& call)
{
    const Value value = call.Read(0, FieldType::YesNo);
    if (!value.IsNull()) // a function that returns nothing gives Null
        call.Return(qint64{value.ToBool() ? -1 : 0});
}

// A stored amount or quantity as statements read it: Null when it is what its field cannot hold, such as a
// word, a binary value or a number too large for an amount, which another program must have written.
void Stored(const Call& call)
{
    const auto type = static_cast<FieldType>(call.Int(1));
    if (!call.Suits(0, type))
        return;
    if (type == FieldType::Currency)
        return call.Return(call.Read(0, FieldType::Long).ToCurrency().Units());
    call.Return(call.Real(0));
}

// A line's quantity (a Single) times its rate (a Currency), to the cent, halves away from zero, judged once:
// Null when either is what its field cannot hold or the product comes to the largest amount in cents, the
// same figure that reading each apart, multiplying and rounding would give.
void LineAmount(const Call& call)
{
    if (!call.Suits(0, FieldType::Single) || !call.Suits(1, FieldType::Currency))
        return;
    const double quantity = call.Real(0);
    const Currency rate = call.Read(1, FieldType::Long).ToCurrency();
    const double product = quantity * (static_cast<double>(rate.Units()) / Currency::kScale);
    if (std::abs(Tidy(product, product)) >= Currency::kMostStored)
        return;
    call.Return(Currency::CentsOf(Value(quantity).ToCurrency(), rate).Units());
}

// Amounts added or subtracted in a statement, such as a balance: Null beyond the limit of money.
template <bool kSubtract>
void AddAmounts(const Call& call)
{
    AmountSum sum;
    sum.Add(Currency::FromUnits(call.Int(0)));
    if (kSubtract)
        sum.Subtract(Currency::FromUnits(call.Int(1)));
    else
        sum.Add(Currency::FromUnits(call.Int(1)));
    if (const auto total = sum.Total())
        call.Return(total->Units());
}

constexpr Function kFunctions[] = {
    {"tarn_units", 1,
     [](const Call& call) { call.Return(call.Read(0, FieldType::Long).ToCurrency().Units()); }},
    {"tarn_stored", 2, Stored},
    {"tarn_amount", 1, [](const Call& call) { call.Return(StoredAmount(Amount(call, 0))); }},
    {"tarn_times", 2, [](const Call& call) { call.Return((Amount(call, 0) * Amount(call, 1)).Units()); }},
    {"tarn_scale", 2, Scale},
    {"tarn_cents", 3,
     [](const Call& call) {
         call.Return(Currency::CentsOf(Amount(call, 0), Amount(call, 1), call.Int(2)).Units());
     }},
    {"tarn_line_amount", 2, LineAmount},
    {"tarn_add", 2, Add},
    {"tarn_plus", 2, AddAmounts<false>},
    {"tarn_minus", 2, AddAmounts<true>},
    {"tarn_tidy", 1, [](const Call& call) { call.Return(Tidy(call.Real(0), call.Real(0))); }},
    {"tarn_round", 1, [](const Call& call) { call.Return(RoundHalfEven(Tidy(call.Real(0), call.Real(0)))); }},
    {"tarn_number", 1, [](const Call& call) { call.Return(call.Read(0, FieldType::Text).ToDouble()); }},
    {"tarn_val", 1, Val},
    {"tarn_yes", 1, Yes},
    // A new row's AutoNumber, which its field must be able to hold like any other key.
    {"tarn_autonumber", 2,
     [](const Call& call) {
         if (call.Int(0) > RangeOf(FieldType::AutoNumber)->highest)
             throw NoNumberLeft(QString::fromUtf8(call.Text(1).data(), std::ssize(call.Text(1))));
         call.Return(call.Int(0));
     }},
};

} // namespace

double Tidy(double number, double magnitude)
{
    magnitude = std::abs(magnitude);
    if (!(magnitude > 1e-7 && magnitude < 1e14))
        return number;
    double scale = 1;
    while (magnitude * scale < 1e14)
        scale *= 10;
    return std::nearbyint(number * scale) / scale;
}

std::span<const Function> NumberFunctions()
{
    return kFunctions;
}

} // namespace tarn
