/*
 * Shows the biller's one row in boxes bound to a data control, which loads them and later writes
 * them back. The constructor first creates and binds all boxes and then loads, so the row has
 * somewhere to go. Edits in plain boxes and masked twins alike end in Changed, and Store passes
 * the edits to the control. If loading fails, the page stays but is disabled, with the reason
 * below it.
 */
#include "admin/BillerOptions.h"

#include "core/Globals.h"
#include "platform/controls/DataControl.h"
#include "ui/shared/MaskedTwin.h"
#include "ui/shared/Widgets.h"

namespace tarn {

// The control is a child of this page, which deletes it; the reference is valid as long as the
// page.
BillerOptions::BillerOptions() : dtaBillerOptions(*new DataControl("dtaBillerOptions", this))
{
    QGroupBox* frame = MakeFrame("frameOptions(1)", "Organization");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    AddBoxes(*new FieldGrid(frame));

    // The notice goes into the outer layout and not into the frame, so it is not greyed out with
    // the boxes.
    if (const QString failure = Load(); !failure.isEmpty()) {
        frame->setEnabled(false);
        auto* notice = Make<QLabel>("lblBillerUnread", "The biller's details cannot be read.  " + failure);
        // The reason may hold characters that Qt would otherwise read as markup.
        notice->setTextFormat(Qt::PlainText);
        notice->setWordWrap(true);
        layout->addWidget(notice);
    }
}

bool BillerOptions::Store()
{
    return dtaBillerOptions.UpdateRecord();
}

void BillerOptions::ShowOptionsMasks()
{
    for (MaskedTwin* twin : findChildren<MaskedTwin*>())
        twin->ShowMasks();
}

void BillerOptions::AddBoxes(FieldGrid& grid)
{
    using enum Need;
    // The index goes only into the box's name. Plain boxes and twins are numbered separately,
    // which is why both start at 0.
    AddText(grid, 0, "BillerName", 100, "Biller Name", 12, Required);
    AddText(grid, 1, "BillerStreet", 30, "Street", 8, Required);
    AddText(grid, 2, "BillerSuite", 20, "Suite", 4);
    AddText(grid, 3, "BillerCity", 30, "City", 6, Required);
    AddText(grid, 4, "BillerState", 5, "State", 2, Required);
    AddTwin(grid, 0, kZipMask, "Zip", 4, Required);
    AddTwin(grid, 1, kPhoneMask, "Voice", 6, Required);
    AddTwin(grid, 2, kPhoneMask, "Fax", 6);
    AddText(grid, 5, "BillerEmail", 50, "E-mail", 6);
    AddText(grid, 6, "BillerInternet", 50, "Internet", 6);
    AddText(grid, 7, "BillerMessage", 100, "Invoice Message", 12);
}

void BillerOptions::AddText(FieldGrid& grid, int index, const QString& field, int limit, const QString& label,
                            int columns, Need need)
{
    QLineEdit* box = MakeTextBox(Indexed("txtOptionsBiller", index), limit);
    dtaBillerOptions.Bind(box, field);
    // The signal also comes when code fills the box, so the control is asked whether the content
    // really differs.
    connect(box, &QLineEdit::textChanged, this, [this, box] {
        if (dtaBillerOptions.DataChanged(box))
            emit Changed();
    });
    if (QLabel* caption = grid.Add(label, box, columns); need == Need::Required)
        SetRed(caption);
}

void BillerOptions::AddTwin(FieldGrid& grid, int index, const QString& mask, const QString& label,
                            int columns, Need need)
{
    // The label is also part of the field names: "Zip" gives "BillerZip" and "BillerZipNoMask".
    // Rewording a label here would bind the twin to other columns.
    const QString field = "Biller" + label;
    auto* twin = new MaskedTwin(dtaBillerOptions, label, mask, {Indexed("mskOptionsBiller", index), field},
                                {Indexed("txtOptionsBillerNoMask", index), field + "NoMask"});
    connect(twin, &MaskedTwin::Edited, this, &BillerOptions::Changed);
    if (QLabel* caption = grid.Add(label, twin, columns); need == Need::Required)
        SetRed(caption);
}

// No error report: choosing another data location is the way out of a damaged database.
QString BillerOptions::Load()
{
    try {
        dtaBillerOptions.Refresh(gDatabasePath, "tblBiller");
        // An empty text means success, and the constructor tests for just that.
        return dtaBillerOptions.HasRow() ? "" : "The database has no row for them.";
    } catch (const Error& error) {
        return error.Description();
    }
}

} // namespace tarn
