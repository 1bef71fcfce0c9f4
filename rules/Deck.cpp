/*
 * Builds the 52-card deck in canonical order in two passes: the first sets each card's suit,
 * colour, face name and value, and the second its picture number and its face-down place on the
 * table.
 */
#include "rules/Deck.h"

Deck BuildDeck()
{
    static constexpr FaceName kFaceNames[14] = {FaceName::None, FaceName::Ace, FaceName::None, FaceName::None,
        FaceName::None, FaceName::None, FaceName::None, FaceName::None, FaceName::None, FaceName::None,
        FaceName::None, FaceName::Jack, FaceName::Queen, FaceName::King};
    Deck deck{};
    for (int suit = 1; suit <= 4; ++suit) {
        for (int rank = 1; rank <= 13; ++rank) {
            Card& card = deck[13 * (suit - 1) + rank];
            card.suit = static_cast<std::int16_t>(suit);
            card.colour = (suit == 2 || suit == 3) ? 1 : 0;
            card.faceName = kFaceNames[rank];
            // The Ace is worth 11 and Jack to King 10; for example, suit 3 rank 12 lands in slot
            // 38.
            card.value = static_cast<std::int16_t>(rank == 1 ? 11 : rank > 10 ? 10 : rank);
        }
    }
    for (int index = 1; index <= 52; ++index) {
        Card& card = deck[index];
        card.imageNumber = static_cast<std::int16_t>(index);
        card.faceUp = false;
        card.onTable = true;
    }
    return deck;
}
