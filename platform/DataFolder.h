#pragma once
// Where the settings file and the player files live. Beside the program, as
// the game has always kept them, whenever the player can write there (a
// build folder, a per-user install). A copy installed for the whole system
// sits in a folder the player cannot write, so it keeps them in the player's
// own data folder instead: $XDG_DATA_HOME/flipstakes, by default
// ~/.local/share/flipstakes. The pictures and the sound are always read from
// the program's folder.

#include <string>

// The data folder for a program folder, given the values of XDG_DATA_HOME
// and HOME (either may be null). Does not touch the disk but to ask whether
// the program's folder is writable.
std::string DataFolderFor(const std::string& programFolder, const char* xdgDataHome, const char* home);

// The data folder of this run, from the environment; a folder of the
// player's own is created (with its parents) when it is missing. When it
// cannot be created the path is still returned: the first save then fails
// and says so.
std::string ChooseDataFolder(const std::string& programFolder);
