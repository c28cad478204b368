// Kills every operation at random moments.
#include "Operation.h"
#include "Processes.h"
#include "Trials.h"

#include <QRandomGenerator>
#include <QScopeGuard>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <thread>

namespace tarn {
namespace {

using namespace std::chrono_literals;

constexpr int kKillsEach = 30;

// The file itself is overwritten only for a moment, which chance alone would seldom hit.
enum class Aim { Anywhere, WhileOverwriting };

// False when the operation had ended by then.
bool RunAndKill(const Operation& operation, const QString& folder, Aim aim)
{
    const std::filesystem::path file = (folder + operation.WrittenFile()).toStdString();
    // Set back by an hour, so that the first write shows as a changed time even if it follows at
    // once.
    const auto untouched = last_write_time(file) - 1h;
    last_write_time(file, untouched);

    enum class Phase { Starting, Running, Ended };
    const auto phase = SharedWithChildren<std::atomic<Phase>>();
    const pid_t child = Spawn([&] {
        *phase = Phase::Running;
        // The guard also marks the end when Run throws, or the loop below could wait forever for a
        // write.
        const auto end = qScopeGuard([&] { *phase = Phase::Ended; });
        operation.Run(folder);
    });
    const bool anywhere = aim == Aim::Anywhere;
    // One aim waits until the child has begun, the other until the file is first touched or the
    // operation has ended without touching it.
    while (anywhere ? *phase == Phase::Starting
                    : *phase != Phase::Ended && last_write_time(file) == untouched)
        std::this_thread::sleep_for(50us);
    // The kill falls at a random point of the rehearsed duration, or within a millisecond of the
    // first write.
    const auto span = anywhere ? operation.Duration() : 1ms;
    std::this_thread::sleep_for(span * QRandomGenerator::system()->generateDouble());
    kill(child, SIGKILL);
    // The result is ignored, since a killed child never counts as well. Waiting makes sure that
    // the phase read next is final.
    AwaitAll({child});
    return *phase == Phase::Running;
}

void KillRepeatedly(const Operation& operation, const QString& home)
{
    const QString folder = home + "killed/";
    int running = 0;
    int writing = 0;
    int after = 0;
    for (int round = 0; round < kKillsEach; ++round) {
        operation.SetUp(folder);
        // Rounds 0, 3, 6 and so on to 27 aim at the overwriting, which makes 10 of the 30.
        const bool interrupted =
            RunAndKill(operation, folder, round % 3 == 0 ? Aim::WhileOverwriting : Aim::Anywhere);
        running += interrupted;
        writing += HasUnfinishedFiles(folder);
        const bool done = operation.Judge(folder);
        // Work that is absent is acceptable only if the kill came before the end. Judge has
        // already thrown if a file was half-changed.
        Require(done || interrupted, folder + ": the operation ended, but its work is not there");
        after += done;
        operation.RequireRetrySucceeds(folder);
    }
    const QString outcome = operation.ChangesRows()
                                ? QString("%1 before, %2 after").arg(kKillsEach - after).arg(after)
                                : "rows unchanged";
    std::printf("%-9s %d kills, %2d mid-operation, %2d left a journal or draft; %s\n", operation.Name(),
                kKillsEach, running, writing, qPrintable(outcome));
}

} // namespace

void TryKills(const QString& folder)
{
    TryEveryOperation(folder, KillRepeatedly);
}

} // namespace tarn
