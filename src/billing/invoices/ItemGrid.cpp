/*
 * Lets the lines of an invoice be typed in a grid, checks them cell by cell and writes them to the
 * database row by row. The base class decides when a cell or a row is left and calls AcceptText
 * and WriteRow; until then edits wait in the model, from which DropRowChanges can discard them. A
 * description that matches one of the client's projects fills an empty quantity and rate, so
 * SetClient has to come before typing for that to work. After a write or a deletion the invoice is
 * shown again and LinesChanged is emitted.
 */
#include "billing/invoices/ItemGrid.h"

#include "core/ProjectHours.h"
#include "core/libTarnwick.h"
#include "platform/controls/Prompts.h"
#include "platform/desktop/Region.h"

#include <QHeaderView>

#include <algorithm>

namespace tarn {
namespace {

using enum InvoiceItems::Column;

// The base class gives this limit to its one editor, so it holds for quantities and rates as well.
constexpr int kDescriptionLength = 50;

std::optional<Currency> RequiredNumber(const QString& text, const QString& name)
{
    const auto number = ParseNumber(text);
    // The particular causes come before the general one, so that a blank or an oversized number is
    // not told as "must be a number".
    if (text.trimmed().isEmpty())
        Tell(Sign::Information, name + " cannot be blank");
    else if (IsTooLargeNumber(text))
        Tell(Sign::Warning, "The item could not be saved.\r" + kTooLargeNumber);
    else if (!number)
        Tell(Sign::Warning, name + " must be a number.");
    return number;
}

} // namespace

ItemGrid::ItemGrid(std::function<bool()> mayEdit)
    : SheetView(Rate, kDescriptionLength),
      dtaInvoiceItems(new InvoiceItems(this)),
      mMayEdit(std::move(mayEdit))
{
    dtaInvoiceItems->setObjectName("dtaInvoiceItems");
    setModel(dtaInvoiceItems);

    const int digit = fontMetrics().horizontalAdvance(u'0');
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(Description, QHeaderView::Stretch);
    setColumnWidth(Qty, digit * 11);
    setColumnWidth(Rate, digit * 16);
    setColumnWidth(Amount, digit * 18);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows are 1.6 times as high as the font: a font height of 15 gives 24.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() * 8 / 5);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // Room for a line's number up to 32767, the highest that its field holds.
    verticalHeader()->setFixedWidth(digit * 7);
}

void ItemGrid::ShowInvoice(std::optional<qint64> invoiceID)
{
    const bool same = invoiceID == InvoiceID();
    if (same && IsPending())
        return;
    // The row is read before Show, which can reset the view and with it the current cell. Another
    // invoice starts at its first row.
    const int row = same ? Row() : 0;
    dtaInvoiceItems->Show(invoiceID);
    // SetCursor limits the row to those that exist: with the cursor on row 4 and only rows 0 to 3
    // left after a deletion, it lands on row 3.
    SetCursor(row, Qty);
}

void ItemGrid::SetClient(BilledClient client)
{
    mClient = std::move(client);
    // The index belongs to the former client's projects and would point at an unrelated one in the
    // new list.
    mProject = 0;
}

bool ItemGrid::AcceptText(const QString& text)
{
    InvoiceLine line = Line();
    if (Col() == Description) {
        line.description = text;
        ApplyDescription(line);
        return true;
    }
    // A rate is money, typed in its marks.
    const auto number =
        Col() == Qty ? RequiredNumber(text, "Quantity") : RequiredNumber(AmountAsNumber(text), "Rate");
    if (!number)
        return false;
    (Col() == Qty ? line.quantity : line.rate) = number;
    // This changes the model only; the database is not touched before WriteRow.
    dtaInvoiceItems->Change(Row(), line);
    return true;
}

bool ItemGrid::WriteRow()
{
    const auto complete = [this] { return Line().quantity && Line().rate; };
    // Leaving the row from an unedited description reaches neither AcceptText nor TabbingOn, so
    // what is missing is filled here. In the other columns an incomplete row is refused.
    if (Col() == Description && !complete())
        ApplyDescription(Line());
    // The lambda reads the line from the model again, and so sees what ApplyDescription has just
    // filled in.
    if (!complete()) {
        Tell(Sign::Warning, "Insufficient data.");
        return false;
    }
    if (!mMayEdit()) {
        DropRowChanges();
        // True, although nothing was written: the change is gone, so there is no reason to hold
        // the cursor.
        return true;
    }

    try {
        Database database = OpenDatabase();
        StoreInvoiceLine(database, InvoiceID().value(), Line(), dtaInvoiceItems->StoredLine(Row()));
    } catch (const Error& error) {
        Tell(Sign::Warning, "The item could not be saved.\r" + error.Description());
        // The changes stay in the model, so the user can correct the line and leave it again.
        return false;
    }
    ShowChangedLines();
    return true;
}

void ItemGrid::DeleteRow()
{
    if (Line().keyless) {
        Tell(Sign::Warning, "The item could not be deleted.\r" + KeylessLine().Description());
        return;
    }
    const auto itemID = Line().itemID;
    // An untouched new row ends here without a question. A new row with changes has no record yet
    // and is merely dropped below; a stored one is deleted in the database.
    if ((!itemID && !RowHasChanges()) || !Ask(Sign::Question, "Are you sure you wish to delete this item?"))
        return;
    if (!itemID) {
        DropRowChanges();
    } else if (mMayEdit()) {
        Database database = OpenDatabase();
        DeleteInvoiceLine(database, InvoiceID().value(), *itemID);
        ShowChangedLines();
    }
}

void ItemGrid::TabbingOn()
{
    // AcceptCell passes over text that was not edited, so this fills a missing rate and offers the
    // purchase order number for it too. A row without a quantity stays as it is when the user tabs
    // through.
    if (Col() == Description && Line().quantity)
        ApplyDescription(Line());
}

QStringList ItemGrid::ValueList(int column) const
{
    QStringList descriptions;
    if (column == Description) {
        for (const BilledProject& project : mClient.projects)
            descriptions += project.description;
    }
    return descriptions;
}

// Fills what is still empty: from the project of that description, or else with 1 at no charge.
void ItemGrid::ApplyDescription(InvoiceLine line)
{
    dtaInvoiceItems->Change(Row(), line); // the text stays, also when the hours cannot be read

    const std::vector<BilledProject>& projects = mClient.projects;
    if (!line.description.isEmpty()) {
        const auto found = std::ranges::find(projects, line.description, &BilledProject::description);
        // No match gives projects.size(), which the next step turns into a null project. With
        // three projects, a match on the second stores 1 and a miss stores 3. A blank description
        // skips the search and keeps the former index.
        mProject = static_cast<size_t>(found - projects.begin());
    }
    const BilledProject* project = mProject < projects.size() ? &projects[mProject] : nullptr;
    const bool matched = project && !line.description.isEmpty();
    // What was typed is kept. Quantity 2 without a rate, on a project at 75, becomes 2 at 75; an
    // unknown description on an empty line becomes 1 at 0.
    if (!line.quantity)
        line.quantity = matched ? GetPreviousProjectHours(mClient.id, project->id) : Currency::FromInt(1);
    if (!line.rate)
        line.rate = matched ? project->rate : Currency();
    dtaInvoiceItems->Change(Row(), line);
    if (project)
        emit PONumberOffered(project->poNumber);
}

void ItemGrid::ShowChangedLines()
{
    // ShowInvoice returns early while the same invoice has pending changes, so they have to go
    // first.
    DropRowChanges();
    ShowInvoice(InvoiceID());
    emit LinesChanged();
}

} // namespace tarn
