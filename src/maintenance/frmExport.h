// The Export dialog: picks the folder that gets a copy of the database.
#pragma once

#include "ui/shared/Dialog.h"

namespace tarn {

class ComboBox;
class FolderList;
class Shell;

class frmExport : public Dialog {
public:
    explicit frmExport(Shell& shell);

private:
    void cmdExport_Click();
    void drvExport_Change();
    void ShowDriveOfFolder();

    Shell& mShell;
    FolderList* dirExport;
    ComboBox* drvExport;
};

} // namespace tarn
