#pragma once
// Registering a new player under the free ID shown in a selection window:
// the player gets a record with every statistic at zero, written to their
// own file; registering at nextPlayerId (or past it, where the settings
// hold a next ID below the one shown, a negative one say) moves it past
// that ID, and the settings are written on every registration.

#include "games/PlayerRecord.h"
#include "shell/GameSettings.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Whether the name box and a registration drop the character (a Unicode
// code point): what the player file cannot hold (DelimitedTextFile::canHold:
// the double quote and the control characters, line breaks and tabs among
// them), and the line and paragraph separators U+2028 and U+2029, which
// would break the name's label into lines.
bool IsDroppedFromNames(char32_t c);

// The name as the name box keeps it: everything as typed but the dropped
// characters, cut to its first kMaxNameCharacters characters
// (NameWithinLimit).
std::string NameAsKept(std::string_view name);

// What a registration did.
struct Registration {
    enum class Result {
        Registered, // the new player's file is written
        FoundThere, // the file at the ID reads now: that player is shown instead
        Stopped,    // nothing registered: an unreadable file could not be moved, or the write failed
    };
    Result result = Result::Stopped;
    PlayerRecord record;               // the player registered or found
    std::vector<std::string> messages; // what the player is told, in order
};

// Registers name under the free ID id. The file at that ID is read again
// first: when it now reads, that player is found there, nothing is
// registered and nextPlayerId moves past the ID. A file already at that ID,
// which the game still cannot read, is first moved aside
// (UnreadablePlayerFile.h) and the player is told. Registering at
// nextPlayerId moves it on by one, and the settings are written on every
// registration. Stopped when that file could not be moved or the player's
// file could not be written (the messages say why); the settings then stay
// as they were.
Registration RegisterPlayer(const std::string& dataFolder, GameSettings& settings, std::int16_t id,
    const std::string& name);
