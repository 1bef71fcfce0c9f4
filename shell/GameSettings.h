#pragma once
// The three values kept from one run to the next, in "Flipstakes.tdf" in the
// data folder (see platform/DataFolder.h): the card-back picture, the folder of the two-player card
// faces (ending in "/") and the ID the next registered player receives.

#include <cstdint>
#include <string>

struct GameContext;

struct GameSettings {
    std::string cardBackPath;
    std::string cardFolder;
    std::int16_t nextPlayerId = 0;

    bool operator==(const GameSettings&) const = default;
};

// The defaults: back 1 and the faces of the standard set, next ID 1.
GameSettings DefaultSettings(const std::string& programFolder);

// Fills the settings from the file. When the file is missing or cannot be
// read (fewer than three fields, a third field that is not a 16-bit number)
// the defaults are taken and written at once, with one change: nextPlayerId
// is raised past the highest ID that has a player file in the data folder,
// so that no registered player drops out of reach. Paths under the folder
// where the 1.0 install kept the card sets are read as the same paths under
// the program's folder (PathAfterTheMoveToShare).
void LoadSettings(GameContext& game);

// Replaces the settings file with the current values, safely. A failed write
// is reported with a message naming the file, and returns false.
bool SaveSettings(GameContext& game);
