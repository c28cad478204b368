// Keeps Cut, Copy and Paste in step with the main window's active control.
#pragma once

#include <QPointer>
#include <QWidget>

namespace tarn {

// The page control that had the focus last, or that the tab switch named.
inline QPointer<QWidget> gActiveControl;

// Makes the control the active one and selects its text. The main window calls it on every got-focus.
void SelectOnFocus(QWidget* control);
void EnableEditItems();
void DisableEditItems();

// The text of a text, masked or notes box, or of a combo box that allows typing.
class EditTarget {
public:
    explicit EditTarget(QWidget* control);
    // The focused box of the main window; when a page has named another control, that one.
    static EditTarget Current();

    explicit operator bool() const { return mBox; }
    QWidget* Box() const { return mBox; }
    bool IsLocked() const;
    QString SelectedText() const;
    void ReplaceSelection(const QString& text) const;
    void SelectAll() const;

private:
    QWidget* mBox = nullptr;
};

} // namespace tarn
