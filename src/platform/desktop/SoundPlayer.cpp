#include "platform/desktop/SoundPlayer.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QtEndian>

namespace tarn {
namespace {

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

void SoundPlayer::Play(const QString& path, const QString& fallback)
{
    if (!IsWholeWave(path)) {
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
