#pragma once
// Moving a keyboard focus over places laid out on a window with the arrow
// keys: from one place to the nearest available place in the arrow's
// direction. The game table and the card-back chooser move their focus
// frames this way.
//
// "Nearest" weighs the distance along the arrow once and the distance
// across it twice, so a move keeps to its row or column while a place there
// is about as near as one beside it: on the table (columns 840 twips apart,
// rows 1080) a right arrow stays in its row unless the row's next card lies
// three or more columns farther than a card one row up or down. Only places
// strictly in the arrow's direction count; with none there the focus stays
// where it is.

#include <span>

enum class FocusMove { Left, Right, Up, Down };

// A place's centre, in any unit that is the same across and down, and
// whether the focus may stop there.
struct FocusPlace {
    int x = 0;
    int y = 0;
    bool available = false;
};

// The index of the nearest available place the move leads to from the place
// `from`, or -1 when there is none that way. Of places equally near, the
// one less far across the move wins, then the one earlier in `places`.
int NearestPlaceThatWay(std::span<const FocusPlace> places, int from, FocusMove move);

// The index of the available place nearest to the place `from` (itself, when
// it is available), by straight distance, the earlier one of equally near
// places; -1 when no place is available.
int NearestAvailablePlace(std::span<const FocusPlace> places, int from);
