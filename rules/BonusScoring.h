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

#include "rules/HandKind.h"
#include "rules/TableState.h"

#include <cstdint>

// The grade of a bonus, from 5 han up; None below.
enum class BonusGrade : std::int8_t { None, MenGan, HaneMen, BaiMen, SanbaiMen, YakuMen };

struct BonusLevel {
    std::int16_t points = 0;
    BonusGrade grade = BonusGrade::None;

    bool operator==(const BonusLevel&) const = default;
};
BonusLevel BonusLevelFor(int han);

// 枚数ボーナス for 2 to 11 cards: 10, 10, 20, 20, 20, 32, 48, 96, 160, 320.
std::int16_t CardCountBonus(int cardCount);

// What a 21 scores, as the bonus panel shows it.
struct TwentyOneScore {
    std::int16_t cardCount = 0;      // the cards turned
    std::int16_t cardCountBonus = 0; // 枚数ボーナス
    HandList hands;                  // the hands found, in the order found
    std::int16_t han = 0;
    BonusLevel level;

    // The points the 21 adds to the score: the card-count bonus and the bonus.
    int points() const { return cardCountBonus + level.points; }

    bool operator==(const TwentyOneScore&) const = default;
};

// Scores the turned cards of a 21: orders their values (SortTurnedValues),
// evaluates the hands and grades their han.
TwentyOneScore ScoreTwentyOne(TableState& table);
