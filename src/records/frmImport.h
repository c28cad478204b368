// The dialog that copies another client's projects. It is accepted once they are copied.
#pragma once

#include "ui/shared/Dialog.h"

namespace tarn {

class BoundCombo;
class DataControl;

class frmImport : public Dialog {
    Q_OBJECT

public:
    explicit frmImport(qint64 clientId);

private:
    void cmdImport_Click();

    const qint64 mClientId;
    DataControl* dtaImportClients;
    BoundCombo* dcboImportClients;
};

} // namespace tarn
