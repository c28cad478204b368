// The Options dialog: the user's settings and the biller's details.
#pragma once

#include "admin/ApplyDialog.h"

#include <optional>

class QTabWidget;

namespace tarn {

class BillerOptions;
class GeneralOptions;

class frmOptions : public ApplyDialog {
    Q_OBJECT

public:
    frmOptions();

    // False when an entry was refused or the biller's details could not be stored.
    bool ApplyOptions();
    // Applying a new data location closes the dialog; the program must then restart with this folder.
    std::optional<QString> NewDataFolder() const { return mNewDataFolder; }

signals:
    // The process-wide settings have changed.
    void Applied();

private:
    void closeEvent(QCloseEvent* event) override;

    void cmdOptions_Click(Button button);
    void ShowRefused(QWidget* control);

    QTabWidget* SSTabOptions;
    GeneralOptions* mGeneral;
    BillerOptions* mBiller;
    std::optional<QString> mNewDataFolder;
};

} // namespace tarn
