// The dialog that invoices the previous billing cycle, leaving out the clients selected in it.
#pragma once

#include "ui/shared/Dialog.h"

namespace tarn {

class ListBox;

// It is accepted only when the run went through.
class frmExclude : public Dialog {
    Q_OBJECT

public:
    frmExclude();

    // False when the clients could not be read; the user has been told, and the dialog is not to be shown.
    bool Loaded() const { return mLoaded; }
    // The highest invoice number before the run.
    qint64 LastInvoiceID() const { return mLastInvoiceID; }

private:
    void Form_Load();
    void cmdExclude_Click();

    ListBox* lstExclude;
    bool mLoaded = false;
    qint64 mLastInvoiceID = 0;
};

} // namespace tarn
