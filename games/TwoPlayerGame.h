#pragma once
// The two-player game in frmMain: two seats, Player1 (seat 0) moves first.
// A bust or a stop at 15 or less passes the turn. The game ends when a stop
// or a 21 has taken the last card off the table: the player whose turn it
// is gains 30 points, the higher score wins, and the result goes into both
// seated players' records, which the caller then writes.
//
// The game's procedures keep their names: each works on the game's state
// and adds what the window shows to the outcome of the move being played.

#include "games/Game.h"
#include "platform/RandomSource.h"
#include "rules/Deck.h"

#include <string>

// The face picture of a card in the two-player game: from the chosen set's
// folder (cardFolder, ending in "/").
std::string TwoPlayerFacePath(const std::string& cardFolder, int imageNumber);

class TwoPlayerGame : public Game {
public:
    TwoPlayerGame(const Deck& deck, RandomSource& random);

    // A new game's table (ＳＴＡＲＴ, タイトルに戻る, a new card back):
    // scores, turn and gameOver reset, Player1 to move, the deck laid face
    // down with a stride drawn from the random source.
    void DealTwoPlayerTable();

    Outcome play(Move move) override;
    const GameState& state() const override { return state_; }
    GameState& state() { return state_; }
    int seatCount() const override { return 2; }
    int firstSelectableId() const override;
    int lastSelectableId() const override;
    void seatPlayers(const std::array<PlayerRecord, 2>& seats) override;
    std::string facePath(const Card& card, const std::string& programFolder,
        const std::string& cardFolder) const override;
    void resume(const GameState& state) override { state_ = state; }
    void abandon() override;
    bool exitWritesSettings() const override { return true; }

    // The game's procedures, each adding what it shows to the outcome.
    void TurnCard(int position, Outcome& outcome);
    void TwoPlayerBust(Outcome& outcome);
    void TwoPlayerTwentyOne(Outcome& outcome);
    void TwoPlayerStop(Outcome& outcome);
    // Passes the turn to the other player.
    void ChangePlayer();
    // Ends the game when no card is left on the table; otherwise does nothing.
    void CheckTwoPlayerGameEnd(Outcome& outcome);

private:
    const Deck& deck_;
    RandomSource& random_;
    GameState state_;
};
