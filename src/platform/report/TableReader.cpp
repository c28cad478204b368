/*
 * Loads a report's rows into a Table. ReadColumns fetches the fields that the database holds, the
 * formulas then fill in the others, and the sort comes last, since a group or an order may go by a
 * field that was worked out.
 */
#include "platform/report/TableReader.h"

#include "platform/db/Database.h"

#include <algorithm>
#include <numeric>

namespace tarn::report {
namespace {

const Column& RequireColumn(const Recordset& rows, const QString& table, const QString& name)
{
    const auto matches = [&](const Column& column) {
        return column.name.compare(name, Qt::CaseInsensitive) == 0;
    };
    const auto found = std::ranges::find_if(rows.Columns(), matches);
    if (found == rows.Columns().end())
        throw Error(Error::BadReport, QString("The table %1 has no column %2.").arg(table, name));
    return *found;
}

// Only fields of these types can become unknown; an empty field of another type stays Null.
bool IsAmount(const Column& column)
{
    return column.type == FieldType::Currency || column.type == FieldType::Double ||
           column.type == FieldType::Single;
}

Table ReadColumns(const Definition& report, const QString& databasePath)
{
    const Recordset rows = Database::Open(databasePath).OpenRecordset(report.table);
    const QStringList& names = report.names.All();
    // Has its full size from the start, because pointers to its elements are kept below. The
    // fields of formulas stay empty here.
    Table table{.fields = std::vector<Series>(names.size())};

    QStringList columns;
    std::vector<Series*> targets;
    std::vector<bool> amounts;
    std::optional<size_t> known;
    for (FieldIndex field = 0; field < names.size(); ++field) {
        if (std::ranges::count(report.formulas, field, &Formula::Result) > 0)
            continue;
        // Keeps the place among the columns read, not the field's index. If the second of three
        // fields is a formula's result, the third has index 2 but place 1.
        if (field == report.known)
            known = targets.size();
        // The three lists grow together, so that values[i], amounts[i] and targets[i] speak of the
        // same column.
        amounts.push_back(IsAmount(RequireColumn(rows, report.table, names[field])));
        columns.append(names[field]);
        targets.push_back(&table.fields[field]);
    }

    std::vector<int> positions(rows.RecordCount());
    std::iota(positions.begin(), positions.end(), 0);
    rows.ReadRows(positions, columns, [&](const Values& values) {
        // In a row whose amounts could not be read, an empty amount is not known to be nothing.
        const bool unreadable = known && !values[*known].IsNull() && !values[*known].ToBool();
        for (size_t i = 0; i < targets.size(); ++i)
            targets[i]->Append(unreadable && amounts[i] && values[i].IsNull() ? Unknown() : values[i]);
        ++table.rowCount;
    });
    return table;
}

} // namespace

Table ReadTable(const Definition& report, const QString& databasePath)
{
    Table table = ReadColumns(report, databasePath);
    for (const Formula& formula : report.formulas)
        formula.Apply(table);

    // Groups by region and then client, with the order date, sort by region, client, date. So the
    // rows of a group stand together, and the order counts only within the innermost one.
    std::vector<FieldIndex> keys;
    for (const Group& group : report.groups)
        keys.insert(keys.end(), group.keys.begin(), group.keys.end());
    keys.insert(keys.end(), report.order.begin(), report.order.end());
    table.Sort(keys);
    return table;
}

} // namespace tarn::report
