#include "platform/desktop/RegistryKey.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace tarn {

RegistryKey::RegistryKey(const QString& key)
    : mPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' +
            key.section(u'\\', 1).replace(u'\\', u'/') + ".ini")
{
}

void RegistryKey::Create() const
{
    QDir().mkpath(QFileInfo(mPath).path());
    QFile(mPath).open(QIODevice::NewOnly);
}

QString RegistryKey::ReadKeyValue(const QString& name) const
{
    // A hand-edited text with a comma and no quotes comes back as a list.
    return QSettings(mPath, QSettings::IniFormat).value(name).toStringList().join(u',');
}

void RegistryKey::WriteKeyValue(const QString& name, const QString& value) const
{
    if (!QFile::exists(mPath))
        return;
    QSettings file(mPath, QSettings::IniFormat);
    if (file.value(name) == QVariant(value))
        return; // spares a wait for the disk
    file.setValue(name, value);
    file.sync();
}

} // namespace tarn
