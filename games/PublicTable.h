#pragma once
// The table as anyone sitting at it sees it, which is all the computer
// decides from: which cells hold a card face down, which a card turned up in
// the running turn (and that card), which are empty; the cards of the
// running turn with their total; the scores and the seat to move. A card
// lying face down is not in it, not even as a value that could be read back:
// the type holds no board, so a decision taken from it cannot depend on a
// hidden card.
//
// What the computer learns beyond the moment, it learns as a person does: by
// seeing each card that is turned face up (SeenCard), whoever turns it.

#include "games/GameState.h"
#include "games/Outcome.h"

#include <array>
#include <cstdint>
#include <optional>

struct PublicTable {
    // What each table position 1 to 52 shows: the back, a face, nothing.
    std::array<CellShows, 53> cells{};
    // The face of each cell that shows one (the cards of the running turn);
    // an empty Card everywhere else.
    std::array<Card, 53> faces{};
    // The running turn as the rules keep it: its cards, all face up, in the
    // order turned (their values as the Ace recount ordered them), their
    // number and the card total.
    std::array<Card, 13> turnCards{};
    std::int16_t turnCardCount = 0;
    std::int16_t cardTotal = 0;
    std::array<std::int16_t, 2> scores{};
    std::int8_t seatToMove = 0;
    bool gameOver = false;

    // The cells that hold a card face down.
    int faceDownCount() const;

    bool operator==(const PublicTable&) const = default;
};

// What a game's state shows at the table.
PublicTable PublicTableOf(const GameState& state);

// A card turned face up at a table position, as everyone at the table saw it.
struct SeenCard {
    int position = 0;
    Card card;

    bool operator==(const SeenCard&) const = default;
};
// The card a move turned face up, if it turned one.
std::optional<SeenCard> SeenCardOf(const Outcome& outcome);
