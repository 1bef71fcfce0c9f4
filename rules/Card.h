#pragma once
// One playing card as the game keeps it. A card has no rank field: number
// cards are told apart by their value, the Ace by value 11 or its face name,
// and Jack, Queen and King (all worth 10) by their face name alone.

#include "rules/Int16.h"

#include <cstdint>
#include <string>

struct Card {
    std::int16_t suit = 0;        // 1 to 4
    std::int16_t colour = 0;      // 0 for suits 1 and 4, 1 for suits 2 and 3
    std::string faceName;         // "Ace", "Jack", "Queen", "King"; empty for 2 to 10
    std::int16_t value = 0;       // 2 to 10, 10 for the picture cards, 11 for the Ace
    std::int16_t imageNumber = 0; // 1 to 52, the index in the canonical deck; 0 = not dealt yet
    Bool16 faceUp;                // turned up in the running turn
    Bool16 onTable;               // still lies on the table

    bool operator==(const Card&) const = default;
};
