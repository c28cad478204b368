// Plays one sound at a time on the default audio device. This is a module that the desktop layer loads for
// the first sound, because the audio libraries would slow every start.
#include <QAudioDevice>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QtEndian>

namespace {

QPointer<QObject> gEffect; // the application's child, so that it goes before the audio system does

// QSoundEffect waits for ever on a pipe, and for the rest of a file that was cut short.
bool IsWholeWave(const QString& path)
{
    constexpr int kHeaderSize = 44;
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(kHeaderSize);
    return header.size() == kHeaderSize && header.startsWith("RIFF") && header.mid(8, 4) == "WAVE" &&
           qFromLittleEndian<quint32>(header.constData() + 4) <= file.size() - 8;
}

} // namespace

// Returns at once. A file that cannot be played gives the fallback; no audio device is no error.
extern "C" void PlaySound(const QString& path, const QString& fallback)
{
    if (!IsWholeWave(path)) {
        if (!fallback.isEmpty())
            PlaySound(fallback, {});
        return;
    }
    if (QMediaDevices::audioOutputs().isEmpty())
        return;

    if (gEffect)
        gEffect->deleteLater();
    auto* effect = new QSoundEffect(QCoreApplication::instance());
    gEffect = effect;
    QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect, fallback] {
        if (effect->status() == QSoundEffect::Error && effect == gEffect)
            PlaySound(fallback, {});
    });
    effect->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    effect->play();
}
