// Checks on what a database holds, and on the errors that it raises.
#pragma once

#include "platform/db/Database.h"

namespace tarn {

// The rows of a selection as one text: "1|Acme; 2|Null".
inline QString Rows(const Database& database, const QString& source, const Values& parameters = {})
{
    QStringList rows;
    for (const Values& row : database.Select(source, parameters)) {
        QStringList fields;
        for (const Value& value : row)
            fields += value.IsNull() ? "Null" : value.ToText();
        rows += fields.join(u'|');
    }
    return rows.join("; ");
}

// The error that the step throws; its number is 0 when there is none.
inline Error ErrorOf(const std::function<void()>& step)
{
    try {
        step();
        return {0, {}};
    } catch (const Error& error) {
        return error;
    }
}

} // namespace tarn

#define EXPECT_ERROR(step, code) EXPECT_EQ(tarn::ErrorOf([&] { step; }).Number(), tarn::Error::code)
