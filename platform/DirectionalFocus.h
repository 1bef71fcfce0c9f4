#pragma once
// Moving a keyboard focus over places laid out on a window with the arrow
// keys: from one place to an available place in the arrow's direction. The
// game table and the card-back chooser move their focus frames this way.
//
// The arrows follow the lines the places stand in. Left and Right keep to
// the row (the places of the same height): they go to the nearest place
// that way in the row while there is one, and only then to the closest row
// that holds a place that way (the upper of two equally close rows), to its
// place nearest along. On a grid of rows and columns, Up and Down keep to
// the column in the same way (the left of two equally close columns). So a
// move that stays in its row or column is undone by the opposite arrow.
// Places in rows offset from each other have no columns to keep to: there
// Up and Down go to the nearest row that way, to its place nearest across
// (the left of two equally near). Only places strictly in the arrow's
// direction count; with none there the focus stays where it is.

#include <span>

enum class FocusMove { Left, Right, Up, Down };

// How a window's places line up.
enum class FocusLines {
    RowsAndColumns, // a grid: the game table
    OffsetRows,     // rows whose places stand between those of the next row: the chooser's backs
};

// A place's centre, in any unit, and whether the focus may stop there.
struct FocusPlace {
    int x = 0;
    int y = 0;
    bool available = false;
};

// The index of the available place the move leads to from the place `from`,
// by the rule above, or -1 when there is none that way. Of two places at the
// same spot, the earlier in `places` wins.
int NearestPlaceThatWay(std::span<const FocusPlace> places, int from, FocusMove move, FocusLines lines);

// The index of the available place nearest to the place `from` (itself, when
// it is available), by straight distance, the earlier one of equally near
// places; -1 when no place is available.
int NearestAvailablePlace(std::span<const FocusPlace> places, int from);
