// A report's own copy of its rows, kept field by field so that repeated values cost almost nothing.
#pragma once

#include "platform/db/Value.h"

#include <QHash>

namespace tarn::report {

// A field is known by its place among the names that the report file uses.
using FieldIndex = int;

// One field's value in every row.
class Series {
public:
    void Append(const Value& value);
    const Value& operator[](int row) const { return mValues[mSlots[row]]; }

    // For each row a number that orders as its value does. Equal values have equal ranks.
    std::vector<int> Ranks() const;
    void Reorder(const std::vector<int>& rows);

private:
    std::vector<Value> mValues;
    std::vector<int> mSlots; // for each row, its place in mValues
    QHash<QString, int> mTextSlots;
};

struct Table {
    std::vector<Series> fields;
    int rowCount = 0;

    // Ascending; rows with equal keys keep their order.
    void Sort(const std::vector<FieldIndex>& keys);
};

// False for Null, a blank text, zero and No, and for an unknown amount.
bool IsSet(const Value& value);

// An amount that could not be read, and so is not known: it is written blank, and so is whatever is worked
// out from it or summed over it. It is kept as NaN, which no table can hold.
Value Unknown();
bool IsUnknown(const Value& value);

} // namespace tarn::report
