#pragma once
// The game's 1.0 install for one user (cmake --install) kept the settings
// file and the player files beside the program, in <prefix>/lib/flipstakes;
// a copy installed for one user now keeps them in its data folder,
// <prefix>/share/flipstakes. On the first start of such a copy, while its
// data folder holds neither a settings file nor a player file, the files of
// the former folder are copied into it, so that the registered players and
// the chosen card back are still there after the upgrade. The former files
// are left as they are.

#include <string>

// Copies the settings file and every player file ("Flipstakes<ID>.tsd") of
// the former folder of this data folder (FormerProgramFolder) into it, all
// written together and safely, when the data folder holds none of them yet.
// A file that cannot be read whole is left behind. The number of files
// copied: 0 when there was nothing to carry over or the writing failed.
int CarryOverFormerInstallFiles(const std::string& dataFolder);
