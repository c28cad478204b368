/*
 * Ties a page to its data control, which calls back through Validate as the save gate and through
 * Reposition when the row changes. Reposition refreshes the page first and touches the shell's
 * display only if the page is current.
 */
#include "ui/shared/RecordPage.h"

#include "core/Globals.h"
#include "platform/controls/Prompts.h"
#include "ui/shared/EditCommands.h"

namespace tarn {

RecordPage::RecordPage(Shell& shell, const QString& dataControlName)
    : Page(shell), mData(*new DataControl(dataControlName, this))
{
    mData.Validate = [this](DataControl::Action action) { return Validate(action); };
    connect(&mData, &DataControl::Reposition, this, Handler(&RecordPage::Reposition));
}

std::vector<Command> RecordPage::Commands() const
{
    return {Command::New, Command::Delete, Command::Save, Command::Find};
}

void RecordPage::SaveRecord()
{
    // Validate reads this flag and skips its question. The old value returns on every way out,
    // exceptions included.
    const QScopedValueRollback explicitSave(gExplicitSave, true);
    if (mData.HasRow())
        mData.Save();
}

bool RecordPage::Validate(DataControl::Action)
{
    const bool unasked = gExplicitSave || mShell.IsLoading();
    // Answering No ends the test before MayEdit, so no password is asked for.
    return (unasked || Ask(Sign::Question, "Do you wish to save changes?", Answer::Yes, "Save")) && MayEdit();
}

void RecordPage::Reposition()
{
    if (mShell.IsLoading())
        return;
    ShowRecord();
    if (!IsCurrent())
        return;
    mShell.ShowRecordPosition(mData);
    // Selects the active control's text again, now that it shows another row, and updates the edit
    // commands with it.
    if (mData.HasRow())
        SelectOnFocus(gActiveControl);
}

void RecordPage::ReadAfresh()
{
    if (mData.HasEdits())
        Reposition();
    else
        mData.RequeryInPlace();
    mData.SetDeferred(false);
}

bool RecordPage::StoreUnasked()
{
    if (mData.HasEdits() && !MayEdit())
        mData.UpdateControls();
    return mData.UpdateRecord();
}

} // namespace tarn
