// The Employee IDs dialog: the numbers that the command line's /E option expects.
#pragma once

#include "ui/shared/Dialog.h"

namespace tarn {

class KeyedList;

class frmEmpLst : public Dialog {
    Q_OBJECT

public:
    explicit frmEmpLst(const KeyedList& employees);
};

} // namespace tarn
