/*
 * Forks children that run a function and report by exit code, and waits for them.
 */
#include "Processes.h"

#include "Trials.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace tarn {

int ExitCodeOf(const std::function<void()>& work)
{
    try {
        work();
        return 0;
    } catch (const std::exception& failure) {
        std::printf("FAILED: %s\n", failure.what());
        return 1;
    }
}

pid_t Spawn(const std::function<void()>& work)
{
    const pid_t child = fork();
    Require(child >= 0, "no process could be started");
    if (child == 0) {
        // The child dies with its parent, so an aborted trial leaves no writers behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Leaves without running the exit handlers and destructors inherited from the parent.
        _exit(ExitCodeOf(work));
    }
    return child;
}

bool AwaitAll(const std::vector<pid_t>& children)
{
    bool well = true;
    for (const pid_t child : children) {
        int status = 0;
        // The status is 0 only after a normal exit with code 0, not after a signal. Every child is
        // waited for, even once one has failed.
        well &= waitpid(child, &status, 0) == child && status == 0;
    }
    return well;
}

} // namespace tarn
