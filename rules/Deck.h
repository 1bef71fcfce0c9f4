#pragma once
// The canonical deck: deck(13 x (suit - 1) + rank) for rank 1 (Ace) to 13
// (King). Number cards are worth their number, Jack, Queen and King 10, the
// Ace 11. Suits 1 and 4 have colour 0, suits 2 and 3 colour 1. Every card
// lies face down on the table, with its index as its picture's number.

#include "rules/Card.h"

#include <array>

// Slot 0 is never used; slots 1 to 52 hold the cards.
using Deck = std::array<Card, 53>;

Deck BuildDeck();
