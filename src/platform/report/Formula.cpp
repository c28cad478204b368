#include "platform/report/Formula.h"

#include "platform/db/Error.h"
#include "platform/report/Formats.h"

#include <algorithm>
#include <cmath>

namespace tarn::report {

// The operands' values in one row.
struct Arguments {
    const Table& table;
    const std::vector<Operand>& operands;
    int row = 0;

    const Value& operator[](size_t index) const
    {
        const Operand& operand = operands[index];
        return operand.field ? table.fields[*operand.field][row] : operand.constant;
    }
};

struct Operation {
    QStringView name;
    size_t fewestOperands;
    size_t mostOperands;
    void (*fill)(Arguments arguments, Series& result);
};

namespace {

template <Value (*Compute)(const Arguments&)>
void RowByRow(Arguments arguments, Series& result)
{
    for (; arguments.row < arguments.table.rowCount; ++arguments.row)
        result.Append(Compute(arguments));
}

// An amount worked out from one that is unknown is unknown too, and so is one beyond the limit of money.
template <Value (*Compute)(const Arguments&)>
Value FromKnown(const Arguments& x)
{
    for (size_t i = 0; i < x.operands.size(); ++i) {
        if (IsUnknown(x[i]))
            return Unknown();
    }
    try {
        const Value result = Compute(x);
        return !result.Is<Currency>() || result.ToCurrency().IsAmount() ? result : Unknown();
    } catch (const Error& error) {
        if (error.Number() != Error::Overflow)
            throw;
        return Unknown();
    }
}

// The first operand chooses among the others: 0 or No the first of them, 1 or Yes the second, and so on.
Value Pick(const Arguments& x)
{
    if (IsUnknown(x[0]))
        return Unknown();
    const qint64 choice = x[0].Is<bool>() ? x[0].ToBool() : x[0].ToInt();
    if (choice < 0 || choice >= std::ssize(x.operands) - 1)
        throw Error(Error::BadReport, QString("\"pick\" has no choice %1.").arg(choice));
    return x[choice + 1];
}

// Money to the cent, by the rule that works out an invoice's lines and VAT: the exact value, rounded once. A
// Double factor, such as the VAT line's rate 0.123456, is read with six decimals, as "share" reads a rate.
Value Product(const Arguments& x)
{
    if (x[0].IsNull() || x[1].IsNull())
        return Value();
    const bool rateFirst = x[0].Is<double>() && !x[1].Is<double>();
    const Value& amount = x[rateFirst ? 1 : 0];
    const Value& factor = x[rateFirst ? 0 : 1];
    // A rate of four decimals at most, such as a line's, is exact as an amount, however large.
    const double rate = factor.ToDouble();
    if (factor.Is<double>() && std::abs(rate) < Currency::kMostAmount &&
        Currency::FromDouble(rate).ToDouble() == rate)
        return Currency::CentsOf(amount.ToCurrency(), Currency::FromDouble(rate));
    if (factor.Is<double>())
        return Currency::CentsOf(amount.ToCurrency(), ToPercent(factor), 100);
    return Currency::CentsOf(amount.ToCurrency(), factor.ToCurrency());
}

Value Share(const Arguments& x)
{
    return Currency::CentsOf(x[0].ToCurrency(), ToPercent(x[1]), 100);
}

Value Difference(const Arguments& x)
{
    return x[0].ToCurrency() - x[1].ToCurrency();
}

Value Round(const Arguments& x)
{
    return x[0].IsNull() ? Value() : x[0].ToCurrency().ToCents();
}

Value Day(const Arguments& x)
{
    return x[0].IsNull() ? Value() : DateTime(x[0].ToDateTime().Date());
}

Value Both(const Arguments& x)
{
    return IsSet(x[0]) && IsSet(x[1]);
}

Value Equals(const Arguments& x)
{
    return x[0].ToText().compare(x[1].ToText(), Qt::CaseInsensitive) == 0;
}

// Yes in the table's last row of each value.
void LastOf(Arguments x, Series& result)
{
    QHash<QString, int> lastRows;
    for (x.row = 0; x.row < x.table.rowCount; ++x.row)
        lastRows[x[0].ToText()] = x.row;
    for (x.row = 0; x.row < x.table.rowCount; ++x.row)
        result.Append(lastRows[x[0].ToText()] == x.row);
}

const Operation kOperations[] = {
    {u"pick", 3, 16, RowByRow<Pick>},
    {u"product", 2, 2, RowByRow<FromKnown<Product>>},
    {u"share", 2, 2, RowByRow<FromKnown<Share>>},
    {u"difference", 2, 2, RowByRow<FromKnown<Difference>>},
    {u"round", 1, 1, RowByRow<FromKnown<Round>>},
    {u"day", 1, 1, RowByRow<Day>},
    {u"both", 2, 2, RowByRow<Both>},
    {u"equals", 2, 2, RowByRow<Equals>},
    {u"lastOf", 1, 1, LastOf},
};

} // namespace

Formula::Formula(FieldIndex result, const QString& operation, std::vector<Operand> operands)
    : mResult(result),
      mOperation(std::ranges::find(kOperations, QStringView(operation), &Operation::name)),
      mOperands(std::move(operands))
{
    if (mOperation == std::end(kOperations))
        throw Error(Error::BadReport, QString("There is no operation \"%1\".").arg(operation));
    if (mOperands.size() < mOperation->fewestOperands || mOperands.size() > mOperation->mostOperands)
        throw Error(Error::BadReport, QString("\"%1\" has the wrong number of operands.").arg(operation));
}

bool Formula::Reads(FieldIndex field) const
{
    return std::ranges::any_of(mOperands, [&](const Operand& operand) { return operand.field == field; });
}

void Formula::Apply(Table& table) const
{
    mOperation->fill({table, mOperands}, table.fields[mResult]);
}

std::vector<Formula> InWorkingOrder(std::vector<Formula> formulas)
{
    for (auto next = formulas.begin(); next != formulas.end(); ++next) {
        const auto ready = std::find_if(next, formulas.end(), [&](const Formula& formula) {
            return std::none_of(next, formulas.end(),
                                [&](const Formula& other) { return formula.Reads(other.Result()); });
        });
        if (ready == formulas.end())
            throw Error(Error::BadReport, "Its formulas depend on each other in a circle.");
        std::iter_swap(next, ready);
    }
    return formulas;
}

} // namespace tarn::report
