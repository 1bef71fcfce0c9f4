/*
 * Scores a 21 in three steps: it sorts the turned cards' values in the table, which is why it
 * takes the table by non-const reference, then sums the han of the hands found and grades that han
 * into a bonus level kept beside the card-count bonus.
 */
#include "rules/BonusScoring.h"

#include "rules/HandEvaluation.h"
#include "rules/TurnRules.h"

BonusLevel BonusLevelFor(int han)
{
    switch (han) {
    case 0: return {0, BonusGrade::None};
    case 1: return {10, BonusGrade::None};
    case 2: return {20, BonusGrade::None};
    case 3: return {39, BonusGrade::None};
    case 4: return {77, BonusGrade::None};
    case 5: return {80, BonusGrade::MenGan};
    case 6:
    case 7: return {120, BonusGrade::HaneMen};
    case 8: return {160, BonusGrade::BaiMen};
    case 9: return {240, BonusGrade::SanbaiMen};
    // A negative han gives the zero level, and any han of 10 or more stops at 320 役メン.
    default: return han < 0 ? BonusLevel{} : BonusLevel{320, BonusGrade::YakuMen};
    }
}

std::int16_t CardCountBonus(int cardCount)
{
    static const std::int16_t kBonus[12] = {0, 0, 10, 10, 20, 20, 20, 32, 48, 96, 160, 320};
    // Counts outside 0 to 11 score nothing; for example, 7 cards give kBonus[7] = 32.
    if (cardCount < 0 || cardCount > 11)
        return 0;
    return kBonus[cardCount];
}

TwentyOneScore ScoreTwentyOne(TableState& table)
{
    SortTurnedValues(table);
    TwentyOneScore score;
    score.cardCount = table.turnCardCount;
    score.cardCountBonus = CardCountBonus(table.turnCardCount);
    score.hands = EvaluateHands(table);
    for (HandKind kind : score.hands)
        score.han = static_cast<std::int16_t>(score.han + HandHan(kind));
    score.level = BonusLevelFor(score.han);
    return score;
}
