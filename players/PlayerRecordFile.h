#pragma once
// A registered player's file in the data folder, "Flipstakes" + ID + ".tsd":
// one line of the record's 31 fields, the name in double quotes and 30
// numbers; and the seats that records are copied into.

#include "players/PlayerRecord.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct GameContext;
struct GameState;
class DelimitedTextFile;

// The name cut to its first kMaxNameCharacters characters (code points of
// the UTF-8 text), never inside a character.
std::string NameWithinLimit(std::string_view name);

// The record's line, and a record from a line (false when a field is
// missing or a number does not fit 16 bits). A name longer than
// kMaxNameCharacters is read cut to it.
DelimitedTextFile PlayerRecordLine(const PlayerRecord& record);
bool ParsePlayerRecord(DelimitedTextFile& line, PlayerRecord& record);

// dataFolder + "/Flipstakes" + id + ".tsd"
std::string PlayerFilePath(const std::string& dataFolder, std::int16_t id);

// The ID whose player file has this name (a name PlayerFilePath forms, the
// ID exactly as it writes it), or nothing.
std::optional<std::int16_t> PlayerIdOfFileName(std::string_view fileName);

// The highest ID that has a player file in the folder (readable or not), or
// nothing when there is none.
std::optional<std::int16_t> HighestPlayerFileId(const std::string& dataFolder);

// Reads the player file of id into browsedRecord. False when there is no
// readable record under this ID; browsedRecord is then left as it was.
bool ReadPlayerRecord(GameContext& game, std::int16_t id);

// Replaces the player's file with the record, safely. A failed write is
// reported to the player with a message naming the file and the reason, and
// returns false.
bool WritePlayerRecord(GameContext& game, const PlayerRecord& record);

// Replaces the files of the players of a game together, at its end: every
// file is written before the first replaces the old one, and then they are
// renamed one right after the other (WriteFilesAtomically). A file that
// could not be written is reported as WritePlayerRecord reports it, and the
// others are still replaced; true when every one was.
bool WritePlayerRecords(GameContext& game, std::span<const PlayerRecord> records);

// seats(seat) becomes a copy of browsedRecord, then its versusGames rises by 1.
void FillSeat(GameState& state, int seat);
