/*
 * Keeps a line edit in one of two states: under an input mask, or without one, holding a stored
 * text that does not fit. An empty inputMask() marks the second state, and Show() leads back to
 * the first. Qt's signals and Show() all end in NoteChange(), which raises Change only if the raw
 * text differs from the last one seen.
 */
#include "platform/controls/MaskedBox.h"

#include "platform/db/Error.h"

namespace tarn {
namespace {

constexpr QChar kDigit = u'#';
constexpr QChar kPrompt = u'_';

// Turns "##-#" into "00\-0;_": an optional digit for each "#", an escaped literal for the rest,
// then the prompt character.
QString InputMaskFor(const QString& mask)
{
    QString result;
    for (const QChar c : mask)
        result += c == kDigit ? QString("0") : QString(u'\\') + c;
    return result + u';' + kPrompt;
}

} // namespace

MaskedBox::MaskedBox(QString mask, QWidget* parent) : QLineEdit(parent), mMask(std::move(mask))
{
    Show({});
    connect(this, &QLineEdit::textChanged, this, &MaskedBox::NoteChange);
    // With a mask, text() leaves out unfilled positions, so "1_" and "_1" both read "1" and
    // textChanged can stay silent; the caret's move brings the check instead.
    connect(this, &QLineEdit::cursorPositionChanged, this, &MaskedBox::NoteChange);
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text.isEmpty() && inputMask().isEmpty())
            Show({});
    });
}

void MaskedBox::SetRawText(const QString& text)
{
    if (text.size() != mMask.size() || !Fits(text))
        throw Error(Error::InvalidValue, "The text does not fit the box's mask.");
    Show(text);
}

QString MaskedBox::DisplayedText() const
{
    return RawText().replace(kPrompt, u' ');
}

QString MaskedBox::StoredText() const
{
    if (inputMask().isEmpty())
        return text();
    // Gaps before the last digit stay as blanks, so "1_3__" is stored as "1 3" and Show() can put
    // the digits back in place.
    QString stored = DisplayedText();
    while (!stored.isEmpty() && !stored.back().isDigit())
        stored.chop(1);
    return stored;
}

void MaskedBox::SetStoredText(const QString& text)
{
    if (Fits(text)) {
        Show(text);
    } else {
        setInputMask({});
        setText(text);
    }
}

void MaskedBox::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    if (IsBlank())
        setCursorPosition(0);
}

bool MaskedBox::Fits(const QString& text) const
{
    // The comparison below runs to the end of the text, so a longer one would read past the mask.
    // A shorter text fits as a prefix, and so does an empty one.
    if (text.size() > mMask.size())
        return false;
    return std::equal(text.begin(), text.end(), mMask.begin(), [](QChar c, QChar wanted) {
        return wanted == kDigit ? c.isDigit() || c == kPrompt || c == u' ' : c == wanted;
    });
}

void MaskedBox::Show(const QString& text)
{
    QString raw = QString(mMask).replace(kDigit, kPrompt);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isDigit())
            raw[i] = text[i];
    }
    // The mask must be in place before the comparison, because RawText() depends on it.
    if (inputMask().isEmpty())
        setInputMask(InputMaskFor(mMask));
    if (raw != RawText())
        setText(raw);
    setCursorPosition(0);
    NoteChange();
}

void MaskedBox::NoteChange()
{
    if (std::exchange(mLastText, RawText()) != RawText())
        emit Change();
}

} // namespace tarn
