#include "qt/QtDataFolderLock.h"

#include "texts/Catalogue.h"

#include "qt/QtModal.h"
#include "platform/TextEncoding.h"

#include <QLockFile>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kLockFileName = "Flipstakes.lock";

// The signals that end a run on their own (the desktop's logout, Ctrl+C in
// a terminal): the lock file goes with the run. Only a crash or SIGKILL
// leaves it behind, stale.
constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The held folder, for the signal handler: a descriptor, so that nothing
// but an unlink is done there.
volatile sig_atomic_t gHeldFolderFd = -1;

extern "C" void RemoveLockAndEnd(int signal)
{
    if (gHeldFolderFd >= 0)
        unlinkat(gHeldFolderFd, kLockFileName, 0);
    std::signal(signal, SIG_DFL);
    raise(signal);
}

void RemoveLockOnEndingSignals(int folderFd)
{
    gHeldFolderFd = folderFd;
    for (int signal : kEndingSignals) {
        struct sigaction now {};
        // A handler someone else installed stays.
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

} // namespace

QString GameAlreadyRunningMessage()
{
    return QString::fromStdString(Say(Texts::AlreadyRunning));
}

std::string DataFolderLockPath(const std::string& dataFolder)
{
    return dataFolder + "/" + kLockFileName;
}

DataFolderLock::DataFolderLock(const std::string& dataFolder)
{
    // The folder is held open for the run: a folder whose name no QString
    // can hold (named in Shift-JIS, say) is reached through it.
    folderFd_ = open(dataFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd_ < 0)
        return;
    // What stands under the lock's name is read to see whose lock it is: a
    // FIFO there would never answer, a device never end.
    struct stat there {};
    if (fstatat(folderFd_, kLockFileName, &there, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(there.st_mode))
        return;
    const QString path = IsValidUtf8(dataFolder)
        ? QString::fromStdString(DataFolderLockPath(dataFolder))
        : QStringLiteral("/proc/self/fd/%1/%2").arg(folderFd_).arg(QLatin1String(kLockFileName));
    lock_ = std::make_unique<QLockFile>(path);
    // A run lasts as long as the player plays: only a lock whose process
    // has gone is stale, however old it is.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0)) {
        state_ = State::Held;
        RemoveLockOnEndingSignals(folderFd_);
        return;
    }
    state_ = lock_->error() == QLockFile::LockFailedError ? State::HeldElsewhere : State::NoLock;
    lock_.reset();
}

DataFolderLock::~DataFolderLock()
{
    if (state_ == State::Held)
        LeaveEndingSignals();
    lock_.reset(); // removes the lock file
    if (folderFd_ >= 0)
        close(folderFd_);
}

std::unique_ptr<DataFolderLock> LockDataFolderForRun(const std::string& dataFolder)
{
    auto lock = std::make_unique<DataFolderLock>(dataFolder);
    if (lock->state() == DataFolderLock::State::HeldElsewhere) {
        ShowMessage(nullptr, GameAlreadyRunningMessage());
        return nullptr;
    }
    return lock;
}
