#include "rules/HandEvaluation.h"

#include "rules/GameState.h"

#include <algorithm>
#include <array>

namespace {

const std::array<HandInfo, kHandKindCount> kHands = {{
    {"ブラックジャック", 1},
    {"フらッシュ", 1}, // the colour flush: hiragana ら
    {"ハイカード", 2},
    {"スリーセブン", 3},
    {"ショートストレート", 3},
    {"ロイヤルショートストレート", 4},
    {"フラッシュ", 4}, // the suit flush: katakana ラ
    {"フォーカード", 5},
    {"ロングストレート", 6},
}};

enum class NameRule { Append, Replace };

void AddHand(GameState& s, GameMode mode, HandKind kind, NameRule rule)
{
    const HandInfo& hand = HandInfoOf(kind);
    s.han = static_cast<std::int16_t>(s.han + hand.han);
    if (rule == NameRule::Replace)
        s.handNames = hand.name;
    else
        s.handNames += hand.name;
    PlayerRecord& seat = mode == GameMode::TwoPlayer ? s.seats[s.currentPlayer == 2 ? 1 : 0] : s.seats[0];
    auto& counters = mode == GameMode::TwoPlayer ? seat.versusHands : seat.soloHands;
    AddCapped(counters[static_cast<int>(kind)], 1);
}

int ValueAt(const GameState& s, int slot)
{
    return s.turnCards[slot].value;
}

} // namespace

const HandInfo& HandInfoOf(HandKind kind)
{
    return kHands[static_cast<int>(kind)];
}

void EvaluateHands(GameState& s, GameMode mode)
{
    switch (s.turnCardCount) {
    case 2:
        CheckBlackjack(s, mode);
        break;
    case 3:
        CheckThreeSeven(s, mode);
        CheckShortStraight(s, mode);
        CheckRoyalShortStraight(s, mode);
        break;
    case 5:
        CheckFourCard(s, mode);
        CheckHighCard(s, mode);
        break;
    case 6:
        CheckLongStraight(s, mode);
        break;
    default:
        break;
    }
    CheckFlush(s, mode);
    CheckColourFlush(s, mode);
}

void CheckBlackjack(GameState& s, GameMode mode)
{
    // Every two-card 21 is an Ace with a card worth 10.
    AddHand(s, mode, HandKind::Blackjack, NameRule::Append);
}

void CheckThreeSeven(GameState& s, GameMode mode)
{
    if (ValueAt(s, 0) == 7 && ValueAt(s, 1) == 7 && ValueAt(s, 2) == 7)
        AddHand(s, mode, HandKind::ThreeSeven, NameRule::Append);
}

void CheckShortStraight(GameState& s, GameMode mode)
{
    std::array<int, 3> values = {ValueAt(s, 0), ValueAt(s, 1), ValueAt(s, 2)};
    std::sort(values.begin(), values.end());
    if (values == std::array<int, 3>{6, 7, 8})
        AddHand(s, mode, HandKind::ShortStraight, NameRule::Append);
}

void CheckRoyalShortStraight(GameState& s, GameMode mode)
{
    std::array<std::string, 3> names = {s.turnCards[0].faceName, s.turnCards[1].faceName, s.turnCards[2].faceName};
    std::sort(names.begin(), names.end());
    if (names == std::array<std::string, 3>{"Ace", "King", "Queen"})
        AddHand(s, mode, HandKind::RoyalShortStraight, NameRule::Replace);
}

void CheckFourCard(GameState& s, GameMode mode)
{
    for (int v = 2; v <= 5; ++v) {
        if (ValueAt(s, 0) == v && ValueAt(s, 1) == v && ValueAt(s, 2) == v && ValueAt(s, 3) == v) {
            AddHand(s, mode, HandKind::FourCard, NameRule::Replace);
            return;
        }
    }
    // Four Aces: slot 1 is not looked at.
    if (ValueAt(s, 0) == 11 && ValueAt(s, 2) == 11 && ValueAt(s, 3) == 11 && ValueAt(s, 4) == 11)
        AddHand(s, mode, HandKind::FourCard, NameRule::Replace);
}

void CheckHighCard(GameState& s, GameMode mode)
{
    if (s.handNames != HandInfoOf(HandKind::FourCard).name)
        AddHand(s, mode, HandKind::HighCard, NameRule::Append);
}

void CheckLongStraight(GameState& s, GameMode mode)
{
    static const int kOrder[6] = {2, 3, 4, 5, 6, 11};
    for (int i = 0; i < 6; ++i) {
        if (ValueAt(s, i) != kOrder[i])
            return;
    }
    AddHand(s, mode, HandKind::LongStraight, NameRule::Append);
}

void CheckFlush(GameState& s, GameMode mode)
{
    for (int j = 0; j + 1 < s.turnCardCount; ++j) {
        if (s.turnCards[j].suit != s.turnCards[j + 1].suit)
            return;
    }
    s.flushFound = true;
    AddHand(s, mode, HandKind::Flush, NameRule::Append);
}

void CheckColourFlush(GameState& s, GameMode mode)
{
    if (s.flushFound)
        return;
    for (int j = 0; j + 1 < s.turnCardCount; ++j) {
        if (s.turnCards[j].colour != s.turnCards[j + 1].colour)
            return;
    }
    AddHand(s, mode, HandKind::ColourFlush, NameRule::Append);
}
