// One tab of the main window, as the window and the record commands call it.
#pragma once

#include "ui/shared/Form.h"
#include "ui/shared/Shell.h"

#include <QWidget>

#include <vector>

namespace tarn {

// A page is enabled only while it is the current one. Its callers trap its errors.
class Page : public QWidget, public Form {
    Q_OBJECT

public:
    explicit Page(Shell& shell);

    // Binds the page to the database, while the shell is loading.
    virtual void Load() {}
    // After loading, and again whenever the options were applied.
    virtual void ApplySettings() {}
    // The window is about to close: stores or drops pending edits. False keeps the window open.
    virtual bool FinishEdits() { return true; }
    virtual void Unload() {}

    virtual bool ViewNeedsPassword() const { return false; }
    virtual bool EditNeedsPassword() const { return false; }

    // Of the commands that depend on the page, those to enable before Enter.
    virtual std::vector<Command> Commands() const { return {}; }
    virtual void Enter() {}
    virtual void Leave() {}

    // What the move commands and Find work on.
    virtual DataControl* Data() { return nullptr; }
    // Becomes the active control when the page is entered.
    virtual QWidget* FirstField() { return nullptr; }
    // The field that Find searches while this control is the active one; "" when it stands for none.
    virtual QString FieldOf(const QWidget* control);

    // The page's steps of the record commands. The edit password has been given.
    virtual void NewRecord() {}
    virtual void DeleteRecord() {}
    virtual void SaveRecord() {}

signals:
    // New or Delete went through, so that lists on other pages may be out of date.
    void RecordsAddedOrDeleted();

protected:
    bool IsCurrent() { return &mShell.CurrentPage() == this; }
    // True when the page is not protected, or the password is given.
    bool MayEdit() const;
    // The question before a deletion, with No preselected.
    static bool ConfirmDelete(const QString& question);

    // What the status bar says while the mouse is over the control.
    void SetHint(QWidget* control, const QString& hint);
    void SetHint(QWidget* control, std::function<QString()> hint);

    Shell& mShell;
};

} // namespace tarn
