#pragma once
// The game's 1.0 kept the settings file and the player files beside the
// program: <prefix>/lib/flipstakes for the install of one user (cmake
// --install), /usr/lib/flipstakes for the package, where only root could
// write them. This version keeps them in a data folder of their own. On the
// first start, while the data folder holds neither a settings file nor a
// player file, the files of the former folder are copied into it, so that
// the registered players and the chosen card back are still there after the
// upgrade. The former files are left as they are.
//
// A carrying-over may be cut short (a full disk, a crash, a power cut): it
// leaves the file "Flipstakes.carrying-over" in the data folder from its
// first copy until its last, and a start that finds it goes on with the
// files not yet copied. A file already in the data folder is never written
// over, so the files a cut-short run copied, and anything the game wrote
// since, stay as they are. A copy keeps its former file's permission bits
// (a player's private file stays private), within the umask.

#include "platform/DataFolder.h"

#include <functional>
#include <string>

// The file that marks a carrying-over begun and not yet finished.
inline constexpr const char* kCarryingOverFile = "Flipstakes.carrying-over";

struct CarryOverResult {
    int copied = 0;       // files copied by this call
    bool complete = true; // nothing is left to carry over
    int errorNumber = 0;  // why not, when not complete (errno; 0 if unknown)
};

// Carries the settings file and the player files ("Flipstakes<ID>.tsd") of
// formerFolder over into dataFolder, when the data folder holds none of
// them yet or a carrying-over there was cut short. A file that is no
// regular file, is longer than any of the game's files, or that the player
// may not read is not the game's and stays behind. afterRename (for tests)
// is called after each file is put in place, with the number placed so far.
CarryOverResult CarryOverFormerFiles(const std::string& formerFolder, const std::string& dataFolder,
    const std::function<void(int placed)>& afterRename = {});

// The carrying-over of a copy installed for one user, whose data folder is
// <prefix>/share/flipstakes: from <prefix>/lib/flipstakes
// (FormerProgramFolder). The number of files copied.
int CarryOverFormerInstallFiles(const std::string& dataFolder);

// The former folder whose files this copy carries over into its data
// folder, or an empty string. One user's copy carries its own 1.0 files;
// the system's copy carries those of /usr/lib/flipstakes only for root,
// the one user the 1.0 package could write them for.
std::string FormerFolderToCarryOver(const GameCopy& copy, bool runByRoot);

// What a start says when its carrying-over was cut short: the folder the
// files come from, why, and that the next start goes on.
std::string CarryOverCutShortMessage(const std::string& formerFolder, int errorNumber);
