/*
 * Builds the lookups that keyed lists share on a few virtual accessors, and supplies those
 * accessors for a combo box and a list box. Both widgets turn Qt's selection signal into Click
 * unless mQuiet is set. Operations that must stay silent set it through QScopedValueRollback,
 * which puts the earlier value back on return, so such calls can nest.
 */
#include "platform/controls/KeyedList.h"

#include "platform/db/Error.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace tarn {

void KeyedList::AddItems(const QStringList& texts)
{
    // Count() is read before each entry goes in, so an empty list gets the keys 0, 1, 2, while one
    // that already holds three entries goes on with 3.
    for (const QString& text : texts)
        AddItem(text, Count());
}

// Searches from the top, so the first of several entries with the same key is found.
int KeyedList::IndexOfKey(qint64 key) const
{
    for (int i = 0; i < Count(); ++i) {
        if (ItemData(i) == key)
            return i;
    }
    return -1;
}

int KeyedList::IndexOfText(const QString& text) const
{
    for (int i = 0; i < Count(); ++i) {
        if (ItemText(i) == text)
            return i;
    }
    return -1;
}

std::optional<qint64> KeyedList::SelectedKey() const
{
    return ListIndex() < 0 ? std::nullopt : std::optional(ItemData(ListIndex()));
}

qint64 KeyedList::Key() const
{
    if (ListIndex() < 0)
        throw Error(Error::NoSelection, "Nothing is selected in a list that needs a choice.");
    return ItemData(ListIndex());
}

bool KeyedList::SelectKey(qint64 key)
{
    const int index = IndexOfKey(key);
    if (index >= 0)
        SetListIndex(index);
    return index >= 0;
}

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent)
{
    // A long name must not widen the page.
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(8);
    setMaxVisibleItems(15);
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (!mQuiet)
            emit Click();
    });
}

// A long list scrolls, in every style. A style sheet on each box from the outset would slow the start.
void ComboBox::showPopup()
{
    // The style sheet doubles as the mark that this has been done, so later openings skip it.
    if (styleSheet().isEmpty()) {
        setStyleSheet("QComboBox { combobox-popup: 0; }");
        view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    QComboBox::showPopup();
}

void ComboBox::AllowTyping()
{
    // Comes first, since a box that is not editable has no line edit to connect to.
    setEditable(true);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
    // On these two the combo box would select the entry that matches the typed text.
    disconnect(lineEdit(), SIGNAL(editingFinished()), this, nullptr);
    disconnect(lineEdit(), SIGNAL(returnPressed()), this, nullptr);
    // textEdited is raised by the user's typing but not by setText, so the text that Deselect()
    // puts back does not call it again.
    connect(lineEdit(), &QLineEdit::textEdited, this, &ComboBox::Deselect);
}

void ComboBox::SetText(const QString& text)
{
    setEditText(text);
    Deselect();
}

void ComboBox::AddItem(const QString& text, qint64 key)
{
    const QScopedValueRollback quiet(mQuiet, true);
    // Saved because the first entry, on selecting itself, overwrites what was typed.
    const QString typed = currentText();
    addItem(text, key);
    // The first entry selects itself.
    if (count() == 1) {
        setCurrentIndex(-1);
        setEditText(typed);
    }
}

void ComboBox::RemoveItem(int index)
{
    const QScopedValueRollback quiet(mQuiet, true);
    // Deselected first, or Qt would select a neighbour of the removed entry.
    if (index == currentIndex())
        setCurrentIndex(-1);
    removeItem(index);
}

void ComboBox::Clear()
{
    const QScopedValueRollback quiet(mQuiet, true);
    clear();
    clearEditText();
}

void ComboBox::SetListIndex(int index)
{
    // Deselecting this way empties the text as well, whereas Deselect() keeps it.
    if (index < 0)
        clearEditText();
    setCurrentIndex(index);
}

// Needs the line edit that AllowTyping() creates. Dropping the index blanks the text, so text and
// caret are saved and put back; otherwise typing in the middle of a word would throw the caret to
// its end.
void ComboBox::Deselect()
{
    if (currentIndex() < 0)
        return;
    const QScopedValueRollback quiet(mQuiet, true);
    const QString text = currentText();
    const int caret = lineEdit()->cursorPosition();
    setCurrentIndex(-1);
    setEditText(text);
    lineEdit()->setCursorPosition(caret);
}

ListBox::ListBox(QWidget* parent) : QListWidget(parent)
{
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (!mQuiet)
            emit Click();
    });
}

QString ListBox::ItemText(int index) const
{
    return item(index) ? item(index)->text() : QString();
}

// A row that does not exist gives 0, which is also the default key, so 0 alone does not prove that
// there is an entry.
qint64 ListBox::ItemData(int index) const
{
    return item(index) ? item(index)->data(Qt::UserRole).toLongLong() : 0;
}

void ListBox::AddItem(const QString& text, qint64 key)
{
    (new QListWidgetItem(text, this))->setData(Qt::UserRole, key);
}

void ListBox::RemoveItem(int index)
{
    const QScopedValueRollback quiet(mQuiet, true);
    if (index == ListIndex())
        SetListIndex(-1);
    // takeItem() hands over ownership, so the item is deleted here; for a row out of range it
    // returns null, which delete ignores.
    delete takeItem(index);
}

void ListBox::Clear()
{
    const QScopedValueRollback quiet(mQuiet, true);
    clear();
}

// Reads the selection and not the current row, since a list can have a current row that is not
// selected.
int ListBox::ListIndex() const
{
    const QModelIndexList selected = selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void ListBox::SetListIndex(int index)
{
    setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

} // namespace tarn
