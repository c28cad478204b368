/*
 * Turns a field, an operator and a typed value into SQL conditions. Comparison writes the operator
 * and the literal once, and MakeTimesFilter puts it behind two names for the same field, since the
 * grid's query and the reports know it differently.
 */
#include "records/TimesFilter.h"

#include "platform/db/Error.h"
#include "platform/db/Literals.h"
#include "platform/desktop/Region.h"

namespace tarn {
namespace {

QString YesNoLiteral(const QString& text)
{
    // Only the word True or False enters the SQL, however the value was typed.
    const auto value = ParseValue(text, FieldType::YesNo);
    if (!value || value->IsNull())
        throw Error(Error::TypeMismatch, "'" + text + "' is neither True nor False.");
    return value->ToBool() ? "True" : "False";
}

QString Comparison(FieldType type, FilterOperator comparison, const QString& value)
{
    // Yes and No have no parts, so for them "Like" is "equals".
    if (comparison == FilterOperator::Like && type == FieldType::Text)
        return " Like " + TextLiteral(u'*' + value + u'*');
    return (comparison == FilterOperator::NotEqual ? " <> " : " = ") +
           (type == FieldType::Text ? TextLiteral(value) : YesNoLiteral(value));
}

} // namespace

TimesFilter MakeTimesFilter(const FilterField& field, FilterOperator comparison, const QString& value)
{
    const QString test = Comparison(field.type, comparison, value);
    // For ClientName the grid's condition tests c.ClientName and the report's tests ClientName.
    // The leading AND lets either be appended to an existing WHERE clause.
    return {" AND " + (field.expression + test), " AND " + (field.name + test)};
}

} // namespace tarn
