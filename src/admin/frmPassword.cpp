/*
 * A correct password sets gPasswordGiven and closes the dialog as accepted; a wrong one leaves it
 * open for another try.
 */
#include "admin/frmPassword.h"

#include "core/Globals.h"

namespace tarn {

bool frmPassword::Prompt()
{
    frmPassword dialog;
    dialog.ShowModal();
    return dialog.LoginSucceeded();
}

frmPassword::frmPassword()
    : PasswordDialog("frmPassword", "Password"), txtPassword(AddBox(1, "&Password:", "txtPassword"))
{
    AddButtons();
}

void frmPassword::cmdOK_Click()
{
    if (!HoldsPassword(txtPassword))
        return;
    gPasswordGiven = true;
    accept();
}

} // namespace tarn
