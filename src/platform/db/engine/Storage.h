// How values look inside SQLite. Within a statement an amount is a whole number of ten-thousandths; only
// in a table is it a decimal number.
#pragma once

#include "platform/db/Value.h"

#include <string>
#include <string_view>

struct sqlite3_value;

namespace tarn {

struct CalendarTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    // Reads the stored form without allocating, for statements that visit every row.
    static std::optional<CalendarTime> Read(std::string_view stored);
    DateTime Moment() const;
};

// Both throw Overflow for what could not be read back as it is.
QString StoredDate(DateTime moment);
double StoredAmount(Currency amount);

std::string_view TextOf(sqlite3_value* value);
// Whether a number lies within what a stored amount may be (Currency::kMostStored); NaN does not.
bool IsAmount(double number);
// Whether a field of that type may hold the value: a date in the stored form, a number, a whole number, a
// text without a NUL (never a binary value). Null suits every type.
bool Suits(sqlite3_value* value, FieldType type);
// A value that another program stored against its field's type comes back as what it is; a date field's
// value that is no date, as Null; a Yes/No field's value other than 0, such as 1, 0.5 or a word, as Yes.
Value ValueOf(sqlite3_value* value, FieldType type);
// A column of a statement's rows as the program reads it: by ValueOf, but a whole number (Integer, Long,
// AutoNumber) that its field cannot hold, a fraction, a word, a binary value or one beyond the field's own
// range, reads as Null, as a date that is no date does, so that the page shows it blank instead of failing,
// and a save puts a number in its place. This is the one reader of whole numbers.
Value ColumnValueOf(sqlite3_value* value, FieldType type);
// The value as a field of that type holds it.
Value Coerce(const Value& value, FieldType type);

// Now(), and a date joined to a text, as the environment has them.
DateTime EnvironmentNow();
QString EnvironmentDateText(DateTime moment);

} // namespace tarn
