#pragma once
// The record each level of the computer keeps, in the same player file as a
// person's (PlayerRecordFile.h) under the level's ID, -1 to -3:
// "Flipstakes-1.tsd" and so on beside the players' files. No registration
// makes it: a level without a file yet has a record of zeros, and its first
// finished game writes the file. The level's name is always its name in the
// run's language, whatever the file holds.

#include "games/ComputerLevel.h"
#include "games/PlayerRecord.h"

#include <string>

// The level's record: its file as read, or zeros when there is none or it
// cannot be read.
PlayerRecord ReadComputerRecord(const std::string& dataFolder, ComputerLevel level);

// A level takes a seat: a file of its that cannot be read is moved aside
// (UnreadablePlayerFile.h), as a registration does with a player's, so
// that the game's end does not write over it.
void SetAsideUnreadableComputerRecord(const std::string& dataFolder, ComputerLevel level);
