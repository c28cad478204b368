/*
 * Keeps each field as a list of values and, for each row, a slot that points into it. Sorting
 * works on row numbers and ranks, and in the end only the slots are rearranged, never the values.
 * The fields must all be rearranged by the same list, or the rows would fall apart.
 */
#include "platform/report/Table.h"

#include <QCollator>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace tarn::report {
namespace {

std::vector<int> Sequence(size_t count)
{
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

// Null comes first, then numbers, dates and texts; only texts need more than this to be ordered.
std::pair<int, double> Magnitude(const Value& value)
{
    // An unknown amount is NaN, which has no order among numbers, so it is placed with Null before
    // it can reach a comparison.
    if (value.IsNull() || IsUnknown(value))
        return {0, 0};
    if (value.Is<QString>())
        return {3, 0};
    if (value.Is<DateTime>())
        return {2, static_cast<double>(value.ToDateTime().Seconds())};
    return {1, value.ToDouble()};
}

} // namespace

// A text is found again wherever it stood before; other values only when they repeat the row just
// above. The texts A, B, A keep two values, the numbers 5, 6, 5 three.
void Series::Append(const Value& value)
{
    const int fresh = static_cast<int>(mValues.size());
    int slot = fresh;
    if (!mSlots.empty() && mValues[mSlots.back()] == value)
        slot = mSlots.back();
    else if (value.Is<QString>())
        slot = mTextSlots.value(value.ToText(), fresh);

    if (slot == fresh) {
        mValues.push_back(value);
        if (value.Is<QString>())
            mTextSlots.insert(value.ToText(), slot);
    }
    mSlots.push_back(slot);
}

std::vector<int> Series::Ranks() const
{
    std::vector<std::pair<int, double>> magnitudes(mValues.size());
    std::ranges::transform(mValues, magnitudes.begin(), Magnitude);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);

    std::vector<int> ordered = Sequence(mValues.size());
    std::ranges::stable_sort(ordered, [&](int a, int b) {
        if (mValues[a].Is<QString>() && mValues[b].Is<QString>())
            return collator(mValues[a].ToText(), mValues[b].ToText());
        return magnitudes[a] < magnitudes[b];
    });

    std::vector<int> slotRanks(mValues.size());
    // Equal numbers may have several slots, so the rank rises only where neighbors differ: 5, 6, 5
    // gives the ranks 0, 1, 0.
    for (size_t i = 1; i < ordered.size(); ++i)
        slotRanks[ordered[i]] = slotRanks[ordered[i - 1]] + (mValues[ordered[i]] != mValues[ordered[i - 1]]);

    std::vector<int> ranks(mSlots.size());
    std::ranges::transform(mSlots, ranks.begin(), [&](int slot) { return slotRanks[slot]; });
    return ranks;
}

// Each entry names the old row that moves there: 2, 0, 1 puts the third row first.
void Series::Reorder(const std::vector<int>& rows)
{
    std::vector<int> reordered(rows.size());
    std::ranges::transform(rows, reordered.begin(), [this](int row) { return mSlots[row]; });
    mSlots = std::move(reordered);
}

void Table::Sort(const std::vector<FieldIndex>& keys)
{
    std::vector<int> rows = Sequence(rowCount);
    // Sorts by the last key first. As each pass is stable, rows that tie on an earlier key keep
    // the order that the later ones gave them.
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        const std::vector<int> ranks = fields[*key].Ranks();
        std::ranges::stable_sort(rows, [&](int a, int b) { return ranks[a] < ranks[b]; });
    }
    for (Series& field : fields)
        field.Reorder(rows);
}

Value Unknown()
{
    return std::numeric_limits<double>::quiet_NaN();
}

bool IsUnknown(const Value& value)
{
    return value.Is<double>() && std::isnan(value.ToDouble());
}

bool IsSet(const Value& value)
{
    if (IsUnknown(value))
        return false;
    // The text "0" counts as set, unlike the number.
    if (value.Is<QString>())
        return !value.ToText().trimmed().isEmpty();
    return value.Is<DateTime>() || value.ToBool();
}

} // namespace tarn::report
