/*
 * Answers questions about table descriptions: which numbers a field type can hold, and which field
 * bears a name or numbers the rows. The lookups hand out pointers and references into the table's
 * own `fields`, so these are good only until that vector changes or the table goes.
 */
#include "platform/db/Definitions.h"

#include "platform/db/Error.h"

#include <algorithm>

namespace tarn {

std::optional<NumberRange> RangeOf(FieldType type)
{
    switch (type) {
    case FieldType::Integer:
        return NumberRange{-32768, 32767};
    case FieldType::Long:
    case FieldType::AutoNumber:
        return NumberRange{-2147483648LL, 2147483647};
    default:
        return {};
    }
}

// Only for types that RangeOf knows, since value() throws for the others. For "x" and an Integer
// it gives "x BETWEEN -32768 AND 32767".
QString InRangeSql(const QString& value, FieldType type)
{
    const NumberRange range = RangeOf(type).value();
    return QString("%1 BETWEEN %2 AND %3").arg(value).arg(range.lowest).arg(range.highest);
}

// Unlike InRangeSql this accepts a type without a range and then names 0 as the highest, so that
// building an error does not itself throw.
Error NoNumberLeft(const QString& table, FieldType type)
{
    return Error(Error::NoNumberLeft,
                 QString("No number is left for a new row in the table '%1', since its numbers have reached "
                         "the highest, %2.")
                     .arg(table)
                     .arg(RangeOf(type).value_or(NumberRange{}).highest));
}

const FieldDef* TableDef::FindField(const QString& field) const
{
    for (const FieldDef& candidate : fields) {
        if (SameName(candidate.name, field))
            return &candidate;
    }
    return nullptr;
}

const FieldDef& TableDef::Field(const QString& field) const
{
    if (const FieldDef* found = FindField(field))
        return *found;
    throw Error(Error::NoSuchItem, QString("The table '%1' has no field '%2'.").arg(name, field));
}

const FieldDef* TableDef::AutoNumberField() const
{
    const auto key = std::ranges::find(fields, FieldType::AutoNumber, &FieldDef::type);
    return key == fields.end() ? nullptr : &*key;
}

} // namespace tarn
