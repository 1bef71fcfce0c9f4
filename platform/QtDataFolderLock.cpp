#include "platform/QtDataFolderLock.h"

#include "platform/QtModal.h"
#include "platform/TextEncoding.h"

#include <QLockFile>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr const char* kLockFileName = "Flipstakes.lock";

} // namespace

QString GameAlreadyRunningMessage()
{
    return QString::fromUtf8("Flipstakes はすでに起動しています。");
}

std::string DataFolderLockPath(const std::string& dataFolder)
{
    return dataFolder + "/" + kLockFileName;
}

DataFolderLock::DataFolderLock(const std::string& dataFolder)
{
    QString path;
    if (IsValidUtf8(dataFolder)) {
        path = QString::fromStdString(DataFolderLockPath(dataFolder));
    } else {
        // A folder whose name no QString can hold (named in Shift-JIS, say)
        // is reached through a descriptor of the folder, held for the run.
        folderFd_ = open(dataFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folderFd_ < 0)
            return;
        path = QStringLiteral("/proc/self/fd/%1/%2").arg(folderFd_).arg(QLatin1String(kLockFileName));
    }
    lock_ = std::make_unique<QLockFile>(path);
    // A run lasts as long as the player plays: only a lock whose process
    // has gone is stale, however old it is.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0)) {
        state_ = State::Held;
        return;
    }
    state_ = lock_->error() == QLockFile::LockFailedError ? State::HeldElsewhere : State::NoLock;
    lock_.reset();
}

DataFolderLock::~DataFolderLock()
{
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
