/*
 * Both functions scan every place once and keep the best candidate seen. Only a strictly better
 * candidate replaces it, so of equal ones the earlier index wins. NearestPlaceThatWay measures
 * each available place's offset along the arrow, drops those not strictly ahead, and ranks the
 * rest by a three-part key. NearestAvailablePlace ranks by squared straight distance. Coordinates
 * are widened to long long before they are subtracted.
 */
#include "platform/DirectionalFocus.h"

#include <array>
#include <cstdlib>
#include <limits>

int NearestPlaceThatWay(std::span<const FocusPlace> places, int from, FocusMove move, FocusLines lines)
{
    if (from < 0 || from >= static_cast<int>(places.size()))
        return -1;
    const FocusPlace& start = places[static_cast<std::size_t>(from)];
    const bool sideways = move == FocusMove::Left || move == FocusMove::Right;
    int best = -1;
    // std::array's < compares element by element, which gives the key order described below.
    std::array<long long, 3> bestKey{};
    for (int i = 0; i < static_cast<int>(places.size()); ++i) {
        const FocusPlace& place = places[static_cast<std::size_t>(i)];
        if (i == from || !place.available)
            continue;
        const long long dx = static_cast<long long>(place.x) - start.x;
        const long long dy = static_cast<long long>(place.y) - start.y;
        long long along = 0;
        switch (move) {
        case FocusMove::Left: along = -dx; break;
        case FocusMove::Right: along = dx; break;
        case FocusMove::Up: along = -dy; break;
        case FocusMove::Down: along = dy; break;
        }
        if (along <= 0)
            continue;
        // Compared in order, the smallest wins: first the line (the same
        // row or column, else the closest, the upper or left one of two),
        // then the distance along it.
        std::array<long long, 3> key{};
        // Right from (0,0): (30,0) gets {0,0,30} and (10,5) gets {5,5,10}, so the farther place in
        // the same row wins. With offset rows, Down from (20,0) gives (10,30) {30,10,10} and
        // (30,30) {30,10,30}, so the left one wins.
        if (sideways)
            key = {std::llabs(dy), place.y, along};
        else if (lines == FocusLines::RowsAndColumns)
            key = {std::llabs(dx), place.x, along};
        else
            key = {along, std::llabs(dx), place.x};
        if (best < 0 || key < bestKey) {
            best = i;
            bestKey = key;
        }
    }
    return best;
}

int NearestAvailablePlace(std::span<const FocusPlace> places, int from)
{
    if (from < 0 || from >= static_cast<int>(places.size()))
        return -1;
    const FocusPlace& start = places[static_cast<std::size_t>(from)];
    int best = -1;
    long long bestDistance = std::numeric_limits<long long>::max();
    // The start itself is not skipped: when it is available, its distance of 0 makes it the
    // answer.
    for (int i = 0; i < static_cast<int>(places.size()); ++i) {
        const FocusPlace& place = places[static_cast<std::size_t>(i)];
        if (!place.available)
            continue;
        const long long dx = static_cast<long long>(place.x) - start.x;
        const long long dy = static_cast<long long>(place.y) - start.y;
        const long long distance = dx * dx + dy * dy;
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}
