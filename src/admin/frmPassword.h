// The prompt for the password, before protected data is shown or changed.
#pragma once

#include "admin/PasswordDialog.h"

namespace tarn {

class frmPassword : public PasswordDialog {
    Q_OBJECT

public:
    // Asks even when the password was given before.
    static bool Prompt();

private:
    frmPassword();

    void cmdOK_Click() override;

    QLineEdit* txtPassword;
};

} // namespace tarn
