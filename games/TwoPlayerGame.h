#pragma once
// The two-player game in frmMain: two seats, Player1 (seat 0) moves first.
// A bust or a stop at 15 or less passes the turn. The game ends when a stop
// or a 21 has taken the last card off the table: the player whose turn it
// is gains 30 points, the higher score wins, and both players' statistics
// are written to their files.

struct GameContext;

// lblPoint = cardTotal, lblScore1(0) and lblScore1(1) = the two scores.
void ShowScores(GameContext& game);

// Passes the turn to the other player and shows who is to move.
void ChangePlayer(GameContext& game);

// Ends the game when no card is left on the table; otherwise does nothing.
void CheckTwoPlayerGameEnd(GameContext& game);

// The window's menu and its closing.
// "タイトルに戻る(&T)": asks, and on Yes abandons the game without writing
// anything: the window closes, a table is dealt for the next START and the
// main menu is shown.
void TwoPlayerMenuTitle(GameContext& game);
// "終了(&E)": asks, and on Yes closes the card sound, writes the settings and
// ends the program; the game's result is not stored.
void TwoPlayerMenuEnd(GameContext& game);
// The game window closes (end of game, the menu, or its close box): the card
// sound is closed and the main menu is shown.
void GameWindowUnload(GameContext& game);
