// How long work tells how far it has come.
#pragma once

#include <functional>

namespace tarn {

// Called with 0 to 100, perhaps inside a transaction.
using Progress = std::function<void(int percent)>;

inline void IgnoreProgress(int /*percent*/) {}

} // namespace tarn
