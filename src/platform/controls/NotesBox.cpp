#include "platform/controls/NotesBox.h"

namespace tarn {

NotesBox::NotesBox(int maxLength, QWidget* parent) : QPlainTextEdit(parent), mMaxLength(maxLength)
{
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &NotesBox::DropExcess);
}

QSize NotesBox::sizeHint() const
{
    return {fontMetrics().averageCharWidth() * 40, fontMetrics().lineSpacing() * 5};
}

QSize NotesBox::minimumSizeHint() const
{
    return {fontMetrics().averageCharWidth() * 20, fontMetrics().lineSpacing() * 3};
}

// What was just typed or pasted ends at the caret, so that is where the excess goes.
void NotesBox::DropExcess()
{
    const int excess = static_cast<int>(toPlainText().size()) - mMaxLength;
    QTextCursor cursor = textCursor();
    if (excess <= 0 || !document()->isUndoAvailable() || cursor.position() < excess)
        return;
    cursor.joinPreviousEditBlock();
    cursor.setPosition(cursor.position() - excess, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.endEditBlock();
}

} // namespace tarn
