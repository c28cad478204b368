// The editor for one recorded time.
#pragma once

#include "ui/shared/Dialog.h"

class QCheckBox;
class QLineEdit;

namespace tarn {

class ComboBox;
class FieldGrid;
class NotesBox;
class Recordset;
class SteppedSpan;

// ShowModal is true when the time was stored.
class frmEdit : public Dialog {
    Q_OBJECT

public:
    // Edits the current row of the Recorded Times query.
    explicit frmEdit(const Recordset& row);

    // Asks whether to save when anything was changed.
    void reject() override;

signals:
    // A typed task may have been added to the firm's tasks.
    void TasksChanged();

private:
    QLayout* MakeBottomRow();
    void Form_Load(const Recordset& row);
    void cboEditClient_Click();
    QStringList EditValues() const;
    void SaveAndClose();
    void Store();

    ComboBox* cboEditEmployee;
    ComboBox* cboEditClient;
    ComboBox* cboEditProject;
    ComboBox* cboEditTask;
    NotesBox* txtEditComments;
    QCheckBox* chkEditBillable;
    QLineEdit* txtEditHours;
    SteppedSpan* mSpan = nullptr;

    // Of the row as it is stored.
    qint64 mTimeId = 0;
    qint64 mClientId = 0;
    qint64 mProjectId = 0;
    QString mProjectDescription;
    QStringList mRememberedValues;
};

} // namespace tarn
