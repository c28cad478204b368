#include "platform/controls/NotesBox.h"

#include <QMimeData>

#include <algorithm>

namespace tarn {

NotesBox::NotesBox(int maxLength, QWidget* parent) : QPlainTextEdit(parent), mMaxLength(maxLength)
{
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &NotesBox::DropExcess);
}

namespace {

// Looking for the end of a word to break a line at takes as long as the word, for every line of it, so a word
// of a million characters, such as another program may store, would hold the window for minutes. Such a text
// is no prose: it is broken anywhere, as that word would be in the end, and loses nothing.
bool HasEndlessWord(QStringView text)
{
    constexpr qsizetype kLongestWord = 1000;
    qsizetype run = 0;
    return std::ranges::any_of(text, [&run](QChar c) {
        run = c.isSpace() ? 0 : run + 1;
        return run > kLongestWord;
    });
}

} // namespace

// The text that is laid out again when the way of breaking changes is always one that breaks quickly.
void NotesBox::SetText(const QString& text)
{
    if (HasEndlessWord(text)) {
        setWordWrapMode(QTextOption::WrapAnywhere);
        setPlainText(text);
    } else {
        setPlainText(text);
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    }
}

void NotesBox::Insert(const QString& text)
{
    const qsizetype kept = document()->characterCount() - 1 - textCursor().selectedText().size();
    insertPlainText(text.left(std::max<qsizetype>(mMaxLength - kept, 0)));
}

void NotesBox::insertFromMimeData(const QMimeData* source)
{
    if (source->hasText())
        Insert(source->text());
    else
        QPlainTextEdit::insertFromMimeData(source);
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
