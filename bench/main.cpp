// Runs the benchmarks and prints each target beside what was measured. Each time is the best of several runs.
#include "Office.h"
#include "support/Isolation.h"

#include <QApplication>

#include <cstdio>

namespace {

// With a benchmark as yardstick the limit is a ratio of times; with "MiB" it is the peak of memory
// itself. Both names must match the registered ones exactly, or the target is silently passed
// over.
struct Target {
    std::string subject;
    double limit;
    std::string yardstick; // the benchmark that it is a multiple of, or "MiB"
};

// Holds when the large firm takes at most twice as long as the small one, so a step whose cost
// grows with the data misses it.
Target ByFirmSize(const std::string& name)
{
    return {name + ", large firm", 2, name + ", small firm"};
}

// If "R" takes 400 ms, a limit of 0.25 allows 100 ms.
const std::vector<Target> kTargets = {
    {"start", 2, "a bare window"},
    {"start", 60, "MiB"},
    ByFirmSize("choose an employee"),
    ByFirmSize("save a time"),
    {"open All", 1, "R"},
    {"open Today", 0.25, "R"},
    {"open a cycle", 0.25, "R"},
    {"jump through the list", 100, "MiB"},
    {"Select All", 0.25, "R"},
    {"Select All", 100, "MiB"},
    {"Total of all rows", 2, "R"},
    {"sort", 2, "R"},
    {"filter", 2, "R"},
    {"find the last row", 2, "R"},
    ByFirmSize("next client"),
    ByFirmSize("next employee"),
    ByFirmSize("next invoice"),
    {"next payment, large firm", 0.25, "R"},
    {"invoice a cycle, with its preview", 1, "R"},
    {"preview an invoice", 1, "R"},
    {"preview a cycle's times", 1, "R"},
    {"preview all times", 15, "R"},
    {"preview all times", 300, "MiB"},
    {"back up", 3, "VACUUM INTO"},
    {"compact", 3, "VACUUM INTO"},
    {"archive", 3, "plain archive"},
    {"restore", 3, "plain restore"},
    {"import", 3, "plain import"},
};

// Prints the usual console report while collecting results by name, which PrintTargets compares
// once all benchmarks have run.
class TargetReporter : public benchmark::ConsoleReporter {
public:
    TargetReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // The function name is the bare name given at registration; the full run name also
            // carries parts such as the iterations. The times may be divided by each other because
            // every benchmark here is registered in milliseconds.
            if (run.counters.contains("MiB"))
                mResults[run.run_name.function_name] = {run.GetAdjustedRealTime(), run.counters.at("MiB")};
        }
    }

    // False when a target is missed. Those that a filter left out are passed over.
    bool PrintTargets() const
    {
        bool allHold = true;
        std::printf("\n| what | measured | at most | of | |\n|---|---|---|---|---|\n");
        for (const Target& target : kTargets) {
            const bool memory = target.yardstick == "MiB";
            // A memory target needs no second result, a ratio needs both.
            if (!mResults.contains(target.subject) || !(memory || mResults.contains(target.yardstick)))
                continue;
            const Result& result = mResults.at(target.subject);
            const double measured = memory ? result.memory : result.time / mResults.at(target.yardstick).time;
            // Keeps an earlier miss, and the loop goes on so that the table shows every target.
            allHold = allHold && measured <= target.limit;
            std::printf("| %-34s | %6.2f | %5g | %-30s | %s |\n", target.subject.c_str(), measured,
                        target.limit, target.yardstick.c_str(),
                        measured <= target.limit ? "holds" : "MISSED");
        }
        return allHold;
    }

private:
    struct Result {
        double time;
        double memory;
    };

    std::map<std::string, Result> mResults;
};

} // namespace

int main(int argc, char** argv)
{
    // Built first and so destroyed last, after the application and the reporter.
    const tarn::Isolation isolation;
    // Takes the benchmark library's own flags out of argv before Qt sees the rest.
    benchmark::Initialize(&argc, argv);
    const QApplication application(argc, argv);

    tarn::RegisterStartBenchmarks();
    tarn::RegisterPageBenchmarks();
    tarn::RegisterFileBenchmarks();
    TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Expectations that failed inside a step also fail the program, even when every target holds.
    return reporter.PrintTargets() && !testing::UnitTest::GetInstance()->Failed() ? EXIT_SUCCESS
                                                                                  : EXIT_FAILURE;
}
