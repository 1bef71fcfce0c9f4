#pragma once

// A child process killed at a chosen moment: the crash tests run the game's
// saves in a forked child, cut them off with SIGKILL, and then look at what
// the child left on the disk.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <string>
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

// Runs `work` in a forked child that kills itself with SIGKILL at a step it
// chooses (a crash or a power cut at that very step), and reaps it. Fails
// unless the child died of that kill.
inline ::testing::AssertionResult KillAtChosenStep(const std::function<void()>& work)
{
    const pid_t pid = fork();
    if (pid < 0)
        return ::testing::AssertionFailure() << "fork failed";
    if (pid == 0) {
        work();
        _exit(0);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return ::testing::AssertionFailure() << "the child was not reaped";
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
        return ::testing::AssertionFailure() << "the child ended before its step (status " << status << ")";
    return ::testing::AssertionSuccess();
}

// Runs `work` in a forked child, for what must not touch the test's own
// process (a lowered limit, a mount namespace of its own). `work` returns
// what went wrong, in words, or an empty string.
inline ::testing::AssertionResult PassesInChild(const std::function<std::string()>& work)
{
    int report[2];
    if (pipe(report) != 0)
        return ::testing::AssertionFailure() << "pipe failed";
    const pid_t pid = fork();
    if (pid < 0)
        return ::testing::AssertionFailure() << "fork failed";
    if (pid == 0) {
        close(report[0]);
        const std::string failure = work();
        for (std::size_t done = 0; done < failure.size();) {
            const ssize_t n = write(report[1], failure.data() + done, failure.size() - done);
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        _exit(failure.empty() ? 0 : 1);
    }
    close(report[1]);
    std::string said;
    char buffer[4096];
    for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(n));
    close(report[0]);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return ::testing::AssertionFailure() << "the child was not reaped";
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return ::testing::AssertionFailure() << "in the child (status " << status << "): " << said;
    return ::testing::AssertionSuccess();
}
