// A second process that works until it pauses, and stays paused until it is killed; and one such that has a
// database open.
#pragma once

#include "support/Rows.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <utility>

namespace tarn {

class OtherProcess {
public:
    // The work is given a pause, which tells this process a number and waits there. Work that ends without
    // pausing fails the test.
    using Pause = std::function<void(int told)>;
    explicit OtherProcess(const std::function<void(const Pause&)>& work)
    {
        int channel[2];
        EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, channel), 0);
        mProcess = fork();
        if (mProcess == 0) {
            close(channel[0]);
            work([&](int number) {
                char byte = 0;
                _exit(write(channel[1], &number, sizeof number) < 0 || read(channel[1], &byte, 1) < 0);
            });
            _exit(1);
        }
        close(channel[1]);
        mChannel = channel[0];
        EXPECT_EQ(read(mChannel, &told, sizeof told), static_cast<ssize_t>(sizeof told));
    }
    ~OtherProcess() { Kill(); }
    Q_DISABLE_COPY_MOVE(OtherProcess)

    void Kill()
    {
        if (mProcess > 0 && kill(mProcess, SIGKILL) == 0)
            waitpid(std::exchange(mProcess, 0), nullptr, 0);
        if (mChannel >= 0)
            close(std::exchange(mChannel, -1));
    }

    int told = -1;

private:
    pid_t mProcess;
    int mChannel = -1;
};

class OtherUser : public OtherProcess {
public:
    explicit OtherUser(const QString& path)
        : OtherProcess([&path](const Pause& pause) {
              std::optional<Database> database;
              pause(ErrorOf([&] { database = Database::Open(path); }).Number());
          }),
          error(told)
    {
    }

    int error;
};

} // namespace tarn
