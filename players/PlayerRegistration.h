#pragma once
// Registering a new player under the free ID shown in a selection window:
// the player gets a record with every statistic at zero, written to their
// own file; registering at nextPlayerId moves it on by one, and the settings
// are written on every registration.

#include <string>
#include <string_view>

struct GameContext;

// The name as the name box keeps it: everything as typed but the double
// quote, which the player file has no way to hold.
std::string WithoutDoubleQuotes(std::string_view name);

// Registers name under browsedId; browsedRecord becomes the new record.
// False when the player's file could not be written (the player has been
// told); then nothing else changes.
bool RegisterPlayer(GameContext& game, const std::string& name);
