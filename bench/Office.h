// The whole program, running on a copy of a generated firm, and the timing of a step in it.
#pragma once

#include "Firms.h"
#include "support/window/RunningProgram.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace tarn {

class Office : public RunningProgram {
public:
    // Bills by the month.
    explicit Office(Firm firm);
    ~Office() override;

    // Replaces the database with a fresh copy and starts the program on it.
    void Reopen();

    // Runs during a step, which may restart it to leave its own beginning out.
    QElapsedTimer stopwatch;

private:
    void TestBody() override {}

    Firm mFirm;
};

using Step = std::function<void(Office&)>;

struct Scenario {
    Step prepare = [](Office&) {}; // before each run, and not timed
    Step step;
    int runs = 5;
};

// Registers a benchmark of the step, with everything that it leaves to be painted.
void Measure(const std::string& name, Firm firm, const Scenario& scenario);
// Registers "name, small firm" and "name, large firm".
void MeasureOnBothFirms(const std::string& name, const Scenario& scenario);

void RegisterPageBenchmarks();
void RegisterFileBenchmarks();
void RegisterStartBenchmarks();

// In MiB, of this process or another.
double PeakMemory(const QString& process = "self");

} // namespace tarn
