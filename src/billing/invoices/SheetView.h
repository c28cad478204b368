// A grid that is typed in like a spreadsheet. A cell is accepted when it is left and a row is written when it
// is left; either may be refused, and then the cursor stays. Esc drops the cell's edit, then the row's.
#pragma once

#include "ui/shared/Form.h"

#include <QTableView>

namespace tarn {

class CellEditor;

class SheetView : public QTableView, public Form {
    Q_OBJECT

public:
    // Accepts the cell and writes the row. False when either was refused.
    bool Update();
    // Whether anything typed is not yet written.
    bool IsPending() const;

    void reset() override;

protected:
    // The columns from 0 to the one given can be typed in.
    SheetView(int lastEditableColumn, int maxLength);

    // These two tell the user why they refuse.
    virtual bool AcceptText(const QString& text) = 0;
    virtual bool WriteRow() = 0;
    virtual bool RowHasChanges() const = 0;
    virtual void DropRowChanges() = 0;
    virtual void DeleteRow() = 0;
    // The Tab key is about to leave the accepted cell.
    virtual void TabbingOn() = 0;
    virtual QStringList ValueList(int column) const = 0;

    int Row() const { return currentIndex().row(); }
    int Col() const { return currentIndex().column(); }
    // Without accepting or writing anything. A place outside the grid means the nearest cell.
    void SetCursor(int row, int column);

private:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;

    void WatchMouse();
    bool KeyDown(const QKeyEvent& key);
    bool Navigate(int key);
    bool StartTyping(const QKeyEvent& key);
    void Tab(int step);
    void MoveRows(int rows);
    bool MoveTo(int row, int column);
    void Choose(const QString& value);
    void LostFocus();

    bool OpenEditor();
    void CloseEditor();
    void PlaceEditor();
    bool AcceptCell();

    CellEditor* mEditor;
    int mLastEditableColumn;
    bool mEditing = false;
};

} // namespace tarn
