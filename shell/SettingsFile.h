#pragma once
// The settings file "Flipstakes.tdf" in the data folder: one line of the
// three GameSettings values.

#include "platform/AtomicFile.h"
#include "shell/GameSettings.h"

#include <optional>
#include <string>

// The defaults: back 1 and the faces of the standard set, next ID 1.
GameSettings DefaultSettings(const std::string& programFolder);

// Fills the settings from the file. When the file is missing or cannot be
// read (fewer than three fields, a third field that is not a 16-bit number)
// the defaults are taken. Either way nextPlayerId is then raised past the
// highest ID that has a player file in the data folder (readable or not),
// so that no registered player drops out of reach and the next registration
// never lands on a taken ID. The settings are written at once when they were
// not read as they stand. The two paths are the file system's bytes: a line
// that is not UTF-8 is read as Shift-JIS, unless the card back its paths
// name as their bytes stand is there (the game wrote them so from a folder
// whose name is not UTF-8). The card sets are those of the program's folder.
struct LoadedSettings {
    GameSettings settings;
    std::optional<FailedWrite> failedWrite; // writing them at once failed
};
LoadedSettings LoadSettings(const std::string& programFolder, const std::string& dataFolder);

// Replaces the settings file with the values, safely; the failed write when
// it could not be written.
std::optional<FailedWrite> SaveSettings(const std::string& dataFolder, const GameSettings& settings);
