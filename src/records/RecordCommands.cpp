/*
 * Runs the menu commands that act on the shell's current page or on the edit box in use. The
 * record commands work on the page's own methods or its DataControl, and before they add, save or
 * move they commit the box being edited, giving up if that fails. The edit commands need no page:
 * they take their box from EditTarget and exchange its selection with the clipboard.
 */
#include "records/RecordCommands.h"

#include "platform/controls/DataControl.h"
#include "platform/controls/Focus.h"
#include "ui/shared/CheckPassword.h"
#include "ui/shared/EditCommands.h"
#include "ui/shared/Page.h"

#include <QApplication>
#include <QClipboard>

namespace tarn {

void mnuRecordUpdate_Click(Shell& shell, Command command)
{
    static bool running = false;
    if (running)
        return;
    // Committing or asking for a password can let a second command in before the first is done;
    // that one returns at once. The rollback resets the flag on every way out, exceptions
    // included.
    const QScopedValueRollback guard(running, true);

    Page& page = shell.CurrentPage();
    // Delete skips the commit, so an edit that cannot be stored does not keep its record from
    // being deleted.
    if (command != Command::Delete && !CommitFocus(shell.Window()))
        return;
    if (page.EditNeedsPassword() && !CheckPassword())
        return;

    if (command == Command::New)
        page.NewRecord();
    else if (command == Command::Save)
        page.SaveRecord();
    else if (page.Data() && page.Data()->HasRow())
        page.DeleteRecord();
}

void mnuRecordMove_Click(Shell& shell, Command command)
{
    DataControl* data = shell.CurrentPage().Data();
    if (!data || data->RecordCount() == 0 || !CommitFocus(shell.Window()))
        return;

    // Positions count from 0: with 5 records, Next does nothing at position 4 and Previous nothing
    // at 0.
    const int position = data->AbsolutePosition();
    if (command == Command::First)
        data->MoveFirst();
    else if (command == Command::Last)
        data->MoveLast();
    else if (command == Command::Previous && position > 0)
        data->MoveTo(position - 1);
    else if (command == Command::Next && position < data->RecordCount() - 1)
        data->MoveTo(position + 1);
}

void mnuEditItem_Click(Command command)
{
    const EditTarget target = EditTarget::Current();
    if (!target)
        return;
    target.Box()->setFocus();

    QClipboard* clipboard = QApplication::clipboard();
    // Cutting with nothing selected leaves the clipboard as it was.
    if (command == Command::Copy || (command == Command::Cut && !target.SelectedText().isEmpty()))
        clipboard->setText(target.SelectedText());
    // In a locked box Cut still copies, but the text stays. Otherwise Cut puts an empty string in
    // place of the selection.
    if (command != Command::Copy && !target.IsLocked())
        target.ReplaceSelection(command == Command::Paste ? clipboard->text() : QString());
}

} // namespace tarn
