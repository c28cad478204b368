// A drop-down list of a data control's rows. It shows one field and stands for the value of another.
#pragma once

#include "platform/controls/KeyedList.h"

namespace tarn {

class DataControl;

// Entries stand in the order of the row source, and are listed anew whenever it is read again.
class BoundCombo : public ComboBox {
    Q_OBJECT

public:
    BoundCombo(DataControl& rowSource, QString listField, QString boundColumn, QWidget* parent = nullptr);

    QString BoundText() const { return mBoundText; }
    // A value that no row has is kept and shown, with no entry selected.
    void SetBoundText(const QString& text);

signals:
    // The bound text changed, in code or by the user. The user's choice then also raises activated.
    void Change();

private:
    void ListRows();
    void ShowBoundText();

    DataControl& mRowSource;
    QStringList mFields;
    QStringList mBoundTexts;
    QString mBoundText;
};

} // namespace tarn
