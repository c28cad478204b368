// A box for an amount: in the regional currency format, and as a plain number while it is being edited.
#pragma once

#include "platform/db/Currency.h"

#include <QLineEdit>

namespace tarn {

class MoneyBox : public QLineEdit {
    Q_OBJECT

public:
    explicit MoneyBox(QWidget* parent = nullptr);

    // As typed or set, which need not be a number.
    QString PlainText() const { return mPlain; }
    void SetPlainText(const QString& text);
    void SetAmount(Currency amount);

private:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    void Show();

    QString mPlain;
    bool mEditing = false;
};

} // namespace tarn
