/*
 * Maps uniform random numbers to a deal stride or seed, and lays a deck on a board by stride: the
 * strided runs first, then the gaps in position order.
 */
#include "rules/TableDeal.h"

#include <cmath>

int StrideFor(double uniform)
{
    const double k = std::floor(uniform * 51) + 1;
    if (!(k >= 1))
        return 1;
    return k > 51 ? 51 : static_cast<int>(k);
}

void LayDeckOnBoard(Board& board, const Deck& deck, int stride)
{
    const int k = stride < 1 ? 1 : stride > 51 ? 51 : stride;
    int n = 1;
    // With k = 5, q = 10: start 5 fills 5, 10 ... 50, down to start 1 filling 1 ... 46, and the
    // gap fill puts deck cards 51 and 52 at positions 51 and 52.
    const int q = 52 / k;
    for (int start = k; start >= 1 && n <= 52; --start) {
        for (int step = 0; step < q && n <= 52; ++step)
            board[start + step * k] = deck[n++];
    }
    for (int p = 1; p <= 52 && n <= 52; ++p) {
        if (board[p].imageNumber == 0)
            board[p] = deck[n++];
    }
}

Board DealtBoard(const Deck& deck, int stride)
{
    Board board{};
    LayDeckOnBoard(board, deck, stride);
    return board;
}

std::int16_t DealSeedFor(double uniform)
{
    const double scaled = std::floor(uniform * 65536.0);
    const long n = !(scaled >= 0) ? 0 : scaled > 65535 ? 65535 : static_cast<long>(scaled);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(n));
}

std::int16_t NextDealSeed(std::int16_t seed)
{
    const auto next = static_cast<std::uint16_t>(static_cast<std::uint16_t>(seed) * 25173u + 13849u);
    return static_cast<std::int16_t>(next);
}
