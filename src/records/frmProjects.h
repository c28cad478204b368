// The editor of one project. However it is closed, it stores what was changed.
#pragma once

#include "ui/shared/Dialog.h"

#include <optional>

class QLineEdit;

namespace tarn {

class DataControl;
class MoneyBox;

class frmProjects : public Dialog {
    Q_OBJECT

public:
    frmProjects(qint64 clientId, qint64 projectId, const QString& clientName);

    // The description, when a changed one was stored.
    std::optional<QString> NewName() const;

    void done(int result) override;

private:
    void LayOut();
    bool mskProject_KeyPress(const QKeyEvent& key);
    void mskProject_LostFocus();
    bool Store();

    DataControl* dtaProject;
    QLineEdit* mDescription;
    MoneyBox* mskProject;
    QLineEdit* mPurchaseOrder;
    bool mProjectRenamed = false;
};

} // namespace tarn
