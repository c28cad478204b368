// The start of the real executable, against that of a bare window.
#include "Office.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

namespace tarn {
namespace {

constexpr int kRuns = 15;
constexpr qint64 kQuietNanoseconds = 150'000'000;

// A program is ready when its main thread, having worked, stays idle: it is then waiting for the user.
double SecondsUntilIdle(QProcess& process)
{
    QElapsedTimer timer;
    timer.start();
    process.start();
    process.waitForStarted();
    const QString statistics = QString("/proc/%1/schedstat").arg(process.processId());
    QByteArray last;
    qint64 lastWorked = 0;
    while (timer.nsecsElapsed() - lastWorked < kQuietNanoseconds) {
        if (const QByteArray now = ReadFile(statistics); std::exchange(last, now) != now)
            lastWorked = timer.nsecsElapsed();
        QThread::usleep(500);
    }
    return static_cast<double>(lastWorked) / 1e9;
}

void MeasureStart(benchmark::State& state, const QString& executable)
{
    const Office office(Firm::Large);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("XDG_RUNTIME_DIR",
                       office.Folder()); // so that the office's own program is not in the way

    // The median, because a process that a busy machine holds up seems idle too soon.
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        QProcess process;
        process.setProgram(QCoreApplication::applicationDirPath() + u'/' + executable);
        process.setProcessEnvironment(environment);
        times.push_back(SecondsUntilIdle(process));
        state.counters["MiB"] =
            std::max<double>(state.counters["MiB"], PeakMemory(QString::number(process.processId())));
        if (process.waitForFinished(0))
            state.SkipWithError("The program did not stay up; it needs a display.");
        process.kill();
        process.waitForFinished();
    }
    std::ranges::sort(times);
    for ([[maybe_unused]] auto once : state)
        state.SetIterationTime(times[kRuns / 2]);
}

} // namespace

void RegisterStartBenchmarks()
{
    for (const auto& [name, executable] : {std::pair{"a bare window", "bare_window"}, {"start", "tarn"}})
        benchmark::RegisterBenchmark(name, MeasureStart, executable)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
}

} // namespace tarn
