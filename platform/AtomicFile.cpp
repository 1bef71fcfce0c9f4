#include "platform/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The part of a temporary file's name after the file's own name: a dot and
// the six letters or digits that mkstemp puts in place of "XXXXXX".
constexpr std::string_view kTemporarySuffix = ".XXXXXX";
// A fresh temporary file that a cleanup removed before its writer could lock
// it is made again; this many times at most.
constexpr int kTemporaryFileAttempts = 5;

bool Fail(std::string* error, const std::string& what)
{
    if (error)
        *error = what + ": " + std::strerror(errno);
    return false;
}

std::string FolderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

bool IsAsciiLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Creates and locks a new temporary file beside path; -1 when it cannot.
int CreateLockedTemporaryFile(const std::string& path, std::string& tempPath)
{
    for (int attempt = 0; attempt < kTemporaryFileAttempts; ++attempt) {
        std::string pattern = path + std::string(kTemporarySuffix);
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        const int fd = mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0)
            return -1;
        // A file system without locks still gets its saves, unlocked.
        while (flock(fd, LOCK_EX) != 0 && errno == EINTR) {
        }
        struct stat info {};
        if (fstat(fd, &info) != 0) {
            const int saved = errno;
            close(fd);
            unlink(name.data());
            errno = saved;
            return -1;
        }
        // A start-up cleanup may have taken it for a dead writer's file in the
        // moment between its making and its locking, and removed it.
        if (info.st_nlink == 0) {
            close(fd);
            continue;
        }
        tempPath = name.data();
        return fd;
    }
    errno = EAGAIN;
    return -1;
}

} // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error)
{
    std::string tempPath;
    const int fd = CreateLockedTemporaryFile(path, tempPath);
    if (fd < 0)
        return Fail(error, "cannot create a temporary file beside " + path);

    auto abandon = [&](const std::string& what) {
        const int saved = errno;
        unlink(tempPath.c_str());
        close(fd);
        errno = saved;
        return Fail(error, what);
    };

    // mkstemp makes the file private; give it the mode a new file gets.
    const mode_t mask = umask(0);
    umask(mask);
    struct stat old {};
    const mode_t mode = stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : (0666 & ~mask);
    if (fchmod(fd, mode) != 0)
        return abandon("cannot set the mode of " + tempPath);

    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return abandon("cannot write " + path);
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (fsync(fd) != 0)
        return abandon("cannot flush " + path);
    // The lock stays with a second descriptor until the rename is done, so
    // that no cleanup takes the finished file for a dead writer's; closing
    // the first still reports a late write error.
    const int lockFd = dup(fd);
    if (lockFd < 0)
        return abandon("cannot keep " + tempPath + " locked");
    if (close(fd) != 0) {
        const int saved = errno;
        unlink(tempPath.c_str());
        close(lockFd);
        errno = saved;
        return Fail(error, "cannot close " + path);
    }
    if (rename(tempPath.c_str(), path.c_str()) != 0) {
        const int saved = errno;
        unlink(tempPath.c_str());
        close(lockFd);
        errno = saved;
        return Fail(error, "cannot replace " + path);
    }
    close(lockFd);
    // Make the rename itself durable.
    const int dirFd = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        fsync(dirFd);
        close(dirFd);
    }
    return true;
}

bool ReadWholeFile(const std::string& path, std::string& bytes)
{
    // Asked before opening, so that no device is ever opened; asked again of
    // what was opened, in case the name has been changed in between.
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > off_t(kMaxReadBytes))
        return false;
    // O_NONBLOCK: should a FIFO have taken the file's place, opening it does
    // not wait for a writer.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return false;
    }
    // One byte more than the bound tells a file that has grown past it.
    std::string content(kMaxReadBytes + 1, '\0');
    std::size_t got = 0;
    while (got < content.size()) {
        const ssize_t n = read(fd, content.data() + got, content.size() - got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            close(fd);
            return false;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    close(fd);
    if (got > kMaxReadBytes)
        return false;
    content.resize(got);
    bytes = std::move(content);
    return true;
}

std::optional<std::string> TemporaryFileTarget(std::string_view fileName)
{
    const std::size_t n = kTemporarySuffix.size();
    if (fileName.size() <= n || fileName[fileName.size() - n] != '.')
        return std::nullopt;
    for (std::size_t i = fileName.size() - n + 1; i < fileName.size(); ++i) {
        if (!IsAsciiLetterOrDigit(fileName[i]))
            return std::nullopt;
    }
    return std::string(fileName.substr(0, fileName.size() - n));
}

bool RemoveAbandonedTemporaryFile(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat opened {};
    struct stat named {};
    bool removed = false;
    // A writer holds its temporary file locked until it has renamed it; a
    // lock that can be had means the writer is gone. The name must still
    // stand for the file that was locked.
    if (fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0
        && lstat(path.c_str(), &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
        removed = unlink(path.c_str()) == 0;
    close(fd);
    return removed;
}
