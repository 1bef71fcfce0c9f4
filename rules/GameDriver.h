#pragma once
// The game being played, as the rules of a turn see it. The two games, the
// two-player game of frmMain and the one-player game of frmMain1, follow the
// same turn rules and differ where this interface says: where a card's face
// picture lies, whose score and hand counters a 21 raises, what a bust and a
// 21 do, and what follows a turned card. The rules call out through it to
// the game's own procedures: its score display, the change of player and
// the check for the game's end. Each game is one object that implements it
// (TwoPlayerGame, OnePlayerGame), each method a call to the game's procedure
// of that name, and the table is drawn on the game's own window.

#include "players/PlayerRecord.h"

#include <string>

struct Card;
class TableScreen;

class GameDriver {
public:
    virtual ~GameDriver() = default;

    // The window the game is played in.
    virtual TableScreen& table() = 0;

    // Where the two games differ in a turn.
    // The face picture of a turned card.
    virtual std::string facePath(const Card& card) const = 0;
    // The seat whose score a 21 raises.
    virtual int scoringSeat() const = 0;
    // The hand counters that the hands of a 21 raise.
    virtual HandCounters& handCounters() = 0;
    // The turn went over 21 and no Ace could bring it back.
    virtual void bust() = 0;
    // The turn came to exactly 21.
    virtual void twentyOne() = 0;
    // What follows a turned card once it is counted: recounted tells
    // whether the Aces were counted anew after the total passed 21.
    virtual void finishCard(bool recounted) = 0;

    // The calls out of the rules.
    // The card total and the scores (and the lives) on the window.
    virtual void showScores() = 0;
    // The turn passes to the other player (a game of one player keeps it).
    virtual void changePlayer() = 0;
    // Ends the game when it is over; otherwise does nothing.
    virtual void checkGameEnd() = 0;

    // Choosing the game's players.
    // The number of seats: 2, or 1.
    virtual int seatCount() const = 0;
    // The highest ID that paging through the players reaches.
    virtual int lastSelectableId() const = 0;
    // Every seat has been filled: what the game does before its window opens.
    virtual void playersSeated() = 0;
};
