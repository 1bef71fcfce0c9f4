#include "rules/BonusScoring.h"

#include "rules/GameContext.h"
#include "rules/GameDriver.h"
#include "rules/HandEvaluation.h"
#include "rules/TurnRules.h"

#include <initializer_list>

namespace {

// The 21 both games score alike: the cards leave the table, the hands are
// evaluated and counted, the bonus panel shows them, and the bonus and the
// card-count bonus go to the game's scoring seat. Returns the han of the
// hands found.
int TwentyOne(GameContext& game, GameDriver& driver)
{
    GameState& s = game.state;
    s.flushFound = false;
    SortTurnedValues(s);
    game.screen.showMessage("おめでとう！２１になりました。");
    TakeTurnedCardsOff(game, driver.table());

    s.turnPoints = CardCountBonus(s.turnCardCount);
    EvaluateHands(s, driver.handCounters());
    if (s.han > 0) {
        const BonusLevel level = BonusLevelFor(s.han);
        s.bonusPoints = level.points;
        s.bonusLevelText = level.name;
    }
    if (s.bonusPoints == 0)
        s.handNames = "役なし";
    game.screen.showBonusPanel(s);

    AddCapped(s.scores[driver.scoringSeat()], s.turnPoints + s.bonusPoints);
    const int han = s.han;

    s.turnCardCount = 0;
    s.cardTotal = 0;
    s.bonusLevelText.clear();
    s.han = 0;
    s.bonusPoints = 0;
    s.handNames.clear();
    s.flushFound = false;
    return han;
}

} // namespace

BonusLevel BonusLevelFor(int han)
{
    switch (han) {
    case 0: return {0, ""};
    case 1: return {10, ""};
    case 2: return {20, ""};
    case 3: return {39, ""};
    case 4: return {77, ""};
    case 5: return {80, "メンガン"};
    case 6:
    case 7: return {120, "跳ねメン"};
    case 8: return {160, "倍メン"};
    case 9: return {240, "三倍メン"};
    default: return han < 0 ? BonusLevel{0, ""} : BonusLevel{320, "役メン"};
    }
}

std::int16_t CardCountBonus(int cardCount)
{
    static const std::int16_t kBonus[12] = {0, 0, 10, 10, 20, 20, 20, 32, 48, 96, 160, 320};
    if (cardCount < 0 || cardCount > 11)
        return 0;
    return kBonus[cardCount];
}

BonusPanelTexts BonusPanelTextsFor(const GameState& s)
{
    return {s.handNames,
        std::to_string(s.han),
        s.bonusLevelText,
        std::to_string(s.bonusPoints),
        std::to_string(s.turnCardCount),
        std::to_string(s.turnPoints),
        std::to_string(s.turnPoints + s.bonusPoints)};
}

std::string BonusPanelSpokenText(const BonusPanelTexts& t)
{
    auto row = [](std::initializer_list<std::string> labels) {
        std::string line;
        for (const std::string& label : labels) {
            if (label.empty())
                continue;
            if (!line.empty())
                line += ' ';
            line += label;
        }
        return line;
    };
    // The rows as the panel lays them out: the hands; han, grade and bonus
    // points; the card count and its bonus; the total ("合計" without the
    // ideographic space that sets it off on the panel).
    return row({t.handNames}) + "\n" + row({t.han, "役", t.levelName, t.bonusPoints, "点"}) + "\n"
        + row({t.cardCount, "枚", "枚数ボーナス", t.cardPoints, "点"}) + "\n" + row({"合計", t.total, "点"});
}

void TwoPlayerTwentyOne(GameContext& game, GameDriver& driver)
{
    TwentyOne(game, driver);
    driver.showScores();
    driver.checkGameEnd();
}

void OnePlayerTwentyOne(GameContext& game, GameDriver& driver)
{
    const int han = TwentyOne(game, driver);
    AddCapped(game.state.lives, han + 3);
}
