// The world outside the program. Tests put a scripted desktop in the real one's place.
#pragma once

#include <QString>
#include <QUrl>

namespace tarn {

struct Mail {
    QString recipient;
    QString subject;
    QString text;
    QString attachment;
};

class Desktop {
public:
    virtual ~Desktop() = default;

    // Returns at once. A file that cannot be played gives the fallback; no audio device is no error.
    virtual void PlaySound(const QString& path, const QString& fallback) = 0;
    // Opens the mail client's own dialog, where the user sends or cancels.
    virtual bool ComposeMail(const Mail& mail) = 0;
    virtual bool OpenBrowser(const QUrl& address) = 0;
    // Starts the running executable anew, with the same arguments, in that folder.
    virtual bool StartAgain(const QString& workingFolder) = 0;
    virtual bool IsOnNetwork(const QString& folder) = 0;
    // Empty when it cannot be read.
    virtual QString ComputerName() = 0;
};

Desktop& TheDesktop();
// Null brings the real desktop back.
void SetDesktop(Desktop* desktop);

} // namespace tarn
