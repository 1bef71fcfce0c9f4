/*
 * Turns a new DataFolderLock's state into go or stop for the run: a folder held elsewhere or an
 * unopenable lock file shows its message box and yields nullptr.
 */
#include "qt/QtDataFolderLock.h"

#include "texts/Catalogue.h"

#include "platform/TextEncoding.h"
#include "qt/QtModal.h"

QString GameAlreadyRunningMessage()
{
    return QString::fromStdString(Say(Texts::AlreadyRunning));
}

QString UnopenableLockMessage(const std::string& dataFolder)
{
    return QString::fromStdString(Say(Texts::LockUnopenable, {ShownPath(DataFolderLockPath(dataFolder))}));
}

std::unique_ptr<DataFolderLock> LockDataFolderForRun(const std::string& dataFolder)
{
    auto lock = std::make_unique<DataFolderLock>(dataFolder);
    switch (lock->state()) {
    case DataFolderLock::State::HeldElsewhere:
        ShowMessage(nullptr, GameAlreadyRunningMessage());
        return nullptr;
    case DataFolderLock::State::Unopenable:
        ShowMessage(nullptr, UnopenableLockMessage(dataFolder));
        return nullptr;
    case DataFolderLock::State::Held:
    // No lock at all still lets the run go on, with the lock returned as made.
    case DataFolderLock::State::NoLock:
        break;
    }
    return lock;
}
