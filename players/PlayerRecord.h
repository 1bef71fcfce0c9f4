#pragma once
// A registered player's statistics, kept in a small file of their own in the
// program's folder, "Flipstakes" + ID + ".tsd": one line of 31 fields, the
// name in double quotes and 30 numbers.
//
// A record passes by copy: file -> browsedRecord -> seat -> file. Filling a
// seat copies the whole record, so every field a game does not touch goes
// back to the file exactly as it was read.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct GameContext;
struct GameState;
class DelimitedTextFile;

// The nine hands, in the order of their counters in the record.
enum class HandKind {
    Blackjack,
    ColourFlush,
    HighCard,
    ThreeSeven,
    ShortStraight,
    RoyalShortStraight,
    Flush,
    FourCard,
    LongStraight,
};
constexpr int kHandKindCount = 9;

struct PlayerRecord {
    std::string playerName;            // 1
    std::int16_t playerId = 0;         // 2
    std::int16_t soloGames = 0;        // 3, carried unchanged
    std::int16_t versusGames = 0;      // 4, games for which the player took a seat
    std::int16_t wins = 0;             // 5
    std::int16_t losses = 0;           // 6
    std::int16_t draws = 0;            // 7
    std::int16_t soloHighScore = 0;    // 8
    std::int16_t versusHighScore = 0;  // 9
    std::int16_t soloTotalScore = 0;   // 10, carried unchanged
    std::int16_t versusTotalScore = 0; // 11
    std::int16_t soloAverage = 0;      // 12, carried unchanged
    std::int16_t versusAverage = 0;    // 13
    std::array<std::int16_t, kHandKindCount> versusHands{}; // 14-22, in HandKind order
    std::array<std::int16_t, kHandKindCount> soloHands{};   // 23-31, in HandKind order

    bool operator==(const PlayerRecord&) const = default;
};

// A new player's record: the name, the ID and 29 zeros.
PlayerRecord NewPlayerRecord(const std::string& name, std::int16_t id);

// The record's line, and a record from a line (false when a field is
// missing or a number does not fit 16 bits).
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
// reported to the player with a message naming the file, and returns false.
bool WritePlayerRecord(GameContext& game, const PlayerRecord& record);

// seats(seat) becomes a copy of browsedRecord, then its versusGames rises by 1.
void FillSeat(GameState& state, int seat);
