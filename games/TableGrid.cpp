/*
 * Places the 52 table positions on kTableGrid, finds cards for keyboard focus and names cells for
 * a screen reader. Each focus search rebuilds TablePlaces from the board, passes its places to the
 * DirectionalFocus search and turns the returned index back into a table position.
 */
#include "games/TableGrid.h"

#include "games/GameWords.h"
#include "games/Outcome.h"
#include "texts/Catalogue.h"

#include <vector>

namespace {

// The distance between neighbouring cells' left edges and top edges, in twips.
constexpr int kColumnStep = 840;
constexpr int kRowStep = 1080;

// The 52 cells as places of the window in reading order, row by row from
// the top left; each is available while it holds a card.
struct TablePlaces {
    std::vector<FocusPlace> places;
    std::vector<int> positions; // the table position of each place

    explicit TablePlaces(const Board& board)
    {
        for (int row = 0; row < kTableRows; ++row) {
            for (int column = 0; column < kTableColumns; ++column) {
                const int position = kTableGrid[row][column];
                if (position == 0)
                    continue;
                // A place's corner is its column and row times the steps: column 3, row 2 lies at
                // 2520, 2160 twips.
                places.push_back({column * kColumnStep, row * kRowStep, HoldsCard(board, position)});
                positions.push_back(position);
            }
        }
    }

    int indexOf(int position) const
    {
        for (std::size_t i = 0; i < positions.size(); ++i) {
            if (positions[i] == position)
                return static_cast<int>(i);
        }
        return -1;
    }

    // A negative index becomes 0, the value the callers return for no card.
    int positionAt(int index) const { return index < 0 ? 0 : positions[static_cast<std::size_t>(index)]; }
};

bool IsPosition(int position)
{
    return position >= 1 && position <= 52;
}

} // namespace

GridPlace GridPlaceOf(int position)
{
    for (int row = 0; row < kTableRows; ++row) {
        for (int column = 0; column < kTableColumns; ++column) {
            // Checking for 0 keeps position 0 from matching a corner; no match leaves the default
            // -1, -1.
            if (position != 0 && kTableGrid[row][column] == position)
                return {row, column};
        }
    }
    return {};
}

bool HoldsCard(const Board& board, int position)
{
    // The range check comes first, so 0 or a number past 52 never indexes the board.
    return IsPosition(position) && board[static_cast<std::size_t>(position)].onTable;
}

int NearestCardThatWay(const Board& board, int position, FocusMove move)
{
    if (!IsPosition(position))
        return 0;
    const TablePlaces table(board);
    return table.positionAt(
        NearestPlaceThatWay(table.places, table.indexOf(position), move, FocusLines::RowsAndColumns));
}

int NearestCard(const Board& board, int position)
{
    // A position off the table falls back to the first card in reading order.
    if (!IsPosition(position))
        return FirstCard(board);
    const TablePlaces table(board);
    return table.positionAt(NearestAvailablePlace(table.places, table.indexOf(position)));
}

int FirstCard(const Board& board)
{
    for (const auto& row : kTableGrid) {
        for (int position : row) {
            if (HoldsCard(board, position))
                return position;
        }
    }
    return 0;
}

std::string TableCellName(int position, const Card& card)
{
    const GridPlace grid = GridPlaceOf(position);
    std::string shows;
    // An image number of 0 shows as empty whatever else the card holds, which covers the board
    // before the first deal.
    switch (card.imageNumber == 0 ? CellShows::Nothing : CellShowsFor(card)) {
    case CellShows::Back: shows = Say(Texts::CellBack); break;
    case CellShows::Face: shows = CardName(card); break;
    case CellShows::Nothing: shows = Say(Texts::CellEmpty); break;
    }
    // Row and column are said from 1: position 1, at row 0 and column 1, is said as row 1, column
    // 2.
    return Say(Texts::CellName, {std::to_string(grid.row + 1), std::to_string(grid.column + 1), shows});
}
