#include "platform/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes every byte to fd, through short writes and interruptions; false on
// an error, with errno telling which.
bool WriteAll(int fd, std::string_view bytes)
{
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// The part of a temporary file's name after the file's own name: a dot and
// the six letters or digits that mkstemp puts in place of "XXXXXX".
constexpr std::string_view kTemporarySuffix = ".XXXXXX";
// A fresh temporary file that a cleanup removed before its writer could lock
// it is made again; this many times at most.
constexpr int kTemporaryFileAttempts = 5;

bool Fail(FileError* error, const std::string& what)
{
    if (error)
        *error = {errno, what + ": " + std::strerror(errno)};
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

// A temporary file written and flushed, still locked, waiting for its rename.
struct WrittenTemporary {
    std::string path;     // the file it replaces
    std::string tempPath; // the temporary file
    int lockFd = -1;      // holds the lock until the rename is done
};

// Removes the temporary file and lets its lock go, keeping errno.
void Abandon(WrittenTemporary& temp)
{
    const int saved = errno;
    unlink(temp.tempPath.c_str());
    close(temp.lockFd);
    temp.lockFd = -1;
    errno = saved;
}

// Writes bytes to a new temporary file beside path and flushes it to the
// disk. On failure nothing is left behind.
bool WriteTemporary(const std::string& path, std::string_view bytes, WrittenTemporary& temp, FileError* error)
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

    if (!WriteAll(fd, bytes))
        return abandon("cannot write " + path);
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
    temp = {path, tempPath, lockFd};
    return true;
}

// Renames the temporary file over its file. Its lock is let go afterwards
// (ReleaseLock), or at once when the rename fails and the file is removed.
bool RenameTemporary(WrittenTemporary& temp, FileError* error)
{
    if (rename(temp.tempPath.c_str(), temp.path.c_str()) != 0) {
        Abandon(temp);
        return Fail(error, "cannot replace " + temp.path);
    }
    return true;
}

void ReleaseLock(WrittenTemporary& temp)
{
    if (temp.lockFd >= 0)
        close(temp.lockFd);
    temp.lockFd = -1;
}

// Makes the renames in a folder durable.
void FlushFolder(const std::string& folder)
{
    const int dirFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        fsync(dirFd);
        close(dirFd);
    }
}

} // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes, FileError* error)
{
    WrittenTemporary temp;
    if (!WriteTemporary(path, bytes, temp, error) || !RenameTemporary(temp, error))
        return false;
    ReleaseLock(temp);
    FlushFolder(FolderOf(path));
    return true;
}

std::vector<bool> WriteFilesAtomically(const std::vector<FileToWrite>& files, std::vector<FileError>* errors)
{
    std::vector<bool> replaced(files.size(), false);
    std::vector<FileError> why(files.size());
    std::vector<WrittenTemporary> temps(files.size());
    std::vector<bool> written(files.size(), false);
    for (std::size_t i = 0; i < files.size(); ++i)
        written[i] = WriteTemporary(files[i].path, files[i].bytes, temps[i], &why[i]);
    // The old files are held open until every rename is done. Otherwise the
    // rename that replaces one also frees its space on the disk, which
    // takes longer than the renames themselves: a crash in that time would
    // leave this file new and the next one old.
    std::vector<int> oldFiles;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (written[i])
            oldFiles.push_back(OpenRegularFileForReading(files[i].path));
    }
    // The renames, one right after the other.
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (written[i])
            replaced[i] = RenameTemporary(temps[i], &why[i]);
    }
    for (WrittenTemporary& temp : temps)
        ReleaseLock(temp);
    for (int fd : oldFiles) {
        if (fd >= 0)
            close(fd);
    }
    std::set<std::string> folders;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (replaced[i])
            folders.insert(FolderOf(files[i].path));
    }
    for (const std::string& folder : folders)
        FlushFolder(folder);
    if (errors)
        *errors = std::move(why);
    return replaced;
}

NewFilesBatch::~NewFilesBatch()
{
    for (const Pending& file : pending_)
        unlink(file.tempPath.c_str());
}

bool NewFilesBatch::add(const std::string& path, std::string_view bytes, unsigned mode, FileError* error)
{
    std::string pattern = path + std::string(kTemporarySuffix);
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        added_.push_back(false);
        return Fail(error, "cannot create a temporary file beside " + path);
    }
    const auto abandon = [&](const std::string& what) {
        const int saved = errno;
        close(fd);
        unlink(name.data());
        errno = saved;
        added_.push_back(false);
        return Fail(error, what);
    };
    const mode_t mask = umask(0);
    umask(mask);
    if (fchmod(fd, static_cast<mode_t>(mode) & 0666 & ~mask) != 0)
        return abandon("cannot set the mode of " + std::string(name.data()));
    if (!WriteAll(fd, bytes))
        return abandon("cannot write " + path);
    if (close(fd) != 0) {
        const int saved = errno;
        unlink(name.data());
        errno = saved;
        added_.push_back(false);
        return Fail(error, "cannot close " + path);
    }
    pending_.push_back({path, name.data()});
    added_.push_back(true);
    return true;
}

namespace {

// Renames from over to, unless a file is there: EEXIST then. File systems
// without the kernel's no-replace rename get a link and an unlink, which
// never replace either.
int RenameWithoutReplacing(const std::string& from, const std::string& to)
{
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    if (link(from.c_str(), to.c_str()) != 0)
        return errno;
    unlink(from.c_str());
    return 0;
}

} // namespace

NewFilesBatch::Result NewFilesBatch::finish(const std::function<void(int renamed)>& afterRename)
{
    Result result;
    std::vector<Outcome> ofPending(pending_.size(), Outcome::Failed);
    std::set<std::string> folders;
    for (const Pending& file : pending_)
        folders.insert(FolderOf(file.path));
    // One flush of each file system for the whole batch, where a flush of
    // each file would cost a few milliseconds apiece. Where the system
    // refuses that call (a sandbox's filter, say), each file is flushed on
    // its own; a file that cannot be is not put in place.
    bool allFlushed = true;
    for (const std::string& folder : folders) {
        const int dirFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dirFd < 0 || syncfs(dirFd) != 0)
            allFlushed = false;
        if (dirFd >= 0)
            close(dirFd);
    }
    std::vector<bool> flushed(pending_.size(), allFlushed);
    for (std::size_t i = 0; !allFlushed && i < pending_.size(); ++i) {
        const int fd = open(pending_[i].tempPath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        flushed[i] = fd >= 0 && fsync(fd) == 0;
        if (!flushed[i] && result.error.number == 0)
            Fail(&result.error, "cannot flush " + pending_[i].path);
        if (fd >= 0)
            close(fd);
    }
    int renamed = 0;
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        if (!flushed[i])
            continue;
        const int failed = RenameWithoutReplacing(pending_[i].tempPath, pending_[i].path);
        if (failed == 0) {
            ofPending[i] = Outcome::Placed;
            pending_[i].tempPath.clear();
            ++renamed;
            if (afterRename)
                afterRename(renamed);
        } else {
            ofPending[i] = failed == EEXIST ? Outcome::WasThere : Outcome::Failed;
            errno = failed;
            if (failed != EEXIST && result.error.number == 0)
                Fail(&result.error, "cannot rename a temporary file to " + pending_[i].path);
        }
    }
    for (Pending& file : pending_) {
        if (!file.tempPath.empty())
            unlink(file.tempPath.c_str());
    }
    pending_.clear();
    if (renamed > 0) {
        for (const std::string& folder : folders)
            FlushFolder(folder);
    }
    std::size_t next = 0;
    for (const bool added : added_)
        result.outcomes.push_back(added ? ofPending[next++] : Outcome::Failed);
    added_.clear();
    return result;
}

int OpenRegularFileForReading(const std::string& path)
{
    // Asked before opening, so that no device is ever opened; asked again of
    // what was opened, in case the name has been changed in between.
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return -1;
    // O_NONBLOCK: should a FIFO have taken the file's place, opening it does
    // not wait for a writer.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return -1;
    }
    return fd;
}

namespace {

// Reads the whole of an open regular file, up to kMaxReadBytes. False with
// errno set when reading fails, and with errno 0 when the file is longer.
bool ReadOpenFile(int fd, std::string& bytes)
{
    struct stat info {};
    if (fstat(fd, &info) != 0)
        return false;
    if (!S_ISREG(info.st_mode) || info.st_size > off_t(kMaxReadBytes)) {
        errno = 0;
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
            return false;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    if (got > kMaxReadBytes) {
        errno = 0;
        return false;
    }
    content.resize(got);
    bytes = std::move(content);
    return true;
}

} // namespace

bool ReadWholeFile(const std::string& path, std::string& bytes)
{
    const int fd = OpenRegularFileForReading(path);
    if (fd < 0)
        return false;
    const bool read = ReadOpenFile(fd, bytes);
    close(fd);
    return read;
}

bool ReadFileToCopy(const std::string& path, FileToCopy& file)
{
    file = {};
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        file.errorNumber = errno;
        return false;
    }
    if (!S_ISREG(info.st_mode) || info.st_size > off_t(kMaxReadBytes))
        return false;
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        file.errorNumber = errno;
        return false;
    }
    // The permission bits of what was opened, which the copy keeps.
    const bool read = fstat(fd, &info) == 0 && ReadOpenFile(fd, file.bytes);
    file.errorNumber = read ? 0 : errno;
    close(fd);
    if (!read) {
        file.bytes.clear();
        return false;
    }
    file.mode = info.st_mode & 07777;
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
