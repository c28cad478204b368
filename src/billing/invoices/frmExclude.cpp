/*
 * Lists the clients to invoice and runs the previous cycle for those that are not selected. The
 * constructor fills the list and keeps the outcome in mLoaded, which a caller checks before
 * showing the dialog. OK starts the run; a refusal leaves the dialog open with its selection for
 * another try, while success stores the run's number and accepts.
 */
#include "billing/invoices/frmExclude.h"

#include "billing/invoices/InvoiceRun.h"
#include "core/UnreadableAmounts.h"
#include "core/libTarnwick.h"
#include "platform/controls/KeyedList.h"
#include "platform/controls/Modal.h"
#include "platform/controls/Prompts.h"
#include "ui/shared/Widgets.h"

namespace tarn {

frmExclude::frmExclude() : Dialog("frmExclude", "Exclude..."), lstExclude(Make<ListBox>("lstExclude"))
{
    auto* lblExclude = Make<QLabel>("lblExclude", "Select Clients to exclude from Invoice auto-generation.");
    auto* ok = Make<QPushButton>(Indexed("cmdExclude", 0), "&OK");
    auto* cancel = Make<QPushButton>(Indexed("cmdExclude", 1), "&Cancel");
    lstExclude->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstExclude->setAccessibleName(lblExclude->text());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblExclude);
    layout->addWidget(lstExclude);
    layout->addLayout(ButtonRow({ok, cancel}));
    ok->setDefault(true);
    ok->setFocus(); // in the list, the focus would make the first client look selected

    connect(ok, &QPushButton::clicked, this, Handler(&frmExclude::cmdExclude_Click));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    mLoaded = Trap(FormName(), [this] { Form_Load(); });
}

void frmExclude::Form_Load()
{
    lstExclude->AddItems(ClientsToInvoice(OpenDatabase()));
}

void frmExclude::cmdExclude_Click()
{
    const WaitCursor wait;
    QStringList excluded;
    // The selected entries are the ones left out, by name, so with no selection nobody is
    // excluded.
    for (const QListWidgetItem* entry : lstExclude->selectedItems())
        excluded += entry->text();
    Database database = OpenDatabase();
    const Invoicing run = InvoicePreviousCycle(database, excluded);
    // Worked out before the refusal is tested, because both outcomes report it; after a refusal
    // the two texts share one message.
    const QString leftOut = LeftOutMessage(run);
    // The dialog stays, so that the client can be left out.
    if (const QString refused = RefusalMessage(run, "select the client to leave it out");
        !refused.isEmpty()) {
        Tell(Sign::Warning, refused + (leftOut.isEmpty() ? "" : "\r\r" + leftOut));
        return;
    }
    if (!leftOut.isEmpty())
        Tell(Sign::Warning, leftOut);
    // Stored before accept, so that it is in place once the dialog reports success.
    mLastInvoiceID = run.number;
    accept();
}

} // namespace tarn
