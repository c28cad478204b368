// A payment's method and, beside it, the check or card fields that go with it.
#pragma once

#include "ui/shared/Form.h"

#include <QStackedWidget>

class QLineEdit;

namespace tarn {

class BoundDateBox;
class ComboBox;
class DataControl;
class FieldGrid;

class PaymentMethodFields : public QStackedWidget, public Form {
public:
    // Takes the next row of the grid.
    PaymentMethodFields(DataControl& data, FieldGrid& grid);

    void ShowRecord();
    // The bound box behind one of these lists or the date box; null for any other control.
    const QWidget* HiddenBoxOf(const QWidget* control) const;
    // While this box has the focus the method list is the active control, since no payment hides that.
    void StandInFor(QWidget* box);

private:
    QWidget* MakeCheckFields();
    QWidget* MakeCardFields();
    QLineEdit* BindBox(QLineEdit* box, const QString& field);
    void TieList(ComboBox* list, const QStringList& entries, QLineEdit* hidden);
    void cboPaymentMethod_Click();

    DataControl& mData;
    QLineEdit* mMethod;
    QLineEdit* mCardType;
    ComboBox* cboPaymentMethod;
    ComboBox* cboPaymentsCCType;
    BoundDateBox* mExpiry;
};

} // namespace tarn
