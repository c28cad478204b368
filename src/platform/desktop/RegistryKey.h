// One key of the user's registry: an INI file, such as $XDG_CONFIG_HOME/Tarnwick/Options.ini for
// "Software\Tarnwick\Options". Nothing is held between calls.
#pragma once

#include <QString>

namespace tarn {

class RegistryKey {
public:
    explicit RegistryKey(const QString& key);

    // Leaves the values of an existing key as they are.
    void Create() const;
    // Empty when the key or the value is missing.
    QString ReadKeyValue(const QString& name) const;
    // The value is on disk when the call returns. Stores nothing when the key does not exist.
    void WriteKeyValue(const QString& name, const QString& value) const;
    const QString& Path() const { return mPath; }

private:
    QString mPath;
};

} // namespace tarn
