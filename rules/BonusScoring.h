#pragma once
// The score of a 21: a card-count bonus (枚数ボーナス) for the number of
// cards turned, and a bonus graded from the summed han of the hands found:
//
//   han     0   1   2   3   4   5         6-7       8       9         10
//   points  0  10  20  39  77  80        120      160     240        320
//   grade                      メンガン  跳ねメン  倍メン  三倍メン  役メン
//
// Both are shown on the bonus panel and added to the player's score. The
// player who made the 21 keeps the turn; in the one-player game the 21 also
// gives han + 3 lives.

#include <cstdint>
#include <string>

struct GameContext;
class GameDriver;

struct BonusLevel {
    std::int16_t points = 0;
    std::string name; // empty below 5 han
};
BonusLevel BonusLevelFor(int han);

// 枚数ボーナス for 2 to 11 cards: 10, 10, 20, 20, 20, 32, 48, 96, 160, 320.
std::int16_t CardCountBonus(int cardCount);

// The texts of the bonus panel's labels, from the state of the running 21.
struct GameState;
struct BonusPanelTexts {
    std::string handNames;   // lblBonusName
    std::string han;         // lblBonus
    std::string levelName;   // lblBonusLevel
    std::string bonusPoints; // lblBonusPoint
    std::string cardCount;   // lblGetCount
    std::string cardPoints;  // lblGetPoint
    std::string total;       // lblTotal

    bool operator==(const BonusPanelTexts&) const = default;
};
BonusPanelTexts BonusPanelTextsFor(const GameState& state);

// The panel's text as a screen reader reads it: the labels' texts in the
// order the eye reads them, a space between the labels of a row (an empty
// one left out) and a line end between the rows, as in
// "ブラックジャックフラッシュ\n5 役 メンガン 80 点\n2 枚 枚数ボーナス 10 点\n合計 90 点".
std::string BonusPanelSpokenText(const BonusPanelTexts& texts);

void TwoPlayerTwentyOne(GameContext& game, GameDriver& driver);
void OnePlayerTwentyOne(GameContext& game, GameDriver& driver);
