/*
 * Keeps Cut, Copy and Paste matched to the box they would act on. SelectOnFocus records the
 * control in gActiveControl, selects its text through an EditTarget and has the three commands
 * worked out again from selection, lock and clipboard. An EditTarget must test true before its
 * text or lock is asked for, because those methods use mBox unchecked.
 */
#include "ui/shared/EditCommands.h"

#include "platform/controls/NotesBox.h"
#include "ui/shared/Shell.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocumentFragment>

namespace tarn {
namespace {

void EnableItems(bool cut, bool copy, bool paste)
{
    if (!gMainHwnd)
        return;
    gMainHwnd->Enable(Command::Cut, cut);
    gMainHwnd->Enable(Command::Copy, copy);
    gMainHwnd->Enable(Command::Paste, paste);
}

} // namespace

void SelectOnFocus(QWidget* control)
{
    // A box that was selected without having the focus would stay highlighted.
    auto* previous = qobject_cast<QLineEdit*>(gActiveControl);
    if (previous && previous != control)
        previous->deselect();

    gActiveControl = control;
    if (const EditTarget target{control}) {
        target.SelectAll();
        EnableEditItems();
    } else {
        DisableEditItems();
    }
}

void EnableEditItems()
{
    const EditTarget target = EditTarget::Current();
    const bool selection = target && !target.SelectedText().isEmpty();
    const bool writable = target && !target.IsLocked();
    // Selected text in a locked box gives false, true, false, so only Copy is left.
    EnableItems(selection && writable, selection, writable && !QApplication::clipboard()->text().isEmpty());
}

void DisableEditItems()
{
    EnableItems(false, false, false);
}

EditTarget::EditTarget(QWidget* control)
{
    // A combo box without typing has no line edit, so its target tests false.
    if (const auto* combo = qobject_cast<QComboBox*>(control))
        mBox = combo->lineEdit();
    else if (qobject_cast<QLineEdit*>(control) || qobject_cast<QPlainTextEdit*>(control))
        mBox = control;
}

EditTarget EditTarget::Current()
{
    const EditTarget focused(gMainHwnd ? gMainHwnd->Window()->focusWidget() : nullptr);
    // The focus may be on something that holds no text, such as a button; the remembered control
    // then serves instead.
    return focused ? focused : EditTarget(gActiveControl);
}

bool EditTarget::IsLocked() const
{
    // Read by property name, since the two box classes share no base that declares isReadOnly.
    return mBox->property("readOnly").toBool() || !mBox->isEnabled();
}

QString EditTarget::SelectedText() const
{
    if (const auto* line = qobject_cast<QLineEdit*>(mBox))
        return line->selectedText();
    // Going through the fragment gives ordinary newlines, where the cursor's own selectedText
    // would give Unicode paragraph separators.
    return static_cast<QPlainTextEdit*>(mBox)->textCursor().selection().toPlainText();
}

void EditTarget::ReplaceSelection(const QString& text) const
{
    if (auto* line = qobject_cast<QLineEdit*>(mBox))
        line->insert(text);
    else if (auto* notes = qobject_cast<NotesBox*>(mBox))
        notes->Insert(text);
    else
        static_cast<QPlainTextEdit*>(mBox)->insertPlainText(text);
}

void EditTarget::SelectAll() const
{
    QMetaObject::invokeMethod(mBox, "selectAll");
}

} // namespace tarn
