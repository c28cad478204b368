// Usage: stress writers|kills|disks. scripts/stress runs all three.
#include "Processes.h"
#include "Trials.h"
#include "core/Globals.h"
#include "support/Isolation.h"
#include "support/ScriptedClock.h"

#include <QCoreApplication>

#include <map>

int main(int argc, char** argv)
{
    using namespace tarn;
    const std::map<std::string, void (*)(const QString&)> trials = {
        {"writers", TryConcurrentWriters}, {"kills", TryKills}, {"disks", TryBadDisks}};
    if (argc != 2 || !trials.contains(argv[1])) {
        std::fputs("Usage: stress writers|kills|disks\n", stderr);
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // or every child would repeat what is still buffered

    const Isolation isolation;
    const QCoreApplication application(argc, argv);
    const ScriptedClock clock(DateTime(QDate(2026, 12, 16)));
    gBillingCycle = BillingCycle::Monthly;
    // Not in the temporary folder, which may be memory, where syncing costs nothing.
    const QTemporaryDir folder(QCoreApplication::applicationDirPath() + "/stress-XXXXXX");
    return ExitCodeOf([&] { trials.at(argv[1])(folder.path()); });
}
