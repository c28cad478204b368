// Translates what a statement reads from: tables, stored queries, unions and their joins.
#include "platform/db/engine/Connection.h"
#include "platform/db/engine/TableSql.h"
#include "platform/db/sql/Parser.h"
#include "platform/db/sql/Tokens.h"
#include "platform/db/sql/Translator.h"

namespace tarn::sql {
namespace {

// The limit counts the items of one FROM list after inner joins are flattened into it: 32 pass,
// and the 33rd raises TooComplex.
constexpr size_t kMostSources = 32;

// Plain comparisons, which leave the key itself to the index that serves a join. A field with whole-number
// affinity keeps a word or a binary value as it is, which sorts after every number.
QString KeyFitsSql(const QString& column, FieldType type)
{
    // An empty result means that there is nothing to test. That is so for Yes/No and for each type
    // to which RangeOf gives no range.
    const std::optional<NumberRange> range = type == FieldType::YesNo ? std::nullopt : RangeOf(type);
    if (!range)
        return {};
    // The range alone would let 2.5 through. Its cast gives 2, which differs, so the full test
    // refuses it. For a Null column the test is Null rather than false.
    const QString within = QString("%1 BETWEEN %2 AND %3").arg(column).arg(range->lowest).arg(range->highest);
    // The row number that an AutoNumber is can be nothing but a whole number.
    return type == FieldType::AutoNumber ? within
                                         : QString("%1 AND %2 = CAST(%2 AS INTEGER)").arg(within, column);
}

// Each field is read in one of three ways: a CASE that checks the length, the bare column with a
// separate test in keyFits, or a call of tarn_stored. Key fields go through the same reading as
// the columns.
Source TableSource(const TablePointer& table, const QString& alias)
{
    Source source{.alias = alias, .sql = table->Sql(), .table = table};
    // A value that its field cannot hold reads as Null, by the rule of Fits: an amount or a quantity that is
    // no amount, and a text longer than its field. Only another program can have stored one.
    const auto read = [&](const FieldDef& field) {
        const QString column = source.alias + u'.' + QuoteName(field.name);
        if (const QString fits = LengthFitsSql(column, field); !fits.isEmpty()) {
            Typed value(QString("CASE WHEN %1 THEN %2 END").arg(fits, column), field.type);
            // IS NOT 0 makes a test that comes out Null count as passed. Only a test that is
            // definitely false marks the value as one that does not fit.
            value.fits = u'(' + fits + ") IS NOT 0";
            return value;
        }
        // These types are read as the bare column, because an index on it could not serve a column
        // wrapped in a function.
        if (field.type != FieldType::Currency && field.type != FieldType::Single) {
            Typed value(column, field.type);
            value.keyFits = KeyFitsSql(column, field.type);
            return value;
        }
        Typed value(Apply("tarn_stored", {column, QString::number(static_cast<int>(field.type))}),
                    field.type);
        value.fits = QString("tarn_suits(%1, %2) IS NOT 0").arg(column).arg(static_cast<int>(field.type));
        return value;
    };
    for (const FieldDef& field : table->fields) {
        // Only a Text field can forbid the empty text, so the flag is forced on for all other
        // types.
        const bool allowZeroLength = field.allowZeroLength || field.type != FieldType::Text;
        source.columns.push_back(
            {{field.name, field.type, field.size, allowZeroLength}, read(field), field.name});
    }
    // The order follows the primary key field by field, on the values as read, so a key text
    // longer than its field sorts as Null.
    for (const QString& field : table->primaryKey)
        source.order.push_back({read(table->Field(field))});
    // Without a primary key, SQLite's own row number keeps the order of the rows defined.
    if (source.order.empty())
        source.order.push_back({{source.alias + "._rowid_", FieldType::Long}});
    return source;
}

// Columns are named by position from 0: index 2 of the source s3 is s3.c2. The index must
// therefore match the place of the column in the source's SQL.
Typed ColumnOf(const Source& source, qsizetype index, FieldType type)
{
    return {source.alias + ".c" + QString::number(index), type};
}

// The query hands its sort keys on as further columns, and whoever reads it sorts.
Source QuerySource(const SelectPlan& plan, const QString& alias)
{
    Source source{.alias = alias};
    QStringList columns = plan.OutputSql();
    for (const Output& output : plan.outputs) {
        // The number of columns before the push is the index of the new one, so the first output
        // reads c0. A Null output stays a Null without a type instead of becoming a typed column.
        source.columns.push_back(
            {.column = output.column,
             .value = output.value.isNull ? Typed()
                                          : ColumnOf(source, std::ssize(source.columns), output.value.type),
             .weight = output.weight});
    }
    for (const SortKey& key : plan.order) {
        const QString sql = plan.distinct ? Collated(key.value.sql, key.value.type) : key.value.sql;
        // A key that is already selected reuses that column. With outputs a and b, sorting by b
        // reads c1, while sorting by d adds a third column and reads c2.
        if (!columns.contains(sql))
            columns += sql;
        source.order.push_back({ColumnOf(source, columns.indexOf(sql), key.value.type), key.descending});
    }
    source.sql = u'(' + plan.Sql(columns, false) + u')';
    return source;
}

// Pairs the columns of both selections by position, with the names of the first. The plans are
// taken by value because their outputs are rewritten here. No order is set, so the sort keys of
// the two parts are dropped.
Source UnionSource(SelectPlan first, SelectPlan second, const QString& alias)
{
    if (first.outputs.size() != second.outputs.size())
        throw Error(Error::Syntax, "The selections of a union differ in their number of columns.");
    Source source{.alias = alias};
    for (qsizetype i = 0; i < std::ssize(first.outputs); ++i) {
        Output& one = first.outputs[i];
        Output& other = second.outputs[i];
        // Both sides are converted to one type, since a column of the union has a single type for
        // the rows of both parts. An Integer beside a Text makes both Text.
        const FieldType type = CommonType(std::array{one.value, other.value});
        one.value = {Convert(one.value, type), type};
        other.value = {Convert(other.value, type), type};
        source.columns.push_back({.column = {one.column.name, type},
                                  .value = ColumnOf(source, i, type),
                                  .weight = one.weight + other.weight});
    }
    // SQLite accepts no ORDER BY or LIMIT directly before UNION ALL, so each part is wrapped in a
    // selection of its own.
    const auto part = [](const SelectPlan& plan) {
        return "SELECT * FROM (" + plan.Sql(plan.OutputSql(), false) + u')';
    };
    source.sql = u'(' + part(first) + " UNION ALL " + part(second) + u')';
    return source;
}

} // namespace

// Opens the sources into the scope, writes the FROM text and the conditions into the plan, and
// returns the conditions that AsJoin recognises as joins.
std::vector<Join> Translator::AddSources(const From& from, Scope& scope, SelectPlan& plan)
{
    if (from.items.size() > kMostSources)
        throw TooComplex();
    // Every source is opened before the first condition is translated, because conditions look up
    // their fields in the scope and may name a source further down the list.
    for (const FromItem& item : from.items) {
        Source& source = scope.sources.emplace_back(Open(item));
        source.name = item.alias;
        source.leftJoined = item.leftJoinOn.has_value();
        Spend(std::ssize(source.columns));
    }

    std::vector<Join> joins;
    for (size_t i = 0; i < from.items.size(); ++i) {
        const Source& source = scope.sources[i];
        // An inner join is written without ON, as in "a AS s1 JOIN b AS s2"; its conditions are
        // among from.conditions and are added below.
        plan.from += (i == 0              ? ""
                      : source.leftJoined ? " LEFT JOIN "
                                          : " JOIN ") +
                     source.sql + " AS " + source.alias;
        if (!source.leftJoined)
            continue;
        const Expr& on = *from.items[i].leftJoinOn;
        plan.from += " ON " + Condition(on, scope);
        // A single condition is treated as a list of one. Joins found here carry the index of
        // their LEFT JOIN, which sets them apart from those found among the general conditions.
        for (const Expr& condition : on.kind == Expr::And ? std::span(on.operands) : std::span(&on, 1)) {
            if (const std::optional<Join> join = AsJoin(condition, scope))
                joins.push_back({join->left, join->right, i});
        }
    }
    for (const Expr& condition : from.conditions) {
        plan.conditions += Condition(condition, scope);
        if (const std::optional<Join> join = AsJoin(condition, scope)) {
            joins.push_back(*join);
            plan.joins += plan.conditions.last();
        }
    }
    return joins;
}

// Selections in FROM are planned without an outer scope, so they cannot refer to fields of the
// statement around them.
Source Translator::Open(const FromItem& item)
{
    if (item.selects.size() == 2)
        return UnionSource(Plan(*item.selects[0], nullptr), Plan(*item.selects[1], nullptr), NewAlias());
    if (item.selects.size() == 1)
        return QuerySource(Plan(*item.selects[0], nullptr), NewAlias());

    Catalogue& catalogue = mConnection.Contents();
    // A table wins over a stored query of the same name, and a name with a file is looked up only
    // as a table. A name that is neither goes on to the table lookup below.
    if (item.file.isEmpty() && !catalogue.FindTable(item.name)) {
        mReusable = false;
        if (const std::optional<QString> text = catalogue.FindQuery(item.name))
            return StoredQuery(item.name, *text);
    }
    return TableSource(catalogue.Table(item.name, SchemaOf(item.file)), NewAlias());
}

Source Translator::StoredQuery(const QString& name, const QString& text)
{
    if (mOpenQueries.contains(name, Qt::CaseInsensitive))
        throw Error(Error::Syntax, QString("The query '%1' refers to itself.").arg(name));
    // Unfolding is charged by length: a text of 2000 characters costs 200, at each place where the
    // query is used.
    Spend(text.size() / 10);
    // The name stays listed while its text is planned, so a query that reaches itself through
    // another one is caught too. It is removed afterwards, so that one statement can use the same
    // query twice side by side.
    mOpenQueries += name;
    Source source = QuerySource(Plan(ParseSelection(text, 0), nullptr), NewAlias());
    mOpenQueries.removeLast();
    return source;
}

QString Translator::NewAlias()
{
    // This counter outlives the translator and is separate for each thread. The letter f keeps
    // these names from meeting the s names of the statement they join.
    thread_local quint64 apart = 0;
    return mApart ? u'f' + QString::number(++apart) : u's' + QString::number(++mAliases);
}

QString Translator::SchemaOf(const QString& file)
{
    if (file.isEmpty())
        return kMainSchema;
    mReusable = false;
    // A database from elsewhere must not be able to read this user's other files.
    if (!mOpenQueries.isEmpty())
        throw Error(Error::Syntax, QString("The query '%1' names another file.").arg(mOpenQueries.last()));
    return mConnection.Attach(file);
}

} // namespace tarn::sql
