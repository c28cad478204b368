// The box that lies over a grid's cell while it is typed in, and the cell's drop-down list of values.
#pragma once

#include <QLineEdit>

class QToolButton;

namespace tarn {

class CellEditor : public QLineEdit {
    Q_OBJECT

public:
    explicit CellEditor(QWidget* surface);

    // Moves to a cell, whether or not it is being typed in. With values, the cell gets a drop-down button.
    void Follow(const QRect& cell, const QStringList& values);
    void DropDown();

signals:
    void Chosen(const QString& value);

private:
    void keyPressEvent(QKeyEvent* event) override;

    bool TypeAhead(const QString& typed);

    QToolButton* mButton;
    QStringList mValues;
};

} // namespace tarn
