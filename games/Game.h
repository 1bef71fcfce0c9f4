#pragma once
// A game as its window and the player selection see it: it takes a move from
// whoever sits in the seat to move and returns what the move did, and it
// answers what sets one game apart from the other. The game never calls
// out: whoever plays it shows the outcome and writes the files.
//
// Two games implement it: TwoPlayerGame (frmMain) and OnePlayerGame
// (frmMain1).

#include "games/GameState.h"
#include "games/Move.h"
#include "games/Outcome.h"
#include "games/PlayerRecord.h"

#include <array>
#include <string>

class Game {
public:
    virtual ~Game() = default;

    // Plays a move of the seat to move. A card that cannot be turned, or any
    // move once the game is over, changes nothing.
    virtual Outcome play(Move move) = 0;

    virtual const GameState& state() const = 0;

    // The number of seats: 2, or 1.
    virtual int seatCount() const = 0;
    // The lowest and the highest ID that paging through the players reaches:
    // the two-player game reaches the computer's levels below ID 0.
    virtual int firstSelectableId() const { return 0; }
    virtual int lastSelectableId() const = 0;
    // The selection has filled the seats: the game takes the players'
    // records, and a game that deals its table only now does so.
    virtual void seatPlayers(const std::array<PlayerRecord, 2>& seats) = 0;

    // The face picture of a card, from the program's folder or the chosen
    // set's folder (ending in "/"), as the game takes its faces.
    virtual std::string facePath(const Card& card, const std::string& programFolder,
        const std::string& cardFolder) const = 0;

    // A game kept from an earlier run goes on: the game takes its state as
    // it was kept, table, turn, scores and seats.
    virtual void resume(const GameState& state) = 0;

    // The players leave the game through タイトルに戻る: nothing is stored,
    // and a game that deals the next game's table now does so.
    virtual void abandon() = 0;
    // Whether leaving the program from the game window's 終了 writes the
    // settings, as the main menu's ＥＸＩＴ does.
    virtual bool exitWritesSettings() const = 0;
};
