#pragma once
// One running copy of the game per data folder. Two copies on one folder
// would each write the players' files from what they read at their start,
// and the one that ends last would undo the other's games and
// registrations.
//
// The run holds the kernel's lock (flock) on the file "Flipstakes.lock" in
// the data folder, from before anything is written until its end. The
// kernel lets the lock go when the process ends, however it ends: a crash,
// SIGKILL, a power cut or a sandbox's own PID namespace leave nothing that
// holds the next start back. What the file holds is never read, so an
// empty, garbage or huge file left by anything is taken over as it is; the
// file is opened without following a link and without waiting, and only
// the lock's name is looked at, never a neighbour's. A file the player may
// read but not write (another user's, root's, one in a folder made
// read-only) is locked all the same. A folder under the lock's name is
// locked as the file would be, so it keeps a second copy out as well.
//
// The run removes the file as it ends, also when a logout or Ctrl+C ends it
// (SIGTERM, SIGINT, SIGHUP), and ends as the signal would have ended it. A
// file that stays behind is harmless: nobody holds its lock. A copy that
// takes the lock checks that the name still stands for the file it locked,
// so a file removed in between is never shared by two runs.
//
// A lock file the player may not even open (another user's, private to
// them) cannot tell whether that user's copy is running: the start is
// refused and the player told which file to remove. A data folder where no
// lock file can be made (one the player may not write, say, or one where a
// FIFO, a device or a link stands under the lock's name, which is never
// opened) is played without a lock: its saves fail and say so.

#include <string>
#include <sys/types.h>

class DataFolderLock {
public:
    enum class State {
        Held,          // this run holds the folder
        HeldElsewhere, // another running copy of the game holds it
        NoLock,        // no lock can be had there; the run goes on without one
        Unopenable,    // a lock file is there that this user may not open
    };

    // Tries to take the data folder's lock, at once, without waiting.
    explicit DataFolderLock(const std::string& dataFolder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State state() const { return state_; }

private:
    void take();

    int folderFd_ = -1;
    int lockFd_ = -1;
    bool removeOnEnd_ = false; // the lock is a file this run may remove
    dev_t device_ = 0;         // the locked file's identity
    ino_t inode_ = 0;
    State state_ = State::NoLock;
};

// The lock file's path in a data folder.
std::string DataFolderLockPath(const std::string& dataFolder);
