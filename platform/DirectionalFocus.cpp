#include "platform/DirectionalFocus.h"

#include <cstdlib>
#include <limits>

int NearestPlaceThatWay(std::span<const FocusPlace> places, int from, FocusMove move)
{
    if (from < 0 || from >= static_cast<int>(places.size()))
        return -1;
    const FocusPlace& start = places[static_cast<std::size_t>(from)];
    int best = -1;
    long long bestDistance = std::numeric_limits<long long>::max();
    long long bestAcross = std::numeric_limits<long long>::max();
    for (int i = 0; i < static_cast<int>(places.size()); ++i) {
        const FocusPlace& place = places[static_cast<std::size_t>(i)];
        if (i == from || !place.available)
            continue;
        const long long dx = static_cast<long long>(place.x) - start.x;
        const long long dy = static_cast<long long>(place.y) - start.y;
        long long along = 0;
        long long across = 0;
        switch (move) {
        case FocusMove::Left: along = -dx; across = std::llabs(dy); break;
        case FocusMove::Right: along = dx; across = std::llabs(dy); break;
        case FocusMove::Up: along = -dy; across = std::llabs(dx); break;
        case FocusMove::Down: along = dy; across = std::llabs(dx); break;
        }
        if (along <= 0)
            continue;
        const long long distance = along + 2 * across;
        if (distance < bestDistance || (distance == bestDistance && across < bestAcross)) {
            best = i;
            bestDistance = distance;
            bestAcross = across;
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
