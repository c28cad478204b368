// A second process that has a database open until it is killed.
#pragma once

#include "support/Rows.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace tarn {

class OtherUser {
public:
    explicit OtherUser(const QString& path)
    {
        int channel[2];
        EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, channel), 0);
        mProcess = fork();
        if (mProcess == 0) {
            close(channel[0]);
            std::optional<Database> database;
            error = ErrorOf([&] { database = Database::Open(path); }).Number();
            _exit(write(channel[1], &error, sizeof error) < 0 || read(channel[1], &error, 1) < 0);
        }
        close(channel[1]);
        mChannel = channel[0];
        EXPECT_GT(read(mChannel, &error, sizeof error), 0);
    }
    ~OtherUser()
    {
        if (mProcess > 0 && kill(mProcess, SIGKILL) == 0)
            waitpid(mProcess, nullptr, 0);
        close(mChannel);
    }

    int error = -1;

private:
    pid_t mProcess;
    int mChannel;
};

} // namespace tarn
