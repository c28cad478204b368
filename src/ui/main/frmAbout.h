// The splash while the program starts, and the About box once the main window stands.
#pragma once

#include "platform/desktop/Clock.h"
#include "ui/shared/Dialog.h"

class QLabel;
class QPushButton;

namespace tarn {

class frmAbout : public Dialog {
    Q_OBJECT

public:
    frmAbout();

    QLabel* const lblMessage;

    void reject() override;

private:
    void Timer1_Timer();
    void lblWebLink_Click();

    QLabel* Picture1;
    QPushButton* cmdOK;
    Ticker Timer1;
};

} // namespace tarn
