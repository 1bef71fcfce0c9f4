/*
 * Both scans check positions 1 to 52, skip slot 0, and stop at the first match.
 */
#include "rules/TableState.h"

bool CardsLeftOnTable(const Board& board)
{
    for (int p = 1; p <= 52; ++p) {
        if (board[p].onTable)
            return true;
    }
    return false;
}

bool TableDealt(const Board& board)
{
    for (int p = 1; p <= 52; ++p) {
        if (board[p].imageNumber != 0)
            return true;
    }
    return false;
}
