// The dialog in which the firm's tasks are added, edited and removed.
#pragma once

#include "ui/shared/Dialog.h"

namespace tarn {

class ListBox;

class frmTask : public Dialog {
    Q_OBJECT

public:
    frmTask();

signals:
    void TasksChanged();

private:
    void Add();
    void Edit();
    void Remove();

    ListBox* lstTask;
};

} // namespace tarn
