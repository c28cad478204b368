/*
 * Opens the Find dialog for one field and runs its searches. On the Recorded Times page the field
 * is that of the selected grid column, elsewhere that of the active control. Each search goes from
 * BeginSearch, which checks the input and makes a criterion, through Search, which looks in a
 * clone of the records, to GoTo, which moves the page or reports that nothing matched. The search
 * text outlives the dialog in gLastFind.
 */
#include "records/frmFind.h"

#include "core/Globals.h"
#include "core/libTarnwick.h"
#include "platform/controls/BoundCombo.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/DataGrid.h"
#include "platform/controls/Events.h"
#include "platform/controls/Focus.h"
#include "platform/controls/Modal.h"
#include "platform/controls/Prompts.h"
#include "platform/desktop/Region.h"
#include "ui/shared/EditCommands.h"
#include "ui/shared/Page.h"
#include "ui/shared/Widgets.h"

#include <QCheckBox>

namespace tarn {
namespace {

// These values index cmdFind, so they follow the order in which the constructor fills it.
enum Button { kFindFirst, kFindNext, kClose };

Column ColumnOf(const Recordset& rows, const QString& field)
{
    return rows.Columns().at(static_cast<size_t>(rows.ColumnIndex(field)));
}

void FindInGrid(DataControl& data, DataGrid& grid)
{
    if (grid.SelectedColumn() < 0)
        Tell(Sign::Information, "Select a column in which to search.");
    else
        frmFind(data, grid.Columns().at(static_cast<size_t>(grid.SelectedColumn())).field, grid).ShowModal();
}

void FindOnPage(Page& page, DataGrid& grid)
{
    // A control without a field on this page gives way to the first field. The global itself is
    // changed, because the test for a combo box below reads it again.
    if (page.FieldOf(gActiveControl).isEmpty())
        gActiveControl = page.FirstField();
    frmFind dialog(*page.Data(), page.FieldOf(gActiveControl), grid);
    const auto* combo = qobject_cast<BoundCombo*>(gActiveControl);
    // For these combo boxes the user picks from the values found in invoices, with the current one
    // preselected.
    if (combo && combo->objectName().startsWith("dcbo"))
        dialog.OfferInvoiceValues(combo->BoundText());
    dialog.ShowModal();
}

} // namespace

void mnuRecordFind_Click(Shell& shell, DataGrid& grid)
{
    // The other pages can hold an unfinished edit, which must be committed before a search moves
    // the record; if that fails, no dialog opens.
    if (shell.CurrentTab() == Tab::RecordedTimes)
        FindInGrid(*shell.CurrentPage().Data(), grid);
    else if (CommitFocus(shell.Window()))
        FindOnPage(shell.CurrentPage(), grid);
}

frmFind::frmFind(DataControl& data, const QString& field, DataGrid& grid)
    : Dialog("frmFind", "Find in field: '" + field + "'"),
      mFindData(data),
      mFindField(ColumnOf(data.Rows(), field)),
      mGrid(grid),
      txtFind(Make<QLineEdit>("txtFind", gLastFind)),
      cboFind(Make<ComboBox>("cboFind")),
      cboSearch(Make<ComboBox>("cboSearch")),
      cboMatch(Make<ComboBox>("cboMatch")),
      cmdFind{Make<QPushButton>("cmdFind(0)", "Find Firs&t"), Make<QPushButton>("cmdFind(1)", "&Find Next"),
              Make<QPushButton>("cmdFind(2)", "Close")}
{
    LayOut();
    cboFind->hide();
    // The list indexes are cast to Direction, and those of cboMatch to Match, so the captions must
    // keep the order of these enums.
    cboSearch->AddItems({"Up", "Down", "All"});
    cboSearch->SetListIndex(static_cast<int>(Direction::All));
    cboMatch->AddItems({"Any Part of Field", "Whole Field", "Start of Field"});
    cboMatch->SetListIndex(static_cast<int>(Match::WholeField));
    // Numbers and dates are compared whole: the list is disabled with "Whole Field" selected.
    cboMatch->setEnabled(mFindField.type == FieldType::Text);
    cmdFind[kFindNext]->setDefault(true);
    txtFind->selectAll();

    OnGotFocus(txtFind, [this] { txtFind->selectAll(); });
    OnKeyDown(txtFind, Handler(&frmFind::txtFind_KeyDown));
    connect(cboSearch, &ComboBox::Click, this, Handler(&frmFind::EnableFindNext));
    connect(cmdFind[kFindFirst], &QPushButton::clicked, this, Handler(&frmFind::FindFirst));
    connect(cmdFind[kFindNext], &QPushButton::clicked, this, Handler(&frmFind::FindNext));
    connect(cmdFind[kClose], &QPushButton::clicked, this, &QDialog::reject);
}

void frmFind::LayOut()
{
    // The box is fixed as checked. It only tells the user that one field is searched, and no
    // search reads it.
    auto* chkFormat = Make<QCheckBox>("chkFormat", "Search Only Curr&ent Field");
    chkFormat->setChecked(true);
    chkFormat->setEnabled(false);

    SetWidthInCharacters(60);
    auto* layout = new QVBoxLayout(this);
    auto* fields = new FieldGrid;
    layout->addLayout(fields);
    fields->Add("Fi&nd What:", {txtFind, cboFind})->setObjectName("lblFind(0)");
    fields->Add("Sea&rch:", cboSearch, 5)->setObjectName("lblFind(1)");
    fields->Add("Matc&h:", cboMatch, 7)->setObjectName("lblFind(2)");
    layout->addWidget(chkFormat);
    layout->addLayout(ButtonRow({cmdFind[kFindFirst], cmdFind[kFindNext], cmdFind[kClose]}));
}

void frmFind::OfferInvoiceValues(const QString& current)
{
    // arg() replaces every %1 at once, so one call names the column in all three places.
    const QString values = "SELECT DISTINCT %1 FROM tblInvoice WHERE %1 IS NOT NULL ORDER BY %1";
    for (const Values& row : OpenDatabase().Select(values.arg(mFindField.name)))
        cboFind->AddItem(row[0].ToText());
    cboFind->SetListIndex(cboFind->IndexOfText(current));
    cboFind->setAccessibleName(txtFind->accessibleName());
    // The label's shortcut goes to its buddy, which must be the box that is shown.
    findChild<QLabel*>("lblFind(0)")->setBuddy(cboFind);
    // Hiding txtFind is also the sign by which BeginSearch knows that the text comes from cboFind.
    txtFind->hide();
    cboFind->show();
}

void frmFind::done(int result)
{
    // When cboFind was used, txtFind still holds the earlier text, so that is what the next dialog
    // offers.
    gLastFind = txtFind->text();
    Dialog::done(result);
}

bool frmFind::IsNumberField() const
{
    return mFindField.type != FieldType::Text && mFindField.type != FieldType::DateTime;
}

frmFind::Direction frmFind::ChosenDirection() const
{
    return static_cast<Direction>(cboSearch->ListIndex());
}

bool frmFind::txtFind_KeyDown(const QKeyEvent& key)
{
    // Enter is handled here, so that it falls back to Find First while Find Next is disabled.
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        cmdFind[cmdFind[kFindNext]->isEnabled() ? kFindNext : kFindFirst]->click();
        return true;
    }
    // Keys that type nothing, such as the arrows, give a null character. It is not printable and
    // so passes the test below, as do digits and shortcuts with Ctrl or Alt.
    const QChar typed = key.text().isEmpty() ? QChar() : key.text().front();
    if (!IsNumberField() || !typed.isPrint() || typed.isDigit() ||
        key.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier))
        return false;
    const FieldType type = mFindField.type;
    const bool whole = type == FieldType::Integer || type == FieldType::Long || type == FieldType::AutoNumber;
    const QChar mark =
        type == FieldType::Currency ? CurrentRegion().moneyDecimalMark : CurrentRegion().decimalMark;
    // Fields that can hold fractions take the point as well as the region's own mark, which may
    // differ for money. Whole-number fields take neither.
    if (!whole && (typed == u'.' || typed == mark))
        return false;
    Tell(Sign::Information, "Enter numbers only");
    return true;
}

void frmFind::EnableFindNext()
{
    const int position = mFindData.AbsolutePosition();
    // With 10 records, Down disables the button at position 9 and Up at position 0. All never
    // disables it, since that search can go on from the other end.
    const bool atEnd = (ChosenDirection() == Direction::Down && position == mFindData.RecordCount() - 1) ||
                       (ChosenDirection() == Direction::Up && position == 0);
    cmdFind[kFindNext]->setEnabled(!atEnd);
}

std::optional<FindCriterion> frmFind::BeginSearch()
{
    mGrid.SelectColumn(-1);
    // isHidden() is true only after an explicit hide(), whereas isVisible() would also depend on
    // the dialog being on screen.
    const QString text = txtFind->isHidden() ? cboFind->Text() : txtFind->text();
    // An empty text may be searched for in a text field, but it is neither a number nor a date.
    if (text.isEmpty() && mFindField.type != FieldType::Text) {
        Tell(Sign::Information, IsNumberField() ? "Enter a number." : "Enter a valid date.");
        return std::nullopt;
    }
    auto criterion = MakeFindCriterion(mFindField, static_cast<Match>(cboMatch->ListIndex()), text);
    if (!criterion)
        Tell(Sign::Critical, "Invalid date.");
    // The user has already been told about a missing criterion, so the callers simply stop.
    return criterion;
}

std::optional<int> frmFind::Search(FindFrom from, const FindCriterion& criterion)
{
    const WaitCursor wait;
    // Searching a clone leaves the page on its record until a match is known; without one the page
    // does not move at all.
    Recordset cursor = mFindData.Rows().Clone();
    if (!cursor.Find(from, criterion.condition, {criterion.parameter}))
        return std::nullopt;
    return cursor.AbsolutePosition();
}

void frmFind::GoTo(std::optional<int> position)
{
    if (position) {
        mFindData.MoveTo(*position);
        // This follows the move, because it depends on the new position.
        EnableFindNext();
    } else {
        Tell(Sign::Information, "No matching record found.");
    }
}

void frmFind::FindFirst()
{
    if (const auto criterion = BeginSearch())
        GoTo(Search(FindFrom::First, *criterion));
}

void frmFind::FindNext()
{
    const auto criterion = BeginSearch();
    if (!criterion)
        return;
    // All searches downwards, just as Down does.
    const bool up = ChosenDirection() == Direction::Up;
    auto found = Search(up ? FindFrom::Previous : FindFrom::Next, *criterion);
    if (!found) {
        const QString question = "Tarnwick has reached the %1 of the records.\r"
                                 "Do you wish to continue searching from the %2?";
        if (!Ask(Sign::Question, question.arg(up ? "beginning" : "end", up ? "end" : "beginning")))
            return;
        // The second search starts at the far end and may come round to the record it left. From
        // position 4 of 10, with no match in 5 to 9, it runs from 0 and can find 4 again.
        found = Search(up ? FindFrom::Last : FindFrom::First, *criterion);
    }
    // An empty result equals no position, so it goes on to GoTo, which reports that nothing
    // matched.
    if (found == mFindData.AbsolutePosition())
        Tell(Sign::Information, "No additional records found.");
    else
        GoTo(found);
}

} // namespace tarn
