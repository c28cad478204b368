// The operations that write, each with the files that it works on as they are before and after it.
#pragma once

#include <QMap>
#include <QString>

#include <chrono>
#include <functional>

namespace tarn {

class Operation {
public:
    using Step = std::function<void(const QString& folder)>;

    // Each can be run twice with the result of running it once.
    static std::vector<Operation> All();

    // Makes the files in a new folder, and learns from an undisturbed run what becomes of them.
    void Rehearse(const QString& folder);
    // Empties the folder and puts the files there as they are before.
    void SetUp(const QString& folder) const;
    void Run(const QString& folder) const;

    // Throws unless every file is sound, and wholly as before or wholly as after. True for after.
    bool Judge(const QString& folder) const;
    // Throws unless a further run arrives where the undisturbed one did, and clears up.
    void RequireRetrySucceeds(const QString& folder) const;

    const char* Name() const { return mName; }
    const QString& WrittenFile() const { return mWritten; }
    // Whether Judge can tell after from before.
    bool ChangesRows() const { return mBefore != mAfter; }
    std::chrono::microseconds Duration() const { return mDuration; }

private:
    Operation(const char* name, Step create, Step run, QString written);

    QMap<QString, QByteArray> Fingerprints(const QString& folder) const;

    const char* mName;
    Step mCreate;
    Step mRun;
    QString mWritten; // the file that decides between before and after
    QString mOriginals;
    QMap<QString, QByteArray> mBefore;
    QMap<QString, QByteArray> mAfter;
    std::chrono::microseconds mDuration{};
};

// Rehearses and tries all of them side by side, each in a process and a folder of its own.
void TryEveryOperation(const QString& folder, void (*trial)(const Operation&, const QString& home));
// Whether a journal or the draft of a copy lies there.
bool HasUnfinishedFiles(const QString& folder);

} // namespace tarn
