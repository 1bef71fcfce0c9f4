#pragma once
// The state of a game being played: the cards on the table and the running
// turn, whose turn it is, the scores, the lives of the one-player game, the
// points of the last turn's end, whether the game is over, and the records
// of the seated players, which the game raises as it goes. Every number is a
// 16-bit signed integer and every flag a 16-bit boolean. The state is a
// plain value: it can be copied, compared and printed.

#include "games/PlayerRecord.h"
#include "rules/Int16.h"
#include "rules/TableState.h"

#include <array>
#include <cstdint>
#include <iosfwd>

struct GameState : TableState {
    std::int16_t currentPlayer = 0; // 1 or 2; always 1 in the one-player game
    std::array<std::int16_t, 2> scores{};
    std::int16_t turnPoints = 0; // stop points or the card-count bonus of a 21
    std::int16_t lives = 0;      // 残りライフ of the one-player game
    // The one-player game's next re-deal follows from this seed
    // (rules/TableDeal.h); 0 in the two-player game.
    std::int16_t dealSeed = 0;
    Bool16 gameOver;             // the game has ended
    // The seated players: seat 0 is Player1 (and the one-player game's
    // player), seat 1 Player2.
    std::array<PlayerRecord, 2> seats{};

    bool operator==(const GameState&) const = default;
};

// A readable dump, printed when a test fails.
std::ostream& operator<<(std::ostream& out, const Card& card);
std::ostream& operator<<(std::ostream& out, const PlayerRecord& record);
std::ostream& operator<<(std::ostream& out, const GameState& state);
