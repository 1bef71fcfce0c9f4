#pragma once
// The run's lock on its data folder (platform/DataFolderLock.h), taken at
// start-up before anything is written, and what the player is told when it
// cannot be had: a second start on a folder in use says so in a message box
// and ends without writing anything.

#include "platform/DataFolderLock.h"

#include <QString>

#include <memory>
#include <string>

// What a second start says.
QString GameAlreadyRunningMessage();

// What a start says when a lock file is there that the player may not
// open: which file, and that it may be removed when no copy of the game
// runs on the folder.
QString UnopenableLockMessage(const std::string& dataFolder);

// The run's lock on its data folder. When another running copy holds the
// folder, or whether one does cannot be told, the player is told in a
// message box (through QtModal) and nothing is returned: the run is to end
// at once.
std::unique_ptr<DataFolderLock> LockDataFolderForRun(const std::string& dataFolder);
