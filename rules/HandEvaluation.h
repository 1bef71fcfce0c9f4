#pragma once
// The hands (役) of a 21. Each hand found adds its strength in han, puts its
// name into handNames and raises the hand's counter among the counters given:
// those of the player who made it (versusHands in the two-player game,
// soloHands in the one-player game, as the game being played tells). Which tests run depends on the number of cards:
//
//   2 cards  Blackjack (1)
//   3 cards  Three Seven (3), Short Straight (3), Royal Short Straight (4)
//   5 cards  Four Card (5), or else High Card (2)
//   6 cards  Long Straight (6)
//   any      Flush (4), or else Colour Flush (1)
//
// The tests read the values in the slots that SortTurnedValues leaves, and
// the suits, colours and face names in the order the cards were turned.

#include "players/PlayerRecord.h"

#include <string>

struct GameState;

struct HandInfo {
    const char* name;
    int han;
};
const HandInfo& HandInfoOf(HandKind kind);

// Runs the tests for the turned cards, then the flush tests. Starts from the
// han, names and flushFound that the state holds (nothing, at a 21).
void EvaluateHands(GameState& state, HandCounters& counters);

// The single tests, each adding its hand when it matches.
void CheckBlackjack(GameState& state, HandCounters& counters);
void CheckThreeSeven(GameState& state, HandCounters& counters);
void CheckShortStraight(GameState& state, HandCounters& counters);
void CheckRoyalShortStraight(GameState& state, HandCounters& counters);
void CheckFourCard(GameState& state, HandCounters& counters);
void CheckHighCard(GameState& state, HandCounters& counters);
void CheckLongStraight(GameState& state, HandCounters& counters);
void CheckFlush(GameState& state, HandCounters& counters);
void CheckColourFlush(GameState& state, HandCounters& counters);
