/*
 * Edits one recorded time in a modal dialog. The constructor builds the fields, connects their
 * signals, loads them from the given row and then remembers their values for a later comparison.
 * The project list follows the chosen client, and the hours follow the start and end of the
 * stepped span. Saving goes from SaveAndClose to Store, which writes a single UPDATE. Leaving
 * through reject compares the fields with the remembered values and may turn into a save.
 */
#include "timing/frmEdit.h"

#include "core/Hours.h"
#include "core/libTarnwick.h"
#include "platform/controls/Events.h"
#include "platform/controls/KeyedList.h"
#include "platform/controls/NotesBox.h"
#include "platform/controls/Prompts.h"
#include "platform/desktop/Clock.h"
#include "timing/Choices.h"
#include "timing/SteppedSpan.h"
#include "timing/TimeEntry.h"
#include "ui/shared/Lists.h"
#include "ui/shared/Widgets.h"

#include <QCheckBox>

namespace tarn {
namespace {

constexpr int kHalf = FieldGrid::kColumns / 2;

} // namespace

frmEdit::frmEdit(const Recordset& row)
    : Dialog("frmEdit", "Edit Recorded Time"),
      cboEditEmployee(Make<ComboBox>("cboEditEmployee")),
      cboEditClient(Make<ComboBox>("cboEditClient")),
      cboEditProject(Make<ComboBox>("cboEditProject")),
      cboEditTask(Make<ComboBox>("cboEditTask")),
      txtEditComments(Make<NotesBox>("txtEditComments", kCommentsSize)),
      chkEditBillable(Make<QCheckBox>("chkEditBillable", "Billable")),
      txtEditHours(MakeDisplayBox("txtEditHours", Qt::AlignRight))
{
    cboEditTask->AllowTyping();
    txtEditComments->setMinimumHeight(fontMetrics().lineSpacing() * 5);

    auto* layout = new QVBoxLayout(this);
    auto* grid = new FieldGrid;
    layout->addLayout(grid);
    grid->setHorizontalSpacing(fontMetrics().height());
    grid->Add("Employee", cboEditEmployee, kHalf);
    grid->Add("Client", cboEditClient, kHalf);
    grid->Add("Project", cboEditProject, kHalf);
    grid->Add("Task", cboEditTask, kHalf);
    grid->Add("Comments", txtEditComments);
    mSpan = new SteppedSpan(FormName(), *grid);
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addLayout(MakeBottomRow());
    MoveOnWithEnter(this);

    // Both connections stand before Form_Load, so that what is selected or set there already
    // reaches the handlers. Nothing else fills the project list or the hours box.
    connect(cboEditClient, &ComboBox::Click, this, Handler(&frmEdit::cboEditClient_Click));
    connect(mSpan, &SteppedSpan::Changed, this,
            Handler([this] { txtEditHours->setText(GetRoundedHours(mSpan->Start(), mSpan->End())); }));

    Trap(FormName(), [&] { Form_Load(row); });
    // Taken after loading, so that the values filled in from the row do not count as changes in
    // reject.
    mRememberedValues = EditValues();
}

QLayout* frmEdit::MakeBottomRow()
{
    SetBold(txtEditHours);
    FitWidthTo(txtEditHours, "00000.00");
    txtEditHours->setAccessibleName("Hours");

    QPushButton* save = MakePictureButton(Indexed("sscmdEdit", 1), "accept", "Save", 24);
    QPushButton* cancel = MakePictureButton(Indexed("sscmdEdit", 0), "cancel", "Cancel", 24);
    connect(save, &QPushButton::clicked, this, Handler(&frmEdit::SaveAndClose));
    connect(cancel, &QPushButton::clicked, this, Handler(&frmEdit::reject));

    auto* row = new QHBoxLayout;
    row->addWidget(chkEditBillable);
    row->addSpacing(fontMetrics().height() * 2);
    row->addWidget(new QLabel("Hours"));
    row->addWidget(txtEditHours);
    row->addStretch();
    for (QPushButton* button : {save, cancel}) {
        // A push button in a QDialog is auto-default, so Enter in a field could press it instead
        // of moving on.
        button->setAutoDefault(false);
        row->addWidget(button);
    }
    return row;
}

// Everything is picked by key, since names need not be unique.
void frmEdit::Form_Load(const Recordset& row)
{
    // cboEditClient_Click compares with these, so they are set before a client is selected.
    // mTimeId later names the row to update.
    mTimeId = row["TimeID"].ToInt();
    mClientId = row["ClientID"].ToInt();
    mProjectId = row["ProjectID"].ToInt();
    mProjectDescription = row["ProjectDescription"].ToText();

    FillList(*cboEditEmployee, kEmployeeChoices);
    cboEditEmployee->SelectKey(row["EmployeeID"].ToInt());
    FillList(*cboEditClient, kClientChoices);
    cboEditClient->SelectKey(mClientId);
    FillList(*cboEditTask, kTaskChoices);
    cboEditTask->SelectKey(row["TaskID"].ToInt());
    txtEditComments->SetText(row["Comments"].ToText());
    chkEditBillable->setChecked(row["Billable"].ToBool());
    // Another program may store a time without a start or an end, or with one that is no date: it opens with
    // the other in its place, or now, so that the user can type it again.
    const Value start = row["StartTime"];
    const Value end = row["EndTime"];
    // With no start and an end of 17:00, known is 17:00 and the span opens from 17:00 to 17:00.
    // With neither, both become the same present moment.
    const DateTime known = start.Is<DateTime>() ? start.ToDateTime()
                           : end.Is<DateTime>() ? end.ToDateTime()
                                                : Now();
    mSpan->Set(start.Is<DateTime>() ? start.ToDateTime() : known,
               end.Is<DateTime>() ? end.ToDateTime() : known);
}

void frmEdit::cboEditClient_Click()
{
    FillList(*cboEditProject, ProjectChoices(cboEditClient->Key()));
    // The stored client gets its stored project back by key, even after the user has looked at
    // another client.
    if (cboEditClient->Key() == mClientId) {
        cboEditProject->SelectKey(mProjectId);
        return;
    }
    // Under another client a project with the same description is looked for instead. The loop
    // runs to the end, so of several matches the last is selected; without a match nothing is
    // selected here.
    for (int i = 0; i < cboEditProject->Count(); ++i) {
        if (cboEditProject->ItemText(i) == mProjectDescription)
            cboEditProject->SetListIndex(i);
    }
}

// Flattens the fields into one list of texts that can be compared at once. The hours are left out,
// since they follow from the start and end.
QStringList frmEdit::EditValues() const
{
    QStringList values = mSpan->Texts();
    for (const ComboBox* list : {cboEditEmployee, cboEditClient, cboEditProject, cboEditTask})
        values << QString::number(list->ListIndex());
    return values << txtEditComments->toPlainText() << QString::number(chkEditBillable->isChecked());
}

// Reached by the Cancel button and by Escape. A yes leads to SaveAndClose, which keeps the dialog
// open while a choice is missing.
void frmEdit::reject()
{
    if (EditValues() != mRememberedValues && Ask(Sign::Question, "Do you wish to save changes?"))
        SaveAndClose();
    else
        Dialog::reject();
}

void frmEdit::SaveAndClose()
{
    // The dialog stays open, so that the user can choose and save again.
    if (WarnOfMissingChoice({cboEditEmployee, cboEditClient, cboEditProject, cboEditTask}))
        return;
    const bool stored = Trap(FormName(), [this] { Store(); });
    if (!stored)
        Tell(Sign::Warning, "Record not saved");
    // done does not pass through reject, so the question about changes is not asked again.
    // Accepted is what ShowModal reports as true.
    done(stored ? Accepted : Rejected);
}

void frmEdit::Store()
{
    // Whatever may be missing comes before the task, so that a hopeless save creates none.
    Values fields{mSpan->Start(), mSpan->End(), cboEditEmployee->Key(), cboEditClient->Key(),
                  cboEditProject->Key()};
    fields.insert(fields.end(), {GetTaskID(*cboEditTask), chkEditBillable->isChecked(),
                                 txtEditComments->toPlainText(), mTimeId});
    // Sent before the UPDATE, because a task added by GetTaskID is there even if the time itself
    // then cannot be written.
    emit TasksChanged();

    // The nine markers are filled by position, so the order of the columns must match that of
    // fields, with the TimeID last.
    const qint64 written = OpenDatabase().ExecuteStrict(
        "UPDATE tblTime SET StartTime = ?, EndTime = ?, EmployeeID = ?, ClientID = ?, ProjectID = ?, "
        "TaskID = ?, Billable = ?, Comments = ? WHERE TimeID = ?",
        fields);
    // No row has this TimeID any more. Without the throw, the save would count as done.
    if (written == 0)
        throw Error(Error::RecordDeleted, "The record has been deleted.");
}

} // namespace tarn
