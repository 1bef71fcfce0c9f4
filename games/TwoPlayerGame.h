#pragma once
// The two-player game in frmMain: two seats, Player1 (seat 0) moves first.
// A bust or a stop at 15 or less passes the turn. The game ends when a stop
// or a 21 has taken the last card off the table: the player whose turn it
// is gains 30 points, the higher score wins, and both players' statistics
// are written to their files, together (GameFiles::writePlayerRecords).

#include "rules/GameDriver.h"

#include <string>

struct GameContext;
class TableScreen;

// lblPoint = cardTotal, lblScore1(0) and lblScore1(1) = the two scores.
void ShowScores(GameContext& game, GameDriver& driver);

// Passes the turn to the other player and shows who is to move.
void ChangePlayer(GameContext& game, GameDriver& driver);

// Ends the game when no card is left on the table; otherwise does nothing.
void CheckTwoPlayerGameEnd(GameContext& game, GameDriver& driver);

// The face picture of a card in the two-player game: from the chosen set's
// folder (cardFolder, ending in "/").
std::string TwoPlayerFacePath(const std::string& cardFolder, int imageNumber);

// The window's menu and its closing.
// "タイトルに戻る(&T)": asks, and on Yes abandons the game without writing
// anything: the window closes, a table is dealt for the next START and the
// main menu is shown.
void TwoPlayerMenuTitle(GameContext& game, GameDriver& driver);
// "終了(&E)": asks, and on Yes closes the card sound, writes the settings and
// ends the program; the game's result is not stored.
void TwoPlayerMenuEnd(GameContext& game);
// The game window closes (end of game, the menu, or its close box): the card
// sound is closed and the main menu is shown.
void GameWindowUnload(GameContext& game);

// The two-player game as the rules see it, drawn on its window's table.
class TwoPlayerGame : public GameDriver {
public:
    TwoPlayerGame(GameContext& game, TableScreen& table) : game_(game), table_(table) {}

    TableScreen& table() override { return table_; }
    std::string facePath(const Card& card) const override;
    int scoringSeat() const override;
    HandCounters& handCounters() override;
    void bust() override;
    void twentyOne() override;
    void finishCard(bool recounted) override;
    void showScores() override;
    void changePlayer() override;
    void checkGameEnd() override;
    int seatCount() const override { return 2; }
    int lastSelectableId() const override;
    void playersSeated() override;

private:
    GameContext& game_;
    TableScreen& table_;
};
