// What the pages and dialogs know of the main window.
#pragma once

#include "ui/shared/Command.h"

#include <QScopedValueRollback>
#include <QString>

class QAction;
class QWidget;

namespace tarn {

class DataControl;
class Page;

class Shell {
public:
    virtual ~Shell() = default;

    // The pieces of the Recorded Times query. Each after the first is empty or begins with a blank.
    QString mBilledTimesSQL;
    QString mBilledTimesFILTER;
    QString mBilledTimesDATES;
    QString mBilledTimesORDER;
    QString mReportFILTER; // "" or " AND " and one condition
    bool mAutoGenerate = false;
    QString mTimerComments;

    QString BilledTimesSource() const
    {
        return mBilledTimesSQL + mBilledTimesFILTER + mBilledTimesDATES + mBilledTimesORDER;
    }

    // While loading, the pages neither follow their data controls nor ask whether to save.
    bool IsLoading() const { return mLoading; }
    [[nodiscard]] QScopedValueRollback<bool> Loading() { return QScopedValueRollback(mLoading, true); }

    virtual QWidget* Window() = 0;
    virtual Tab CurrentTab() const = 0;
    virtual Page& CurrentPage() = 0;
    // The tab stays as it was when its view password is refused.
    virtual void ShowTab(Tab tab) = 0;

    virtual void Enable(Command command, bool enabled) = 0;
    virtual QAction& ActionOf(Command command) = 0;
    // Runs the command as its toolbar button does, whether or not it is enabled.
    virtual void PressButton(Command command) = 0;
    virtual void EnableMoveControls(DataControl& data) = 0;
    virtual void ShowPopup(Popup popup) = 0;

    virtual void MousePrompt(const QString& prompt) = 0;
    virtual void ShowAlarmState(bool on) = 0;
    // "Record: n of m", or nothing without a current row, and the move commands to match.
    virtual void ShowRecordPosition(DataControl& data) = 0;
    virtual void ShowProgress(int percent) = 0;
    virtual void HideProgress() = 0;

    // Shows the password prompt. Gates call CheckPassword, which asks only until it is given once.
    virtual bool PromptForPassword() = 0;

protected:
    void SetLoadingTrue() { mLoading = true; }
    void SetLoadingFalse() { mLoading = false; }

private:
    bool mLoading = false;
};

// The main window, from its first activation until it unloads.
inline Shell* gMainHwnd = nullptr;

} // namespace tarn
