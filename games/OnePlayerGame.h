#pragma once
// The one-player game in frmMain1: one seat, a number of lives (残りライフ)
// that starts at 5, falls by 2 with every bust and rises by han + 3 with
// every 21. A cleared table is dealt anew while score and lives carry over;
// the game ends when the lives are used up, and the player's high score is
// written to their file.

struct GameContext;

// lblPoint = cardTotal, lblScore1 = the score, lblLife = the lives.
void ShowOnePlayerScores(GameContext& game);

// After every card turned and every stop: a cleared table is dealt anew;
// otherwise, with no lives left, the game ends and the result is stored.
void CheckOnePlayerGameEnd(GameContext& game);

// The window's menu. "タイトルに戻る(&T)": asks, and on Yes shows the main
// menu and closes the window; nothing is written.
void OnePlayerMenuTitle(GameContext& game);
// "終了する(&E)": asks, and on Yes closes the card sound and ends the program;
// neither the player's file nor the settings are written.
void OnePlayerMenuEnd(GameContext& game);
