// The invoice number of a payment: typed, or picked from a drop-down table of the open invoices.
#pragma once

#include "platform/controls/KeyedList.h"

namespace tarn {

class DataControl;

// The number is the text of the edit box, so it also shows an invoice that is no longer open.
class OpenInvoiceBox : public ComboBox {
public:
    OpenInvoiceBox();

    // Working out the balances reads every invoice, so it waits until the list drops down.
    void showPopup() override;

private:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    DataControl& dtaPaymentInvoices;
};

} // namespace tarn
