#pragma once
// One playing card as the game keeps it. A card has no rank field: number
// cards are told apart by their value, and the Ace, Jack, Queen and King by
// their face name (the Ace is also the one card worth 11).

#include "rules/Int16.h"

#include <cstdint>

// The name of a card's face: Ace, Jack, Queen or King; None for 2 to 10.
enum class FaceName : std::int8_t { None, Ace, Jack, Queen, King };

struct Card {
    std::int16_t suit = 0;        // 1 to 4
    std::int16_t colour = 0;      // 0 for suits 1 and 4, 1 for suits 2 and 3
    FaceName faceName = FaceName::None;
    std::int16_t value = 0;       // 2 to 10, 10 for the picture cards, 11 for the Ace
    std::int16_t imageNumber = 0; // 1 to 52, the index in the canonical deck; 0 = not dealt yet
    Bool16 faceUp;                // turned up in the running turn
    Bool16 onTable;               // still lies on the table

    bool operator==(const Card&) const = default;
};

constexpr bool IsAce(const Card& card)
{
    return card.faceName == FaceName::Ace;
}
