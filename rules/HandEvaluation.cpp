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

void AddHand(GameState& s, HandCounters& counters, HandKind kind, NameRule rule)
{
    const HandInfo& hand = HandInfoOf(kind);
    s.han = static_cast<std::int16_t>(s.han + hand.han);
    if (rule == NameRule::Replace)
        s.handNames = hand.name;
    else
        s.handNames += hand.name;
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

void EvaluateHands(GameState& s, HandCounters& counters)
{
    switch (s.turnCardCount) {
    case 2:
        CheckBlackjack(s, counters);
        break;
    case 3:
        CheckThreeSeven(s, counters);
        CheckShortStraight(s, counters);
        CheckRoyalShortStraight(s, counters);
        break;
    case 5:
        CheckFourCard(s, counters);
        CheckHighCard(s, counters);
        break;
    case 6:
        CheckLongStraight(s, counters);
        break;
    default:
        break;
    }
    CheckFlush(s, counters);
    CheckColourFlush(s, counters);
}

void CheckBlackjack(GameState& s, HandCounters& counters)
{
    // Every two-card 21 is an Ace with a card worth 10.
    AddHand(s, counters, HandKind::Blackjack, NameRule::Append);
}

void CheckThreeSeven(GameState& s, HandCounters& counters)
{
    if (ValueAt(s, 0) == 7 && ValueAt(s, 1) == 7 && ValueAt(s, 2) == 7)
        AddHand(s, counters, HandKind::ThreeSeven, NameRule::Append);
}

void CheckShortStraight(GameState& s, HandCounters& counters)
{
    std::array<int, 3> values = {ValueAt(s, 0), ValueAt(s, 1), ValueAt(s, 2)};
    std::sort(values.begin(), values.end());
    if (values == std::array<int, 3>{6, 7, 8})
        AddHand(s, counters, HandKind::ShortStraight, NameRule::Append);
}

void CheckRoyalShortStraight(GameState& s, HandCounters& counters)
{
    std::array<std::string, 3> names = {s.turnCards[0].faceName, s.turnCards[1].faceName, s.turnCards[2].faceName};
    std::sort(names.begin(), names.end());
    if (names == std::array<std::string, 3>{"Ace", "King", "Queen"})
        AddHand(s, counters, HandKind::RoyalShortStraight, NameRule::Replace);
}

void CheckFourCard(GameState& s, HandCounters& counters)
{
    for (int v = 2; v <= 5; ++v) {
        if (ValueAt(s, 0) == v && ValueAt(s, 1) == v && ValueAt(s, 2) == v && ValueAt(s, 3) == v) {
            AddHand(s, counters, HandKind::FourCard, NameRule::Replace);
            return;
        }
    }
    // Four Aces: slot 1 is not looked at.
    if (ValueAt(s, 0) == 11 && ValueAt(s, 2) == 11 && ValueAt(s, 3) == 11 && ValueAt(s, 4) == 11)
        AddHand(s, counters, HandKind::FourCard, NameRule::Replace);
}

void CheckHighCard(GameState& s, HandCounters& counters)
{
    if (s.handNames != HandInfoOf(HandKind::FourCard).name)
        AddHand(s, counters, HandKind::HighCard, NameRule::Append);
}

void CheckLongStraight(GameState& s, HandCounters& counters)
{
    static const int kOrder[6] = {2, 3, 4, 5, 6, 11};
    for (int i = 0; i < 6; ++i) {
        if (ValueAt(s, i) != kOrder[i])
            return;
    }
    AddHand(s, counters, HandKind::LongStraight, NameRule::Append);
}

void CheckFlush(GameState& s, HandCounters& counters)
{
    for (int j = 0; j + 1 < s.turnCardCount; ++j) {
        if (s.turnCards[j].suit != s.turnCards[j + 1].suit)
            return;
    }
    s.flushFound = true;
    AddHand(s, counters, HandKind::Flush, NameRule::Append);
}

void CheckColourFlush(GameState& s, HandCounters& counters)
{
    if (s.flushFound)
        return;
    for (int j = 0; j + 1 < s.turnCardCount; ++j) {
        if (s.turnCards[j].colour != s.turnCards[j + 1].colour)
            return;
    }
    AddHand(s, counters, HandKind::ColourFlush, NameRule::Append);
}
