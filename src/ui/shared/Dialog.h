// The base of the program's dialogs: fixed in size, centred over the main window, its handlers trapped.
#pragma once

#include "ui/shared/Form.h"

#include <QDialog>

namespace tarn {

class Dialog : public QDialog, public Form {
    Q_OBJECT

public:
    Dialog(const QString& name, const QString& caption);

    // Returns when the dialog has closed, with true when it was accepted.
    bool ShowModal();

    void setVisible(bool visible) override;

protected:
    // The least width, in average characters, for a dialog whose contents alone would make it narrow.
    void SetWidthInCharacters(int characters);
    // Where it appears; over the main window unless overridden.
    virtual void Place();

private:
    int mLeastWidth = 0;
};

// Centres on the screen while there is no main window. The window is kept on the screen, and made smaller
// where it would not fit.
void CenterOverMain(QWidget& form);

} // namespace tarn
