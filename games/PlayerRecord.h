#pragma once
// A registered player's statistics, kept in a small file of their own (see
// players/PlayerRecordFile.h): the name and 30 numbers. A game holds the
// records of its seated players and writes their results into them.
//
// A record passes by copy: file -> browsedRecord -> seat -> file. Filling a
// seat copies the whole record, so every field a game does not touch goes
// back to the file exactly as it was read.

#include "rules/HandKind.h"

#include <array>
#include <cstdint>
#include <string>

// The most characters a player's name keeps, counted as Unicode code points
// (a kanji, a kana, a letter or an emoji is one; a letter with a combining
// accent is two). No real name comes near it, and a record with the longest
// name always fits the player-file reader's bound (PlayerRecordFile.cpp).
constexpr int kMaxNameCharacters = 255;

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
    HandCounters versusHands{}; // 14-22, in HandKind order
    HandCounters soloHands{};   // 23-31, in HandKind order

    bool operator==(const PlayerRecord&) const = default;
};

// A new player's record: the name, the ID and 29 zeros.
inline PlayerRecord NewPlayerRecord(const std::string& name, std::int16_t id)
{
    PlayerRecord record;
    record.playerName = name;
    record.playerId = id;
    return record;
}
