// A text box shaped by a mask: "#" takes one digit and every other character is a literal.
#pragma once

#include <QLineEdit>

namespace tarn {

class MaskedBox : public QLineEdit {
    Q_OBJECT

public:
    explicit MaskedBox(QString mask, QWidget* parent = nullptr);

    // With "_" in every unfilled position.
    QString RawText() const { return displayText(); }
    // Throws when the text does not fit the mask.
    void SetRawText(const QString& text);
    // With a blank in every unfilled position.
    QString DisplayedText() const;
    bool IsBlank() const { return StoredText().isEmpty(); }
    void Clear() { SetStoredText({}); }

    // Up to the last digit, so "12345" for a postal code without its extension; "" when nothing is filled.
    QString StoredText() const;
    // A text that does not fit is shown whole, without the mask, until the user erases it.
    void SetStoredText(const QString& text);

    // Where the next character goes.
    int Caret() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

signals:
    // Unlike textChanged, also raised when a digit only moves to another position.
    void Change();

private:
    void mousePressEvent(QMouseEvent* event) override;

    bool Fits(const QString& text) const;
    void Show(const QString& text);
    void NoteChange();

    QString mMask;
    QString mLastText;
};

} // namespace tarn
