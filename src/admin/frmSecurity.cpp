/*
 * Edits the protection flags as pairs of Edit and View boxes and applies them together. A click
 * only marks the dialog as pending; ApplySecurity then asks for the existing password, or for a
 * new one if protection begins, and hands flags and password to StoreProtection. The boxes are
 * matched with kProtectionFlags by position alone, so both orders must agree.
 */
#include "admin/frmSecurity.h"

#include "admin/StoredProtection.h"
#include "admin/frmPassChange.h"
#include "admin/frmPassword.h"
#include "ui/shared/Command.h"
#include "ui/shared/Widgets.h"

#include <QCheckBox>
#include <QKeyEvent>

#include <algorithm>

namespace tarn {
namespace {

// A group of neighbouring tabs, both ends included, that shares one pair of boxes.
struct Area {
    const char* caption;
    Tab first;
    Tab last;
};

// Each area takes two flags, Edit before View, so this order has to follow kProtectionFlags. The
// Billing range also depends on the order of the enumerators in Tab.
constexpr auto kAreas = std::to_array<Area>({{"Recorded Times", Tab::RecordedTimes, Tab::RecordedTimes},
                                             {"Clients", Tab::Clients, Tab::Clients},
                                             {"Employees", Tab::Employees, Tab::Employees},
                                             {"Billing", Tab::Invoices, Tab::Payments}});

} // namespace

frmSecurity::frmSecurity(Tab shown)
    : ApplyDialog("frmSecurity", "Security"), cmdChange(Make<QPushButton>("cmdChange", "Change Password"))
{
    SetWidthInCharacters(66);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    auto* heading = Make<QLabel>("Label1", "Password Protect...");
    SetBoldItalic(heading);
    layout->addWidget(heading);
    layout->addLayout(MakeFrames(shown));
    QBoxLayout* buttons = MakeButtons("cmdSecurity", Handler(&frmSecurity::cmdSecurity_Click));
    buttons->insertWidget(0, cmdChange);
    layout->addLayout(buttons);
    // Buttons in a QDialog are auto-default from the start. The loop runs after the layouts are
    // complete, so that it finds the buttons in them.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);

    // The first password is created by applying a flag, not with this button.
    cmdChange->setDisabled(gPassword.isEmpty());
    connect(cmdChange, &QPushButton::clicked, this, Handler(&frmSecurity::cmdChange_Click));
}

QLayout* frmSecurity::MakeFrames(Tab shown)
{
    auto* grid = new QGridLayout;
    int index = 0;
    for (const Area& area : kAreas) {
        QGroupBox* frame = MakeFrame(Indexed("Frame1", index), area.caption);
        auto* row = new QHBoxLayout(frame);
        for (const char* action : {"Edit", "View"}) {
            // The number of boxes made so far is the flag's index: Edit for Clients gets 2, and
            // its name carries 3.
            const auto flag = static_cast<int>(chkSecurity.size());
            auto* box = Make<QCheckBox>(Indexed("chkSecurity", flag + 1), action);
            box->setChecked(*kProtectionFlags.at(static_cast<size_t>(flag)).value);
            // Connected after setChecked, so that showing the stored flags does not mark the
            // dialog as pending.
            connect(box, &QCheckBox::toggled, this, Handler(&frmSecurity::chkSecurity_Click));
            row->addWidget(box);
            chkSecurity += box;
        }
        // View was added last, so back() is the View box of this area. When Payments is shown, the
        // Billing one is disabled.
        chkSecurity.back()->setDisabled(shown >= area.first && shown <= area.last);
        // Fills two columns row by row: index 2, Employees, goes to row 1, column 0.
        grid->addWidget(frame, index / 2, index % 2);
        ++index;
    }
    return grid;
}

// There is no default and no cancel button: Esc does nothing, and Enter only presses the focused button.
void frmSecurity::keyPressEvent(QKeyEvent* event)
{
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (button && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        button->click();
}

void frmSecurity::chkSecurity_Click()
{
    SetPending(true);
    // The password cannot be changed while flags are pending, since applying them may itself
    // create or remove it.
    cmdChange->setEnabled(false);
}

void frmSecurity::cmdSecurity_Click(Button button)
{
    if (button != Button::Cancel && IsPending())
        Handler (&frmSecurity::ApplySecurity)();
    if (button != Button::Apply)
        done(button == Button::OK ? Accepted : Rejected);
}

void frmSecurity::ApplySecurity()
{
    Flags flags{};
    std::ranges::transform(chkSecurity, flags.begin(), &QCheckBox::isChecked);

    // Must come before the prompt, so that the user is tested against the password now in the
    // database.
    AdoptStoredPassword();
    if (!gPassword.isEmpty() && !frmPassword::Prompt())
        return;
    // A new password is asked for only if none exists and some flag is set. Otherwise gPassword is
    // passed on, even when empty, so a missing value means that the prompt was cancelled.
    const bool needsPassword = gPassword.isEmpty() && std::ranges::count(flags, true) > 0;
    const std::optional<QString> password = needsPassword ? frmPassChange::Prompt() : gPassword;
    if (!password)
        return;

    StoreProtection(*password, flags);
    cmdChange->setDisabled(gPassword.isEmpty());
    SetPending(false);
}

void frmSecurity::cmdChange_Click()
{
    // With the current password adopted, the prompt demands that one as the old password.
    AdoptStoredPassword();
    if (const auto password = frmPassChange::Prompt())
        StorePassword(*password);
}

} // namespace tarn
