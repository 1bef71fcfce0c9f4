#include "qt/QtDataFolderLock.h"

#include "platform/TextEncoding.h"
#include "qt/QtModal.h"

namespace {

// The start is refused because the lock file cannot be opened.
constexpr const char* kUnopenableLockText
    = "」を開けないため、Flipstakes がほかで起動しているかどうかを確かめられません。"
      "起動していなければ、このファイルを削除してから、もう一度起動してください。";

} // namespace

QString GameAlreadyRunningMessage()
{
    return QString::fromUtf8("Flipstakes はすでに起動しています。");
}

QString UnopenableLockMessage(const std::string& dataFolder)
{
    return QString::fromStdString("「" + ShownPath(DataFolderLockPath(dataFolder)) + kUnopenableLockText);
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
    case DataFolderLock::State::NoLock:
        break;
    }
    return lock;
}
