// A database as the first release wrote it.
#pragma once

#include <QString>

namespace tarn {

// "Version 2.0 Beta 1", with a small firm in it whose values include the awkward ones.
void CreateFirstVersionDatabase(const QString& path);

} // namespace tarn
