// What the start offers when the data file cannot be used: to try again while another workstation writes to
// it, to repair a damaged one, or to choose another data file or a folder for a blank one. The file that
// could not be used is never replaced, but by its own repair when the user asks for it.
#pragma once

#include "core/FileFault.h"

namespace tarn {

// True when the start should open the data file again: the user waited, repaired it or chose another.
bool OfferAnotherWay(const FileFault& fault);

} // namespace tarn
