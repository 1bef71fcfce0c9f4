#pragma once
// Where the game reads its pictures and sound, and where it keeps the
// settings file and the player files, for each way of running it:
//
//   from the build folder    card/ and sound/ lie beside the program, and the
//                            settings and player files are written there too
//   installed for one user   card/ and sound/ lie in the installed data folder
//   (cmake --install)        (<prefix>/share/flipstakes), found from the
//                            program's own place; the files are written there
//   installed for the whole  card/ and sound/ lie in /usr/share/flipstakes,
//   system (the package)     which is never written, whoever runs the game
//                            (root included): the files go to the player's
//                            own folder, $XDG_DATA_HOME/flipstakes (by
//                            default ~/.local/share/flipstakes)
//
// An install leaves the one-line file "installed-for" in its data folder:
// "user" for a copy of one user's own, "system" for a copy shared by every
// user of the computer. What a copy writes where is decided by that file,
// and by what the program was built for where the file cannot be read;
// never by whether the program may write into its folder.

#include <string>

enum class CopyKind {
    BuildFolder,
    InstalledForOneUser,
    InstalledForTheSystem,
};

struct GameCopy {
    // The folder that holds card/ and sound/ (GameContext::programFolder).
    std::string programFolder;
    CopyKind kind = CopyKind::BuildFolder;

    bool operator==(const GameCopy&) const = default;
};

// The name of the file an install leaves in its data folder.
inline constexpr const char* kInstalledForFile = "installed-for";

// The copy that a program in executableFolder belongs to. An installed
// program finds its data folder at installedDataFolder, a path relative to
// the program's folder fixed when the build was configured (for example
// "../share/flipstakes"). It is installed when its "installed-for" file is
// there, in whatever shape, or when card/ lies in that folder and not
// beside the program; otherwise it is run from its build folder, with card/
// and sound/ beside it. The file is read bounded and never waited on: its
// first line "user" makes a copy of one user's own, any other content a
// copy for the whole system; a file that cannot be read (a FIFO, a device,
// one of gigabytes) leaves the choice to builtForTheSystem, what the build
// was configured for (FLIPSTAKES_SYSTEM_INSTALL).
GameCopy FindGameCopy(const std::string& executableFolder, const std::string& installedDataFolder,
    bool builtForTheSystem = false);

// The folder for the settings and player files of a copy, given the values
// of XDG_DATA_HOME and HOME (either may be null). For a copy for the whole
// system it is never inside the copy's tree, whether named there directly
// or through a link: an XDG_DATA_HOME that leads there is passed over for
// HOME, and a HOME that does for the home the system names for the user.
// Writes nothing; only links are read.
std::string DataFolderFor(const GameCopy& copy, const char* xdgDataHome, const char* home);

// The data folder of this run, from the environment; a folder of the
// player's own is created (with its parents) when it is missing. When it
// cannot be created the path is still returned: the first save then fails
// and says so.
std::string ChooseDataFolder(const GameCopy& copy);
