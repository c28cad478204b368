// The Payments tab: what was received against an invoice, one payment at a time.
#pragma once

#include "ui/shared/RecordPage.h"

class QGroupBox;

namespace tarn {

class BoundDateBox;
class ComboBox;
class FieldGrid;
class PaymentMethodFields;

class PaymentsPage : public RecordPage {
    Q_OBJECT

public:
    explicit PaymentsPage(Shell& shell);

    void Load() override;
    bool ViewNeedsPassword() const override;
    bool EditNeedsPassword() const override;
    void Enter() override;
    void Leave() override;
    QWidget* FirstField() override;
    // Also accepts the lists and date boxes that stand before a bound box.
    QString FieldOf(const QWidget* control) override;
    void NewRecord() override;
    void DeleteRecord() override;

private:
    void AddFirstRow(FieldGrid& grid);
    void ShowRecord() override;

    QGroupBox* framePayments;
    // Made as an OpenInvoiceBox; its inner line edit is what is bound to InvoiceID.
    ComboBox* ssdcboPaymentInvoices;
    BoundDateBox* mDate;
    // Null until the constructor has laid the first row; ShowRecord uses it without a test, so it
    // must not run earlier.
    PaymentMethodFields* mMethodFields = nullptr;
};

} // namespace tarn
