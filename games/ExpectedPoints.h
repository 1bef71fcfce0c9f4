#pragma once
// How the strong computer weighs its choices: each move is worth the points
// it is expected to bring, the player's own counted up and the opponent's
// down, with the worth of having the next turn (kTurnWorth) added when the
// turn stays and taken off when it passes.
//
//   stop at 16 to 20     total - 16, and the turn stays
//   stop at 15 or less   -(21 - total), and the turn passes
//   bust                 -(total - 21) x cards, and the turn passes
//   21                   the card-count bonus and the hands' bonus, and the
//                        turn stays
//   the last card        +30 instead of the turn, for the stop or the 21
//                        that takes it
//
// A card it remembers is worth what it would do; a card it has not seen is
// worth the average over the cards it cannot place. The next card is scored
// exactly by the rules (its hands and flushes included); the cards after it
// by their values, remembered ones used at most once, a two-card 21 as a
// Blackjack, and every choice the best one then.

#include "games/ComputerPlayer.h"

#include <vector>

// What having the turn is worth, in points: what a good player gains over
// the opponent in the turns they keep before the turn passes.
inline constexpr double kTurnWorth = 5.0;

// The expected points of a choice at the turn, from the table and what the
// computer remembers.
struct ChoiceWorth {
    Move move;
    double points = 0;
};

// Every choice that differs: stop, each remembered card, and a card it has
// not seen (at a position drawn at random among them); the best first.
std::vector<ChoiceWorth> WeighChoices(const PublicTable& table, const ComputerMemory& memory, ComputerRandom& random,
    double turnWorth = kTurnWorth);

// The strong level's move: the choice worth most.
Move StrongMove(const PublicTable& table, const ComputerMemory& memory, ComputerRandom& random);
