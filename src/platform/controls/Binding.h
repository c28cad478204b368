// The tie between one box and one field of a data control's current row.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace tarn {

struct Binding {
    // For a QLineEdit, MaskedBox, MoneyBox, NotesBox or BoundCombo.
    static Binding Of(QWidget* box, const QString& field);

    bool IsChanged() const { return read() != shown; }

    QWidget* box = nullptr;
    QString field;
    std::function<QString()> read;
    std::function<void(const QString&)> write;
    QString shown; // what the box read when it was last filled from the row
};

} // namespace tarn
