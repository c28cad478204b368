/*
 * Builds named controls with a common look and lays them out in a grid. FieldGrid keeps a cursor,
 * mRow and mColumn, that each added field moves to the right; AddLabel wraps it to a new row when
 * the columns run out, so the label has to be placed before its field.
 */
#include "ui/shared/Widgets.h"

#include "platform/controls/Icons.h"

namespace tarn {
namespace {

// Each row of fields takes three rows of the grid: the labels, the fields and a gap.
constexpr int kGridRows = 3;
constexpr int kLabelGap = 3;
constexpr int kRowGap = 4;

// Keeps an accessible name that the field already has. Otherwise the label's text is used without
// its mnemonic marks, so "&Name" is announced as "Name".
void Describe(QWidget* field, QLabel* label)
{
    label->setBuddy(field);
    if (field->accessibleName().isEmpty())
        field->setAccessibleName(label->text().remove(u'&'));
}

} // namespace

QString Indexed(const QString& name, int index)
{
    return QString("%1(%2)").arg(name).arg(index);
}

QLineEdit* MakeTextBox(const QString& name, int maxLength)
{
    auto* box = Make<QLineEdit>(name);
    box->setMaxLength(maxLength);
    return box;
}

QLineEdit* MakeDisplayBox(const QString& name, Qt::Alignment alignment)
{
    auto* box = Make<QLineEdit>(name);
    box->setEnabled(false);
    box->setAlignment(alignment);
    QPalette palette;
    // A disabled box would otherwise draw its text greyed; this gives it the colour of active
    // text.
    palette.setColor(QPalette::Disabled, QPalette::Text, palette.color(QPalette::Active, QPalette::Text));
    box->setPalette(palette);
    return box;
}

QLineEdit* MakeHiddenBox(const QString& name, QWidget* owner)
{
    // The box goes into no layout that would give it a parent, so the owner is passed here and
    // deletes it.
    auto* box = Make<QLineEdit>(name, owner);
    box->hide();
    return box;
}

QPushButton* MakePictureButton(const QString& name, const QString& icon, const QString& description,
                               int iconSize)
{
    auto* button = Make<QPushButton>(name);
    button->setIcon(Icon(icon));
    button->setIconSize({iconSize, iconSize});
    button->setToolTip(description);
    button->setAccessibleName(description);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return button;
}

QGroupBox* MakeFrame(const QString& name, const QString& caption)
{
    return Make<QGroupBox>(name, caption);
}

void SetBold(QWidget* control)
{
    QFont font = control->font();
    font.setBold(true);
    control->setFont(font);
}

void SetBoldItalic(QWidget* control)
{
    QFont font = control->font();
    font.setItalic(true);
    control->setFont(font);
    // SetBold starts from the font the control has now, so the italic set just before is kept.
    SetBold(control);
}

void SetRed(QLabel* label)
{
    QPalette palette;
    // A default palette is the application's, so its window colour tells a dark theme from a light
    // one.
    const bool dark = palette.color(QPalette::Window).lightnessF() < 0.5F;
    palette.setColor(QPalette::WindowText, dark ? QColor(0xff, 0x8a, 0x80) : QColor(0xc0, 0, 0));
    label->setPalette(palette);
}

void FitWidthTo(QLineEdit* box, const QString& longestText)
{
    // The two extra letters leave room for the box's frame and margins.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(longestText + "MM"));
}

QLayout* ButtonRow(std::initializer_list<QWidget*> buttons)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, kRowGap, 0, 0);
    // The stretch comes before the buttons and takes the spare width, which pushes them to the
    // right.
    row->addStretch();
    for (QWidget* button : buttons)
        row->addWidget(button);
    return row;
}

FieldGrid::FieldGrid(QWidget* owner) : QGridLayout(owner)
{
    setVerticalSpacing(kLabelGap);
    for (int column = 0; column < kColumns; ++column)
        setColumnStretch(column, 1);
}

QLabel* FieldGrid::Add(const QString& label, QWidget* field, int columns)
{
    // This comes first because it may move mRow and mColumn. After a field of 8 columns, one of 6
    // would reach 14 of 12, so both its label and the field go to the next row.
    QLabel* caption = AddLabel(label, columns);
    // The columns share the width, whatever each box would like for itself.
    if (qobject_cast<QLineEdit*>(field) && field->minimumWidth() == 0)
        field->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    addWidget(field, mRow + 1, mColumn, 1, columns);
    Describe(field, caption);
    mColumn += columns;
    return caption;
}

QLabel* FieldGrid::Add(const QString& label, std::initializer_list<QWidget*> fields, int columns)
{
    QLabel* caption = AddLabel(label, columns);
    auto* row = new QHBoxLayout;
    row->setSpacing(kRowGap);
    addLayout(row, mRow + 1, mColumn, 1, columns);
    for (QWidget* field : fields) {
        row->addWidget(field);
        // A disabled display box in front is passed over, so the label's shortcut leads to a field
        // that can be used.
        if (!caption->buddy() && field->isEnabled())
            Describe(field, caption);
    }
    mColumn += columns;
    return caption;
}

void FieldGrid::AddLabelled(QWidget* fields)
{
    // Spans the label row and the field row, since these fields have labels inside. The cursor is
    // then at the end, so the next field wraps.
    addWidget(fields, mRow, mColumn, 2, kColumns - mColumn);
    mColumn = kColumns;
}

void FieldGrid::NextRow()
{
    // The gap below a finished row gives up the stretch AddLabel gave it and becomes a fixed
    // space. With mRow at 0, labels are in grid row 0, fields in 1 and the gap in 2; the next
    // labels go to 3.
    setRowStretch(mRow + 2, 0);
    setRowMinimumHeight(mRow + 2, kRowGap);
    mRow += kGridRows;
    mColumn = 0;
}

// Call it after the last field: a later AddLabel gives the gap row its stretch again.
void FieldGrid::StretchLastRow()
{
    setRowStretch(mRow + 1, 1);
    setRowStretch(mRow + 2, 0);
}

QLabel* FieldGrid::AddLabel(const QString& text, int columns)
{
    if (mColumn + columns > kColumns)
        NextRow();
    auto* label = new QLabel(text);
    // Text that looks like markup is shown as typed.
    label->setTextFormat(Qt::PlainText);
    addWidget(label, mRow, mColumn, 1, columns);
    // While this row is the last, spare height collects beneath it instead of spreading the rows
    // apart.
    setRowStretch(mRow + 2, 1);
    return label;
}

} // namespace tarn
