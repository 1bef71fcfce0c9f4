#pragma once
// Every file the game reads lies in or below the program's folder (written
// without a trailing "/"), or in a card set's folder that the player picked
// (ending in "/"). The files it writes, the settings and the player files,
// lie in the data folder (see DataFolder.h), which is the program's folder
// whenever the player can write there. The paths are formed here, in
// PlayerFilePath and in the games' face paths (TwoPlayerFacePath,
// OnePlayerFacePath), nowhere else.

#include <cstdint>
#include <string>

std::string SettingsFilePath(const std::string& dataFolder);
std::string CardSoundPath(const std::string& programFolder);
std::string StandardCardFolder(const std::string& programFolder);  // ends in "/"
std::string CardBackPicturePath(const std::string& setFolder, int backNumber);
