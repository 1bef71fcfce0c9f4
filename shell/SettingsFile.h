#pragma once
// The settings file "Flipstakes.tdf" in the data folder: one line of the
// three GameSettings values.

#include "shell/GameSettings.h"

#include <string>

struct GameContext;

// The defaults: back 1 and the faces of the standard set, next ID 1.
GameSettings DefaultSettings(const std::string& programFolder);

// Fills the settings from the file. When the file is missing or cannot be
// read (fewer than three fields, a third field that is not a 16-bit number)
// the defaults are taken and written at once, with one change: nextPlayerId
// is raised past the highest ID that has a player file in the data folder,
// so that no registered player drops out of reach.
void LoadSettings(GameContext& game);

// Replaces the settings file with the current values, safely. A failed write
// is reported with a message naming the file, and returns false.
bool SaveSettings(GameContext& game);
