/*
 * Each call builds a RegistryKey of its own and keeps no state, so a new key needs CreateRegKey
 * before SetRegValue can store in it.
 */
#include "core/libRegistry.h"

#include "platform/desktop/RegistryKey.h"

namespace tarn {

QString GetRegValue(const QString& key, const QString& name)
{
    return RegistryKey(key).ReadKeyValue(name);
}

void SetRegValue(const QString& key, const QString& name, const QString& value)
{
    RegistryKey(key).WriteKeyValue(name, value);
}

void CreateRegKey(const QString& key)
{
    RegistryKey(key).Create();
}

QString RegKeyFile(const QString& key)
{
    return RegistryKey(key).Path();
}

} // namespace tarn
