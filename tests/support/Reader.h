// A user who may only read the data.
#pragma once

#include <QDir>
#include <QDirIterator>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarn {

// For as long as it lives, this process is a user who may read a data folder but write only the working
// folder and the settings; the superuser, who may write anything, becomes nobody for that.
class Reader {
public:
    explicit Reader(const QString& dataFolder) : mDataFolder(dataFolder)
    {
        for (const QString& folder : {QDir::currentPath(), qEnvironmentVariable("XDG_CONFIG_HOME")})
            Open(folder);
        QDirIterator data(dataFolder, QDir::Files);
        while (data.hasNext())
            chmod(QFile::encodeName(data.next()).constData(), 0444);
        chmod(QFile::encodeName(dataFolder).constData(), 0555);
        EXPECT_EQ(seteuid(mUser == 0 ? 65534 : mUser), 0);
    }
    ~Reader()
    {
        EXPECT_EQ(seteuid(mUser), 0);
        chmod(QFile::encodeName(mDataFolder).constData(), 0755);
    }
    Q_DISABLE_COPY_MOVE(Reader)

private:
    static void Open(const QString& folder)
    {
        chmod(QFile::encodeName(folder).constData(), 0777);
        QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                             QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            const QFileInfo entry = entries.nextFileInfo();
            chmod(QFile::encodeName(entry.filePath()).constData(), entry.isDir() ? 0777 : 0666);
        }
    }

    const uid_t mUser = geteuid();
    QString mDataFolder;
};

} // namespace tarn
