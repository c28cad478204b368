/*
 * Builds the client page out of the frames and fields of PartyPage and adds what clients alone
 * have: a choice of terms and a list of projects. The base class loads, stores and deletes the
 * rows, and calls back here to refill the projects, to name the record and to approve a new name.
 * Signals of the base and of the project list are passed on under the page's own names. The
 * password settings are read from globals at each call.
 */
#include "records/ClientsPage.h"

#include "core/Globals.h"
#include "platform/controls/BoundCombo.h"
#include "platform/controls/Focus.h"
#include "records/ClientProjects.h"
#include "records/Renames.h"
#include "ui/shared/Lists.h"
#include "ui/shared/MaskedTwin.h"
#include "ui/shared/Widgets.h"

namespace tarn {

// The name is passed as a function, so the project editor gets the text in the box at the moment
// it opens. The frames take their places in the order of these calls, and ClientName comes first
// because PartyPage uses the first name box as the name.
ClientsPage::ClientsPage(Shell& shell)
    : PartyPage(shell, {"Client", "tblClient", "ClientID", {"ClientName"}, "Projects and Billed Times"}),
      dtaClientTerms(new DataControl("dtaClientTerms", this)),
      dcboClientTerms(Make<BoundCombo>("dcboClientTerms", *dtaClientTerms, "Terms", "TermsID")),
      mProjects(new ClientProjects(shell, mData, [this] { return NameText(); }))
{
    StartFrame("Organization");
    AddText(0, "Client", "ClientName", 100, 12);
    AddAddress(1);
    AddContactFrame();
    AddAssignmentsFrame();
    AddNotesFrame(9);

    connect(this, &PartyPage::NamesChanged, this, &ClientsPage::ClientsChanged);
    connect(this, &PartyPage::Deleted, this, &ClientsPage::ClientDeleted);
    connect(mProjects, &ClientProjects::Changed, this, &ClientsPage::ProjectsChanged);
}

// The last argument is a width, and the widths add up to 12 for a row: Voice 4, Ext. 2 and Fax 6.
// Twins are numbered apart from text boxes and start at 1, because the Zip twin of the address has
// 0.
void ClientsPage::AddContactFrame()
{
    StartFrame("Contact");
    AddText(5, "First", "ContactFirst", 20, 6);
    AddText(6, "Last", "ContactLast", 30, 6);
    AddTwin(1, "Voice", kPhoneMask, "Voice", "VoiceNoMask", 4);
    AddText(7, "Ext.", "Extension", 5, 2);
    AddTwin(2, "Fax", kPhoneMask, "FAX", "FaxNoMask", 6);
    AddTwin(3, "Beeper", kPhoneMask, "Beeper", "BeeperNoMask", 6);
    AddTwin(4, "Mobile", kPhoneMask, "Car", "CarNoMask", 6);
    AddText(8, "E-mail", "email", 50, 12);
}

void ClientsPage::AddAssignmentsFrame()
{
    FieldGrid& fields = StartFrame("Assignments");
    fields.Add("Terms", dcboClientTerms, 5);
    fields.setAlignment(dcboClientTerms, Qt::AlignTop);
    fields.Add("Projects", mProjects, 7);
    fields.StretchLastRow();

    mData.Bind(dcboClientTerms, "TermsID");
    OnGotFocus(dcboClientTerms, Handler(&ClientsPage::EnableFind));
    OnLostFocus(dcboClientTerms, Handler(&ClientsPage::EnableFind));

    SetHint(mProjects->lstClientProjects, [list = mProjects->lstClientProjects] {
        return QString(list->Count() > 0 ? "Double click to edit Project, right click to Import" : "");
    });
    SetHint(mProjects->cmdProject[0], "Add Project");
    SetHint(mProjects->cmdProject[1], "Delete Project");
}

void ClientsPage::Load()
{
    PartyPage::Load();
    SetRecordSource(*dtaClientTerms, "SELECT * FROM tblTerms");
}

bool ClientsPage::ViewNeedsPassword() const
{
    return gViewClients;
}

bool ClientsPage::EditNeedsPassword() const
{
    return gEditClients;
}

// The terms are stored as a number that nobody sees, so they cannot be searched.
QString ClientsPage::FieldOf(const QWidget* control)
{
    return control == dcboClientTerms ? QString() : PartyPage::FieldOf(control);
}

// Runs both when the terms box gains and when it loses the focus, and decides by where the focus
// is now. The command is shared by the shell's pages, so a page that is not current leaves it
// alone.
void ClientsPage::EnableFind()
{
    if (IsCurrent())
        mShell.Enable(Command::Find, window()->focusWidget() != dcboClientTerms);
}

// Adding a record asks only for permission to edit; the checks of the base class are for the other
// actions.
bool ClientsPage::Validate(DataControl::Action action)
{
    return action == DataControl::Action::AddNew ? MayEdit() : PartyPage::Validate(action);
}

void ClientsPage::ShowRecord()
{
    // The projects are refilled before the base emits Repositioned, so its listeners find the list
    // of the client now shown.
    mProjects->Refill();
    PartyPage::ShowRecord();
}

QString ClientsPage::ListedName()
{
    return mData.Field("ClientName").ToText();
}

// Invoices name their client, so a second client of a name would get the first one's invoices.
void ClientsPage::Renaming(Database& database)
{
    const qint64 id = mData.Field("ClientID").ToInt();
    // The client's own row is left out of the count, so one other row of that name is enough to
    // refuse it. The check precedes the renaming of invoices, so a refused name changes none of
    // them.
    if (database
            .Lookup("SELECT Count(*) FROM tblClient WHERE ClientName = ? AND ClientID <> ?", {NameText(), id})
            .ToInt() > 0)
        throw Error(
            Error::DuplicateKey,
            QString("There is already a client named \"%1\". Give this one another name.").arg(NameText()));
    RenameClientInInvoices(database, id, NameText());
}

} // namespace tarn
