// The commands that work alike on every page: New, Delete and Save, the moves, and Cut, Copy and Paste.
#pragma once

#include "ui/shared/Shell.h"

namespace tarn {

void mnuRecordUpdate_Click(Shell& shell, Command command);
void mnuRecordMove_Click(Shell& shell, Command command);
void mnuEditItem_Click(Command command);

} // namespace tarn
