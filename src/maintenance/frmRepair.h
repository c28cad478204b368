// The small window that stands in for the main window while the database is repaired.
#pragma once

#include "ui/shared/Dialog.h"

class QLabel;

namespace tarn {

class Error;

class frmRepair : public Dialog {
public:
    frmRepair();

    // Does the work, between closing the main window and opening it again. A failure is shown, not logged.
    void Form_Activate(const std::function<void()>& unloadMain, const std::function<void()>& showMain);

private:
    // The user cannot close it.
    void reject() override {}

    void Say(const QString& message);
    void Told(const Error& failure);

    QLabel* lblMessage;
};

} // namespace tarn
