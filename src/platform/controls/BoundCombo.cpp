/*
 * Keeps mBoundText as the value that counts and lets the list merely reflect it. When the row
 * source changes, the entries are rebuilt and the same value is looked up again, so it survives a
 * reload even if its row is gone.
 */
#include "platform/controls/BoundCombo.h"

#include "platform/controls/DataControl.h"
#include "platform/desktop/Region.h"

#include <numeric>

namespace tarn {

BoundCombo::BoundCombo(DataControl& rowSource, QString listField, QString boundColumn, QWidget* parent)
    : ComboBox(parent), mRowSource(rowSource), mFields{std::move(listField), std::move(boundColumn)}
{
    connect(&rowSource, &DataControl::RowsChanged, this, &BoundCombo::ListRows);
    // Qt raises activated only for the user's choice, so selecting an entry in code does not come
    // back here.
    connect(this, &QComboBox::activated, this, [this](int index) { SetBoundText(mBoundTexts.value(index)); });
}

void BoundCombo::SetBoundText(const QString& text)
{
    // Setting the same text again raises no Change.
    if (std::exchange(mBoundText, text) == text)
        return;
    ShowBoundText();
    emit Change();
}

void BoundCombo::ListRows()
{
    Clear();
    mBoundTexts.clear();
    if (mRowSource.IsOpen()) {
        // Asks for every position in order, 0, 1, 2 for three rows, so that entry and bound text
        // share one index.
        std::vector<int> all(static_cast<size_t>(mRowSource.RecordCount()));
        std::iota(all.begin(), all.end(), 0);
        mRowSource.Rows().ReadRows(all, mFields, [this](const Values& row) {
            AddItem(FormatValue(row[0]), Count());
            mBoundTexts += FormatValue(row[1]);
        });
    }
    ShowBoundText();
}

void BoundCombo::ShowBoundText()
{
    // Where several rows have the same bound text, the entry already selected stays; indexOf would
    // jump to the first.
    const bool alreadyShown = ListIndex() >= 0 && mBoundTexts.value(ListIndex()) == mBoundText;
    if (!alreadyShown)
        SetListIndex(mBoundText.isEmpty() ? -1 : static_cast<int>(mBoundTexts.indexOf(mBoundText)));
    setPlaceholderText(ListIndex() < 0 && !mBoundText.isEmpty() ? mBoundText : " ");
}

} // namespace tarn
