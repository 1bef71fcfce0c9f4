/*
 * Copies the found hands in order, restarting the list at each name-replacing hand.
 */
#include "rules/HandKind.h"

HandList HandsNamed(const HandList& found)
{
    HandList named;
    for (HandKind kind : found) {
        if (HandReplacesNames(kind))
            named.count = 0;
        named.add(kind);
    }
    return named;
}
