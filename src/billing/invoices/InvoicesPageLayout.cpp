// The controls of the Invoices tab.
#include "billing/invoices/InvoicesPage.h"
#include "billing/invoices/ItemGrid.h"
#include "platform/controls/BoundCombo.h"
#include "platform/controls/MoneyBox.h"
#include "ui/shared/DateBox.h"
#include "ui/shared/Widgets.h"

#include <QCheckBox>

namespace tarn {
namespace {

// The box is read-only but not disabled, so its text can still be selected and copied. The
// window's colour as background shows that it takes no typing.
void Lock(QLineEdit* box)
{
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight);
    QPalette palette;
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    box->setPalette(palette);
}

MoneyBox* MakeSumBox(const QString& name)
{
    auto* box = Make<MoneyBox>(name);
    Lock(box);
    // The Tab key passes over the sums, while a click still gives them the focus.
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
}

} // namespace

// Both data controls are children of the page, which deletes them. They are made in the
// initializer list because MakeClientFrame hands them to its combo boxes. The frames are added to
// frameInvoice in the order of the indexes in their names, 0 to 2.
InvoicesPage::InvoicesPage(Shell& shell)
    : RecordPage(shell, "dtaInvoices"),
      dtaInvoiceClients(*new DataControl("dtaInvoiceClients", this)),
      dtaInvoiceTerms(*new DataControl("dtaInvoiceTerms", this))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frameInvoice.emplace_back(MakeInvoiceFrame()));
    layout->addWidget(frameInvoice.emplace_back(MakeClientFrame()));
    // The stretch of 1 gives the grid the spare height when the page grows.
    layout->addLayout(MakeItemGrid(), 1);
    layout->addWidget(frameInvoice.emplace_back(MakeTotalFrame()));
}

QGroupBox* InvoicesPage::MakeInvoiceFrame()
{
    txtInvoiceID = Make<QLineEdit>("txtInvoiceID");
    Lock(txtInvoiceID);
    SetBold(txtInvoiceID);
    // The record is bound to this hidden box and the visible date box works on it, which is why
    // FieldOf asks for the hidden one when given mskInvoice.
    QLineEdit* txtInvoiceDate = MakeHiddenBox("txtInvoiceDate", this);
    mskInvoice = Make<BoundDateBox>("mskInvoice", txtInvoiceDate);
    txtInvoiceRange = MakeTextBox("txtInvoiceRange", 20);
    mData.Bind(txtInvoiceID, "InvoiceID");
    mData.Bind(txtInvoiceDate, "InvoiceDate");
    mData.Bind(txtInvoiceRange, "InvoiceRange");

    QGroupBox* frame = MakeFrame(Indexed("frameInvoice", 0), "Invoice");
    auto* fields = new FieldGrid(frame);
    fields->Add("Invoice ID", txtInvoiceID, 3);
    fields->Add("Invoice Date", mskInvoice, 3);
    fields->Add("Range", txtInvoiceRange, 6);
    return frame;
}

QGroupBox* InvoicesPage::MakeClientFrame()
{
    dcboInvoiceClients =
        Make<BoundCombo>("dcboInvoiceClients", dtaInvoiceClients, "ClientName", "ClientName");
    dcboInvoiceTerms = Make<BoundCombo>("dcboInvoiceTerms", dtaInvoiceTerms, "Terms", "Terms");
    txtInvoicePO = MakeTextBox("txtInvoicePO", 30);
    mData.Bind(dcboInvoiceClients, "ClientName");
    mData.Bind(dcboInvoiceTerms, "Terms");
    mData.Bind(txtInvoicePO, "PONumber");
    // Qt sends activated only when the user chooses an entry, not when the program sets one, so
    // ShowRecord calls the handler itself.
    connect(dcboInvoiceClients, &QComboBox::activated, this,
            Handler(&InvoicesPage::dcboInvoiceClients_Click));
    // Terms chosen by hand are no longer a proposal. Picking another client afterwards leaves them
    // alone, where proposed terms would be replaced by those of the new client.
    connect(dcboInvoiceTerms, &QComboBox::activated, this, [this] { mTermsProposed = false; });

    QGroupBox* frame = MakeFrame(Indexed("frameInvoice", 1), "Client");
    auto* fields = new FieldGrid(frame);
    fields->Add("Client", dcboInvoiceClients, 6);
    fields->Add("Terms", dcboInvoiceTerms, 3);
    fields->Add("PO Number", txtInvoicePO, 3);
    return frame;
}

QLayout* InvoicesPage::MakeItemGrid()
{
    lblInvoiceItems = new QLabel("Invoice Items", this);
    // Passed as a function, so that the grid can ask at the time of an edit instead of keeping the
    // answer from when the page was built.
    tgrdInvoiceItems = Make<ItemGrid>("tgrdInvoiceItems", [this] { return MayEdit(); });
    tgrdInvoiceItems->setParent(this); // now, to take its place in the tab order
    tgrdInvoiceItems->setAccessibleName(lblInvoiceItems->text());
    SetHint(tgrdInvoiceItems, [this] {
        return tgrdInvoiceItems->StoredLines().empty()
                   ? QString()
                   : "Select a row and press the Delete key to remove an item.";
    });
    connect(tgrdInvoiceItems, &ItemGrid::LinesChanged, this, Handler([this] {
                // Validate uses this mark to let the header be stored without the question. The
                // total is taken from the stored lines, so a row still being typed does not count
                // in it.
                mLinesChanged = true;
                ShowTotal();
            }));
    connect(tgrdInvoiceItems, &ItemGrid::PONumberOffered, this, [this](const QString& number) {
        // An offered number fills only an empty box: with "A1" already there, an offered "B2" is
        // ignored.
        if (txtInvoicePO->text().isEmpty())
            txtInvoicePO->setText(number);
    });

    auto* layout = new QVBoxLayout;
    layout->setSpacing(3);
    layout->addWidget(lblInvoiceItems);
    layout->addWidget(tgrdInvoiceItems);
    return layout;
}

QGroupBox* InvoicesPage::MakeTotalFrame()
{
    QPushButton* sscmdInvoiceNotes = MakePictureButton("sscmdInvoiceNotes", "notes", "Invoice Notes");
    chkInvoiceNotes = Make<QCheckBox>("chkInvoiceNotes", "Notes");
    // The box only shows whether there are notes, so the keyboard does not reach it.
    chkInvoiceNotes->setFocusPolicy(Qt::NoFocus);
    txtInvoiceNotes = MakeHiddenBox("txtInvoiceNotes", this);
    mskInvoiceVAT = MakeSumBox("mskInvoiceVAT");
    mskInvoiceTotal = MakeSumBox("mskInvoiceTotal");
    SetBold(mskInvoiceTotal);
    mData.Bind(txtInvoiceNotes, "Notes");
    SetHint(sscmdInvoiceNotes, "Invoice Notes");
    connect(sscmdInvoiceNotes, &QPushButton::clicked, this, Handler(&InvoicesPage::sscmdInvoiceNotes_Click));
    connect(txtInvoiceNotes, &QLineEdit::textChanged, this, &InvoicesPage::txtInvoiceNotes_Change);
    // A click toggles the box, and the handler sets it back at once to match the text: with no
    // notes, it is checked and then cleared again. Setting it from code does not send clicked, so
    // the handler does not call itself.
    connect(chkInvoiceNotes, &QCheckBox::clicked, this, &InvoicesPage::txtInvoiceNotes_Change);

    QGroupBox* frame = MakeFrame(Indexed("frameInvoice", 2), "Total");
    auto* fields = new FieldGrid(frame);
    fields->Add("", {sscmdInvoiceNotes, chkInvoiceNotes}, 6);
    // The label is kept because ApplySettings hides it together with its box when the VAT
    // percentage is zero.
    lblInvoiceVAT = fields->Add("Value Added Tax", mskInvoiceVAT, 3);
    lblInvoiceVAT->setObjectName("lblInvoiceVAT");
    fields->Add("Invoice Total", mskInvoiceTotal, 3);
    return frame;
}

} // namespace tarn
