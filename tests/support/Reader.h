// A user who may only read the data.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarn {

// For as long as it lives, this process is a user who may read a data folder but write only the working
// folder and the settings; the superuser, who may write anything, becomes nobody for that. Nobody has a
// runtime folder of this test's own, so that tests side by side do not meet there as one running program.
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
        const QString runtime = QDir::current().absoluteFilePath(".runtime");
        QDir().mkdir(runtime);
        EXPECT_EQ(chown(QFile::encodeName(runtime).constData(), Other(), static_cast<gid_t>(-1)), 0);
        chmod(QFile::encodeName(runtime).constData(), 0700);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        BecomeOther();
        if (!MayReadTheProgramsFolder()) {
            EXPECT_EQ(seteuid(mUser), 0);
            CopyShippedFiles();
            BecomeOther();
        }
    }
    ~Reader()
    {
        EXPECT_EQ(seteuid(mUser), 0);
        qputenv("XDG_RUNTIME_DIR", mRuntime);
        chmod(QFile::encodeName(mDataFolder).constData(), 0755);
    }
    Q_DISABLE_COPY_MOVE(Reader)

    // A file that lies there but that this user may not read, not even as its owner.
    void Withhold(const QString& file) const
    {
        EXPECT_EQ(seteuid(mUser), 0);
        EXPECT_EQ(chmod(QFile::encodeName(file).constData(), 0), 0) << file.toStdString();
        BecomeOther();
    }

private:
    uid_t Other() const { return mUser == 0 ? 65534 : mUser; }
    void BecomeOther() const { EXPECT_EQ(seteuid(Other()), 0); }

    static bool MayReadTheProgramsFolder()
    {
        QFile layout(QCoreApplication::applicationDirPath() + "/Invoice.rpt");
        return layout.open(QIODevice::ReadOnly);
    }

    // A clone in a folder that others may not enter, such as /root, keeps the layouts, pictures, sounds and
    // help beside the program from nobody. The program looks for them in the working folder first.
    static void CopyShippedFiles()
    {
        QDirIterator shipped(QCoreApplication::applicationDirPath(),
                             {"*.rpt", "*.ico", "*.bmp", "*.wav", "*.hlp"}, QDir::Files);
        while (shipped.hasNext()) {
            const QFileInfo file = shipped.nextFileInfo();
            EXPECT_TRUE(QFile::copy(file.filePath(), file.fileName())) << file.fileName().toStdString();
        }
    }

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
    const QByteArray mRuntime = qgetenv("XDG_RUNTIME_DIR");
    QString mDataFolder;
};

} // namespace tarn
