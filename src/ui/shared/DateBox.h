// A masked box for a date in the regional order.
#pragma once

#include "platform/controls/MaskedBox.h"

#include <QDate>

#include <optional>

namespace tarn {

class DateBox : public MaskedBox {
    Q_OBJECT

public:
    explicit DateBox(QWidget* parent = nullptr);

    std::optional<QDate> Date() const;
    void SetDate(QDate date);

    // For a lost-focus handler: gives a date without a year the current one. Anything else that is neither
    // blank nor a date is refused with a message and keeps the focus; the result is then false.
    bool Complete();

private:
    void keyPressEvent(QKeyEvent* event) override;
};

// Edits the date of a hidden bound box, which receives only complete dates, when the box is left.
class BoundDateBox : public DateBox {
    Q_OBJECT

public:
    explicit BoundDateBox(QLineEdit* hidden, QWidget* parent = nullptr);

    QLineEdit* Hidden() const { return mHidden; }
    // Drops what was typed. Call it for every row shown, since two rows may hold the same date.
    void ShowStored();

private:
    std::optional<QDate> Stored() const;
    void Store();

    QLineEdit* mHidden;
};

} // namespace tarn
