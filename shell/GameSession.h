#pragma once
// A game being played, with the files it keeps: each move is played, and a
// move that ends the game has the seated players' records written before
// anything it did is shown, so that a result once decided is on disk
// whatever happens to the program while its messages show.
//
// The session of a run also keeps the game in progress (SavedGameFile.h).
// Whoever shows a move calls keep() as soon as the move's table is on the
// screen, before any message or panel opens over it, and again as each one
// closes: the game as it now stands is then written to the data folder when
// it changed. Writing it waits for the disk to hold it, which takes longer
// than the turn itself; done once the card is drawn, it never delays the
// card. The records are written once, at the game's end, and the kept game
// is removed then, when the game is left through タイトルに戻る, and when it
// is declined at the next start.

#include "games/Game.h"
#include "platform/AtomicFile.h"

#include <optional>
#include <string>
#include <vector>

class GameSession;
struct GameSettings;
struct SavedGame;

struct PlayedMove {
    Outcome outcome;
    std::vector<FailedWrite> failedWrites; // the records that could not be written
    GameSession* session = nullptr;        // the session that played it, to keep() the game once it shows
};

class GameSession {
public:
    // A session that writes the records at the game's end and keeps nothing
    // else.
    GameSession(Game& game, std::string dataFolder);
    // A session that also keeps the game in progress, with the card back and
    // faces the settings name.
    GameSession(Game& game, std::string dataFolder, const GameSettings& settings);

    // Plays a move of the seat to move.
    PlayedMove play(Move move);
    // Keeps the game as it stands, when it changed since it was last kept
    // and is not over. The failed write, when it could not be written for
    // the first time in a row (not again while it keeps failing).
    std::optional<FailedWrite> keep();
    bool keepsGame() const { return settings_ != nullptr; }
    // The players leave the game through タイトルに戻る: nothing is stored,
    // and the kept game is removed.
    void abandon();

    Game& game() const { return game_; }

private:
    Game& game_;
    std::string dataFolder_;
    const GameSettings* settings_ = nullptr; // set when the session keeps the game
    std::optional<GameState> kept_;          // the state last kept
    bool keepFailed_ = false;                // the last keeping failed
};

// The game in progress as it is kept: the game's state, its seats and the
// back and faces the settings name.
SavedGame SavedGameOf(const Game& game, const GameSettings& settings);

// Writes the records of a game's seated players, together (both files of a
// two-player game are written before either replaces the old one).
std::vector<FailedWrite> StoreGameResult(const Game& game, const std::string& dataFolder);
