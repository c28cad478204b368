// Turns what was typed into the Find dialog into a condition on one field.
#pragma once

#include "platform/db/Recordset.h"

#include <optional>

namespace tarn {

enum class Match { AnyPart, WholeField, StartOfField };

struct FindCriterion {
    QString condition;
    Value parameter;
};

// Nothing for a date field's text that is no date. A number field's text that is no number throws.
std::optional<FindCriterion> MakeFindCriterion(const Column& field, Match match, const QString& text);

} // namespace tarn
