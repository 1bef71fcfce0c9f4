#include "platform/DataFolderLock.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kLockFileName = "Flipstakes.lock";

// A lock file removed by the run that held it, between another start's
// opening it and locking it, sends that start round again; a few rounds
// are more than two starts at once can need.
constexpr int kLockAttempts = 8;

// The signals that end a run on their own (the desktop's logout, Ctrl+C in
// a terminal): the lock file goes with the run.
constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The held lock, for the signal handler: the folder's descriptor and the
// file's identity, so that nothing but a look and an unlink is done there.
volatile sig_atomic_t gHeldFolderFd = -1;
dev_t gHeldDevice = 0;
ino_t gHeldInode = 0;

// True when the name in the folder stands for the file of info.
bool NameStandsFor(int folderFd, const struct stat& info)
{
    struct stat named {};
    return fstatat(folderFd, kLockFileName, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == info.st_dev
        && named.st_ino == info.st_ino;
}

void RemoveLockFileOf(int folderFd, dev_t device, ino_t inode)
{
    struct stat held {};
    held.st_dev = device;
    held.st_ino = inode;
    if (NameStandsFor(folderFd, held))
        unlinkat(folderFd, kLockFileName, 0);
}

extern "C" void RemoveLockAndEnd(int signal)
{
    if (gHeldFolderFd >= 0)
        RemoveLockFileOf(gHeldFolderFd, gHeldDevice, gHeldInode);
    std::signal(signal, SIG_DFL);
    raise(signal);
}

void RemoveLockOnEndingSignals(int folderFd, const struct stat& lock)
{
    gHeldDevice = lock.st_dev;
    gHeldInode = lock.st_ino;
    gHeldFolderFd = folderFd;
    for (int signal : kEndingSignals) {
        struct sigaction now {};
        // A handler someone else installed stays: the file then stays
        // behind, unlocked, and the next start takes it over.
        if (sigaction(signal, nullptr, &now) == 0 && now.sa_handler == SIG_DFL)
            std::signal(signal, RemoveLockAndEnd);
    }
}

void LeaveEndingSignals()
{
    for (int signal : kEndingSignals) {
        struct sigaction now {};
        if (sigaction(signal, nullptr, &now) == 0 && now.sa_handler == RemoveLockAndEnd)
            std::signal(signal, SIG_DFL);
    }
    gHeldFolderFd = -1;
}

// What stands under the lock's name, opened, or why not.
struct OpenedLock {
    enum class Kind {
        Opened,        // fd is open
        Gone,          // it went between a look and the opening: look again
        CannotMake,    // nothing is there and no file can be made
        CannotOpen,    // a file is there that this user may not open
        SomethingElse, // a FIFO, a device, a link: never opened
    };
    Kind kind = Kind::CannotMake;
    int fd = -1;
};

// Opens what stands under the lock's name, or makes the file. Never opens a
// FIFO, a device or a link, and never waits.
OpenedLock OpenLockFile(int folderFd)
{
    using Kind = OpenedLock::Kind;
    struct stat there {};
    if (fstatat(folderFd, kLockFileName, &there, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT)
            return {Kind::CannotMake};
        // Readable by every user, so that a copy of another user on a
        // shared folder can lock it too. Nothing is ever written into it.
        const int made = openat(folderFd, kLockFileName,
            O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
        if (made >= 0) {
            fchmod(made, 0644);
            return {Kind::Opened, made};
        }
        // Made by another start meanwhile, or no file can be made here.
        return {errno == EEXIST ? Kind::Gone : Kind::CannotMake};
    }
    int fd = -1;
    if (S_ISDIR(there.st_mode)) {
        fd = openat(folderFd, kLockFileName, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    } else if (S_ISREG(there.st_mode)) {
        // A file this user may not write (another user's, root's, one in a
        // folder made read-only) is locked through a descriptor for reading.
        const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
        fd = openat(folderFd, kLockFileName, O_RDWR | flags);
        if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS || errno == ETXTBSY))
            fd = openat(folderFd, kLockFileName, O_RDONLY | flags);
    } else {
        return {Kind::SomethingElse};
    }
    if (fd >= 0)
        return {Kind::Opened, fd};
    if (errno == ENOENT)
        return {Kind::Gone};
    if (errno == EACCES || errno == EPERM)
        return {Kind::CannotOpen};
    // A link put in its place (ELOOP, ENOTDIR) or anything else.
    return {Kind::SomethingElse};
}

} // namespace

std::string DataFolderLockPath(const std::string& dataFolder)
{
    return dataFolder + "/" + kLockFileName;
}

DataFolderLock::DataFolderLock(const std::string& dataFolder)
{
    // The folder is held open for the run, and the lock file reached through
    // it: a folder named in any bytes is locked without /proc.
    folderFd_ = open(dataFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd_ < 0)
        return;
    take();
}

void DataFolderLock::take()
{
    for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
        const OpenedLock lock = OpenLockFile(folderFd_);
        if (lock.kind == OpenedLock::Kind::Gone)
            continue;
        if (lock.kind != OpenedLock::Kind::Opened) {
            // A file that is there and cannot be opened may be held by its
            // owner's copy: that cannot be told.
            state_ = lock.kind == OpenedLock::Kind::CannotOpen ? State::Unopenable : State::NoLock;
            return;
        }
        const int fd = lock.fd;
        struct stat opened {};
        if (fstat(fd, &opened) != 0 || !(S_ISREG(opened.st_mode) || S_ISDIR(opened.st_mode))) {
            close(fd);
            state_ = State::NoLock;
            return;
        }
        int locked;
        while ((locked = flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
        }
        if (locked != 0) {
            // EWOULDBLOCK: another copy holds it. Anything else: a file
            // system without locks.
            state_ = errno == EWOULDBLOCK ? State::HeldElsewhere : State::NoLock;
            close(fd);
            return;
        }
        // The name must still stand for what was locked: a run that ended
        // meanwhile removed its file, and a new one is made.
        if (!NameStandsFor(folderFd_, opened)) {
            close(fd);
            continue;
        }
        lockFd_ = fd;
        state_ = State::Held;
        removeOnEnd_ = S_ISREG(opened.st_mode);
        device_ = opened.st_dev;
        inode_ = opened.st_ino;
        if (removeOnEnd_)
            RemoveLockOnEndingSignals(folderFd_, opened);
        return;
    }
    state_ = State::NoLock;
}

DataFolderLock::~DataFolderLock()
{
    if (state_ == State::Held && removeOnEnd_) {
        LeaveEndingSignals();
        RemoveLockFileOf(folderFd_, device_, inode_);
    }
    // Closing the file lets the lock go; it was removed first, so that no
    // start in between can find it free under the name.
    if (lockFd_ >= 0)
        close(lockFd_);
    if (folderFd_ >= 0)
        close(folderFd_);
}
