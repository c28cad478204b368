// Translates the expressions that are true or false.
#include "platform/db/sql/Nesting.h"
#include "platform/db/sql/Translator.h"

namespace tarn::sql {

QString Translator::Condition(const Expr& expr, Scope& scope)
{
    const Nesting nesting(mDepth);
    Spend(1);
    switch (expr.kind) {
    case Expr::And:
    case Expr::Or: {
        QStringList conditions;
        for (const Expr& operand : expr.operands)
            conditions += Condition(operand, scope);
        return JoinBalanced(conditions, expr.kind == Expr::And ? " AND " : " OR ");
    }
    case Expr::Not:
        return "(NOT " + Condition(expr.operands[0], scope) + u')';
    case Expr::IsNull:
        return u'(' + Emit(expr.operands[0], scope).sql + " IS NULL)";
    case Expr::Like: {
        const std::vector<Typed> operands = EmitOperands(expr, scope);
        return Apply("tarn_like",
                     {Convert(operands[0], FieldType::Text), Convert(operands[1], FieldType::Text)});
    }
    case Expr::Compare:
        if (const std::optional<QString> range = DayRange(expr, scope))
            return *range;
        [[fallthrough]];
    case Expr::Between:
    case Expr::InList:
        return Comparison(expr, scope);
    case Expr::InSelect:
        return InSelection(expr, scope);
    case Expr::Exists:
        return "(EXISTS (" + Plan(*expr.select, &scope).Sql({"1"}, false) + "))";
    default:
        return u'(' + Convert(Emit(expr, scope), FieldType::Double) + " <> 0)";
    }
}

namespace {

// Two keys of tables are joined only where they are whole numbers that their fields hold: a key stored as
// 1.5, a word or 2147483648 names no row, as Null does. Equal values fit alike, so one side is tested, the
// narrower field where they differ. A key that does not fit makes the comparison Null, as a Null key does,
// so that its negation is not true either.
QString KeysFit(const Expr& expr, const std::vector<Typed>& operands)
{
    if (expr.name != "=" || operands.size() != 2 || operands[0].keyFits.isEmpty() ||
        operands[1].keyFits.isEmpty())
        return {};
    const bool narrower = operands[1].type == FieldType::Integer && operands[0].type != FieldType::Integer;
    return " AND (" + operands[narrower ? 1 : 0].keyFits + " OR NULL)";
}

} // namespace

QString Translator::Comparison(const Expr& expr, Scope& scope)
{
    const std::vector<Typed> operands = EmitOperands(expr, scope);
    const FieldType type = ComparisonType(operands);
    QStringList others;
    for (const Typed& operand : operands) {
        // Another program may store Yes as 1, 0.5 or a word; a Yes/No is compared by the rule by which the
        // pages read it, so that what the list shows as billable is what the invoicing bills.
        others += type == FieldType::YesNo && !operand.isNull ? Apply("tarn_yes", {operand.sql})
                                                              : Convert(operand, type);
    }
    const QString first = Collated(others.takeFirst(), type);

    if (expr.kind == Expr::Between)
        return u'(' + first + " BETWEEN " + others.join(" AND ") + u')';
    if (expr.kind == Expr::InList)
        return u'(' + first + " IN (" + others.join(", ") + "))";
    return u'(' + first + u' ' + expr.name + u' ' + others[0] + KeysFit(expr, operands) + u')';
}

// "DateDiff('d', Field, date) = 0" and its like, as a range of the field that an index can serve.
std::optional<QString> Translator::DayRange(const Expr& comparison, Scope& scope)
{
    const Expr& call = comparison.operands[0];
    const Expr& count = comparison.operands[1];
    if (call.kind != Expr::Call || call.name != "datediff" || call.operands.size() != 3 ||
        call.operands[0].value != Value("d") || call.operands[1].kind != Expr::Field ||
        call.operands[2].kind == Expr::Field || call.operands[2].height > 0 || call.operands[2].select ||
        count.kind != Expr::Literal || !count.value.Is<qint64>() || comparison.name == "<>")
        return {};
    const Typed field = Emit(call.operands[1], scope);
    if (field.type != FieldType::DateTime)
        return {};

    const QString date = Convert(Emit(call.operands[2], scope), FieldType::DateTime);
    const auto dayStart = [&](int later) {
        return Apply("tarn_daystart", {date, QString("%1 - (%2)").arg(later).arg(count.value.ToInt())});
    };
    const QString& symbol = comparison.name;
    QStringList limits;
    if (!symbol.startsWith(u'>'))
        limits += field.sql + " >= " + dayStart(symbol == "<" ? 1 : 0);
    if (!symbol.startsWith(u'<'))
        limits += field.sql + " < " + dayStart(symbol == ">" ? 0 : 1);
    // What another program stored there as a date may fall between two dates as a text.
    limits +=
        QString("tarn_suits(%1, %2) IS NOT 0").arg(field.sql).arg(static_cast<int>(FieldType::DateTime));
    return JoinBalanced(limits, " AND ");
}

// Nulls are left out of the list: one of them would make NOT IN true for no row.
QString Translator::InSelection(const Expr& expr, Scope& scope)
{
    const Typed value = Emit(expr.operands[0], scope);
    const SelectPlan plan = SingleColumn(*expr.select, scope);
    const Typed listed("c0", plan.outputs[0].value.type);
    const FieldType type = ComparisonType(std::array{value, listed});
    return u'(' + Collated(Convert(value, type), type) + " IN (SELECT " + Convert(listed, type) + " FROM (" +
           plan.Sql(plan.OutputSql(), false) + ") WHERE c0 IS NOT NULL))";
}

} // namespace tarn::sql
