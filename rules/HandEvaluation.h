#pragma once
// The hands (役) of a 21. Which tests run depends on the number of cards:
//
//   2 cards  Blackjack (1)
//   3 cards  Three Seven (3), Short Straight (3), Royal Short Straight (4)
//   5 cards  Four Card (5), or else High Card (2)
//   6 cards  Long Straight (6)
//   any      Flush (4), or else Colour Flush (1)
//
// The tests read the values in the slots that SortTurnedValues leaves, and
// the suits, colours and face names in the order the cards were turned.
// Each test that matches adds its hand to the list of hands found.

#include "rules/HandKind.h"
#include "rules/TableState.h"

// Runs the tests for the turned cards, then the flush tests.
HandList EvaluateHands(const TableState& table);

// The single tests.
void CheckBlackjack(const TableState& table, HandList& hands);
void CheckThreeSeven(const TableState& table, HandList& hands);
void CheckShortStraight(const TableState& table, HandList& hands);
void CheckRoyalShortStraight(const TableState& table, HandList& hands);
void CheckFourCard(const TableState& table, HandList& hands);
void CheckHighCard(const TableState& table, HandList& hands);
void CheckLongStraight(const TableState& table, HandList& hands);
// The suit flush; true when it was found, which keeps the colour flush out.
bool CheckFlush(const TableState& table, HandList& hands);
void CheckColourFlush(const TableState& table, bool flushFound, HandList& hands);
