/*
 * Holds what the tabs have in common: the field lookup, the password gate for edits, the delete
 * question and the hover hints sent to the shell.
 */
#include "ui/shared/Page.h"

#include "platform/controls/DataControl.h"
#include "platform/controls/Events.h"
#include "platform/controls/Prompts.h"
#include "ui/shared/CheckPassword.h"

namespace tarn {

Page::Page(Shell& shell) : Form("frmMain"), mShell(shell) {}

QString Page::FieldOf(const QWidget* control)
{
    return Data() ? Data()->FieldOf(control) : QString();
}

bool Page::MayEdit() const
{
    return !EditNeedsPassword() || CheckPassword();
}

bool Page::ConfirmDelete(const QString& question)
{
    return Ask(Sign::Warning, question, Answer::No);
}

void Page::SetHint(QWidget* control, const QString& hint)
{
    SetHint(control, [hint] { return hint; });
}

// The function is called each time the mouse enters, so the hint can follow the page's state.
// Leaving sends an empty prompt.
void Page::SetHint(QWidget* control, std::function<QString()> hint)
{
    OnHover(control, Handler([this, hint = std::move(hint)](bool over) {
                mShell.MousePrompt(over && isEnabled() ? hint() : QString());
            }));
}

} // namespace tarn
