/*
 * Builds the shared layout and the refusal steps for dialogs that ask for a password. A derived
 * class calls AddBox for each entry, then AddButtons, and supplies cmdOK_Click, which calls accept
 * only when the entries hold. LoginSucceeded reads that result.
 */
#include "admin/PasswordDialog.h"

#include "admin/StoredProtection.h"
#include "platform/controls/Focus.h"
#include "platform/controls/Prompts.h"
#include "ui/shared/Widgets.h"

#include <QFormLayout>

namespace tarn {

PasswordDialog::PasswordDialog(const QString& name, const QString& caption)
    : Dialog(name, caption), mRows(new QFormLayout(this))
{
    SetWidthInCharacters(50);
}

QLineEdit* PasswordDialog::AddBox(int labelIndex, const QString& label, const QString& name)
{
    auto* box = Make<QLineEdit>(name);
    box->setEchoMode(QLineEdit::Password);
    // The style sheet wants the character's code as a number, so the asterisk is passed as 42.
    box->setStyleSheet(QString("QLineEdit { lineedit-password-character: %1 }").arg(int{'*'}));
    auto* caption = Make<QLabel>(Indexed("lblLabels", labelIndex), label);
    caption->setBuddy(box);
    mRows->addRow(caption, box);
    return box;
}

void PasswordDialog::AddButtons()
{
    auto* cmdOK = Make<QPushButton>("cmdOK", "OK");
    auto* cmdCancel = Make<QPushButton>("cmdCancel", "Cancel");
    mRows->addRow(ButtonRow({cmdOK, cmdCancel}));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, Handler(&PasswordDialog::cmdOK_Click));
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool PasswordDialog::HoldsPassword(QLineEdit* box)
{
    // A successful test can also write to the database, when TestPassword replaces a clear
    // password by its hash.
    if (TestPassword(box->text(), FormName()))
        return true;
    Refuse(box, "Invalid Password, try again!", "Password");
    return false;
}

void PasswordDialog::Refuse(QLineEdit* box, const QString& message, const QString& title)
{
    Tell(Sign::None, message, title);
    // The guard needs a name to last until the end of the method; a temporary would end before
    // setFocus.
    const auto silence = SilenceLostFocus();
    box->setFocus();
    box->selectAll();
}

} // namespace tarn
