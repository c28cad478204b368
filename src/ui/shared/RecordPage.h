// A page that shows one record at a time in bound boxes: Clients, Employees, Invoices and Payments.
#pragma once

#include "platform/controls/DataControl.h"
#include "ui/shared/Page.h"

namespace tarn {

class RecordPage : public Page {
    Q_OBJECT

public:
    RecordPage(Shell& shell, const QString& dataControlName);

    bool FinishEdits() override { return mData.Close(); }
    std::vector<Command> Commands() const override;
    void Enter() override { Reposition(); }
    DataControl* Data() override { return &mData; }
    void SaveRecord() override;

protected:
    // The save gate, asked before changed boxes are stored: the question, then the password.
    virtual bool Validate(DataControl::Action action);
    // Brings up to date whatever depends on the current row, or on there being none. Not called while
    // loading.
    virtual void ShowRecord() = 0;

    void Reposition();
    // Reads the records again and stays on the one shown. Edits that could not be stored wait to be
    // corrected.
    void ReadAfresh();
    // Stores pending edits without the question, but not without the password. False when some are left.
    bool StoreUnasked();

    DataControl& mData;
};

} // namespace tarn
