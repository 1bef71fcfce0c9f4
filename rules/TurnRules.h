#pragma once
// A turn: a player turns cards one at a time and their values add up to the
// card total. Over 21 is a bust, unless counting Aces as 1 brings the total
// back to 21 or below; exactly 21 scores the turned cards as hands. A stop
// ends the turn at any moment and is scored by the total.
//
//                      two-player game                   one-player game
//   bust               cards back face down, turn        cards taken off, the player
//                      passes, opponent gains            gains (total - 21) x cards,
//                      (total - 21) x cards              2 lives lost
//   stop at 16 to 20   cards taken off, player gains     cards back face down,
//                      0 to 4, same player goes on       player gains 0 to 4
//   stop at 15 or less cards taken off, opponent gains   cards back face down,
//                      21 - total, turn passes           nothing gained
//   exactly 21         cards taken off, hands and bonus, same player goes on

struct GameContext;
struct GameState;
class GameDriver;
class TableScreen;

// A click on the face-down card at table position 1 to 52 of the game
// being played.
void TurnCard(GameContext& game, GameDriver& driver, int position);

// What follows a turned card once it is counted, in each game: the 21, the
// score display and, in the one-player game, the end check. recounted tells
// whether the card made RecountAces run, which has settled the turn in the
// two-player game.
void FinishTwoPlayerCard(GameContext& game, GameDriver& driver, bool recounted);
void FinishOnePlayerCard(GameContext& game, GameDriver& driver, bool recounted);

// The total passed 21 with an Ace among the turned cards: count every Ace
// as 1, then one Ace as 11 if that keeps the total at 21 or below; then bust,
// 21 or go on.
void RecountAces(GameContext& game, GameDriver& driver);

// Orders the values of the turned cards by a shortened bubble sort, moving
// only the values: the last slots end up with the largest values in
// ascending order. The hand tests read the slots it leaves.
void SortTurnedValues(GameState& state);

// The card total of the turned cards with the Aces recounted.
int RecountedTotal(const GameState& state);

// The turned-up cards leave the table: their cells show nothing and can no
// longer be clicked.
void TakeTurnedCardsOff(GameContext& game, TableScreen& table);
// The turned-up cards go back face down where they lay.
void LayTurnedCardsBack(GameContext& game, TableScreen& table);

void TwoPlayerBust(GameContext& game, GameDriver& driver);
void OnePlayerBust(GameContext& game, GameDriver& driver);

// A click on the stop picture imgEnd.
void TwoPlayerStop(GameContext& game, GameDriver& driver);
void OnePlayerStop(GameContext& game, GameDriver& driver);
