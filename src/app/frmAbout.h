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
    static constexpr const char* kMotto = "Millenium Compliant Software";

    frmAbout();

    // Shows the progress of the start in the motto's place.
    void ShowMessage(const QString& message);
    void reject() override;

private:
    void Timer1_Timer();
    void lblWebLink_Click();

    QLabel* lblMessage;
    QLabel* Picture1;
    QPushButton* cmdOK;
    Ticker Timer1;
};

} // namespace tarn
