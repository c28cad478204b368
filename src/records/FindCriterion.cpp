/*
 * Builds the condition for a search from the type of the field, with the typed value as a
 * parameter and not as part of the condition. The way of matching matters to text fields alone;
 * the other types compare by value.
 */
#include "records/FindCriterion.h"

#include "platform/db/Error.h"
#include "platform/desktop/Region.h"

namespace tarn {

std::optional<FindCriterion> MakeFindCriterion(const Column& field, Match match, const QString& text)
{
    const QString name = u'[' + field.name + u']';
    if (field.type == FieldType::DateTime) {
        const auto moment = ParseDateAnswer(text);
        if (!moment)
            return std::nullopt;
        // DateDiff counts the midnights between the two, so a time of 09:30 is found by its date
        // alone. Plain equality would miss it.
        return FindCriterion{"DateDiff('d', " + name + ", ?) = 0", *moment};
    }
    if (field.type == FieldType::YesNo) {
        const auto yes = ParseValue(text, FieldType::YesNo);
        if (!yes || yes->IsNull())
            throw Error(Error::TypeMismatch, "'" + text + "' is neither True nor False.");
        return FindCriterion{name + " = ?", *yes};
    }
    if (field.type != FieldType::Text) {
        const auto number = field.type == FieldType::Currency ? ParseAmount(text) : ParseNumber(text);
        if (!number)
            throw Error(Error::TypeMismatch, "'" + text + "' is not a number.");
        return FindCriterion{name + " = ?", *number};
    }
    if (match == Match::WholeField)
        return FindCriterion{name + " = ?", text};
    // For "an", AnyPart gives "*an*" and StartOfField gives "an*".
    return FindCriterion{name + " Like ?", QString((match == Match::AnyPart ? "*" : "") + text + u'*')};
}

} // namespace tarn
