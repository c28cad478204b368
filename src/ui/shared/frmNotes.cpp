/*
 * Lets the user edit a text in a modal dialog and gives back whatever the box then holds, with no
 * sign of whether the edit was accepted or cancelled.
 */
#include "ui/shared/frmNotes.h"

#include "platform/controls/Events.h"
#include "platform/controls/NotesBox.h"
#include "platform/controls/Prompts.h"
#include "ui/shared/Shell.h"
#include "ui/shared/Widgets.h"

namespace tarn {
namespace {

constexpr int kMaxLength = 255;

bool txtInvoiceNotes_KeyPress(const QKeyEvent& key)
{
    // Only a key whose text is exactly one double quote gets the warning; for other keys this
    // returns false.
    if (key.text() != "\"")
        return false;
    Tell(Sign::Warning, "Use single quotes...");
    return true;
}

} // namespace

QString frmNotes::Edit(const QString& caption, const QString& text)
{
    frmNotes dialog(caption, text);
    dialog.ShowModal();
    if (gMainHwnd)
        gMainHwnd->MousePrompt({});
    return dialog.txtInvoiceNotes->toPlainText();
}

frmNotes::frmNotes(const QString& caption, const QString& text)
    : Dialog("frmNotes", caption), txtInvoiceNotes(Make<NotesBox>("txtInvoiceNotes", kMaxLength))
{
    SetWidthInCharacters(65);
    (new QVBoxLayout(this))->addWidget(txtInvoiceNotes);
    txtInvoiceNotes->setAccessibleName(caption);
    txtInvoiceNotes->setMinimumHeight(fontMetrics().lineSpacing() * 8);
    txtInvoiceNotes->SetText(text);
    // Comes after SetText, so that the cursor stands behind the loaded text and typing adds to it.
    txtInvoiceNotes->moveCursor(QTextCursor::End);
    OnKeyDown(txtInvoiceNotes, txtInvoiceNotes_KeyPress);
}

} // namespace tarn
