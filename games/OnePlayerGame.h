#pragma once
// The one-player game in frmMain1: one seat, a number of lives (残りライフ)
// that starts at 5, falls by 2 with every bust and rises by han + 3 with
// every 21. A cleared table is dealt anew while score and lives carry over;
// the game ends when the lives are used up, and the player's high score goes
// into their record, which the caller then writes.
//
// The game's procedures keep their names: each works on the game's state
// and adds what the window shows to the outcome of the move being played.

#include "games/Game.h"
#include "platform/RandomSource.h"
#include "rules/Deck.h"

#include <string>

// The face picture of a card in the one-player game: always from the
// program's own card folder, whatever set has been chosen.
std::string OnePlayerFacePath(const std::string& programFolder, int imageNumber);

class OnePlayerGame : public Game {
public:
    OnePlayerGame(const Deck& deck, RandomSource& random);

    // The first table of a game: score 0, 5 lives, the turn reset, and the
    // seed of the re-deals drawn.
    void DealOnePlayerTable();
    // A fresh table in a running game: score, lives and turn carry over. Its
    // stride follows from the seed the state keeps, which steps on, so the
    // tables of a resumed game are those it would have had.
    void RedealOnePlayerTable();

    Outcome play(Move move) override;
    const GameState& state() const override { return state_; }
    GameState& state() { return state_; }
    int seatCount() const override { return 1; }
    int lastSelectableId() const override { return 61; }
    // Seat 0 takes the player, and the first table is dealt.
    void seatPlayers(const std::array<PlayerRecord, 2>& seats) override;
    std::string facePath(const Card& card, const std::string& programFolder,
        const std::string& cardFolder) const override;
    void resume(const GameState& state) override { state_ = state; }
    void abandon() override {}
    bool exitWritesSettings() const override { return false; }

    // The game's procedures, each adding what it shows to the outcome.
    void TurnCard(int position, Outcome& outcome);
    void OnePlayerBust(Outcome& outcome);
    void OnePlayerTwentyOne(Outcome& outcome);
    void OnePlayerStop(Outcome& outcome);
    // After every card turned and every stop: a cleared table is dealt
    // anew; otherwise, with no lives left, the game is over.
    void CheckOnePlayerGameEnd();

private:
    const Deck& deck_;
    RandomSource& random_;
    GameState state_;
};
