/*
 * Hosts the program on a throwaway copy of a firm and turns a scenario into a registered
 * benchmark. Each benchmark builds its own Office, repeats preparation and step, and reports the
 * best time together with the peak of memory. Nothing runs at registration, so the scenario is
 * copied into the benchmark.
 */
#include "Office.h"

#include "core/Settings.h"
#include "core/libRegistry.h"

#include <malloc.h>

namespace tarn {

Office::Office(Firm firm) : mFirm(firm)
{
    // Must precede Reopen, which starts the program.
    SetRegValue(kOptionsKey, "Billing", QString::number(static_cast<int>(BillingCycle::Monthly)));
    Reopen();
}

Office::~Office()
{
    RunningProgram::TearDown();
}

void Office::Reopen()
{
    QFile::remove(gDatabasePath);
    QFile::copy(FirmPath(mFirm), gDatabasePath);
    // Otherwise the first write would pay for flushing the whole copy.
    sync();
    Start();
}

void Measure(const std::string& name, Firm firm, const Scenario& scenario)
{
    const auto run = [firm, scenario](benchmark::State& state) {
        Office office(firm);
        // Hands freed heap back first, so that an earlier benchmark's memory does not count in
        // this one's peak.
        malloc_trim(0);
        WriteFile("/proc/self/clear_refs", "5"); // starts the peak of memory anew
        double best = std::numeric_limits<double>::max();
        for (int i = 0; i < scenario.runs; ++i) {
            scenario.prepare(office);
            // Finishes what the preparation left to be done before the stopwatch starts.
            Settle();
            office.stopwatch.start();
            scenario.step(office);
            Settle();
            best = std::min(best, static_cast<double>(office.stopwatch.nsecsElapsed()) / 1e9);
        }
        // The work is already done: this single iteration only hands over the best time.
        for ([[maybe_unused]] auto once : state)
            state.SetIterationTime(best);
        state.counters["MiB"] = PeakMemory();
    };
    benchmark::RegisterBenchmark(name.c_str(), run)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

void MeasureOnBothFirms(const std::string& name, const Scenario& scenario)
{
    Measure(name + ", small firm", Firm::Small, scenario);
    Measure(name + ", large firm", Firm::Large, scenario);
}

double PeakMemory(const QString& process)
{
    const QByteArray status = ReadFile("/proc/" + process + "/status");
    // A line "VmHWM:   20480 kB" splits into three words, of which the second gives 20480 / 1024 =
    // 20 MiB.
    return status.mid(status.indexOf("VmHWM:")).simplified().split(' ').value(1).toDouble() / 1024;
}

} // namespace tarn
