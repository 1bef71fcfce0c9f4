#pragma once
// One running copy of the game per data folder. Two copies on one folder
// would each write the players' files from what they read at their start,
// and the one that ends last would undo the other's games and
// registrations. The run holds a lock file in the data folder,
// "Flipstakes.lock" (QLockFile: it names the process that holds it), from
// before anything is written until the end. A copy that crashed leaves the
// file behind, but its process is gone: the lock is stale, and the next
// start takes it over. A run ended by SIGTERM, SIGINT or SIGHUP (a logout,
// Ctrl+C) removes the file as it ends, and ends as the signal would have
// ended it.
//
// A second start on the same folder is told so in a message box and ends
// without writing anything. A folder where no lock file can be made (one
// the player may not write, say), or where something else than a file
// stands under its name, is played without a lock: its saves fail and say
// so.

#include <QString>

#include <memory>
#include <string>

class QLockFile;

// What a second start says.
QString GameAlreadyRunningMessage();

class DataFolderLock {
public:
    enum class State {
        Held,          // this run holds the folder
        HeldElsewhere, // another running copy of the game holds it
        NoLock,        // no lock file can be made there
    };

    // Tries to take the data folder's lock, at once, without waiting.
    explicit DataFolderLock(const std::string& dataFolder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State state() const { return state_; }

private:
    std::unique_ptr<QLockFile> lock_;
    int folderFd_ = -1;
    State state_ = State::NoLock;
};

// The lock file's path in a data folder.
std::string DataFolderLockPath(const std::string& dataFolder);

// The run's lock on its data folder, taken at start-up before anything is
// written. When another running copy holds the folder, the player is told
// in a message box (through QtModal) and nothing is returned: the run is to
// end at once.
std::unique_ptr<DataFolderLock> LockDataFolderForRun(const std::string& dataFolder);
