// The Security dialog: what the password protects, and the password itself.
#pragma once

#include "admin/ApplyDialog.h"

class QCheckBox;

namespace tarn {

enum class Tab;

class frmSecurity : public ApplyDialog {
    Q_OBJECT

public:
    // The View box of the tab that is being shown cannot be changed.
    explicit frmSecurity(Tab shown);

    void ApplySecurity();

private:
    void keyPressEvent(QKeyEvent* event) override;

    QLayout* MakeFrames(Tab shown);
    void chkSecurity_Click();
    void cmdSecurity_Click(Button button);
    void cmdChange_Click();

    QList<QCheckBox*> chkSecurity; // in the order of kProtectionFlags
    QPushButton* cmdChange;
};

} // namespace tarn
