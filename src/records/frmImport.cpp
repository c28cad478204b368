/*
 * Copies the projects of a client chosen from a list to the client given to the constructor. The
 * list is bound to dtaImportClients, showing names and yielding ClientID as its bound text. One
 * INSERT does the copying, and the dialog is accepted only after it has run without throwing.
 */
#include "records/frmImport.h"

#include "core/libTarnwick.h"
#include "platform/controls/BoundCombo.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/Prompts.h"
#include "ui/shared/Lists.h"
#include "ui/shared/Widgets.h"

namespace tarn {

frmImport::frmImport(qint64 clientId)
    : Dialog("frmImport", "Import Projects from..."),
      mClientId(clientId),
      dtaImportClients(new DataControl("dtaImportClients", this)),
      dcboImportClients(Make<BoundCombo>("dcboImportClients", *dtaImportClients, "ClientName", "ClientID"))
{
    auto* import = Make<QPushButton>("cmdImport(0)", "&Import");
    auto* cancel = Make<QPushButton>("cmdImport(1)", "&Cancel");
    SetWidthInCharacters(55);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dcboImportClients);
    layout->addLayout(ButtonRow({import, cancel}));
    dcboImportClients->setAccessibleName("Client");

    connect(import, &QPushButton::clicked, this, Handler(&frmImport::cmdImport_Click));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The receiving client is left out of the list, as its projects would only be copied onto
    // themselves.
    SetRecordSource(
        *dtaImportClients,
        QString("SELECT ClientID, ClientName FROM tblClient WHERE ClientID <> %1 ORDER BY ClientName")
            .arg(clientId));
}

void frmImport::cmdImport_Click()
{
    // The bound text is empty until a client is chosen.
    if (dcboImportClients->BoundText().isEmpty()) {
        Tell(Sign::Information, "Select a client from which to Import");
        return;
    }
    // A project whose number this client already uses is passed over.
    Database database = OpenDatabase();
    // The first parameter is the receiving client and the second the source; swapped, they would
    // copy the other way. Importing from client 7 into client 3 turns project 2 of client 7 into
    // project 2 of client 3.
    database.Execute("INSERT INTO tblProject SELECT ? AS ClientID, " + GetFieldList(database, "tblProject") +
                         " FROM tblProject WHERE ClientID = ?",
                     {mClientId, dcboImportClients->BoundText().toLongLong()});
    accept();
}

} // namespace tarn
