// A desktop that only records what it is asked to do. It is the desktop in use while it lives.
#pragma once

#include "platform/desktop/Desktop.h"

#include <QStringList>

#include <vector>

namespace tarn {

class ScriptedDesktop : public Desktop {
public:
    ScriptedDesktop() { SetDesktop(this); }
    ~ScriptedDesktop() override { SetDesktop(nullptr); }
    Q_DISABLE_COPY_MOVE(ScriptedDesktop)

    void PlaySound(const QString& path, const QString&) override { sounds << path; }

    bool ComposeMail(const Mail& mail) override
    {
        mails.push_back(mail);
        return mailWorks;
    }

    bool OpenBrowser(const QUrl& address) override
    {
        addresses << address.toString();
        return browserWorks;
    }

    bool StartAgain(const QString& workingFolder) override
    {
        restarts << workingFolder;
        return restartWorks;
    }

    bool IsOnNetwork(const QString&) override { return onNetwork; }
    QString ComputerName() override { return computerName; }

    QStringList sounds;
    std::vector<Mail> mails;
    QStringList addresses;
    QStringList restarts; // their working folders

    bool mailWorks = true;
    bool browserWorks = true;
    bool restartWorks = true;
    bool onNetwork = false;
    QString computerName = "FRONTDESK";
};

} // namespace tarn
