/*
 * Sends a mail and plays sounds through the desktop that is in force after SetDesktop(nullptr),
 * with a small script as the mail program and odd files as the sounds.
 */
#include "support/Sandbox.h"

#include <QScopeGuard>
#include <QTest>

#include <sys/stat.h>

namespace tarn {
namespace {

class RealDesktop : public Sandbox {
protected:
    RealDesktop() { SetDesktop(nullptr); }
};

TEST_F(RealDesktop, HandsAMailToTheClientWithoutAShell)
{
    const auto restore = qScopeGuard([path = qgetenv("PATH")] { qputenv("PATH", path); });
    // With the sandbox folder as the whole PATH, no mail program is found until the script below
    // is written there, so the first call fails.
    qputenv("PATH", QFile::encodeName(Folder()));
    const Mail mail{"bugs@example.org", "It's $(broken)", "One\nTwo", "/a b/tarn.log"};
    EXPECT_FALSE(TheDesktop().ComposeMail(mail));

    WriteFile("xdg-email", "#!/bin/sh\nprintf '[%s]' \"$@\" > arguments\n");
    QFile::setPermissions("xdg-email", QFile::ReadOwner | QFile::ExeOwner);
    ASSERT_TRUE(TheDesktop().ComposeMail(mail));
    // The script may still be running when ComposeMail returns, so its output is waited for.
    ASSERT_TRUE(QTest::qWaitFor([] { return !ReadFile("arguments").isEmpty(); }, 60000));
    EXPECT_EQ(
        ReadFile("arguments"),
        "[--utf8][--subject][It's $(broken)][--body][One\nTwo][--attach][/a b/tarn.log][bugs@example.org]");
}

TEST_F(RealDesktop, NeitherHangsNorThrowsOnWhatIsNoSound)
{
    // Opening a pipe to read normally blocks until a writer comes, which could hang the player.
    ASSERT_EQ(mkfifo("pipe.wav", 0600), 0);
    WriteFile("text.wav", "not a sound");
    WriteFile("broken.wav", "RIFF....WAVE" + QByteArray(100, 'x'));
    for (const char* name : {"missing.wav", "pipe.wav", "text.wav", "broken.wav", "."}) {
        EXPECT_NO_THROW(TheDesktop().PlaySound(name, name));
        QCoreApplication::processEvents();
    }
}

} // namespace
} // namespace tarn
