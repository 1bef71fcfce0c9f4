#pragma once
// The canonical deck: deck(13 x (suit - 1) + rank) for rank 1 (Ace) to 13
// (King). Number cards are worth their number, Jack, Queen and King 10, the
// Ace 11. Suits 1 and 4 have colour 0, suits 2 and 3 colour 1.

struct GameContext;
class GameDriver;

// Clears the turn state, opens the card sound, fills deck(1) to deck(52)
// and makes the cells of the two-player game's table clickable.
void BuildDeck(GameContext& game, GameDriver& twoPlayerGame);
