#pragma once
// The three values kept from one run to the next in the settings file (see
// SettingsFile.h): the card-back picture, the folder of the two-player card
// faces (ending in "/") and the ID the next registered player receives.

#include <cstdint>
#include <string>

struct GameSettings {
    std::string cardBackPath;
    std::string cardFolder;
    std::int16_t nextPlayerId = 0;

    bool operator==(const GameSettings&) const = default;
};
