#pragma once
// A registered player's file in the data folder, "Flipstakes" + ID + ".tsd":
// one line of the record's 31 fields, the name in double quotes and 30
// numbers.

#include "games/PlayerRecord.h"
#include "platform/AtomicFile.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

// The record in the player file of id, or nothing when there is no
// readable record under this ID.
std::optional<PlayerRecord> ReadPlayerRecord(const std::string& dataFolder, std::int16_t id);

// Replaces the player's file with the record, safely; the failed write when
// it could not be written.
std::optional<FailedWrite> WritePlayerRecord(const std::string& dataFolder, const PlayerRecord& record);

// Replaces the files of the players of a game together, at its end: every
// file is written before the first replaces the old one, and then they are
// renamed one right after the other (WriteFilesAtomically). A file that
// could not be written is left as it was and the others are still
// replaced; the failed writes, in the order of the records.
std::vector<FailedWrite> WritePlayerRecords(const std::string& dataFolder, std::span<const PlayerRecord> records);
