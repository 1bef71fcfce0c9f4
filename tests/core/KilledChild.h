#pragma once

// A child process killed at a chosen moment: the crash tests run the game's
// saves in a forked child, cut them off with SIGKILL, and then look at what
// the child left on the disk.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Runs `work` (which never returns) in a forked child, kills the child with
// SIGKILL after `delay` and reaps it. Fails unless the child died of that kill.
inline ::testing::AssertionResult KillWhileRunning(const std::function<void()>& work, std::chrono::microseconds delay)
{
    const pid_t pid = fork();
    if (pid < 0)
        return ::testing::AssertionFailure() << "fork failed";
    if (pid == 0) {
        work();
        _exit(0);
    }
    std::this_thread::sleep_for(delay);
    kill(pid, SIGKILL);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return ::testing::AssertionFailure() << "the child was not reaped";
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
        return ::testing::AssertionFailure() << "the child ended before the kill (status " << status << ")";
    return ::testing::AssertionSuccess();
}
