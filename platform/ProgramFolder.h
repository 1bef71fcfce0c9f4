#pragma once
// Every file the game reads lies in or below the program's folder (written
// without a trailing "/"), or in a card set's folder that the player picked
// (ending in "/"). The files it writes (settings, players, game in progress)
// lie in the data folder (see DataFolder.h), which is the program's folder
// except for a copy installed for the whole system. "The program's folder" is
// the folder that holds card/ and sound/: beside the program in the build
// folder, <prefix>/share/flipstakes once installed. The paths are formed
// here, in PlayerFilePath and in the games' face paths (TwoPlayerFacePath,
// OnePlayerFacePath), nowhere else.

#include <cstdint>
#include <string>

// The folder that holds the running program, as the bytes the system gives
// (the link /proc/self/exe), whatever their encoding: a folder named in
// Shift-JIS or EUC-JP reaches every file the game opens unchanged. Empty
// when the system does not tell.
std::string RunningProgramFolder();

// The folder of a program file's path: what stands before its last "/" ("/"
// for a program at the root).
std::string FolderOfProgram(const std::string& programPath);

std::string SettingsFilePath(const std::string& dataFolder);
std::string SavedGameFilePath(const std::string& dataFolder); // the game in progress
std::string CardSoundPath(const std::string& programFolder);
std::string StandardCardFolder(const std::string& programFolder);  // ends in "/"
std::string CardBackPicturePath(const std::string& setFolder, int backNumber);

// The game's 1.0 install kept card/ and sound/ beside the program in
// <prefix>/lib/flipstakes; they now lie in <prefix>/share/flipstakes.
// FormerProgramFolder gives <prefix>/lib/flipstakes for a program's folder
// <prefix>/share/flipstakes, and an empty string for any other.
std::string FormerProgramFolder(const std::string& programFolder);

// A path under the former folder, as a settings file of that install names
// a card set, is given as the same path under the program's folder when that
// is <prefix>/share/flipstakes; any other path as it stands.
std::string PathAfterTheMoveToShare(const std::string& path, const std::string& programFolder);
