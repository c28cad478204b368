// Makers of named controls, and the grid that lays out labelled fields, so that all windows look alike.
#pragma once

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tarn {

// The name of a member of a control array: "txtClient(0)".
QString Indexed(const QString& name, int index);

template <class Control, class... Arguments>
Control* Make(const QString& name, Arguments&&... arguments)
{
    auto* control = new Control(std::forward<Arguments>(arguments)...);
    control->setObjectName(name);
    return control;
}

QLineEdit* MakeTextBox(const QString& name, int maxLength);
// Disabled, yet easy to read.
QLineEdit* MakeDisplayBox(const QString& name, Qt::Alignment alignment = Qt::AlignLeft);
// Never shown: it only carries a bound field.
QLineEdit* MakeHiddenBox(const QString& name, QWidget* owner);
// The description is the tool tip and the accessible name.
QPushButton* MakePictureButton(const QString& name, const QString& icon, const QString& description,
                               int iconSize = 20);
QGroupBox* MakeFrame(const QString& name, const QString& caption);
void SetBold(QWidget* control);
void SetBoldItalic(QWidget* control);
// Dark red, or a lighter red on a dark palette.
void SetRed(QLabel* label);
// As wide as its longest text needs, and no wider.
void FitWidthTo(QLineEdit* box, const QString& longestText);
// A dialog's buttons, in this order at the right.
QLayout* ButtonRow(std::initializer_list<QWidget*> buttons);

// Fields with their labels above them, in twelve equal columns. They are added, and tabbed through, from left
// to right; one that does not fit starts the next row.
class FieldGrid : public QGridLayout {
public:
    static constexpr int kColumns = 12;

    explicit FieldGrid(QWidget* owner = nullptr);

    // The label also becomes the field's accessible name. An empty one only keeps its place.
    QLabel* Add(const QString& label, QWidget* field, int columns = kColumns);
    // Several controls side by side under one label, which belongs to the first that can take the focus.
    QLabel* Add(const QString& label, std::initializer_list<QWidget*> fields, int columns = kColumns);
    // Fields that bring their own labels, in the rest of the current row.
    void AddLabelled(QWidget* fields);
    void NextRow();
    // Spare height goes to the row added last, or else stays below it.
    void StretchLastRow();

private:
    QLabel* AddLabel(const QString& text, int columns);

    int mRow = 0;
    int mColumn = 0;
};

} // namespace tarn
