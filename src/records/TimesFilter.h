// The conditions by which the Recorded Times grid and the time reports can be narrowed.
#pragma once

#include "platform/db/Value.h"

#include <array>

namespace tarn {

struct FilterField {
    const char* name; // in the grid's rows and in the reports
    const char* expression;
    FieldType type;
};

inline constexpr auto kFilterFields = std::to_array<FilterField>({
    {"Employee", R"(e.LastName & ", " & e.FirstName)", FieldType::Text},
    {"ClientName", "c.ClientName", FieldType::Text},
    {"ProjectDescription", "p.ProjectDescription", FieldType::Text},
    {"Billable", "t.Billable", FieldType::YesNo},
});

enum class FilterOperator { Equals, NotEqual, Like };

// Each is "" or " AND " and one condition.
struct TimesFilter {
    QString grid;
    QString report;
};

// Throws when a Yes/No field's value is neither.
TimesFilter MakeTimesFilter(const FilterField& field, FilterOperator comparison, const QString& value);

} // namespace tarn
