/*
 * Edits one project in boxes bound to a single row of tblProject. Every way of closing ends in
 * done(), which calls Store() to commit the box in use and close the DataControl. While the row is
 * being stored, the Storing hook carries a changed description into the invoices. NewName() then
 * tells the caller whether the description was replaced.
 */
#include "records/frmProjects.h"

#include "core/Globals.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/Events.h"
#include "platform/controls/Focus.h"
#include "platform/controls/MoneyBox.h"
#include "platform/controls/Prompts.h"
#include "records/Renames.h"
#include "ui/shared/TimeBox.h"
#include "ui/shared/Widgets.h"

#include <QRegularExpression>

namespace tarn {

frmProjects::frmProjects(qint64 clientId, qint64 projectId, const QString& clientName)
    : Dialog("frmProjects", "Projects - " + clientName),
      dtaProject(new DataControl("dtaProject", this)),
      mDescription(MakeTextBox("txtProject(0)", 50)),
      mskProject(Make<MoneyBox>("mskProject")),
      mPurchaseOrder(MakeTextBox("txtProject(2)", 30))
{
    LayOut();
    dtaProject->Bind(mDescription, "ProjectDescription");
    dtaProject->Bind(mskProject, "HourlyRate");
    dtaProject->Bind(mPurchaseOrder, "PONumber");
    // The numbers are captured by value, as the hook runs long after the constructor has returned.
    // A change to the rate or the purchase order alone leaves the invoices untouched.
    dtaProject->Storing = [=, this](Database& database) {
        if (dtaProject->DataChanged(mDescription))
            RenameProjectInInvoices(database, clientId, projectId, mDescription->text());
    };
    dtaProject->Refresh(gDatabasePath,
                        QString("SELECT * FROM tblProject WHERE ClientID = %1 AND ProjectID = %2")
                            .arg(clientId)
                            .arg(projectId));
    // The project may have been deleted since the caller learned its number; throwing here means
    // that no editor opens without a row.
    if (!dtaProject->HasRow())
        throw Error(Error::RecordDeleted, "The project has been deleted.");

    // LayOut has made the boxes children of the dialog by now; before that, the search would not
    // find them.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        OnGotFocus(box, [box] { box->selectAll(); });
    OnKeyDown(mskProject, Handler(&frmProjects::mskProject_KeyPress));
    OnLostFocus(mskProject, Handler(&frmProjects::mskProject_LostFocus));
    mDescription->selectAll();
}

void frmProjects::LayOut()
{
    SetWidthInCharacters(60);
    auto* layout = new QVBoxLayout(this);
    auto* fields = new FieldGrid;
    layout->addLayout(fields);
    const std::pair<int, QLabel*> labels[] = {{0, fields->Add("Project", mDescription)},
                                              {1, fields->Add("Hourly Rate", mskProject, 4)},
                                              {3, fields->Add("Purchase Order", mPurchaseOrder, 8)}};
    for (const auto& [index, label] : labels) {
        label->setObjectName(Indexed("lblProject", index));
        SetBold(label);
    }

    QPushButton* sscmdProject = MakePictureButton("sscmdProject", "accept", "Save and Close");
    layout->addLayout(ButtonRow({sscmdProject}));
    connect(sscmdProject, &QPushButton::clicked, this, &QDialog::accept);
}

std::optional<QString> frmProjects::NewName() const
{
    return mProjectRenamed ? std::optional(mDescription->text()) : std::nullopt;
}

bool frmProjects::mskProject_KeyPress(const QKeyEvent& key)
{
    constexpr int kCents = 3;
    // The point jumps over unfilled places: with the caret at 1 in "5_.__" it moves to 3, where
    // the cents begin. A text shorter than that stops it at its end.
    if (key.text() == "." && !mskProject->hasSelectedText() && mskProject->cursorPosition() < kCents)
        mskProject->setCursorPosition(std::min(kCents, static_cast<int>(mskProject->text().size())));
    // The key is passed on, so the box still deals with it.
    return false;
}

void frmProjects::mskProject_LostFocus()
{
    static const QRegularExpression kDigitPairs(R"(^[\d_]{2}\.[\d_]{2}$)");
    const QString text = mskProject->PlainText();
    // An untouched mask stays blank, so no rate does not become a rate of zero. In a partly filled
    // one, the places that CompleteDigitPairs leaves open become zeros.
    if (text != "__.__" && text.contains(u'_') && kDigitPairs.match(text).hasMatch())
        mskProject->SetPlainText(CompleteDigitPairs(text).replace(u'_', u'0'));
}

bool frmProjects::Store()
{
    // The box in use is committed first, so that its last edit counts as a change below.
    CommitFocus(this);
    // This is asked before Close(), which stores the edit and so may end its changed state.
    const bool renamed = dtaProject->DataChanged(mDescription);
    const bool stored = dtaProject->Close();
    // A name that failed to be stored is not reported as new.
    mProjectRenamed = stored && renamed;
    return stored;
}

// An edit that cannot be stored stays to be corrected; the close box then offers a way out.
void frmProjects::done(int result)
{
    // Storing is tried first even when the dialog is cancelled. After a failure, the save button
    // just leaves the dialog open, and only a rejection leads to the question.
    if (Handler(&frmProjects::Store)() ||
        (result == Rejected && Ask(Sign::Question, "Do you wish to close without saving?", Answer::No)))
        Dialog::done(result);
}

} // namespace tarn
