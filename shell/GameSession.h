#pragma once
// A game being played, with the files it keeps: each move is played, and a
// move that ends the game has the seated players' records written before
// anything it did is shown, so that a result once decided is on disk
// whatever happens to the program while its messages show.

#include "games/Game.h"
#include "platform/AtomicFile.h"

#include <string>
#include <vector>

struct PlayedMove {
    Outcome outcome;
    std::vector<FailedWrite> failedWrites; // the records that could not be written
};

class GameSession {
public:
    GameSession(Game& game, std::string dataFolder);

    // Plays a move of the seat to move.
    PlayedMove play(Move move);

    Game& game() const { return game_; }

private:
    Game& game_;
    std::string dataFolder_;
};

// Writes the records of a game's seated players, together (both files of a
// two-player game are written before either replaces the old one).
std::vector<FailedWrite> StoreGameResult(const Game& game, const std::string& dataFolder);
