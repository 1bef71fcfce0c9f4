#pragma once
// The cards on the table and the running turn: the board of the 52 table
// positions, and the cards turned in this turn with their total. The rules
// of a turn work on it; each game keeps it as part of its state.

#include "rules/Card.h"

#include <array>
#include <cstdint>

// The card at each table position 1 to 52; slot 0 is never dealt to.
using Board = std::array<Card, 53>;

struct TableState {
    Board board{};
    // Copies of the cards turned in the running turn, in the order turned;
    // slots 0 to turnCardCount - 1 are valid. At most 11 cards can be turned
    // in one turn (the 11 smallest values add up to 21).
    std::array<Card, 13> turnCards{};
    std::int16_t turnCardCount = 0; // 0 to 11
    std::int16_t cardTotal = 0;     // カードの合計, with Aces recounted where needed

    bool operator==(const TableState&) const = default;
};

// Whether any table position still holds a card.
bool CardsLeftOnTable(const Board& board);

// Whether a deal has laid the cards on the board (a board never dealt holds
// no card, not even a taken one).
bool TableDealt(const Board& board);
