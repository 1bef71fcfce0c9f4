#pragma once
// Every file the game reads lies in or below the program's folder (written
// without a trailing "/"), or in a card set's folder that the player picked
// (ending in "/"). The files it writes, the settings and the player files,
// lie in the data folder (see DataFolder.h), which is the program's folder
// except for a copy installed for the whole system. "The program's folder" is
// the folder that holds card/ and sound/: beside the program in the build
// folder, <prefix>/share/flipstakes once installed. The paths are formed
// here and in PlayerFilePath, nowhere else.

#include <cstdint>
#include <string>

std::string SettingsFilePath(const std::string& dataFolder);
std::string CardSoundPath(const std::string& programFolder);
std::string StandardCardFolder(const std::string& programFolder);  // ends in "/"
std::string CardBackPicturePath(const std::string& setFolder, int backNumber);
// Faces of the two-player game, from the chosen set's folder.
std::string TwoPlayerFacePath(const std::string& cardFolder, int imageNumber);
// Faces of the one-player game, always from the program's own card folder.
std::string OnePlayerFacePath(const std::string& programFolder, int imageNumber);

// The game's 1.0 install kept card/ and sound/ beside the program in
// <prefix>/lib/flipstakes; they now lie in <prefix>/share/flipstakes. A path
// under the former folder, as a settings file of that install names a card
// set, is given as the same path under the program's folder when that is
// <prefix>/share/flipstakes; any other path as it stands.
std::string PathAfterTheMoveToShare(const std::string& path, const std::string& programFolder);
