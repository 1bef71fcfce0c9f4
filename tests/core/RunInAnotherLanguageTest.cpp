// The words of the game in another language than its own: what the game
// puts together from the catalogue's texts (a card's name, the hands of a
// 21) comes out as the translation of each text has it, and how to play
// says the rules' own numbers in any language.

#include "TestSupport.h"

#include "games/GameWords.h"
#include "rules/BonusScoring.h"
#include "shell/HowToPlay.h"
#include "texts/Catalogue.h"

#include <cstring>
#include <map>
#include <utility>

namespace {

// A language of the test's own: the texts it names, as it names them; every
// other text marked as translated, so that nothing of the catalogue's own
// language slips through unseen.
const std::map<std::pair<std::string, std::string>, std::string>& Translations()
{
    static const std::map<std::pair<std::string, std::string>, std::string> translations = {
        {{"Cards", "%1の%2"}, "%2 of %1"},
        {{"Cards", "ハート"}, "hearts"},
        {{"Cards", "スペード"}, "spades"},
        {{"Cards", "K"}, "King"},
        {{"Cards", "A"}, "Ace"},
        {{"Hands", "%1%2"}, "%1 + %2"},
        {{"Hands", "ブラックジャック"}, "Blackjack"},
        {{"Hands", "フラッシュ"}, "Flush"},
        {{"Hands", "フらッシュ"}, "Colour Flush"},
        {{"Help", "%1（%2翻）：%3"}, "%1 (%2 han): %3"},
        {{"Help", "%1翻：%2点"}, "%1 han: %2 points"},
        {{"Help", "%1翻：%2点（%3）"}, "%1 han: %2 points (%3)"},
        {{"Help", "%1〜%2"}, "%1 or %2"},
        {{"Help", "%1枚：%2点"}, "%1 cards: %2 points"},
        {{"Computer", "COM（よわい）"}, "COM (weak)"},
        {{"Computer", "COM（ふつう）"}, "COM (normal)"},
        {{"Computer", "COM（つよい）"}, "COM (hard)"},
    };
    return translations;
}

std::string Translate(const char* context, const char* source)
{
    const auto found = Translations().find({context, source});
    return found != Translations().end() ? found->second : std::string("[") + source + "]";
}

class RunInAnotherLanguageTest : public ::testing::Test {
protected:
    RunInAnotherLanguageTest() { SetTranslateFunction(&Translate); }
    ~RunInAnotherLanguageTest() override { SetTranslateFunction(nullptr); }
};

Card CardOf(int suit, FaceName face, int value)
{
    Card card;
    card.suit = static_cast<std::int16_t>(suit);
    card.faceName = face;
    card.value = static_cast<std::int16_t>(value);
    return card;
}

TEST_F(RunInAnotherLanguageTest, ACardIsNamedByTheWordForItsRankAndItsCornerStaysAsPrinted)
{
    const Card king = CardOf(2, FaceName::King, 10);
    EXPECT_EQ(CardName(king), "King of hearts");
    EXPECT_EQ(RankName(king), "K") << "the corner of a drawn card";
    EXPECT_EQ(CardName(CardOf(1, FaceName::Ace, 11)), "Ace of spades");
    EXPECT_EQ(CardName(CardOf(1, FaceName::None, 7)), "7 of spades");
}

TEST_F(RunInAnotherLanguageTest, TheHandsOfA21AreJoinedAsTheLanguageJoinsThem)
{
    HandList hands;
    hands.add(HandKind::Blackjack);
    EXPECT_EQ(HandNamesText(hands), "Blackjack");
    hands.add(HandKind::Flush);
    EXPECT_EQ(HandNamesText(hands), "Blackjack + Flush");
    SetTranslateFunction(nullptr);
    EXPECT_EQ(HandNamesText(hands), "ブラックジャックフラッシュ") << "in Japanese, one after the other";
}

TEST_F(RunInAnotherLanguageTest, HowToPlaySaysTheRulesNumbersInTheLanguageOfTheRun)
{
    std::vector<std::string> items;
    std::string computer;
    std::size_t sections = 0;
    for (const HelpSection& section : HowToPlay()) {
        ++sections;
        EXPECT_FALSE(section.heading.empty());
        for (const HelpParagraph& paragraph : section.paragraphs) {
            EXPECT_FALSE(paragraph.text.empty()) << section.heading;
            if (paragraph.listItem)
                items.push_back(paragraph.text);
            if (section.heading == "[コンピューターと対戦]")
                computer += paragraph.text;
        }
    }
    EXPECT_EQ(sections, 14u);
    // The computer's levels by the names they have at the table.
    for (const char* level : {"COM (weak)", "COM (normal)", "COM (hard)"})
        EXPECT_NE(computer.find(level), std::string::npos) << level;
    auto has = [&](const std::string& line) {
        return std::find(items.begin(), items.end(), line) != items.end();
    };
    // The nine hands with their han, the bonus of 1 to 10 han with the 6
    // and 7 han sharing a line, and the card bonus of 2 to 11 cards.
    EXPECT_TRUE(has("Blackjack (1 han): [2枚で21。Aと、10、J、Q、Kのどれか]"));
    EXPECT_TRUE(has("Flush (4 han): [21のカードがすべて同じマーク。上の役に加えて数えます]"));
    EXPECT_TRUE(has("[ロングストレート] (6 han): [6枚で、A、2、3、4、5、6（2を最後にめくったときを除き、順番は問いません）]"));
    for (const auto& [han, points] : {std::pair{1, 10}, {2, 20}, {3, 39}, {4, 77}})
        EXPECT_TRUE(has(std::to_string(han) + " han: " + std::to_string(points) + " points")) << han;
    EXPECT_TRUE(has("5 han: 80 points ([メンガン])"));
    EXPECT_TRUE(has("6 or 7 han: 120 points ([跳ねメン])"));
    EXPECT_FALSE(has("6 han: 120 points ([跳ねメン])"));
    EXPECT_TRUE(has("10 han: 320 points ([役メン])"));
    for (int cards = 2; cards <= 11; ++cards)
        EXPECT_TRUE(has(std::to_string(cards) + " cards: " + std::to_string(CardCountBonus(cards)) + " points")) << cards;
    EXPECT_EQ(items.size(), 9u + 9u + 10u + 2u + 4u + 11u) << "hands, bonuses, card bonuses, stops, records, keys";
}

} // namespace
