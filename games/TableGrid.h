#pragma once
// The game table's grid of 8 columns and 7 rows, the same in both game
// windows, its four corners left empty: where each table position lies,
// how the keyboard's focus moves between the cells that still hold a card,
// and what a screen reader says of a cell.

#include "platform/DirectionalFocus.h"
#include "rules/TableState.h"

#include <array>
#include <string>

// Where the 52 table positions lie on the grid, row by row; 0 marks the four
// empty corners.
inline constexpr int kTableRows = 7;
inline constexpr int kTableColumns = 8;
inline constexpr int kTableGrid[kTableRows][kTableColumns] = {
    {0, 1, 14, 27, 23, 34, 5, 0},
    {41, 25, 51, 29, 6, 45, 52, 28},
    {44, 7, 11, 40, 10, 47, 46, 3},
    {15, 17, 13, 24, 31, 39, 36, 4},
    {48, 21, 26, 19, 49, 35, 38, 12},
    {33, 37, 30, 2, 8, 22, 16, 43},
    {0, 18, 50, 42, 20, 9, 32, 0},
};

// The grid row and column (from 0) of a table position 1 to 52; -1, -1 for
// any other number.
struct GridPlace {
    int row = -1;
    int column = -1;
};
GridPlace GridPlaceOf(int position);

// Whether the table position still holds a card, face down or turned up in
// the running turn.
bool HoldsCard(const Board& board, int position);

// The position of the cell that holds a card the arrow leads to from the
// given position, or 0 when no card lies that way. Left and Right go to the
// nearest card that way in the same row while the row holds one, else to
// the closest row that holds a card that way (the upper of two equally
// close rows) and its card nearest along; Up and Down likewise by columns
// (the left of two equally close columns). See DirectionalFocus.h.
int NearestCardThatWay(const Board& board, int position, FocusMove move);

// The position nearest to the given one (itself, if it holds a card) that
// holds a card, or 0 when the table is empty.
int NearestCard(const Board& board, int position);

// The first position that holds a card, reading the grid row by row from
// the top left, or 0 when the table is empty.
int FirstCard(const Board& board);

// What a screen reader says of the cell at a position: its place, row and
// column counted from 1, then what lies there: "3行5列 裏" for a card face
// down, "3行5列 ハートのK" for a face turned up, "3行5列 なし" once the card
// has left the table (or before the first deal).
std::string TableCellName(int position, const Card& card);
