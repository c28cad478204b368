// A box for an amount: in the regional currency format, and as a plain number while it is being edited.
#pragma once

#include "platform/db/Currency.h"

#include <QLineEdit>

namespace tarn {

class MoneyBox : public QLineEdit {
    Q_OBJECT

public:
    explicit MoneyBox(QWidget* parent = nullptr);

    // The amount in the marks of numbers, as a field's value is written and read; to the cent in a box that
    // holds cents. What is typed is read in the marks of money, and a text that is no amount stays as it is.
    QString PlainText() const;
    void SetPlainText(const QString& text);
    void SetAmount(Currency amount);
    // An amount paid is whole cents, taken from what is typed halves away from zero, so that what the box
    // shows is what is stored. A rate keeps its four decimals.
    void HoldCents() { mCents = true; }

private:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    std::optional<Currency> Amount() const;
    void Show();

    QString mPlain;
    bool mEditing = false;
    bool mCents = false;
};

} // namespace tarn
