#include "rules/CardName.h"

std::string SuitName(int suit)
{
    switch (suit) {
    case 1: return "スペード";
    case 2: return "ハート";
    case 3: return "ダイヤ";
    case 4: return "クラブ";
    default: return {};
    }
}

std::string RankName(const Card& card)
{
    // The number cards are told apart by their value, the others by their
    // face name.
    if (card.faceName == "Ace" || card.value == 11)
        return "A";
    if (card.faceName == "Jack")
        return "J";
    if (card.faceName == "Queen")
        return "Q";
    if (card.faceName == "King")
        return "K";
    return std::to_string(card.value);
}

std::string CardName(const Card& card)
{
    return SuitName(card.suit) + "の" + RankName(card);
}
