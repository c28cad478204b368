// Translates the dialect's functions.
#include "platform/db/Error.h"
#include "platform/db/engine/Connection.h"
#include "platform/db/engine/Statement.h"
#include "platform/db/engine/Storage.h"
#include "platform/db/engine/TableSql.h"
#include "platform/db/sql/Translator.h"

namespace tarn::sql {
namespace {

using Type = FieldType;

// A function whose arguments are converted to fixed types and put into a piece of SQLite text.
struct Signature {
    QStringView name;
    std::vector<Type> arguments;
    Type result;
    QStringView before;
    QStringView after = u")";
};

const Signature kSignatures[] = {
    {u"ccur", {Type::Currency}, Type::Currency, u"("},
    {u"cdbl", {Type::Double}, Type::Double, u"("},
    {u"cint", {Type::Long}, Type::Long, u"("},
    {u"clng", {Type::Long}, Type::Long, u"("},
    {u"dateadd", {Type::Text, Type::Double, Type::DateTime}, Type::DateTime, u"tarn_dateadd("},
    {u"datediff", {Type::Text, Type::DateTime, Type::DateTime}, Type::Long, u"tarn_datediff("},
    {u"len", {Type::Text}, Type::Long, u"length("},
    {u"mid", {Type::Text, Type::Long}, Type::Text, u"substr("},
    {u"mid", {Type::Text, Type::Long, Type::Long}, Type::Text, u"substr("},
    {u"val", {Type::Text}, Type::Double, u"tarn_val(ifnull(", u", ''))"},
};

std::optional<Typed> Aggregate(const QString& name, const Typed& argument)
{
    if (name == "count")
        return Typed(Apply(name, {argument.sql}), Type::Long);
    if (name == "min" || name == "max")
        return Typed(Apply(name, {Collated(argument.sql, argument.type)}), CommonType({&argument, 1}));
    // KnownSum(amount): the sum of amounts, Null once one of them is Null, as the sum of a group whose every
    // row must be known.
    if (name == "knownsum")
        return Typed(Apply("tarn_known_sum", {Convert(argument, Type::Currency)}), Type::Currency);
    if (name != "sum")
        return {};
    // A sum of amounts that leaves what an amount holds is Null, as an amount that cannot be read is.
    if (argument.type == Type::Currency)
        return Typed(Apply("tarn_money_sum", {argument.sql}), Type::Currency);
    if (IsWhole(argument.type))
        return Typed(Apply(name, {argument.sql}), Type::Long);
    return Typed(Apply("tarn_sum", {Convert(argument, Type::Double)}), Type::Double);
}

std::optional<Typed> Scalar(const QString& name, const std::vector<Typed>& arguments)
{
    if (name == "abs" && arguments.size() == 1) {
        const Type type = arguments[0].type == Type::Currency ? Type::Currency
                          : IsWhole(arguments[0].type)        ? Type::Long
                                                              : Type::Double;
        return Typed(Apply(name, {Convert(arguments[0], type)}), type);
    }
    if (name == "left" && arguments.size() == 2)
        return Scalar("mid", {arguments[0], LiteralOf(1), arguments[1]});
    // Only dates are formatted.
    if (name == "format" && arguments.size() == 2 &&
        (arguments[0].isNull || arguments[0].type == Type::DateTime))
        return Typed(Apply("tarn_format", {arguments[0].sql, Convert(arguments[1], Type::Text)}), Type::Text);

    // Whether a date field holds a date, and not what another program stored there. Null is no date.
    if (name == "isdate" && arguments.size() == 1 &&
        (arguments[0].isNull || arguments[0].type == Type::DateTime))
        return Typed(QString("(-(%1 IS NOT NULL AND tarn_suits(%1, %2) IS NOT 0))")
                         .arg(arguments[0].sql)
                         .arg(static_cast<int>(Type::DateTime)),
                     Type::YesNo);

    for (const Signature& signature : kSignatures) {
        if (signature.name != name || signature.arguments.size() != arguments.size())
            continue;
        QStringList converted;
        for (size_t i = 0; i < arguments.size(); ++i)
            converted += Convert(arguments[i], signature.arguments[i]);
        return Typed(signature.before.toString() + converted.join(", ") + signature.after.toString(),
                     signature.result);
    }
    return {};
}

} // namespace

Typed Translator::EmitCall(const Expr& call, Scope& scope)
{
    const std::vector<Expr>& operands = call.operands;
    if (call.name == "now" && operands.empty())
        return LiteralOf(Now());
    if (call.name == "date" && operands.empty())
        return LiteralOf(DateTime(Now().Date()));
    if (call.name == "cents" && operands.size() == 1)
        return EmitCents(operands[0], scope);
    if (call.name == "fits" && (operands.size() == 1 || operands.size() == 2))
        return EmitFits(operands, scope);
    if (call.name == "lineamount" && (operands.size() == 2 || operands.size() == 3))
        return EmitLineAmount(operands, scope);
    if (call.name == "iif" && operands.size() == 3) {
        const std::array choices{Emit(operands[1], scope), Emit(operands[2], scope)};
        const Type type = CommonType(choices);
        return {Apply("iif",
                      {Condition(operands[0], scope), Convert(choices[0], type), Convert(choices[1], type)}),
                type};
    }

    const std::vector<Typed> arguments = EmitOperands(call, scope);
    if (const std::optional<Typed> total =
            arguments.size() == 1 ? Aggregate(call.name, arguments[0]) : std::nullopt) {
        scope.aggregated = true;
        return *total;
    }
    if (const std::optional<Typed> result = Scalar(call.name, arguments))
        return *result;
    throw Error(Error::Syntax, QString("There is no function '%1' for these arguments.").arg(call.name));
}

// Cents(a), Cents(a * b) and Cents(a * b / n) round the exact value once, to cents, halves away from zero.
Typed Translator::EmitCents(const Expr& amount, Scope& scope)
{
    const auto isOperation = [](const Expr& expr, QChar symbol) {
        return expr.kind == Expr::Arithmetic && expr.name == symbol;
    };
    const Expr* product = &amount;
    Typed divisor = LiteralOf(1);
    if (isOperation(amount, u'/')) {
        divisor = Emit(amount.operands[1], scope);
        if (!divisor.isNull && !IsWhole(divisor.type))
            throw Error(Error::Syntax, "Cents divides only by a whole number.");
        product = &amount.operands[0];
    }
    const bool twoFactors = isOperation(*product, u'*');
    const Typed factor = Emit(twoFactors ? product->operands[0] : *product, scope);
    const Typed otherFactor =
        twoFactors ? Emit(product->operands[1], scope) : LiteralOf(Currency::FromInt(1));
    if (factor.isNull || otherFactor.isNull || divisor.isNull)
        return {};
    return {Apply("tarn_cents", {Convert(AsNumber(factor), Type::Currency),
                                 Convert(AsNumber(otherFactor), Type::Currency), divisor.sql}),
            Type::Currency};
}

// Fits(field): whether a table's field holds a value that it can hold, by the rule of an insert that skips
// refused rows. So what is read before a copy agrees with what the copy takes. Fits(field, table.field)
// judges the value by that other field, such as the one of the file that the copy writes into.
Typed Translator::EmitFits(const std::vector<Expr>& operands, Scope& scope)
{
    const auto [value, own] = StoredField(operands[0], scope, u"Fits");
    if (operands.size() == 1)
        return {"(-" + FitsSql(value, *own) + u')', Type::YesNo};

    const Expr& judge = operands[1];
    if (judge.kind != Expr::Field || judge.qualifier.isEmpty())
        throw Error(Error::Syntax, "Fits judges by a field of a table, named with its table.");
    // Held, so that the field outlives this line.
    const auto table = mConnection.Contents().Table(judge.qualifier);
    return {"(-" + FitsSql(value, table->Field(judge.name)) + u')', Type::YesNo};
}

// LineAmount(quantity, rate): an invoice line's amount, to the cent, from its stored quantity and rate, each
// judged once, as it is stored: Null when either cannot be read or the product is too large for an amount.
// LineAmount(quantity, rate, key) is Null as well when the line's own number is no whole number that its
// field holds, since such a line cannot stand: judged in the same call, at no cost of its own.
Typed Translator::EmitLineAmount(const std::vector<Expr>& operands, Scope& scope)
{
    const auto [quantity, quantityField] = StoredField(operands[0], scope, u"LineAmount");
    const auto [rate, rateField] = StoredField(operands[1], scope, u"LineAmount");
    if (quantityField->type != Type::Single || rateField->type != Type::Currency)
        throw Error(Error::Syntax, "LineAmount takes a quantity and a rate.");
    if (operands.size() == 2)
        return {Apply("tarn_line_amount", {quantity, rate}), Type::Currency};
    const auto [key, keyField] = StoredField(operands[2], scope, u"LineAmount");
    if (!IsWhole(keyField->type) || keyField->type == Type::YesNo)
        throw Error(Error::Syntax, "LineAmount takes the line's number third.");
    return {
        Apply("tarn_line_amount", {quantity, rate, key, QString::number(static_cast<int>(keyField->type))}),
        Type::Currency};
}

std::pair<QString, const FieldDef*> Translator::StoredField(const Expr& field, Scope& scope,
                                                            QStringView function)
{
    const std::optional<FieldPlace> place =
        field.kind == Expr::Field ? scope.Find(field) : std::optional<FieldPlace>();
    const Source* source = place ? &scope.sources[place->source] : nullptr;
    if (!source || !source->table || place->column->field.isEmpty())
        throw Error(Error::Syntax, function.toString() + " takes a field of a table.");
    const FieldDef& own = source->table->Field(place->column->field);
    return {source->alias + u'.' + QuoteName(own.name), &own};
}

// One moment for the whole statement.
DateTime Translator::Now()
{
    mReusable = false;
    if (!mNow)
        mNow = EnvironmentNow();
    return *mNow;
}

} // namespace tarn::sql
