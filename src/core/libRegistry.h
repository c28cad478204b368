// Named values under a key of the user's registry. A failure shows only as an empty or unwritten value.
#pragma once

#include <QString>

namespace tarn {

QString GetRegValue(const QString& key, const QString& name);
// Stores nothing when the key does not exist.
void SetRegValue(const QString& key, const QString& name, const QString& value);
void CreateRegKey(const QString& key);
// The file that holds the key, for a message that names it.
QString RegKeyFile(const QString& key);

} // namespace tarn
