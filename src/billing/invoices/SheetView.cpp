/*
 * Sends keys, clicks and focus changes of a table view through one path that accepts the cell and
 * writes the row before the cursor leaves them. Tab, MoveTo and MoveRows ask AcceptCell or Update
 * first and stay put on a refusal, whereas SetCursor moves without asking. One editor serves
 * whichever cell is current, and mEditing tells whether it is open. The derived class decides
 * through AcceptText and WriteRow what is accepted and stored.
 */
#include "billing/invoices/SheetView.h"

#include "billing/invoices/CellEditor.h"
#include "platform/controls/Events.h"
#include "platform/controls/Focus.h"
#include "ui/shared/EditCommands.h"

#include <QCoreApplication>
#include <QHeaderView>

#include <algorithm>

namespace tarn {

// The view's own editing accepts a cell whenever a message box takes the focus, and cannot refuse a move.
// So all keys and clicks are handled here.
SheetView::SheetView(int lastEditableColumn, int maxLength)
    : Form("frmMain"), mEditor(new CellEditor(viewport())), mLastEditableColumn(lastEditableColumn)
{
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    mEditor->setMaxLength(maxLength);

    OnKeyDown(this, Handler(&SheetView::KeyDown));
    OnKeyDown(mEditor, Handler(&SheetView::KeyDown));
    // Selection follows the focus in SetCursor, so setting the cursor on its own cell brings the
    // highlight back. The same call in LostFocus removes it.
    OnGotFocus(this, Handler([this] { SetCursor(Row(), Col()); }));
    OnLostFocus(this, Handler(&SheetView::LostFocus));
    connect(mEditor, &CellEditor::Chosen, this, Handler(&SheetView::Choose));
    WatchMouse();
}

bool SheetView::Update()
{
    // The cell comes first because accepting it can be what changes the row. If it is refused, the
    // row is not written.
    return AcceptCell() && (!RowHasChanges() || WriteRow());
}

bool SheetView::IsPending() const
{
    return mEditing || RowHasChanges();
}

void SheetView::reset()
{
    // Closing does not accept: text still in the editor is discarded, since its cell may no longer
    // exist after the reset.
    CloseEditor();
    QTableView::reset();
    PlaceEditor();
}

void SheetView::SetCursor(int row, int column)
{
    // Row 7 of five rows becomes 4. In an empty grid the upper limit is -1, below the lower one,
    // which std::clamp does not allow; this form yields -1 and so an invalid cell.
    const QModelIndex cell = model()->index(std::min(std::max(row, 0), model()->rowCount() - 1),
                                            std::clamp(column, 0, mLastEditableColumn));
    // The grid counts as its own ancestor here, so this is true with the focus on the grid as well
    // as in the editor.
    const bool focused = isAncestorOf(window()->focusWidget());
    selectionModel()->setCurrentIndex(cell, focused ? QItemSelectionModel::ClearAndSelect
                                                    : QItemSelectionModel::Clear);
    PlaceEditor();
}

void SheetView::keyPressEvent(QKeyEvent* event)
{
    // Otherwise the table view would move the cursor itself, without accepting or writing
    // anything.
    event->ignore();
}

void SheetView::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    // An open cell takes the focus back whenever the grid receives it, so typing goes on where it
    // stopped.
    if (mEditing)
        mEditor->setFocus();
}

void SheetView::updateGeometries()
{
    QTableView::updateGeometries();
    PlaceEditor();
}

void SheetView::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    PlaceEditor();
}

void SheetView::WatchMouse()
{
    const auto onMouse = [this](QWidget* surface, QEvent::Type type, std::function<void(QPoint)> action) {
        OnEvent(surface, type, [this, action = Handler(std::move(action))](QEvent& event) {
            if (isEnabled())
                action(static_cast<QMouseEvent&>(event).pos());
            return true;
        });
    };
    onMouse(viewport(), QEvent::MouseButtonPress, [this](QPoint place) {
        const QModelIndex cell = indexAt(place);
        if (cell.isValid())
            MoveTo(cell.row(), cell.column());
        else
            Update();
    });
    onMouse(viewport(), QEvent::MouseButtonDblClick, [this](QPoint place) {
        // The press before it may have been refused, leaving the cursor in another cell; that cell
        // must not open.
        if (indexAt(place) == currentIndex())
            OpenEditor();
    });
    onMouse(verticalHeader()->viewport(), QEvent::MouseButtonPress, [this](QPoint place) {
        // The focus comes first because SetCursor selects nothing without it. The whole row is
        // then added to the selected cell, unless the move was refused or the click was below the
        // last row.
        setFocus();
        if (const int row = rowAt(place.y()); row >= 0 && MoveTo(row, 0))
            selectionModel()->select(currentIndex(), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    });
    // The empty actions keep dragging, and below a double click on a row's number, from doing
    // anything.
    for (QWidget* surface : {viewport(), verticalHeader()->viewport()})
        onMouse(surface, QEvent::MouseMove, [](QPoint) {});
    onMouse(verticalHeader()->viewport(), QEvent::MouseButtonDblClick, [](QPoint) {});
}

bool SheetView::KeyDown(const QKeyEvent& key)
{
    if (!currentIndex().isValid())
        SetCursor(0, 0);
    // An empty grid still has no cell after SetCursor. Keys with Ctrl are left to others.
    if (!currentIndex().isValid() || (key.modifiers() & Qt::ControlModifier))
        return false;

    // This has to precede Navigate, which would take Alt+Down for a move to the next row.
    if (key.key() == Qt::Key_F4 || (key.key() == Qt::Key_Down && (key.modifiers() & Qt::AltModifier)))
        mEditor->DropDown();
    else if (key.key() == Qt::Key_Escape && mEditing)
        CloseEditor();
    else if (key.key() == Qt::Key_Escape)
        DropRowChanges();
    else if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab)
        Tab(key.key() == Qt::Key_Backtab || (key.modifiers() & Qt::ShiftModifier) ? -1 : 1);
    else if (key.key() == Qt::Key_Delete && !mEditing)
        DeleteRow();
    else
        return Navigate(key.key()) || (!mEditing && StartTyping(key));
    return true;
}

bool SheetView::Navigate(int key)
{
    // A viewport 250 high with rows of 24 gives 10 rows. The minimum of 1 lets the page keys move
    // even in a very low grid.
    const int page = std::max(viewport()->height() / verticalHeader()->defaultSectionSize(), 1);
    if (key == Qt::Key_Up || key == Qt::Key_Down)
        MoveRows(key == Qt::Key_Up ? -1 : 1);
    else if (key == Qt::Key_PageUp || key == Qt::Key_PageDown)
        MoveRows(key == Qt::Key_PageUp ? -page : page);
    else if ((key == Qt::Key_Left || key == Qt::Key_Right) && !mEditing)
        SetCursor(Row(), Col() + (key == Qt::Key_Left ? -1 : 1));
    else if ((key == Qt::Key_Home || key == Qt::Key_End) && !mEditing)
        SetCursor(Row(), key == Qt::Key_Home ? 0 : mLastEditableColumn);
    else
        return false;
    return true;
}

bool SheetView::StartTyping(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_F2)
        return OpenEditor();
    // Alt alone rules a character out, while Alt together with another modifier can still type
    // one.
    const bool character =
        !key.text().isEmpty() && key.text().front().isPrint() && key.modifiers() != Qt::AltModifier;
    if ((!character && key.key() != Qt::Key_Backspace) || !OpenEditor())
        return false;
    // The key that opened the cell is sent on to the editor, or it would be lost. All text is
    // selected by then, so typing 5 over 12 leaves 5. KeyDown sees the key again but does not
    // return here, as mEditing is now set.
    QKeyEvent first(QEvent::KeyPress, key.key(), key.modifiers(), key.text());
    QCoreApplication::sendEvent(mEditor, &first);
    return true;
}

void SheetView::Tab(int step)
{
    if (!AcceptCell())
        return;
    if (step > 0)
        TabbingOn();

    const int column = Col() + step;
    // TabbingOn may have changed the row, so the edge is worked out after it. A changed last row
    // is not an edge going forward: MoveTo writes it and goes on to the row below.
    const bool atEdge = step < 0 ? Row() == 0 : Row() == model()->rowCount() - 1 && !RowHasChanges();
    if (column >= 0 && column <= mLastEditableColumn)
        SetCursor(Row(), column);
    else if (!atEdge)
        MoveTo(Row() + step, step > 0 ? 0 : mLastEditableColumn);
    else if (Update())
        QWidget::focusNextPrevChild(step > 0); // NOLINT(bugprone-parent-virtual-call): to leave the grid
}

// A row that is written sends the cursor to its first column, and the move goes on from there.
void SheetView::MoveRows(int rows)
{
    if (Update())
        SetCursor(Row() + rows, Col());
}

bool SheetView::MoveTo(int row, int column)
{
    // Within a row only the cell has to be accepted, and the row stays pending. The target was
    // fixed by the caller, so it holds even if writing moves the cursor.
    if (!(row == Row() ? AcceptCell() : Update()))
        return false;
    SetCursor(row, column);
    return true;
}

void SheetView::Choose(const QString& value)
{
    // Closing first drops what was typed, so that only the chosen value is accepted.
    CloseEditor();
    setFocus();
    AcceptText(value);
}

void SheetView::LostFocus()
{
    if (!Update())
        KeepFocus(this);
    else
        SetCursor(Row(), Col());
}

bool SheetView::OpenEditor()
{
    if (!currentIndex().isValid())
        return false;
    scrollTo(currentIndex());
    mEditor->setAlignment(Qt::Alignment::fromInt(currentIndex().data(Qt::TextAlignmentRole).toInt()));
    mEditor->setAccessibleName(model()->headerData(Col(), Qt::Horizontal).toString());
    mEditor->setText(currentIndex().data(Qt::EditRole).toString());
    mEditor->selectAll();
    mEditing = true;
    mEditor->show();
    mEditor->setFocus();
    EnableEditItems();
    return true;
}

void SheetView::CloseEditor()
{
    // Cleared before the focus moves, since focusInEvent would otherwise hand it straight back to
    // the editor.
    mEditing = false;
    if (window()->focusWidget() == mEditor)
        setFocus();
    mEditor->hide();
}

void SheetView::PlaceEditor()
{
    // There is no selection model until a model is set, and the view can update its geometry
    // before that. The list is offered only for a selected cell.
    const bool selected = selectionModel() && selectionModel()->isSelected(currentIndex());
    mEditor->Follow(visualRect(currentIndex()), selected ? ValueList(Col()) : QStringList());
}

bool SheetView::AcceptCell()
{
    if (!mEditing)
        return true;
    const QString text = mEditor->text();
    // Closed before AcceptText, whose message box takes the focus: LostFocus would otherwise find
    // the cell open and accept it a second time. Refused text is therefore gone, and the cell
    // shows its former value.
    CloseEditor();
    // OpenEditor filled the editor from the same role, so a cell that was opened and left
    // untouched changes nothing.
    return text == currentIndex().data(Qt::EditRole).toString() || AcceptText(text);
}

} // namespace tarn
