/*
 * Runs a plan to its end once, keeps the values of its rows in memory and answers reads and
 * searches from them. Keys are positions from 0 up, and Read and Search use them as indexes
 * without a check, so a key must come from the same snapshot. Read needs no database, while Search
 * goes back to the connection, because SQLite works out the criterion.
 */
#include "platform/db/engine/Snapshot.h"

#include "platform/db/Database.h"
#include "platform/db/engine/Connection.h"
#include "platform/db/sql/Translator.h"

#include <numeric>

namespace tarn {

std::vector<Values> ReadAllRows(Connection& connection, const sql::SelectPlan& plan, const Values& parameters)
{
    std::vector<Values> rows;
    for (Statement statement = connection.Prepare(plan.Sql(), parameters, sql::kFirstParameter);
         statement.Step();) {
        Values& row = rows.emplace_back(plan.outputs.size());
        for (int i = 0; i < std::ssize(row); ++i)
            row[i] = statement.Read(i, plan.outputs[i].value.type);
    }
    return rows;
}

Snapshot::Snapshot(std::shared_ptr<Connection> connection, const sql::SelectPlan& plan,
                   const Values& parameters)
    : mConnection(std::move(connection)),
      mColumns(plan.Columns()),
      mRows(ReadAllRows(*mConnection, plan, parameters))
{
}

QList<qint64> Snapshot::Keys() const
{
    QList<qint64> keys(std::ssize(mRows));
    std::iota(keys.begin(), keys.end(), 0);
    return keys;
}

void Snapshot::Read(std::span<const qint64> keys, std::span<const int> columns, const Visitor& visit) const
{
    Values values;
    for (qsizetype place = 0; place < std::ssize(keys); ++place) {
        values.clear();
        for (const int column : columns)
            values.push_back(mRows[keys[place]][column]);
        visit(place, values);
    }
}

// The criterion is tried on the held values, which are bound as parameters row after row.
qsizetype Snapshot::Search(std::span<const qint64> keys, const QString& criterion,
                           const Values& parameters) const
{
    std::vector<sql::Output> columns;
    columns.reserve(mColumns.size());
    // Column i is spelled as parameter ?i+1: with three columns the criterion's names become ?1 to
    // ?3, and the caller's parameters are numbered from 4.
    for (const Column& column : mColumns)
        columns.push_back({column, {u'?' + QString::number(columns.size() + 1), column.type}});
    const int first = static_cast<int>(columns.size()) + 1;

    Transaction transaction(mConnection, Transaction::Kind::Snapshot);
    const QString condition = sql::Translator(*mConnection, parameters, first).Criterion(criterion, columns);
    Statement test = mConnection->Prepare("SELECT 1 WHERE " + condition, parameters, first);
    const auto found = std::ranges::find_if(keys, [&](qint64 key) { return test.Bind(mRows[key]).Step(); });
    // A hit leaves the statement on its row, so Run steps it to the end, which resets it, before
    // the commit. After a miss Step has already reset it.
    if (found != keys.end())
        test.Run();
    transaction.Commit();
    return found == keys.end() ? -1 : found - keys.begin();
}

} // namespace tarn
