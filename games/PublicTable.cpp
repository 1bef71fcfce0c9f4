/*
 * Builds the PublicTable of a GameState by copying only what shows at the table: each cell's
 * CellShows, the faces of turned-up cells, the running turn and the scores.
 */
#include "games/PublicTable.h"

int PublicTable::faceDownCount() const
{
    int count = 0;
    // Index 0 of the 53-entry arrays is not a position and is not counted.
    for (int position = 1; position <= 52; ++position)
        count += cells[position] == CellShows::Back ? 1 : 0;
    return count;
}

PublicTable PublicTableOf(const GameState& state)
{
    PublicTable table;
    for (int position = 1; position <= 52; ++position) {
        const Card& card = state.board[position];
        table.cells[position] = CellShowsFor(card);
        if (table.cells[position] == CellShows::Face)
            table.faces[position] = card;
    }
    // Every card of the running turn lies face up on the table.
    table.turnCards = state.turnCards;
    // Slots from turnCardCount on are emptied, so a card left there from an earlier turn stays out
    // of the view; with 2 cards, slots 2 to 12 are cleared.
    for (int slot = state.turnCardCount; slot < static_cast<int>(table.turnCards.size()); ++slot)
        table.turnCards[slot] = Card{};
    table.turnCardCount = state.turnCardCount;
    table.cardTotal = state.cardTotal;
    table.scores = state.scores;
    table.seatToMove = static_cast<std::int8_t>(state.currentPlayer == 2 ? 1 : 0);
    table.gameOver = state.gameOver;
    return table;
}

std::optional<SeenCard> SeenCardOf(const Outcome& outcome)
{
    if (!outcome.turned)
        return std::nullopt;
    return SeenCard{outcome.turned->position, outcome.turned->card};
}
