/*
 * Keeps a list of one client's projects in step with tblProject, asking the shared data control
 * for the client each time instead of remembering it. Adding inserts a row, refills the list,
 * selects the new key and opens the editor by the path of a double click. Removing asks first,
 * then checks the timer, deletes and refills. Changed goes out after an addition, a removal or a
 * renaming. The owner has to call Refill when another client becomes current.
 */
#include "records/ClientProjects.h"

#include "core/libTarnwick.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/Events.h"
#include "platform/controls/KeyedList.h"
#include "platform/controls/Prompts.h"
#include "records/TimingGuard.h"
#include "records/frmImport.h"
#include "records/frmProjects.h"
#include "ui/shared/Lists.h"
#include "ui/shared/Shell.h"
#include "ui/shared/Widgets.h"

namespace tarn {
namespace {

// The next number is looked up among this client's projects alone, so a project is identified by
// ClientID and ProjectID together. Lookup and insert share one transaction, and the number is
// returned only after the commit.
qint64 InsertProject(qint64 clientId)
{
    Database database = OpenDatabase();
    Transaction transaction(database);
    const qint64 number =
        GetNextID(database, "tblProject", "ProjectID", QString("ClientID = %1").arg(clientId));
    database.ExecuteStrict(
        "INSERT INTO tblProject (ClientID, ProjectID, ProjectDescription) VALUES (?, ?, 'New Project')",
        {clientId, number});
    transaction.Commit();
    return number;
}

} // namespace

ClientProjects::ClientProjects(Shell& shell, DataControl& clients, std::function<QString()> clientName)
    : Form("frmMain"),
      lstClientProjects(Make<ListBox>("lstClientProjects")),
      cmdProject{Make<QPushButton>("cmdProject(0)", "&Add"), Make<QPushButton>("cmdProject(1)", "&Remove")},
      mClients(clients),
      mClientName(std::move(clientName))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(lstClientProjects);
    layout->addLayout(ButtonRow({cmdProject[0], cmdProject[1]}));
    lstClientProjects->setAccessibleName("Projects");
    // The list's own size hint is ignored, so long project names cannot widen the frame around it.
    lstClientProjects->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    connect(cmdProject[0], &QPushButton::clicked, this, Handler(&ClientProjects::AddProject));
    connect(cmdProject[1], &QPushButton::clicked, this, Handler(&ClientProjects::RemoveProject));
    connect(lstClientProjects, &QListWidget::doubleClicked, this,
            Handler(&ClientProjects::lstClientProjects_DblClick));
    OnKeyDown(lstClientProjects, Handler(&ClientProjects::lstClientProjects_KeyDown));
    // The shell is captured by reference and so must outlive this list.
    OnContextMenu(lstClientProjects, Handler([&shell] { shell.ShowPopup(Popup::Import); }));
}

qint64 ClientProjects::ClientID() const
{
    return mClients.Field("ClientID").ToInt();
}

void ClientProjects::Refill()
{
    if (!mClients.HasRow()) {
        lstClientProjects->Clear();
        return;
    }
    FillList(*lstClientProjects, QString("SELECT ProjectID, ProjectDescription FROM tblProject "
                                         "WHERE ClientID = %1 ORDER BY ProjectDescription")
                                     .arg(ClientID()));
}

// The list is refilled before the selection, since the new key is not in it until then. Changed is
// emitted before the editor opens, so listeners know the project even if the editor gives no new
// name; a new name emits it again.
void ClientProjects::AddProject()
{
    const qint64 number = InsertProject(ClientID());
    Refill();
    lstClientProjects->SelectKey(number);
    emit Changed();
    lstClientProjects_DblClick();
}

void ClientProjects::RemoveProject()
{
    const auto number = lstClientProjects->SelectedKey();
    if (!number || !Ask(Sign::Warning,
                        "If you delete this project, all Times billed to the project will be removed.\r"
                        "Are you sure you wish to delete this Project?",
                        Answer::No))
        return;
    // An unset IsOnTimer counts as not being timed. The text passed along is still the selected
    // project's, as the list has not been refilled yet.
    if (RefuseWhileTimed(IsOnTimer && IsOnTimer(ClientID(), *number), "Project", lstClientProjects->Text()))
        return;
    OpenDatabase().ExecuteStrict("DELETE FROM tblProject WHERE ClientID = ? AND ProjectID = ?",
                                 {ClientID(), *number});
    Refill();
    emit Changed();
}

void ClientProjects::lstClientProjects_DblClick()
{
    const auto number = lstClientProjects->SelectedKey();
    if (!number)
        return;
    frmProjects editor(ClientID(), *number, mClientName());
    editor.ShowModal();
    if (const auto name = editor.NewName()) {
        // The text is replaced in place, so a renamed project keeps its position until the next
        // Refill sorts by description.
        lstClientProjects->item(lstClientProjects->IndexOfKey(*number))->setText(*name);
        emit Changed();
    }
}

bool ClientProjects::lstClientProjects_KeyDown(const QKeyEvent& key)
{
    if (key.key() != Qt::Key_Delete)
        return false;
    RemoveProject();
    return true;
}

void ClientProjects::ImportPopup_Click()
{
    if (frmImport(ClientID()).ShowModal())
        Refill();
}

} // namespace tarn
