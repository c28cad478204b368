// The dialog that creates the password or replaces it.
#pragma once

#include "admin/PasswordDialog.h"

#include <optional>

namespace tarn {

class frmPassChange : public PasswordDialog {
    Q_OBJECT

public:
    // The new password in its stored form; nothing after a refusal.
    static std::optional<QString> Prompt();

private:
    frmPassChange();

    void cmdOK_Click() override;
    void txtNewPassword_LostFocus();
    bool HasNewPassword();

    QLineEdit* txtOldPassword;
    QLineEdit* txtNewPassword;
    QLineEdit* txtConfirmPassword;
};

} // namespace tarn
