/*
 * Tests how a 21 is scored. The hands in the turned cards give han, which is graded into bonus
 * points and a level name. A card-count bonus is added, and the total is carried into the score,
 * the per-seat hand counters, the bonus panel and the panel's spoken text. Each case is played
 * through a fixture game by turning its cards in the listed order, so the hands found depend on
 * the order as well as the cards, and the recorder screen captures the texts shown. Free-standing
 * tests check the grade table, the card-count bonus and the two flush names.
 */
#include "TestSupport.h"

#include "rules/HandEvaluation.h"
#include "texts/CatalogueText.h"

namespace {

// Suit and rank numbers for CardAt; numbered ranks are written as themselves.
constexpr int S = 1, H = 2, D = 3, C = 4; // suits: spades and clubs black, hearts and diamonds red
constexpr int A = 1, Q = 12, K = 13;

// One scored 21: the cards as turned, then the expected han, panel texts, bonuses and hand kinds.
struct HandCase {
    const char* name;
    std::vector<std::pair<int, int>> cards; // suit, rank, in the order turned
    int han;
    std::string handNames;
    std::string level;
    // bonusPoints is what BonusLevelFor gives for han and cardBonus what CardCountBonus gives for
    // the card count; the score is their sum, as with 80 + 10 = 90 for the Ace and King of one
    // suit.
    int bonusPoints;
    int cardBonus;
    std::vector<HandKind> hands;
};

const std::vector<HandCase>& Cases()
{
    // Order decides some hands: four Aces then a Seven is FourCard, but the Seven first gives
    // HighCard, and Ace 3 4 5 6 2 gives no hand. Han adds up across the hands found, so Blackjack
    // (1) with Flush (4) gives 5, while with ColourFlush (1) it gives only 2.
    static const std::vector<HandCase> cases = {
        {"Ace and 10 of two colours", {{S, A}, {H, 10}}, 1, "ブラックジャック", "", 10, 10, {HandKind::Blackjack}},
        {"Ace and King of one suit", {{S, A}, {S, K}}, 5, "ブラックジャックフラッシュ", "メンガン", 80, 10,
            {HandKind::Blackjack, HandKind::Flush}},
        {"Ace and King of one colour", {{H, A}, {D, K}}, 2, "ブラックジャックフらッシュ", "", 20, 10,
            {HandKind::Blackjack, HandKind::ColourFlush}},
        {"Queen King Ace of one suit", {{S, Q}, {S, K}, {S, A}}, 8, "ロイヤルショートストレートフラッシュ", "倍メン",
            160, 10, {HandKind::RoyalShortStraight, HandKind::Flush}},
        {"Queen King Ace of one colour", {{S, Q}, {C, K}, {S, A}}, 5, "ロイヤルショートストレートフらッシュ",
            "メンガン", 80, 10, {HandKind::RoyalShortStraight, HandKind::ColourFlush}},
        {"Six Seven Eight of mixed colours", {{S, 6}, {H, 7}, {S, 8}}, 3, "ショートストレート", "", 39, 10,
            {HandKind::ShortStraight}},
        {"Eight Six Seven of one suit", {{D, 8}, {D, 6}, {D, 7}}, 7, "ショートストレートフラッシュ", "跳ねメン", 120, 10,
            {HandKind::ShortStraight, HandKind::Flush}},
        {"three Sevens", {{S, 7}, {H, 7}, {D, 7}}, 3, "スリーセブン", "", 39, 10, {HandKind::ThreeSeven}},
        {"four-card 21 of mixed colours", {{S, 2}, {H, 3}, {S, 6}, {H, 10}}, 0, "役なし", "", 0, 20, {}},
        {"four-card 21 of one suit", {{S, 2}, {S, 3}, {S, 6}, {S, 10}}, 4, "フラッシュ", "", 77, 20, {HandKind::Flush}},
        {"four-card 21 of one colour", {{S, 2}, {C, 3}, {S, 6}, {C, 10}}, 1, "フらッシュ", "", 10, 20,
            {HandKind::ColourFlush}},
        {"four Threes and a Nine", {{S, 3}, {H, 3}, {D, 3}, {C, 3}, {S, 9}}, 5, "フォーカード", "メンガン", 80, 20,
            {HandKind::FourCard}},
        {"a Nine and four Threes", {{S, 9}, {S, 3}, {H, 3}, {D, 3}, {C, 3}}, 5, "フォーカード", "メンガン", 80, 20,
            {HandKind::FourCard}},
        {"four Fours and a Five", {{H, 4}, {S, 5}, {S, 4}, {D, 4}, {C, 4}}, 5, "フォーカード", "メンガン", 80, 20,
            {HandKind::FourCard}},
        {"four Fives and an Ace", {{S, 5}, {H, 5}, {D, 5}, {C, 5}, {S, A}}, 5, "フォーカード", "メンガン", 80, 20,
            {HandKind::FourCard}},
        {"four Aces and a Seven", {{S, A}, {H, A}, {D, A}, {C, A}, {S, 7}}, 5, "フォーカード", "メンガン", 80, 20,
            {HandKind::FourCard}},
        {"a Seven and four Aces", {{S, 7}, {S, A}, {H, A}, {D, A}, {C, A}}, 2, "ハイカード", "", 20, 20,
            {HandKind::HighCard}},
        {"five Hearts", {{H, 2}, {H, 3}, {H, 4}, {H, 5}, {H, 7}}, 6, "ハイカードフラッシュ", "跳ねメン", 120, 20,
            {HandKind::HighCard, HandKind::Flush}},
        {"five black cards", {{S, 2}, {C, 3}, {S, 4}, {C, 5}, {S, 7}}, 3, "ハイカードフらッシュ", "", 39, 20,
            {HandKind::HighCard, HandKind::ColourFlush}},
        {"Ace to Six of one suit", {{S, A}, {S, 2}, {S, 3}, {S, 4}, {S, 5}, {S, 6}}, 10,
            "ロングストレートフラッシュ", "役メン", 320, 20, {HandKind::LongStraight, HandKind::Flush}},
        {"Two to Six then the Ace, mixed", {{S, 2}, {H, 3}, {S, 4}, {H, 5}, {S, 6}, {H, A}}, 6, "ロングストレート",
            "跳ねメン", 120, 20, {HandKind::LongStraight}},
        {"Ace 3 4 5 6 2 leaves 3 and 2 in front", {{S, A}, {H, 3}, {S, 4}, {H, 5}, {S, 6}, {H, 2}}, 0, "役なし", "", 0,
            20, {}},
        {"seven black cards", {{S, 2}, {C, 2}, {S, 3}, {C, 3}, {S, 5}, {C, 5}, {S, A}}, 1, "フらッシュ", "", 10, 32,
            {HandKind::ColourFlush}},
        {"four Twos, three Threes and four Aces",
            {{S, 2}, {H, 2}, {D, 2}, {C, 2}, {S, 3}, {H, 3}, {D, 3}, {S, A}, {H, A}, {D, A}, {C, A}}, 0, "役なし", "",
            0, 320, {}},
    };
    return cases;
}

class HandEvaluationTest : public GameFixture {};

TEST_F(HandEvaluationTest, EveryTwentyOneIsScoredByItsHandsAndCardCount)
{
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.name);
        // A fresh game and recorder for each case, so panels and log lines of earlier cases are
        // not counted.
        startTwoPlayerGame();
        screen = ScreenRecorder{};
        // Only the last move's outcome carries the bonus panel step.
        Outcome last;
        for (const auto& [suit, rank] : c.cards)
            last = playTwo(Move::turnCard(CardAt(suit, rank)));

        ASSERT_EQ(screen.bonusPanels.size(), 1u) << "the 21 comes with the last card";
        const auto panelStep = std::find_if(last.steps.begin(), last.steps.end(),
            [](const OutcomeStep& step) { return step.notice.kind == Notice::Kind::BonusPanel; });
        ASSERT_NE(panelStep, last.steps.end());
        EXPECT_EQ(std::vector<HandKind>(panelStep->notice.score.hands.begin(), panelStep->notice.score.hands.end()),
            c.hands)
            << "the hands by kind, in the order found";
        const BonusPanelTexts& panel = screen.bonusPanels[0];
        EXPECT_EQ(panel.handNames, c.handNames);
        EXPECT_EQ(panel.han, std::to_string(c.han));
        EXPECT_EQ(panel.levelName, c.level);
        EXPECT_EQ(panel.bonusPoints, std::to_string(c.bonusPoints));
        EXPECT_EQ(panel.cardCount, std::to_string(c.cards.size()));
        EXPECT_EQ(panel.cardPoints, std::to_string(c.cardBonus));
        EXPECT_EQ(panel.total, std::to_string(c.cardBonus + c.bonusPoints));
        EXPECT_EQ(state.scores[0], c.cardBonus + c.bonusPoints);
        EXPECT_EQ(state.scores[1], 0);
        EXPECT_EQ(state.currentPlayer, 1) << "the player who made the 21 keeps the turn";

        // Each hand found adds one to its kind's counter; a 21 in the two-player game counts in
        // the first seat's versus counters only.
        std::array<std::int16_t, kHandKindCount> counters{};
        for (HandKind kind : c.hands)
            counters[static_cast<int>(kind)] += 1;
        EXPECT_EQ(state.seats[0].versusHands, counters);
        EXPECT_EQ(state.seats[0].soloHands, (std::array<std::int16_t, kHandKindCount>{}));
        EXPECT_EQ(state.seats[1].versusHands, (std::array<std::int16_t, kHandKindCount>{}));

        EXPECT_EQ(screen.log, (std::vector<std::string>{"おめでとう！２１になりました。", "[bonus panel]"}));
        for (const auto& [suit, rank] : c.cards) {
            const int p = CardAt(suit, rank);
            EXPECT_FALSE(state.board[p].onTable);
            EXPECT_EQ(screen.cell(GameKind::TwoPlayer, p).picture.kind, CellPicture::Kind::Nothing);
            EXPECT_FALSE(screen.cell(GameKind::TwoPlayer, p).clickable);
        }
        // The turn is over; the 21's working values were its own.
        EXPECT_EQ(state.cardTotal, 0);
        EXPECT_EQ(state.turnCardCount, 0);
        // turnPoints keeps only the card-count bonus, not the hand bonus.
        EXPECT_EQ(state.turnPoints, c.cardBonus);
        EXPECT_EQ(screen.table(GameKind::TwoPlayer).scores[0], std::to_string(c.cardBonus + c.bonusPoints));
    }
}

TEST_F(HandEvaluationTest, TheSecondPlayersHandsCountInTheSecondSeat)
{
    startTwoPlayerGame();
    stopTwo(); // Player1 stops at 0; Player2 moves
    turnTwo({CardAt(S, A), CardAt(S, K)});
    EXPECT_EQ(state.seats[1].versusHands[static_cast<int>(HandKind::Blackjack)], 1);
    EXPECT_EQ(state.seats[1].versusHands[static_cast<int>(HandKind::Flush)], 1);
    EXPECT_EQ(state.seats[0].versusHands, (std::array<std::int16_t, kHandKindCount>{}));
    // 90 is the 80 bonus and 10 card-count points of a suited Ace and King.
    EXPECT_EQ(state.scores[1], 21 + 90);
}

TEST_F(HandEvaluationTest, OnePlayerHandsCountInSoloHandsAndGiveLives)
{
    struct Case {
        std::vector<std::pair<int, int>> cards;
        int lives;
        std::vector<HandKind> hands;
    };
    // The middle term of lives matches the han of the same cards in the table above: 0 for the
    // four-card 21, 5 for a suited Ace and King.
    const Case cases[] = {
        {{{S, 2}, {H, 3}, {S, 6}, {H, 10}}, 5 + 0 + 3, {}},
        {{{S, A}, {S, K}}, 5 + 5 + 3, {HandKind::Blackjack, HandKind::Flush}},
    };
    const GameState& state = onePlayer.state();
    for (const auto& c : cases) {
        startOnePlayerGame();
        for (const auto& [suit, rank] : c.cards)
            turnOne({CardAt(suit, rank)});
        EXPECT_EQ(state.lives, c.lives);
        EXPECT_EQ(screen.lives, std::to_string(c.lives));
        std::array<std::int16_t, kHandKindCount> counters{};
        for (HandKind kind : c.hands)
            counters[static_cast<int>(kind)] += 1;
        EXPECT_EQ(state.seats[0].soloHands, counters);
        EXPECT_EQ(state.seats[0].versusHands, (std::array<std::int16_t, kHandKindCount>{}));
    }
}

TEST_F(HandEvaluationTest, TheBonusPanelReadsInTheOrderItIsLaidOut)
{
    // The spoken panel is one line each for the hand names, then han with level and bonus, then
    // card count with its bonus, then the total; no level word appears when the grade has no name.
    const std::pair<std::vector<std::pair<int, int>>, const char*> cases[] = {
        {{{S, A}, {S, K}}, "ブラックジャックフラッシュ\n5 役 メンガン 80 点\n2 枚 枚数ボーナス 10 点\n合計 90 点"},
        {{{S, 2}, {H, 3}, {S, 6}, {C, 10}}, "役なし\n0 役 0 点\n4 枚 枚数ボーナス 20 点\n合計 20 点"},
    };
    for (const auto& [cards, spoken] : cases) {
        startTwoPlayerGame();
        screen = ScreenRecorder{};
        for (const auto& [suit, rank] : cards)
            turnTwo({CardAt(suit, rank)});
        ASSERT_EQ(screen.bonusPanels.size(), 1u);
        EXPECT_EQ(BonusPanelSpokenText(screen.bonusPanels[0]), spoken);
    }
}

// The hands as a screen reader says them: one by one, and the two flushes by
// names the ear tells apart; the panel's own text stays as it is.
TEST_F(HandEvaluationTest, TheSpokenPanelSeparatesTheHandsAndTellsTheFlushesApart)
{
    const std::pair<std::vector<std::pair<int, int>>, const char*> cases[] = {
        {{{S, A}, {S, K}}, "ブラックジャック、フラッシュ\n5 役 メンガン 80 点\n2 枚 枚数ボーナス 10 点\n合計 90 点"},
        {{{H, A}, {D, K}}, "ブラックジャック、カラーフラッシュ\n2 役 20 点\n2 枚 枚数ボーナス 10 点\n合計 30 点"},
        {{{S, Q}, {S, K}, {S, A}},
            "ロイヤルショートストレート、フラッシュ\n8 役 倍メン 160 点\n3 枚 枚数ボーナス 10 点\n合計 170 点"},
        {{{S, 2}, {H, 3}, {S, 6}, {C, 10}}, "役なし\n0 役 0 点\n4 枚 枚数ボーナス 20 点\n合計 20 点"},
    };
    for (const auto& [cards, spoken] : cases) {
        startTwoPlayerGame();
        screen = ScreenRecorder{};
        Outcome last;
        for (const auto& [suit, rank] : cards)
            last = playTwo(Move::turnCard(CardAt(suit, rank)));
        const auto panel = std::find_if(last.steps.begin(), last.steps.end(),
            [](const OutcomeStep& step) { return step.notice.kind == Notice::Kind::BonusPanel; });
        ASSERT_NE(panel, last.steps.end());
        // The score taken from the outcome is spoken here, not the texts the screen recorded.
        EXPECT_EQ(BonusPanelSpokenText(panel->notice.score), spoken);
        EXPECT_EQ(screen.bonusPanels[0].handNames.find("、"), std::string::npos) << "the panel's own text runs on";
    }
}

// The box text mixes a full-width and an ASCII digit; the spoken text uses ASCII digits only, and
// a stop message is said just as it is shown.
TEST(GameMessageTest, TheBustIsSaidWithItsNumberInOneKindOfDigit)
{
    const GameMessage bust{GameMessage::Kind::Bust};
    EXPECT_EQ(GameMessageText(bust), "２1を超えてしまいました") << "the box keeps its text";
    EXPECT_EQ(GameMessageSpokenText(bust), "21を超えてしまいました");
    const GameMessage stop{GameMessage::Kind::Stop, 18, 2};
    EXPECT_EQ(GameMessageSpokenText(stop), GameMessageText(stop));
}

TEST(BonusLevelTest, GradesHanIntoPointsAndNames)
{
    // Han 0 to 10 with their points and grade names; names start at 5 han, and 6 and 7 share one
    // grade.
    const std::vector<std::tuple<int, int, std::string>> grades = {
        {0, 0, ""}, {1, 10, ""}, {2, 20, ""}, {3, 39, ""}, {4, 77, ""}, {5, 80, "メンガン"}, {6, 120, "跳ねメン"},
        {7, 120, "跳ねメン"}, {8, 160, "倍メン"}, {9, 240, "三倍メン"}, {10, 320, "役メン"},
    };
    for (const auto& [han, points, name] : grades) {
        EXPECT_EQ(BonusLevelFor(han).points, points) << han;
        EXPECT_EQ(GradeName(BonusLevelFor(han).grade), name) << han;
    }
}

TEST(BonusLevelTest, CardCountBonusGrowsWithTheCards)
{
    // expected[count - 2] is the bonus for count cards, from 2 to 11.
    const int expected[] = {10, 10, 20, 20, 20, 32, 48, 96, 160, 320};
    for (int count = 2; count <= 11; ++count)
        EXPECT_EQ(CardCountBonus(count), expected[count - 2]) << count;
}

TEST(HandNamesTest, TheTwoFlushesDifferInOneCharacter)
{
    // The colour flush has hiragana U+3089 where the suit flush has katakana U+30E9; the rest of
    // the name is the same.
    EXPECT_EQ(Say(HandName(HandKind::ColourFlush)), "フ\u3089ッシュ");
    EXPECT_EQ(Say(HandName(HandKind::Flush)), "フ\u30E9ッシュ");
}

} // namespace
