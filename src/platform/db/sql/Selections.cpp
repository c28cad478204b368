// Translates a selection: its columns, grouping and order.
#include "platform/db/sql/Nesting.h"
#include "platform/db/sql/Parser.h"
#include "platform/db/sql/Translator.h"

namespace tarn::sql {
namespace {

// Rows that the statement's own order leaves equal come in this order, so that it is the same every time.
void BreakTies(SelectPlan& plan, const std::vector<SortKey>& keys, bool filteredTables)
{
    // "+" keeps SQLite from reading a whole table in key order when an index would serve the conditions.
    const bool plain = !plan.order.empty() || !filteredTables;
    // The keys follow the statement's own order, so they decide only between rows which that
    // leaves equal. Each is a copy, as its text may change below.
    for (SortKey key : keys) {
        if (std::ranges::any_of(plan.order,
                                [&](const SortKey& used) { return used.value.sql == key.value.sql; }))
            continue;
        if (!plain)
            key.value.sql = "(+" + key.value.sql + u')';
        plan.order.push_back(key);
    }
}

} // namespace

Translator::Translator(Connection& connection, const Values& parameters, int firstParameter)
    : mConnection(connection), mParameters(parameters), mFirstParameter(firstParameter)
{
}

SelectPlan Translator::Selection(const QString& text)
{
    // There is no enclosing selection, so a name that is not found here is next sought among the
    // named values.
    return Plan(ParseSelection(text, std::ssize(mParameters)), nullptr);
}

QString Translator::Criterion(const QString& text, const std::vector<Output>& columns)
{
    mApart = true;
    // The given columns act as the single source. There are no aliases and no outer scope, so
    // another unqualified name can only be a named value.
    Scope scope{.sources = {{.columns = columns}}};
    return Condition(ParseExpression(text, std::ssize(mParameters)), scope);
}

SelectPlan Translator::Plan(const Select& select, Scope* outer)
{
    // Subselections come back here through Condition and SingleColumn, so this recursion is
    // counted as well.
    const Nesting nesting(mDepth);
    Scope scope{.outer = outer};
    for (const SelectItem& item : select.items) {
        if (!item.alias.isEmpty())
            scope.aliases.push_back(&item);
    }
    SelectPlan plan{.distinct = select.distinct, .top = select.top};
    // The sources come first, since outputs, groups and order look up their fields there. The
    // outputs must precede the order, which may refer to them by name or number.
    const std::vector<Join> joins = AddSources(select.from, scope, plan);
    for (const SelectItem& item : select.items)
        AddOutputs(item, scope, plan);
    std::vector<SortKey> ties = Group(select, scope, plan);
    for (const OrderItem& item : select.orderBy)
        plan.order.push_back(Sort(item, scope, plan));

    if (select.distinct) {
        // DISTINCT merges rows that differ only in what is not selected, so the grouping keys
        // cannot order them; all the outputs together do.
        ties.clear();
        for (const Output& output : plan.outputs)
            ties.push_back({output.value});
    } else if (!scope.aggregated) {
        // The leading sources are enough to break ties, because the rows of the others follow from
        // theirs. A grouped selection keeps its grouping keys instead.
        const std::vector<size_t> leading = LeadingSources(scope, joins);
        for (const size_t source : leading)
            std::ranges::copy(scope.sources[source].order, std::back_inserter(ties));
        const auto isOwnTable = [](const Source& source) {
            return source.table && source.table->schema == kMainSchema;
        };
        // A row can be named by the first table's key only if that table alone leads; otherwise
        // several result rows could share one key. A query among the sources rules it out too, as
        // it has no table.
        if (leading == std::vector<size_t>{0} && std::ranges::all_of(scope.sources, isOwnTable)) {
            plan.keyTable = scope.sources[0].table;
            plan.keyAlias = scope.sources[0].alias;
            plan.singleTable = scope.sources.size() == 1;
        }
    }
    BreakTies(plan, ties, !select.distinct && !scope.aggregated && !plan.conditions.isEmpty());
    return plan;
}

void Translator::AddOutputs(const SelectItem& item, Scope& scope, SelectPlan& plan)
{
    const Expr& expr = item.expr;
    if (expr.kind == Expr::AllFields) {
        // Comparing the count afterwards shows whether any source matched the qualifier of "a.*".
        const size_t before = plan.outputs.size();
        for (const Source& source : scope.sources) {
            if (expr.qualifier.isEmpty() || SameName(expr.qualifier, source.name))
                std::ranges::copy(source.columns, std::back_inserter(plan.outputs));
        }
        if (plan.outputs.size() == before)
            throw Error(Error::Syntax, "The selection does not read the table whose fields it asks for.");
        // These columns are copied without Emit, so their cost has to be charged here.
        for (size_t i = before; i < plan.outputs.size(); ++i)
            Spend(plan.outputs[i].weight);
        return;
    }

    // The weight is the effort spent in between: for x + x, with x of weight 1, it is 1 for the
    // sum and 2 for each x, so 5.
    const qsizetype effort = mEffort;
    // A plain field keeps the column description found by Resolve; any other expression starts
    // with a blank one.
    Output output = expr.kind == Expr::Field ? Resolve(expr, scope) : Output{.value = Emit(expr, scope)};
    output.weight = static_cast<int>(mEffort - effort);
    output.column.type = output.value.type;
    // An unnamed expression is named by its position: with two outputs before it, it becomes
    // Expr1002. A plain field keeps its own name.
    if (!item.alias.isEmpty())
        output.column.name = item.alias;
    else if (expr.kind != Expr::Field)
        output.column.name = QString("Expr%1").arg(1000 + plan.outputs.size());
    plan.outputs.push_back(output);
}

std::vector<SortKey> Translator::Group(const Select& select, Scope& scope, SelectPlan& plan)
{
    std::vector<SortKey> keys;
    QStringList terms;
    for (const Expr& expr : select.groupBy) {
        // The key is kept without collation, as SelectPlan::Sql adds that when it writes the
        // order.
        keys.push_back({Emit(expr, scope)});
        terms += Collated(keys.back().value.sql, keys.back().value.type);
    }
    if (!terms.isEmpty()) {
        scope.aggregated = true;
        plan.grouping = " GROUP BY " + terms.join(", ");
    }
    // HAVING is written even without GROUP BY, and joins the same text because SQL wants it right
    // after the grouping.
    if (select.having)
        plan.grouping += " HAVING " + Condition(*select.having, scope);
    return keys;
}

// A column's name or number comes before a field of the tables.
SortKey Translator::Sort(const OrderItem& item, Scope& scope, const SelectPlan& plan)
{
    const Expr& expr = item.expr;
    for (qint64 i = 0; i < std::ssize(plan.outputs); ++i) {
        const Output& output = plan.outputs[i];
        // ORDER BY 2 means the second column, hence i + 1. A qualified name skips this test and so
        // reaches the table's field even where a column has the same name.
        if ((expr.kind == Expr::Field && expr.qualifier.isEmpty() &&
             SameName(expr.name, output.column.name)) ||
            (expr.kind == Expr::Literal && expr.value == Value(i + 1)))
            return {output.value, item.descending};
    }
    // The order may thus use a field or expression that is not selected.
    return {Emit(expr, scope), item.descending};
}

} // namespace tarn::sql
