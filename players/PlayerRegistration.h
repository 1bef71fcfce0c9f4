#pragma once
// Registering a new player under the free ID shown in a selection window:
// the player gets a record with every statistic at zero, written to their
// own file; registering at nextPlayerId (or past it, where the settings
// hold a next ID below the one shown, a negative one say) moves it past
// that ID, and the settings are written on every registration.

#include <string>
#include <string_view>

struct GameContext;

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

// Registers name under browsedId; browsedRecord becomes the new record. The
// file at that ID is read again first: when it now reads, browsedRecord
// becomes the player found there, nothing is registered (nextPlayerId moves
// past that ID) and the result is true as well. A file already at that ID,
// which the game still cannot read, is first moved aside
// (UnreadablePlayerFile.h) and the player is told. False when that file
// could not be moved or the player's file could not be written (the player
// has been told either way); browsedRecord and the settings then stay as
// they were.
bool RegisterPlayer(GameContext& game, const std::string& name);
