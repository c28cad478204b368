// Plays one sound at a time on the default audio device.
#pragma once

#include <QPointer>
#include <QString>

namespace tarn {

class SoundPlayer {
public:
    // Returns at once. A file that cannot be played gives the fallback; no audio device is no error.
    void Play(const QString& path, const QString& fallback);

private:
    QPointer<QObject> mEffect; // the application's child, so that it goes before the audio system does
};

} // namespace tarn
