// Finds a running instance of the same user. A crashed one leaves nothing in the way.
#pragma once

#include <QFile>
#include <QObject>

class QLocalServer;

namespace tarn {

class SingleInstance : public QObject {
    Q_OBJECT

public:
    // Becomes the first instance unless one is running; destroying it gives that place up.
    explicit SingleInstance(const QString& name);
    ~SingleInstance() override;

    bool AnotherIsRunning() const;
    // Makes the running instance emit Summoned.
    void SummonOther();

signals:
    void Summoned();

private:
    void Listen();

    QString mSocketPath;
    QFile mLock;
    QLocalServer* mServer = nullptr;
    bool mAnotherIsRunning = false;
};

} // namespace tarn
