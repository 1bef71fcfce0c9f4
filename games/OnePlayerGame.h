#pragma once
// The one-player game in frmMain1: one seat, a number of lives (残りライフ)
// that starts at 5, falls by 2 with every bust and rises by han + 3 with
// every 21. A cleared table is dealt anew while score and lives carry over;
// the game ends when the lives are used up, and the player's high score is
// written to their file.

#include "rules/GameDriver.h"

#include <string>

struct GameContext;
class TableScreen;

// lblPoint = cardTotal, lblScore1 = the score, lblLife = the lives.
void ShowOnePlayerScores(GameContext& game, GameDriver& driver);

// After every card turned and every stop: a cleared table is dealt anew;
// otherwise, with no lives left, the game ends and the result is stored.
void CheckOnePlayerGameEnd(GameContext& game, GameDriver& driver);

// The face picture of a card in the one-player game: always from the
// program's own card folder, whatever set has been chosen.
std::string OnePlayerFacePath(const std::string& programFolder, int imageNumber);

// The window's menu. "タイトルに戻る(&T)": asks, and on Yes shows the main
// menu and closes the window; nothing is written.
void OnePlayerMenuTitle(GameContext& game, GameDriver& driver);
// "終了する(&E)": asks, and on Yes closes the card sound and ends the program;
// neither the player's file nor the settings are written.
void OnePlayerMenuEnd(GameContext& game);

// The one-player game as the rules see it, drawn on its window's table.
class OnePlayerGame : public GameDriver {
public:
    OnePlayerGame(GameContext& game, TableScreen& table) : game_(game), table_(table) {}

    TableScreen& table() override { return table_; }
    std::string facePath(const Card& card) const override;
    int scoringSeat() const override { return 0; }
    HandCounters& handCounters() override;
    void bust() override;
    void twentyOne() override;
    void finishCard(bool recounted) override;
    void showScores() override;
    void changePlayer() override;
    void checkGameEnd() override;
    int seatCount() const override { return 1; }
    int lastSelectableId() const override { return 61; }
    void playersSeated() override;

private:
    GameContext& game_;
    TableScreen& table_;
};
