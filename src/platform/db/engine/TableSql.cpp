/*
 * Writes the SQL for a table's body, with its fields, rules, keys and relations, and reads a
 * field's definition back from a declared type and default. FieldSql and ReadField are two
 * directions of one mapping and share the tables of type names and clock defaults, so a change on
 * one side has to be matched on the other. RulesOf is the common source of a field's rules:
 * RulesSql turns them into named constraints, and FitsSql into one condition on a given value.
 */
#include "platform/db/engine/TableSql.h"

#include "platform/db/Error.h"
#include "platform/db/Literals.h"
#include "platform/db/engine/Statement.h"
#include "platform/db/engine/Storage.h"
#include "platform/db/sql/Parser.h"

namespace tarn {
namespace {

// Each name gives its column the right affinity in SQLite.
constexpr std::pair<FieldType, QStringView> kTypeNames[] = {
    {FieldType::YesNo, u"BOOLEAN"},     {FieldType::Integer, u"SMALLINT"},
    {FieldType::Long, u"INT"},          {FieldType::AutoNumber, u"INTEGER"},
    {FieldType::Single, u"FLOAT"},      {FieldType::Double, u"DOUBLE"},
    {FieldType::Currency, u"CURRENCY"}, {FieldType::DateTime, u"DATETIME TEXT"},
    {FieldType::Text, u"TEXT"},
};
constexpr QStringView kNotEmpty = u"NONEMPTY ";

// The SQL texts are recognised again by ReadDefault. A table keeps the text it was made with, so
// another spelling here would make such a default read as empty.
constexpr std::pair<QStringView, QStringView> kClockDefaults[] = {
    {u"Date()", u"datetime('now', 'localtime', 'start of day')"},
    {u"Now()", u"datetime('now', 'localtime')"},
};

// A Text field of size 50 that refuses empty texts gives NONEMPTY TEXT(50). The search is not
// checked for a miss, so each field type needs its entry in kTypeNames.
QString TypeSql(const FieldDef& field)
{
    QString sql =
        std::ranges::find(kTypeNames, field.type, [](auto entry) { return entry.first; })->second.toString();
    if (field.type == FieldType::Text && !field.allowZeroLength)
        sql.prepend(kNotEmpty);
    if (field.type == FieldType::Text && field.size > 0)
        sql += QString("(%1)").arg(field.size);
    return sql;
}

QString DefaultSql(const FieldDef& field)
{
    // SQLite accepts an expression as a default only in brackets, but reports it without them,
    // which is the form that ReadDefault compares.
    for (const auto& [dialect, sql] : kClockDefaults) {
        if (SameName(field.defaultValue, dialect))
            return u'(' + sql.toString() + u')';
    }
    const sql::Expr literal = sql::ParseExpression(field.defaultValue, 0);
    if (literal.kind != sql::Expr::Literal || literal.value.IsNull())
        throw Error(Error::Syntax, QString("The default of the field '%1' is not a value.").arg(field.name));
    // The value is brought to the field's type before it is spelled: a default of 5 is written as
    // '5' for a Text field and as 5 for a Long.
    const Value value = Coerce(literal.value, field.type);
    if (value.Is<bool>())
        return QString::number(value.ToInt());
    return value.Is<QString>() || value.Is<DateTime>() ? QuoteText(value.ToText()) : value.ToText();
}

QString ReadDefault(const QString& defaultSql)
{
    for (const auto& [dialect, sql] : kClockDefaults) {
        if (defaultSql == sql)
            return dialect.toString();
    }
    if (defaultSql.size() >= 2 && defaultSql.startsWith(u'\'') && defaultSql.endsWith(u'\''))
        return TextLiteral(defaultSql.sliced(1).chopped(1).replace("''", "'"));
    return Currency::FromText(defaultSql) ? defaultSql : QString();
}

struct FieldRule {
    QString message;
    QString condition; // %1 stands for the value
};

std::vector<FieldRule> RulesOf(const FieldDef& field)
{
    std::vector<FieldRule> rules;
    if (const QString fits = LengthFitsSql("%1", field); !fits.isEmpty())
        rules.push_back({"The text is too long for the field '%1'.", fits});
    if (field.type == FieldType::Text && !field.allowZeroLength)
        rules.push_back({"The field '%1' cannot hold an empty text.", "%1 <> ''"});
    // An AutoNumber is SQLite's row number, which takes no rule of its own (FieldSql); Fits keeps it.
    if (const std::optional<NumberRange> range = RangeOf(field.type))
        rules.push_back(
            {"The number does not fit the field '%1'.",
             "%1 BETWEEN " + QString::number(range->lowest) + " AND " + QString::number(range->highest)});
    return rules;
}

// SQLite reports a broken rule by its name, so the name is the message.
QString RulesSql(const FieldDef& field)
{
    QString sql;
    for (const auto& [message, condition] : RulesOf(field))
        sql += "\n        CONSTRAINT " + QuoteName(message.arg(field.name)) + " CHECK (" +
               condition.arg(QuoteName(field.name)) + u')';
    return sql;
}

QString FieldSql(FieldDef field, bool inKey, bool ruled)
{
    QString sql = QuoteName(field.name) + u' ' + TypeSql(field);
    // SQLite allows AUTOINCREMENT only in the declaration of the INTEGER PRIMARY KEY column
    // itself, so the field is complete here, without default or rules.
    if (field.type == FieldType::AutoNumber)
        return sql + " PRIMARY KEY AUTOINCREMENT";
    // SQLite lets Null into a primary key that is not its row number unless the column forbids it.
    // A Yes/No field refuses Null too, so one without a default gets 0 below and an INSERT may
    // leave it out; ReadField removes that 0 again.
    if (inKey || field.type == FieldType::YesNo)
        sql += " NOT NULL";
    if (field.type == FieldType::YesNo && field.defaultValue.isEmpty())
        field.defaultValue = "0";
    if (!field.defaultValue.isEmpty())
        sql += " DEFAULT " + DefaultSql(field);
    return ruled ? sql + RulesSql(field) : sql;
}

QString RelationSql(const RelationDef& relation)
{
    return QString("FOREIGN KEY (%1) REFERENCES %2 (%3)")
               .arg(NameListSql(relation.foreignFields), QuoteName(relation.table),
                    NameListSql(relation.fields)) +
           (relation.attributes & RelationDef::kCascadeUpdate ? " ON UPDATE CASCADE" : "") +
           (relation.attributes & RelationDef::kCascadeDelete ? " ON DELETE CASCADE" : "");
}

} // namespace

QString TableBodySql(const TableDef& table, const std::vector<RelationDef>& parents, bool ruled)
{
    QStringList lines;
    bool keyed = false;
    for (const FieldDef& field : table.fields) {
        lines += FieldSql(field, table.primaryKey.contains(field.name, Qt::CaseInsensitive), ruled);
        keyed |= field.type == FieldType::AutoNumber;
    }
    // An AutoNumber has declared the primary key in its own line, and SQLite refuses a second one.
    if (!keyed && !table.primaryKey.isEmpty())
        lines += "CONSTRAINT PrimaryKey PRIMARY KEY (" + NameListSql(table.primaryKey) + u')';
    for (const RelationDef& relation : parents)
        lines += RelationSql(relation);
    return " (\n    " + lines.join(",\n    ") + "\n)";
}

QString NameListSql(const QStringList& names)
{
    QStringList quoted;
    for (const QString& name : names)
        quoted += QuoteName(name);
    return quoted.join(", ");
}

QString FitsSql(const QString& value, const FieldDef& field)
{
    // "IS NOT 0", since Null fits, as it keeps a rule.
    QStringList conditions{
        QString("tarn_suits(%1, %2) IS NOT 0").arg(value, QString::number(static_cast<int>(field.type)))};
    for (const FieldRule& rule : RulesOf(field))
        conditions += u'(' + rule.condition.arg(value) + ") IS NOT 0";
    return u'(' + conditions.join(" AND ") + u')';
}

QString LengthFitsSql(const QString& value, const FieldDef& field)
{
    if (field.type != FieldType::Text || field.size <= 0)
        return {};
    // Both places are filled in one call, so a value of %1 survives as a placeholder: size 50
    // gives length(%1) <= 50, which RulesOf keeps to be filled in later.
    return QString("length(%1) <= %2").arg(value, QString::number(field.size));
}

// Builds an expression for the n-th number after the highest one known. With 7 as the highest in
// the table, 9 in sqlite_sequence and n = 1, tarn_autonumber gets 10. Without an AutoNumber field
// the result is empty.
QString NewNumberSql(const StoredTable& table, const QString& n)
{
    const FieldDef* key = table.AutoNumberField();
    if (!key)
        return {};
    const NumberRange range = *RangeOf(key->type);
    const QString name = QuoteName(key->name);
    // Read backwards from the highest that fits, so that a single row is visited.
    QStringList highest{QString("(SELECT %1 FROM %2 WHERE %1 <= %3 ORDER BY %1 DESC LIMIT 1)")
                            .arg(name, table.Sql(), QString::number(range.highest))};
    // The sequence remembers numbers whose rows were deleted, so they still count as used. SQLite
    // creates sqlite_sequence only along with an AUTOINCREMENT table, so it is named only for a
    // table that is sequenced.
    if (table.sequenced)
        highest += QString("(SELECT seq FROM %1.sqlite_sequence WHERE name = %2 AND seq BETWEEN %3 AND %4)")
                       .arg(table.schema, QuoteText(table.name), QString::number(range.lowest),
                            QString::number(range.highest));
    // max() with several operands is Null when one of them is, so an empty table has to count as
    // 0.
    for (QString& number : highest)
        number = "coalesce(" + number + ", 0)";
    // Two operands at least, or max() would be the aggregate over all rows.
    highest += "0";
    return QString("tarn_autonumber(max(%1) + %2, %3)").arg(highest.join(", "), n, QuoteText(table.name));
}

FieldDef ReadField(const QString& name, const QString& declaredType, const QString& defaultSql)
{
    FieldDef field{.name = name, .defaultValue = ReadDefault(defaultSql)};
    const QString typeName = declaredType.section(u'(', 0, 0);
    for (const auto& [type, known] : kTypeNames) {
        if (SameName(typeName, known))
            field.type = type;
    }
    if (SameName(typeName, u"REAL"))
        field.type = FieldType::Double;
    if (field.type == FieldType::Text) {
        // A type without brackets leaves an empty string here and so size 0, which LengthFitsSql
        // takes as no limit.
        field.size = declaredType.section(u'(', 1).remove(u')').toInt();
        field.allowZeroLength = !typeName.startsWith(kNotEmpty);
    }
    if (field.type == FieldType::YesNo && field.defaultValue == "0")
        field.defaultValue.clear();
    return field;
}

bool DefaultsToClock(const FieldDef& field)
{
    return std::ranges::any_of(kClockDefaults, [&](auto entry) { return field.defaultValue == entry.first; });
}

} // namespace tarn
