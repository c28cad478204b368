// Finding controls by name, and working them with keys and clicks as a user would. Working a control that is
// missing, hidden or disabled throws, which fails the test.
#pragma once

#include <QKeyCombination>
#include <QWidget>

#include <stdexcept>

namespace tarn {

// A control, action or data control; that of the open dialog comes first.
QObject* FindNamed(const QString& name);

template <class T = QWidget>
T& Get(const QString& name)
{
    T* found = dynamic_cast<T*>(FindNamed(name));
    if (!found)
        throw std::runtime_error("There is no such control: " + name.toStdString());
    return *found;
}

// What a box, label, list or button shows; a masked box with its prompts.
QString Text(const QString& name);
QStringList Items(const QString& list);
bool IsEnabled(const QString& name);
bool IsShown(const QString& name);
bool IsChecked(const QString& name);
QString Focused();

void Click(const QString& name, Qt::MouseButton button = Qt::LeftButton);
void RightClick(const QString& name);
void Hover(const QString& name);
// Clicks a cell of a grid or, with column 0, an entry of a list.
void ClickCell(const QString& view, int row, int column, Qt::KeyboardModifiers modifiers = {});
void DoubleClickCell(const QString& view, int row, int column);
void ClickHeader(const QString& grid, int column);
// Picks the entry of a list or a drop-down list.
void Choose(const QString& list, const QString& entry);
// Chooses a menu item, also of a popup menu that is open.
void Menu(const QString& item);

// Moves the focus as the Tab key would.
void Focus(const QString& name);
// These two go to whatever has the focus. "\t" is Tab and "\n" is Enter.
void Type(const QString& keys);
void Press(QKeyCombination key);
// Focuses the box, erases it and types.
void Fill(const QString& box, const QString& keys);

void Activate(QWidget* window);
// Lets queued events run.
void Settle();

} // namespace tarn
