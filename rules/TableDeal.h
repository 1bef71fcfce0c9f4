#pragma once
// A deal lays the 52 cards of the deck face down on the 52 table positions.
// The order comes from one random stride k (1 to 51): the deck is laid in
// runs of positions k, 2k, ... starting from k and going down to 1, and what
// the runs leave is filled from the front of the table in deck order. So a
// deal can make only 51 tables; the scattered grid makes them look mixed.

struct GameContext;
class GameDriver;

// Draws the stride and lays the deck onto board(1..52), whose imageNumbers
// must be 0. Returns the stride.
int LayDeckOnBoard(GameContext& game);

// A new two-player game's table on its window: scores, turn and gameOver reset.
void DealTwoPlayerTable(GameContext& game, GameDriver& driver);
// The first table of a one-player game on its window: score 0, 5 lives.
void DealOnePlayerTable(GameContext& game, GameDriver& driver);
// A fresh table in a running one-player game: score, lives and turn carry over.
void RedealOnePlayerTable(GameContext& game, GameDriver& driver);
