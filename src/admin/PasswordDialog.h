// What the two password dialogs share: concealed boxes above OK and Cancel, and a yes or no as the answer.
#pragma once

#include "ui/shared/Dialog.h"

class QFormLayout;
class QLineEdit;

namespace tarn {

class PasswordDialog : public Dialog {
    Q_OBJECT

public:
    bool LoginSucceeded() const { return result() == Accepted; }

protected:
    PasswordDialog(const QString& name, const QString& caption);

    QLineEdit* AddBox(int labelIndex, const QString& label, const QString& name);
    // Comes after the last box.
    void AddButtons();
    virtual void cmdOK_Click() = 0;

    // Refuses a wrong password with a message, and offers the box for another try.
    bool HoldsPassword(QLineEdit* box);
    static void Refuse(QLineEdit* box, const QString& message, const QString& title);

private:
    QFormLayout* mRows;
};

} // namespace tarn
