// The two generated firms. Their recorded times run up to the scripted clock's today.
#pragma once

#include <QString>

namespace tarn {

enum class Firm { Small, Large };

// The firm's database, generated at first use and kept beside the executable. Work on a copy.
QString FirmPath(Firm firm);

} // namespace tarn
