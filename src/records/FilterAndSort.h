// The commands that narrow and order the Recorded Times grid, by rewriting the pieces of its query.
#pragma once

#include "ui/shared/Shell.h"

namespace tarn {

class DataGrid;

// Removes the filter that is set, or else asks for one. It also holds for the time reports.
void mnuRecordFilter_Click(Shell& shell, DataGrid& grid, DataControl& times);
void mnuRecordSortSub_Click(Shell& shell, DataGrid& grid, DataControl& times, Command direction);

} // namespace tarn
