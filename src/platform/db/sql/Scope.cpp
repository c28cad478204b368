/*
 * Finds the fields that a selection names, and works out which of its sources tell its rows apart.
 * AsJoin recognises equalities between two sources, and LeadingSources uses them to drop each
 * source whose whole primary key the others supply. A FieldPlace points into the scope's sources,
 * so their columns must stay where they are while places and joins are in use.
 */
#include "platform/db/sql/Scope.h"

#include "platform/db/Error.h"

#include <numeric>

namespace tarn::sql {
namespace {

bool IsLookedUp(size_t source, const Scope& scope, const std::vector<Join>& joins,
                const std::vector<bool>& known)
{
    const auto isGiven = [&](const QString& field) {
        const auto gives = [&](const FieldPlace& from, const FieldPlace& to) {
            return known[from.source] && to.source == source && to.column->field == field;
        };
        return std::ranges::any_of(joins, [&](const Join& join) {
            // A condition of a LEFT JOIN counts only towards the joined source. In a LEFT JOIN b
            // ON a.BId = b.Id, b is found from a, but rows of a without a match remain, so a is
            // not found from b.
            return join.leftJoinOf.value_or(source) == source &&
                   (gives(join.left, join.right) || gives(join.right, join.left));
        });
    };
    const TablePointer& table = scope.sources[source].table;
    // A query has no table and so is never looked up. The test for an empty key is needed because
    // all_of is true of nothing.
    return table && !table->primaryKey.isEmpty() && std::ranges::all_of(table->primaryKey, isGiven);
}

bool ReachAll(const std::vector<size_t>& leading, const Scope& scope, const std::vector<Join>& joins)
{
    std::vector<bool> known(scope.sources.size());
    for (const size_t source : leading)
        known[source] = true;
    // One lookup can open the way to the next: a gives the key of b, and b that of c. The rounds
    // end when one adds nothing.
    for (bool grown = true; grown;) {
        grown = false;
        for (size_t source = 0; source < known.size(); ++source) {
            if (!known[source] && IsLookedUp(source, scope, joins, known))
                known[source] = grown = true;
        }
    }
    return std::ranges::find(known, false) == known.end();
}

} // namespace

std::optional<FieldPlace> Scope::Find(const Expr& field) const
{
    std::optional<FieldPlace> found;
    // The search goes on after a match, so that a name found in a second source is an error and
    // not a silent choice of the first.
    for (size_t i = 0; i < sources.size(); ++i) {
        if (!field.qualifier.isEmpty() && !SameName(field.qualifier, sources[i].name))
            continue;
        const auto column = std::ranges::find_if(sources[i].columns, [&](const Output& output) {
            return SameName(output.column.name, field.name);
        });
        if (column == sources[i].columns.end())
            continue;
        if (found)
            throw Error(Error::Syntax, QString("The field '%1' is in more than one table.").arg(field.name));
        found = {i, &*column};
    }
    return found;
}

std::optional<Join> AsJoin(const Expr& condition, const Scope& scope)
{
    if (condition.kind != Expr::Compare || condition.name != "=")
        return {};
    const auto place = [&](const Expr& side) {
        const auto found = side.kind == Expr::Field ? scope.Find(side) : std::nullopt;
        return found && IsWhole(found->column->value.type) ? found : std::nullopt;
    };
    const auto left = place(condition.operands[0]);
    const auto right = place(condition.operands[1]);
    // An equality within one source cannot lead from one source to another, so it is no join.
    if (!left || !right || left->source == right->source)
        return {};
    return Join{*left, *right};
}

std::vector<size_t> LeadingSources(const Scope& scope, const std::vector<Join>& joins)
{
    std::vector<size_t> leading(scope.sources.size());
    std::iota(leading.begin(), leading.end(), 0);
    // Later sources are tried first, so of two tables joined by their primary keys the second is
    // dropped and the first stays. Plan needs this, as it takes a key table only when source 0
    // leads alone.
    for (size_t source = leading.size(); source-- > 0;) {
        std::vector<size_t> others = leading;
        std::erase(others, source);
        if (ReachAll(others, scope, joins))
            leading = others;
    }
    return leading;
}

} // namespace tarn::sql
