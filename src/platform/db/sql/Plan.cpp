/*
 * Writes the SQLite text for row keys and for translated selections. A RowKey chooses its columns
 * once, then packs them into a number with Sql or compares them with such a number in Matches, so
 * the two must stay exact opposites. A SelectPlan puts its collected pieces together in the order
 * that SQL demands.
 */
#include "platform/db/sql/Plan.h"

#include "platform/db/engine/Statement.h"

namespace tarn::sql {

RowKey::RowKey(const TableDef& table, const QString& alias)
{
    const QString prefix = alias.isEmpty() ? alias : alias + u'.';
    const auto whole = [&](const QString& field) { return IsWhole(table.Field(field).type); };
    if (table.primaryKey.size() <= 2 && std::ranges::all_of(table.primaryKey, whole)) {
        for (const QString& field : table.primaryKey)
            mColumns += prefix + QuoteName(field);
    }
    // A table without a primary key ends here too, since the loop above adds nothing for it.
    if (mColumns.isEmpty())
        mColumns += prefix + "_rowid_";
}

QString RowKey::Sql() const
{
    // The key (3, 5) becomes 3 * 4294967296 + 5 = 12884901893. The mask keeps the sign bits of a
    // negative second part from overwriting the first.
    return mColumns.size() == 1 ? mColumns[0]
                                : QString("((%1 << 32) | (%2 & 4294967295))").arg(mColumns[0], mColumns[1]);
}

QString RowKey::Matches(const QString& key) const
{
    if (mColumns.size() == 1)
        return mColumns[0] + " = " + key;
    // Shifting left and back restores the sign of the second part: a stored 4294967295 comes out
    // as -1.
    return QString("%1 = (%3 >> 32) AND %2 = ((%3 << 32) >> 32)").arg(mColumns[0], mColumns[1], key);
}

std::vector<Column> SelectPlan::Columns() const
{
    std::vector<Column> columns;
    columns.reserve(outputs.size());
    for (const Output& output : outputs)
        columns.push_back(output.column);
    return columns;
}

QStringList SelectPlan::OutputSql() const
{
    QStringList columns;
    // DISTINCT must compare texts by the collation of their type, so it is part of the column
    // here.
    for (const Output& output : outputs)
        columns += distinct ? Collated(output.value.sql, output.value.type) : output.value.sql;
    return columns;
}

QString SelectPlan::Sql(const QStringList& columns, bool ordered) const
{
    QStringList named;
    for (const QString& column : columns)
        named += column + " AS c" + QString::number(named.size());
    QString sql = (distinct ? "SELECT DISTINCT " : "SELECT ") + named.join(", ");
    if (!from.isEmpty())
        sql += " FROM " + from;
    if (!conditions.isEmpty())
        sql += " WHERE " + JoinBalanced(conditions, " AND ");
    sql += grouping;

    QStringList keys;
    for (const SortKey& key : order)
        keys += Collated(key.value.sql, key.value.type) + (key.descending ? " DESC" : "");
    // With a limit the order is written even if the caller does not ask for it, because it decides
    // which rows are kept.
    if ((ordered || top) && !keys.isEmpty())
        sql += " ORDER BY " + keys.join(", ");
    return top ? sql + " LIMIT " + QString::number(*top) : sql;
}

} // namespace tarn::sql
