/*
 * Finds out what kind of box a widget is and ties that kind's getter and setter to it, so that the
 * rest of the code can read and write any bound box as plain text.
 */
#include "platform/controls/Binding.h"

#include "platform/controls/BoundCombo.h"
#include "platform/controls/MaskedBox.h"
#include "platform/controls/MoneyBox.h"
#include "platform/controls/NotesBox.h"
#include "platform/db/Error.h"

namespace tarn {
namespace {

// The box's present text becomes `shown`, so a new binding does not count as changed. The
// functions keep a bare pointer, so the box must outlive them.
template <class Box, class Getter, class Setter>
Binding Tie(Box* box, const QString& field, Getter get, Setter set)
{
    return {box, field, std::bind_front(get, box), std::bind_front(set, box), (box->*get)()};
}

// setText leaves the cursor at the end, where a long text would show only its tail.
void ShowFromStart(QLineEdit* box, const QString& text)
{
    box->setText(text);
    box->setCursorPosition(0);
}

} // namespace

Binding Binding::Of(QWidget* box, const QString& field)
{
    // The special boxes are tried before QLineEdit, or one derived from it would be tied by its
    // raw text.
    if (auto* masked = qobject_cast<MaskedBox*>(box))
        return Tie(masked, field, &MaskedBox::StoredText, &MaskedBox::SetStoredText);
    if (auto* money = qobject_cast<MoneyBox*>(box))
        return Tie(money, field, &MoneyBox::PlainText, &MoneyBox::SetPlainText);
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return Tie(line, field, &QLineEdit::text, &ShowFromStart);
    if (auto* notes = qobject_cast<NotesBox*>(box))
        return Tie(notes, field, &NotesBox::toPlainText, &NotesBox::SetText);
    if (auto* combo = qobject_cast<BoundCombo*>(box))
        return Tie(combo, field, &BoundCombo::BoundText, &BoundCombo::SetBoundText);
    throw Error(Error::Internal, "This kind of control cannot be bound.");
}

} // namespace tarn
