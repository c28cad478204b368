/*
 * Lets the user choose the billing cycle, the point where it starts and the first invoice number.
 * Every cycle has its own list of starts, of which the chosen cycle's is the one shown. Edits only
 * raise Changed; the settings move when TakeCycle copies the choice into the globals and
 * StoreInvStart writes the number to the database. What counts as a change is judged against those
 * globals and mInvStart.
 */
#include "admin/BillingOptions.h"

#include "core/Globals.h"
#include "core/Settings.h"
#include "core/libRegistry.h"
#include "core/libTarnwick.h"
#include "platform/controls/Focus.h"
#include "platform/controls/KeyedList.h"
#include "platform/controls/MaskedBox.h"
#include "platform/controls/OptionGroup.h"
#include "ui/shared/Widgets.h"

namespace tarn {
namespace {

// Empty when the database cannot be read. The page then still opens, with the number's box
// disabled and nothing to store.
std::optional<qint64> ReadInvStart()
{
    try {
        return OpenDatabase().Lookup("SELECT InvStart FROM tblVersion").ToInt();
    } catch (const Error&) {
        return {};
    }
}

} // namespace

BillingOptions::BillingOptions()
    : QGroupBox("Billing"),
      optOptionsBilling(
          new OptionGroup("optOptionsBilling", {"Weekly", "Fortnight", "Twice Monthly", "Monthly"}, this)),
      mskOptionsInvStart(Make<MaskedBox>("mskOptionsInvStart", "####")),
      mInvStart(ReadInvStart())
{
    auto* grid = new QGridLayout(this);
    grid->setVerticalSpacing(0);
    AddCycles(*grid);
    AddInvStart(*grid);
}

void BillingOptions::TakeCycle()
{
    // Relies on the options standing in the order of BillingCycle, as does the Select call in
    // AddCycles.
    gBillingCycle = static_cast<BillingCycle>(optOptionsBilling->Selected());
    gCycleStart = cboOptionsCycle.at(optOptionsBilling->Selected())->ListIndex();
}

void BillingOptions::StoreInvStart()
{
    if (!InvStartDiffers())
        return;
    OpenDatabase().ExecuteStrict("UPDATE tblVersion SET InvStart = ?", {TypedInvStart()});
    // Without this the number would go on counting as changed and be written again at the next
    // call.
    mInvStart = TypedInvStart();
}

void BillingOptions::AddCycles(QGridLayout& grid)
{
    const QStringList days{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    // One list for each option, in the same order: index 3, "Monthly", gets the four starts from
    // "1st" to "End".
    for (const QStringList& starts :
         {days, days, {"1st, 16th", "15th, End"}, {"1st", "15th", "16th", "End"}}) {
        const auto index = static_cast<int>(cboOptionsCycle.size());
        // Reads the global at each call, so the answer stays right after TakeCycle has changed the
        // cycle.
        const auto isInUse = [index] { return index == static_cast<int>(gBillingCycle); };
        auto* list = Make<ComboBox>(Indexed("cboOptionsCycle", index));
        list->setAccessibleName("Start of the cycle");
        list->AddItems(starts);
        // The stored start is a position in the list of the cycle in use and means nothing in the
        // others, which begin at their first entry.
        list->SetListIndex(isInUse() ? gCycleStart : 0);
        connect(list, &ComboBox::Click, this, [this, list, isInUse] {
            if (isInUse() && list->ListIndex() != gCycleStart)
                emit Changed();
        });

        QSizePolicy keepsItsPlace = list->sizePolicy();
        // A hidden list keeps its space, so the page does not shift when another cycle is chosen.
        keepsItsPlace.setRetainSizeWhenHidden(true);
        list->setSizePolicy(keepsItsPlace);
        optOptionsBilling->Option(index)->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        grid.addWidget(optOptionsBilling->Option(index), index, 0);
        grid.addWidget(list, index, 1);
        cboOptionsCycle += list;
    }
    connect(optOptionsBilling, &OptionGroup::Click, this, &BillingOptions::optOptionsBilling_Click);
    // Comes last because the Click handler goes through cboOptionsCycle, where every list must be
    // by then.
    optOptionsBilling->Select(static_cast<int>(gBillingCycle));
}

void BillingOptions::AddInvStart(QGridLayout& grid)
{
    auto* label = new QLabel("Starting Invoice No.");
    label->setBuddy(mskOptionsInvStart);
    mskOptionsInvStart->setAccessibleName(label->text());
    grid.setColumnStretch(1, 1);
    // Column 2 stays empty as a gap between the cycles and the invoice number.
    grid.setColumnMinimumWidth(2, fontMetrics().height());
    grid.addWidget(label, 0, 3);
    grid.addWidget(mskOptionsInvStart, 1, 3);
    FitWidthTo(mskOptionsInvStart, "000000");

    if (mInvStart)
        mskOptionsInvStart->SetStoredText(QString::number(*mInvStart));
    mskOptionsInvStart->setEnabled(mInvStart.has_value());
    OnLostFocus(mskOptionsInvStart, [this] {
        if (InvStartDiffers())
            emit Changed();
    });
}

void BillingOptions::optOptionsBilling_Click(int index)
{
    for (ComboBox* list : cboOptionsCycle)
        list->setVisible(list == cboOptionsCycle.at(index));
    // Returning to the cycle in use raises nothing, but does not take back a Changed sent before.
    if (index != static_cast<int>(gBillingCycle))
        emit Changed();
}

bool BillingOptions::InvStartDiffers() const
{
    // A number that was never read cannot differ, which also keeps StoreInvStart from writing over
    // it.
    return mInvStart && TypedInvStart() != *mInvStart;
}

qint64 BillingOptions::TypedInvStart() const
{
    // Blanks left by the mask are dropped, so "12  " reads as 12; an emptied box reads as 0.
    return mskOptionsInvStart->StoredText().remove(u' ').toLongLong();
}

} // namespace tarn
