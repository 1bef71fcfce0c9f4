#pragma once
// A deal lays the 52 cards of the deck face down on the 52 table positions.
// The order comes from one random stride k (1 to 51): the deck is laid in
// runs of positions k, 2k, ... starting from k and going down to 1, and what
// the runs leave is filled from the front of the table in deck order. So a
// deal can make only 51 tables; the scattered grid makes them look mixed.

#include "rules/Deck.h"
#include "rules/TableState.h"

#include <cstdint>

// The stride of a uniform random number r in [0, 1): floor(r x 51) + 1. A
// number outside [0, 1) still gives a stride of 1 to 51.
int StrideFor(double uniform);

// Lays the deck onto board(1..52), whose imageNumbers must be 0.
void LayDeckOnBoard(Board& board, const Deck& deck, int stride);

// A table dealt with the stride: the board cleared, then the deck laid.
Board DealtBoard(const Deck& deck, int stride);

// The seeds of the one-player game's re-deals. A game keeps the seed of its
// next re-deal in its state and steps it on at each re-deal, so that every
// table after the first follows from the state alone: a game resumed after
// a restart deals the same tables it would have dealt. The first seed comes
// from a uniform random number r in [0, 1); each next one from a full-period
// 16-bit linear congruential step, which visits all 65536 seeds.
std::int16_t DealSeedFor(double uniform);
std::int16_t NextDealSeed(std::int16_t seed);
