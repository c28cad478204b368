/*
 * Carries out a write plan: first its CREATE TABLE, if it has one, then its one statement. When
 * that breaks a relation and refused rows may be skipped, a plan that can list its rows is run
 * again row by row. Otherwise the error leaves through ThrowRefusal.
 */
#include "platform/db/engine/Writing.h"

#include "platform/db/engine/Connection.h"

namespace tarn {
namespace {

// A broken relation fails a whole update or delete, so the rows are then tried one at a time.
qint64 RunRowByRow(Connection& connection, const sql::ActionPlan& plan, const Values& parameters)
{
    // Collected in full before the first write, so that no change disturbs the selection still
    // being stepped.
    std::vector<qint64> rows;
    for (Statement row = connection.Prepare(plan.rowsSql, parameters, sql::kFirstParameter); row.Step();)
        rows.push_back(row.Int(0));

    // Translator::Change ends its SQL with a WHERE clause, if only "WHERE 1", so a condition can
    // follow; ?1 in it takes the row's number.
    Statement change = connection.Prepare(plan.sql + " AND " + plan.oneRow, parameters, sql::kFirstParameter);
    qint64 written = 0;
    for (const qint64 row : rows) {
        try {
            written += change.Bind({row}).Run();
        } catch (const Error& error) {
            if (error.Number() != Error::MissingParent)
                throw;
        }
    }
    return written;
}

} // namespace

qint64 RunAction(Connection& connection, const sql::ActionPlan& plan, const Values& parameters,
                 bool skipRefused)
{
    if (!plan.createSql.isEmpty())
        connection.Run(plan.createSql);
    try {
        return connection.Prepare(plan.sql, parameters, sql::kFirstParameter).Run();
    } catch (const Error& error) {
        // Inserts leave rowsSql empty, since their own SELECT already drops rows without a parent.
        if (error.Number() == Error::MissingParent && skipRefused && !plan.rowsSql.isEmpty())
            return RunRowByRow(connection, plan, parameters);
        ThrowRefusal(error, *plan.table);
    }
}

void ThrowRefusal(const Error& error, const StoredTable& table)
{
    if (error.Number() != Error::MissingParent || table.parents.empty())
        throw error;
    QStringList fields;
    for (const RelationDef& relation : table.parents)
        fields += relation.foreignFields.last();
    throw Error(Error::MissingParent,
                QString("The field '%1' names a record that does not exist.").arg(fields.join("' or '")));
}

} // namespace tarn
