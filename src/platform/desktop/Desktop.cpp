/*
 * Carries out sounds, mail, browsing and restarts through Qt, a sound module and other programs,
 * for whoever asks TheDesktop(). That gives the desktop set with SetDesktop, which is not owned,
 * or else a single system one made on first use.
 */
#include "platform/desktop/Desktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QLibrary>
#include <QProcess>
#include <QSysInfo>

#include <linux/magic.h>
#include <sys/vfs.h>

namespace tarn {
namespace {

class SystemDesktop : public Desktop {
public:
    void PlaySound(const QString& path, const QString& fallback) override
    {
        using Player = void (*)(const QString&, const QString&);
        // Looked up on the first call only; a failed lookup is kept too, so each later call just
        // warns again.
        static const auto play = reinterpret_cast<Player>(
            QLibrary::resolve(QCoreApplication::applicationDirPath() + "/tarn_sound.so", "PlaySound"));
        if (play)
            play(path, fallback);
        else
            qWarning("The sound module cannot be loaded.");
    }

    bool ComposeMail(const Mail& mail) override
    {
        QStringList arguments{"--utf8", "--subject", mail.subject, "--body", mail.text};
        if (!mail.attachment.isEmpty())
            arguments << "--attach" << mail.attachment;
        // True means that the program started, not that a mail was sent.
        return QProcess::startDetached("xdg-email", arguments << mail.recipient);
    }

    bool OpenBrowser(const QUrl& address) override { return QDesktopServices::openUrl(address); }

    bool StartAgain(const QString& workingFolder) override
    {
        // Drops the first argument, the program's own name, which would otherwise arrive as an
        // extra one.
        return QProcess::startDetached(QCoreApplication::applicationFilePath(),
                                       QCoreApplication::arguments().mid(1), workingFolder);
    }

    bool IsOnNetwork(const QString& folder) override
    {
        struct statfs volume {};
        // A folder that cannot be examined, such as a missing one, counts as local.
        if (statfs(QFile::encodeName(folder).constData(), &volume) != 0)
            return false;
        // The field is signed and its width varies by platform, while CIFS_SUPER_MAGIC has its top
        // bit set, so both are compared as 32 unsigned bits.
        const auto type = static_cast<quint32>(volume.f_type);
        return type == NFS_SUPER_MAGIC || type == SMB_SUPER_MAGIC || type == CIFS_SUPER_MAGIC ||
               type == SMB2_SUPER_MAGIC;
    }

    QString ComputerName() override { return QSysInfo::machineHostName(); }
};

Desktop* gReplacement = nullptr;

} // namespace

Desktop& TheDesktop()
{
    static SystemDesktop system;
    return gReplacement ? *gReplacement : system;
}

void SetDesktop(Desktop* desktop)
{
    gReplacement = desktop;
}

} // namespace tarn
