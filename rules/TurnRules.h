#pragma once
// A turn: a player turns cards one at a time and their values add up to the
// card total. Over 21 is a bust, unless counting Aces as 1 brings the total
// back to 21 or below; exactly 21 scores the turned cards as hands. A stop
// ends the turn at any moment and is scored by the total.
//
// These are the rules both games share, as functions over the table and the
// running turn that return what happened; each game applies them to its own
// state (games/TwoPlayerGame.h, games/OnePlayerGame.h):
//
//                      two-player game                   one-player game
//   bust               cards back face down, turn        cards taken off, the player
//                      passes, opponent gains            gains (total - 21) x cards,
//                      (total - 21) x cards              2 lives lost
//   stop at 16 to 20   cards taken off, player gains     cards back face down,
//                      0 to 4, same player goes on       player gains 0 to 4
//   stop at 15 or less cards taken off, opponent gains   cards back face down,
//                      21 - total, turn passes           nothing gained
//   exactly 21         cards taken off, hands and bonus, same player goes on

#include "rules/TableState.h"

#include <cstdint>
#include <optional>

// Where a turned card leaves the turn.
enum class TurnEnd : std::int8_t {
    None,      // the turn goes on
    Bust,      // over 21, with no Ace left to count as 1
    TwentyOne, // exactly 21
};

// What turning a card did.
struct CardTurned {
    int position = 0;
    Card card;                     // the card as it lay, now face up
    std::int16_t countedTotal = 0; // the total with the card's value added
    bool acesRecounted = false;    // the total passed 21 with an Ace turned: counted anew
    std::int16_t total = 0;        // the total that counts after the card
    TurnEnd end = TurnEnd::None;

    bool operator==(const CardTurned&) const = default;
};

// Turns the face-down card at table position 1 to 52: it is turned face up
// and copied into the turn, and its value added to the total. A total over
// 21 with an Ace among the turned cards is counted anew (RecountAces).
// Nothing happens, and nothing is returned, for a position that holds no
// face-down card, so that no card counts twice.
std::optional<CardTurned> TurnCard(TableState& table, int position);

// The total passed 21 with an Ace among the turned cards: the values are
// ordered (SortTurnedValues), then every Ace counts 1 and one of them 11 if
// that keeps the total at 21 or below. Sets and returns cardTotal.
std::int16_t RecountAces(TableState& table);

// Orders the values of the turned cards by a shortened bubble sort, moving
// only the values: the last slots end up with the largest values in
// ascending order. The hand tests read the slots it leaves.
void SortTurnedValues(TableState& table);

// The card total of the turned cards with the Aces recounted.
int RecountedTotal(const TableState& table);

// The turned-up cards leave the table: their cells show nothing and can no
// longer be clicked.
void TakeTurnedCardsOff(Board& board);
// The turned-up cards go back face down where they lay.
void LayTurnedCardsBack(Board& board);

// The points a bust gives: (total - 21) x the cards turned.
int BustPoints(const TableState& table);

// The score of a stop at a total: at 15 or less the opponent's 21 - total
// (the one-player game gives nothing then), at 16 to 20 the player's
// total - 16.
struct StopScore {
    bool fifteenOrLess = false;
    std::int16_t points = 0;

    bool operator==(const StopScore&) const = default;
};
StopScore ScoreStop(int total);

// The turn is over: no card turned, the total back at 0.
void ResetTurn(TableState& table);
