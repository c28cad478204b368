// Keeps the records that a running timing will be saved under from being deleted.
#pragma once

#include <QString>

namespace tarn {

// True, after telling the user, when the record is chosen on the Timer page and a timing runs.
bool RefuseWhileTimed(bool chosen, const QString& noun, const QString& name);

} // namespace tarn
