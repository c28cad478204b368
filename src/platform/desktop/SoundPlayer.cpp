#include "platform/desktop/SoundPlayer.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>

namespace tarn {
namespace {

// QSoundEffect waits for ever on a pipe, or on a file too short to tell what it is.
bool LooksLikeWave(const QString& path)
{
    constexpr int kHeaderSize = 44;
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(kHeaderSize);
    return header.size() == kHeaderSize && header.startsWith("RIFF") && header.mid(8, 4) == "WAVE";
}

} // namespace

void SoundPlayer::Play(const QString& path, const QString& fallback)
{
    if (!LooksLikeWave(path)) {
        if (!fallback.isEmpty())
            Play(fallback, {});
        return;
    }
    if (QMediaDevices::audioOutputs().isEmpty())
        return;

    if (mEffect)
        mEffect->deleteLater();
    auto* effect = new QSoundEffect(QCoreApplication::instance());
    mEffect = effect;
    QObject::connect(effect, &QSoundEffect::statusChanged, effect, [this, effect, fallback] {
        if (effect->status() == QSoundEffect::Error && effect == mEffect)
            Play(fallback, {});
    });
    effect->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    effect->play();
}

} // namespace tarn
