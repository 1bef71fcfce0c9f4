#pragma once
// Every file the game reads lies in or below the program's folder (written
// without a trailing "/"), or in a card set's folder that the player picked
// (ending in "/"). The files it writes, the settings and the player files,
// lie in the data folder (see DataFolder.h), which is the program's folder
// whenever the player can write there. The paths are formed here and in
// PlayerFilePath, nowhere else.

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
