#pragma once
// The one state record of a run: the cards, the running turn and the scores,
// the bonus of a 21, the players being browsed and seated, and the settings.
// Every number is a 16-bit signed integer and every flag a 16-bit boolean.
// The state is a plain value: it can be copied, compared and printed.

#include "players/PlayerRecord.h"
#include "rules/Card.h"
#include "rules/Int16.h"
#include "shell/GameSettings.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>

struct GameState {
    // Cards. Slot 0 of deck and board is never used; a table position is 1 to 52.
    std::array<Card, 53> deck{};      // the canonical deck, built once per run
    std::array<Card, 53> board{};     // the card at each table position
    std::array<Card, 13> turnCards{}; // copies of the cards turned in the running turn

    // The running turn and the game.
    std::int16_t cardTotal = 0;       // カードの合計, with Aces recounted where needed
    std::int16_t currentPlayer = 0;   // 1 or 2; always 1 in the one-player game
    std::array<std::int16_t, 2> scores{};
    std::int16_t turnCardCount = 0;   // 0 to 11
    std::int16_t turnPoints = 0;      // stop points or the card-count bonus of a 21
    std::int16_t lives = 0;           // 残りライフ of the one-player game
    Bool16 gameOver;                  // the two-player game has ended

    // The 21 being scored.
    std::int16_t han = 0;
    std::string handNames;
    std::string bonusLevelText;
    std::int16_t bonusPoints = 0;
    Bool16 flushFound;

    // Players.
    std::int16_t browsedId = 0;
    PlayerRecord browsedRecord;
    std::array<PlayerRecord, 2> seats{};
    std::int16_t seatsFilled = 0;

    GameSettings settings;

    bool operator==(const GameState&) const = default;
};

// A readable dump of the state, printed when a test fails.
std::ostream& operator<<(std::ostream& out, const Card& card);
std::ostream& operator<<(std::ostream& out, const PlayerRecord& record);
std::ostream& operator<<(std::ostream& out, const GameState& state);
