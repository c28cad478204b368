// Translates the statements that write.
#include "platform/db/Error.h"
#include "platform/db/engine/Connection.h"
#include "platform/db/engine/TableSql.h"
#include "platform/db/sql/Parser.h"
#include "platform/db/sql/Translator.h"

namespace tarn::sql {
namespace {

// The fields that an insert fills, each with its value as the table holds it.
struct NewRow {
    QStringList fields;
    QStringList values;
    bool numbered = false; // the last field is the new AutoNumber, which is checked as it is given

    void Set(const FieldDef& field, const Typed& value)
    {
        if (fields.contains(field.name))
            throw Error(Error::Syntax, QString("The field '%1' is given twice.").arg(field.name));
        fields += field.name;
        values += Store(value, field.type);
    }
};

NewRow RowFrom(const SelectPlan& rows, const TableDef& table, const QStringList& fields)
{
    if (std::ssize(rows.outputs) != fields.size())
        throw Error(Error::Syntax, "The numbers of fields and values differ.");
    NewRow row;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const Typed& value = rows.outputs[i].value;
        row.Set(table.Field(fields[i]), value.isNull ? value : Typed(QString("new.c%1").arg(i), value.type));
    }
    return row;
}

QStringList NamesOf(const auto& items)
{
    QStringList names;
    for (const auto& item : items)
        names += item.name;
    return names;
}

// "OR IGNORE" does not cover relations, so rows without their related record are not selected.
QString HasParents(const StoredTable& table, const NewRow& row)
{
    QStringList conditions{"1"};
    for (const RelationDef& relation : table.parents) {
        QStringList escapes;
        QStringList matches;
        for (qsizetype i = 0; i < relation.fields.size(); ++i) {
            const FieldDef& field = table.Field(relation.foreignFields[i]);
            const QString value = row.values.value(row.fields.indexOf(field.name), "NULL");
            escapes += value + " IS NULL";
            matches += "parent." + QuoteName(relation.fields[i]) + " = " + value;
        }
        escapes += QString("EXISTS (SELECT 1 FROM %1.%2 AS parent WHERE %3)")
                       .arg(table.schema, QuoteName(relation.table), matches.join(" AND "));
        conditions += JoinBalanced(escapes, " OR ");
    }
    return conditions.join(" AND ");
}

// SQLite lets a field hold any value against its type, such as a date that is no date, a word where a
// number belongs or a binary value in a text; another program may have stored one. Such a row is refused like
// any other. An amount arrives converted, and the conversion itself fails on what is no amount.
QString SuitsFields(const StoredTable& table, const NewRow& row)
{
    QStringList conditions{"1"};
    for (qsizetype i = 0; i < row.fields.size() - (row.numbered ? 1 : 0); ++i) {
        const FieldDef& field = table.Field(row.fields[i]);
        if (field.type != FieldType::Currency && row.values[i] != "NULL")
            conditions += FitsSql(row.values[i], field);
    }
    return JoinBalanced(conditions, " AND ");
}

QString InsertSql(const StoredTable& table, const NewRow& row, const SelectPlan& rows, bool skipRefused)
{
    const QString into = "INTO " + table.Sql() + " (" + NameListSql(row.fields) + ") SELECT " +
                         row.values.join(", ") + " FROM (";
    if (!skipRefused)
        return "INSERT " + into + rows.Sql() + ") AS new";

    // A value that cannot be read arrives as Null; the row is refused by what was stored.
    QStringList columns = rows.OutputSql();
    QStringList readable{HasParents(table, row), SuitsFields(table, row)};
    for (const Output& output : rows.outputs) {
        if (output.value.fits.isEmpty())
            continue;
        readable += "new.c" + QString::number(columns.size());
        columns += output.value.fits;
    }
    return "INSERT OR IGNORE " + into + rows.Sql(columns, true) + ") AS new WHERE " +
           JoinBalanced(readable, " AND ");
}

bool IsRelated(const StoredTable& table, const FieldDef& field)
{
    return std::ranges::any_of(table.parents, [&](const RelationDef& relation) {
        return relation.foreignFields.contains(field.name);
    });
}

} // namespace

ActionPlan Translator::Action(const Command& command, bool skipRefused)
{
    switch (command.kind) {
    case Command::Selection:
        throw Error(Error::Syntax, "A selection cannot be executed.");
    case Command::MakeTable:
        return MakeTable(command);
    case Command::Insert:
        return Insert(command, skipRefused);
    default:
        return Change(command, skipRefused);
    }
}

// The new table has no keys, and its fields no rules: it holds what the selection gives, and a whole number
// there that its field cannot hold, such as a key that another program stored as 2147483648, reads as Null by
// the one reader of whole numbers, as it does in the table that it came from.
ActionPlan Translator::MakeTable(const Command& command)
{
    mReusable = false;
    auto table = std::make_shared<StoredTable>();
    table->name = command.target.name;
    table->schema = SchemaOf(command.target.file);
    if (table->schema == kMainSchema)
        mConnection.Contents().RequireFreeName(table->name);
    else if (mConnection.Contents().FindTable(table->name, table->schema))
        throw Error(Error::AlreadyExists, QString("The table '%1' already exists.").arg(table->name));

    const SelectPlan rows = Plan(command.select, nullptr);
    for (const Output& output : rows.outputs)
        table->fields.push_back(
            {.name = output.column.name, .type = CommonType({&output.value, 1}), .allowZeroLength = true});
    return {table, "CREATE TABLE " + table->Sql() + TableBodySql(*table, {}, false),
            InsertSql(*table, RowFrom(rows, *table, NamesOf(table->fields)), rows, false)};
}

ActionPlan Translator::Insert(const Command& command, bool skipRefused)
{
    const TablePointer table =
        mConnection.Contents().Table(command.target.name, SchemaOf(command.target.file));
    const SelectPlan rows = Plan(command.select, nullptr);
    NewRow row = RowFrom(rows, *table,
                         command.byPosition         ? NamesOf(table->fields)
                         : command.fields.isEmpty() ? NamesOf(rows.Columns())
                                                    : command.fields);
    for (const FieldDef& field : table->fields) {
        if (!field.defaultValue.isEmpty() && !row.fields.contains(field.name) &&
            (DefaultsToClock(field) || IsRelated(*table, field))) {
            Scope none;
            row.Set(field, Emit(ParseExpression(field.defaultValue, 0), none));
        }
    }
    // Each new row's AutoNumber is given here, from the keys that fit.
    if (const FieldDef* key = table->AutoNumberField(); key && !row.fields.contains(key->name)) {
        // VALUES, one row, needs no count of the rows (a window, which SQLite must prepare and run apart).
        const bool oneRow = command.select.from.items.empty() && command.select.from.conditions.empty() &&
                            command.select.groupBy.empty() && !command.select.having;
        row.Set(*key, Typed(NewNumberSql(*table, oneRow ? "1" : "row_number() OVER ()"), FieldType::Long));
        row.numbered = true;
    }
    return {.table = table, .sql = InsertSql(*table, row, rows, skipRefused)};
}

ActionPlan Translator::Change(const Command& command, bool skipRefused)
{
    Scope scope;
    SelectPlan rows;
    AddSources(command.select.from, scope, rows);

    std::optional<size_t> changed;
    QStringList assignments;
    for (const Assignment& assignment : command.assignments) {
        const Output field = Resolve(assignment.field, scope);
        const size_t source = scope.Find(assignment.field)->source;
        if (std::exchange(changed, source).value_or(source) != source)
            throw Error(Error::Syntax, "A statement can change only one table.");
        assignments +=
            QuoteName(field.field) + " = " + Store(Emit(assignment.value, scope), field.value.type);
    }
    const Source& target = scope.sources[changed.value_or(0)];
    if (!target.table || std::ranges::any_of(scope.sources, &Source::leftJoined) ||
        (command.kind == Command::Delete && scope.sources.size() > 1))
        throw Error(Error::ReadOnly, "These rows cannot be changed.");

    QStringList others;
    for (const Source& source : scope.sources) {
        if (&source != &target)
            others += source.sql + " AS " + source.alias;
    }
    const QString table = target.sql + " AS " + target.alias;
    QString sql = command.kind == Command::Delete ? "DELETE FROM " + table
                                                  : (skipRefused ? "UPDATE OR IGNORE " : "UPDATE ") + table +
                                                        " SET " + assignments.join(", ");
    if (!others.isEmpty())
        sql += " FROM " + others.join(", ");
    sql += " WHERE " + (rows.conditions.isEmpty() ? "1" : JoinBalanced(rows.conditions, " AND "));

    const QString rowNumber = target.alias + "._rowid_";
    rows.distinct = true;
    return {.table = target.table,
            .sql = sql,
            .rowsSql = rows.Sql({rowNumber}, false),
            .oneRow = rowNumber + " = ?1"};
}

} // namespace tarn::sql
