// A dialog with OK, Cancel and Apply, of which Apply is enabled while a change is pending.
#pragma once

#include "ui/shared/Dialog.h"

class QBoxLayout;

namespace tarn {

class ApplyDialog : public Dialog {
    Q_OBJECT

protected:
    enum class Button { OK, Cancel, Apply };

    using Dialog::Dialog;

    // Names them "name(0)" to "name(2)", and returns their row.
    QBoxLayout* MakeButtons(const QString& name, const std::function<void(Button)>& click);
    QPushButton& ButtonOf(Button button) const { return *mButtons.at(static_cast<qsizetype>(button)); }

    bool IsPending() const;
    void SetPending(bool pending);

private:
    QList<QPushButton*> mButtons;
};

} // namespace tarn
