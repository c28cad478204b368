/*
 * Lays a line edit over a grid's cell, with a button beside it when the cell has a list of values.
 * Follow places both and keeps the values, which DropDown offers as a menu and TypeAhead uses to
 * complete the typing. A choice from the menu is only signalled through Chosen; the text is not
 * set here.
 */
#include "billing/invoices/CellEditor.h"

#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>

namespace tarn {

CellEditor::CellEditor(QWidget* surface) : QLineEdit(surface), mButton(new QToolButton(surface))
{
    hide();
    setFocusPolicy(Qt::ClickFocus);
    mButton->hide();
    mButton->setArrowType(Qt::DownArrow);
    mButton->setFocusPolicy(Qt::NoFocus);
    mButton->setToolTip("Choose from the list (Alt+Down)");
    mButton->setAccessibleName(mButton->toolTip());
    connect(mButton, &QToolButton::clicked, this, &CellEditor::DropDown);
}

void CellEditor::Follow(const QRect& cell, const QStringList& values)
{
    mValues = values;
    // The button is as wide as the cell is high: a cell of 100 by 20 leaves 80 for the editor and
    // 20 for the button.
    const int buttonWidth = values.isEmpty() ? 0 : cell.height();
    setGeometry(cell.adjusted(0, 0, -buttonWidth, 0));
    mButton->setGeometry(cell.adjusted(cell.width() - buttonWidth, 0, 0, 0));
    mButton->setVisible(!values.isEmpty());
}

void CellEditor::DropDown()
{
    if (mValues.isEmpty())
        return;
    auto* list = new QMenu(parentWidget());
    list->setAttribute(Qt::WA_DeleteOnClose);
    list->setStyleSheet("QMenu { menu-scrollable: 1; }");
    list->setMinimumWidth(width() + mButton->width());
    // A single & would mark a shortcut key in the menu, so it is doubled for display; Chosen sends
    // the value unchanged.
    for (const QString& value : std::as_const(mValues))
        list->addAction(QString(value).replace(u'&', "&&"), this, [this, value] { emit Chosen(value); });
    list->popup(mapToGlobal(QPoint(0, height())));
    list->setActiveAction(list->actions().first());
}

void CellEditor::keyPressEvent(QKeyEvent* event)
{
    if (event->text().isEmpty() || !TypeAhead(event->text()))
        QLineEdit::keyPressEvent(event);
}

// The part that was not typed stays selected, so that typing on replaces it.
bool CellEditor::TypeAhead(const QString& typed)
{
    if ((hasSelectedText() ? selectionEnd() : cursorPosition()) != text().size())
        return false;
    // With "Design" shown and "ign" selected, typing "i" makes "Desi"; the text is "Design" again,
    // now with "gn" selected.
    const QString start = text().chopped(selectionLength()) + typed;
    for (const QString& value : std::as_const(mValues)) {
        if (value.startsWith(start, Qt::CaseInsensitive)) {
            setText(value);
            setSelection(static_cast<int>(start.size()), static_cast<int>(value.size() - start.size()));
            return true;
        }
    }
    return false;
}

} // namespace tarn
