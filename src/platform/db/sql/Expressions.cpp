// Translates the expressions that give a value.
#include "platform/db/Environment.h"
#include "platform/db/sql/Nesting.h"
#include "platform/db/sql/Translator.h"

namespace tarn::sql {

// Queries and aliases that each use the one before several times grow without bound when unfolded.
void Translator::Spend(qsizetype effort)
{
    // The effort adds up over the whole translation, subselections included, so the limit holds
    // for the statement and not for each expression.
    constexpr qsizetype kMostEffort = 200000;
    mEffort += effort;
    if (mEffort > kMostEffort)
        throw TooComplex();
}

Typed Translator::Emit(const Expr& expr, Scope& scope)
{
    // The order of Expr::Kind matters: Compare and the kinds after it are conditions. SQLite gives
    // 1 for true, and the minus turns it into the -1 of a Yes/No; Null stays Null. A kind placed
    // there without a case in Condition would be passed back and forth until Nesting throws.
    if (expr.kind >= Expr::Compare)
        return {"(-" + Condition(expr, scope) + u')', FieldType::YesNo};
    const Nesting nesting(mDepth);
    Spend(1);
    return EmitValue(expr, scope);
}

std::vector<Typed> Translator::EmitOperands(const Expr& expr, Scope& scope)
{
    std::vector<Typed> operands;
    operands.reserve(expr.operands.size());
    for (const Expr& operand : expr.operands)
        operands.push_back(Emit(operand, scope));
    return operands;
}

Typed Translator::EmitValue(const Expr& expr, Scope& scope)
{
    switch (expr.kind) {
    case Expr::Literal:
        return LiteralOf(expr.value);
    case Expr::Parameter: {
        const qint64 index = expr.value.ToInt();
        const Value& value = mParameters[index];
        // With mFirstParameter at 2, the third parameter has index 2 and becomes ?4. A Null gets
        // no placeholder, so the SQL text depends on which parameters are Null.
        return value.IsNull() ? Typed()
                              : Typed(u'?' + QString::number(mFirstParameter + index), TypeOf(value));
    }
    case Expr::Field:
        return Resolve(expr, scope).value;
    case Expr::Call:
        return EmitCall(expr, scope);
    case Expr::Negate:
        // Negation is a subtraction from 0, so that it follows the same rules of type as any other
        // arithmetic.
        return Calculate(LiteralOf(0), u'-', Emit(expr.operands[0], scope));
    case Expr::Arithmetic: {
        const std::vector<Typed> operands = EmitOperands(expr, scope);
        return Calculate(operands[0], expr.name[0], operands[1]);
    }
    case Expr::Concatenate: {
        QStringList texts;
        // A Null operand counts as an empty text here, whereas SQLite's || would make the whole
        // result Null.
        for (const Typed& operand : EmitOperands(expr, scope))
            texts += Apply("ifnull", {Convert(operand, FieldType::Text), "''"});
        return {JoinBalanced(texts, " || "), FieldType::Text};
    }
    default: {
        const SelectPlan plan = SingleColumn(*expr.select, scope);
        // The order and limit are kept, since SQLite takes the value from the first row.
        return {u'(' + plan.Sql() + u')', plan.outputs[0].value.type};
    }
    }
}

// A field of the selection's sources, else one of its own aliases, else a field of an enclosing selection.
Output Translator::Resolve(const Expr& field, Scope& scope)
{
    if (const std::optional<FieldPlace> place = scope.Find(field)) {
        // A column of an underlying query costs as much as the expression behind it, not 1.
        Spend(place->column->weight);
        return *place->column;
    }
    for (const SelectItem*& item : scope.aliases) {
        if (item && field.qualifier.isEmpty() && SameName(item->alias, field.name)) {
            // While the alias is translated its entry is null, so in "Price * 2 AS Price" the
            // inner Price is sought further out instead of recursing forever. It is put back
            // afterwards for later uses.
            const SelectItem* aliased = std::exchange(item, nullptr); // it cannot stand for itself
            const Typed value = Emit(aliased->expr, scope);
            item = aliased;
            return {{aliased->alias, value.type}, value};
        }
    }
    if (scope.outer)
        return Resolve(field, *scope.outer);
    // As a stored query's parameter, a name that is no field takes the value that the layers above give it.
    mReusable = false;
    // The value is written into the SQL as a literal, so the translation holds for this value
    // alone; that is why mReusable is cleared first. A qualified name is never looked up this way.
    if (const std::optional<Value> value = field.qualifier.isEmpty() && gSqlEnvironment.namedValue
                                               ? gSqlEnvironment.namedValue(field.name)
                                               : std::nullopt) {
        const Typed literal = LiteralOf(*value);
        return {{field.name, literal.isNull ? FieldType::Currency : literal.type}, literal};
    }
    const QString name = field.qualifier.isEmpty() ? field.name : field.qualifier + u'.' + field.name;
    throw Error(Error::NoSuchItem, QString("There is no field '%1'.").arg(name));
}

SelectPlan Translator::SingleColumn(const Select& select, Scope& scope)
{
    SelectPlan plan = Plan(select, &scope);
    // Callers read outputs[0] without a test of their own, and a selection with more columns could
    // not stand for one value.
    if (plan.outputs.size() != 1)
        throw Error(Error::Syntax, "A selection that stands for a value must have one column.");
    return plan;
}

} // namespace tarn::sql
