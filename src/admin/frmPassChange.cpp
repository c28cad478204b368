/*
 * Asks for the old password, if there is one, and for the new one twice. Prompt returns a hash and
 * stores nothing; that is left to the caller. The new password is tested for blankness both on
 * leaving its box and on OK.
 */
#include "admin/frmPassChange.h"

#include "core/Globals.h"
#include "core/Password.h"
#include "platform/controls/Events.h"
#include "platform/controls/Focus.h"
#include "platform/controls/Prompts.h"
#include "ui/shared/Widgets.h"

namespace tarn {

std::optional<QString> frmPassChange::Prompt()
{
    frmPassChange dialog;
    dialog.ShowModal();
    if (!dialog.LoginSucceeded())
        return {};
    // OK accepts only when both new entries are equal, so either box would do here.
    return HashPassword(dialog.txtConfirmPassword->text());
}

frmPassChange::frmPassChange()
    : PasswordDialog("frmPassChange", "Change Password"),
      txtOldPassword(AddBox(0, "&Old Password:", "txtOldPassword")),
      txtNewPassword(AddBox(1, "&New Password:", "txtNewPassword")),
      txtConfirmPassword(AddBox(2, "Confirm Password:", "txtConfirmPassword"))
{
    AddButtons();
    // Without a password there is no old one to ask for. The label is found by the name AddBox
    // gave it.
    findChild<QLabel*>("lblLabels(0)")->setDisabled(gPassword.isEmpty());
    txtOldPassword->setDisabled(gPassword.isEmpty());
    MoveOnWithEnter(this);
    OnLostFocus(txtNewPassword, Handler(&frmPassChange::txtNewPassword_LostFocus));
}

void frmPassChange::cmdOK_Click()
{
    // The tests stop at the first failure, so the user sees one message at a time.
    if ((!gPassword.isEmpty() && !HoldsPassword(txtOldPassword)) || !HasNewPassword())
        return;
    if (txtConfirmPassword->text() == txtNewPassword->text())
        accept();
    else
        Refuse(txtConfirmPassword, "The confirmation does not match the New Password you typed.", "Login");
}

void frmPassChange::txtNewPassword_LostFocus()
{
    // Moving to Cancel must not bring up the complaint about a blank password.
    if (focusWidget() != findChild<QWidget*>("cmdCancel"))
        HasNewPassword();
}

bool frmPassChange::HasNewPassword()
{
    if (!txtNewPassword->text().isEmpty())
        return true;
    Tell(Sign::Critical, "Password cannot be blank.");
    KeepFocus(txtNewPassword);
    return false;
}

} // namespace tarn
