/*
 * Covers how the deck is laid out on the 52 table positions by a stride taken from a random
 * number. Every stride from 1 to 51 places each card once, face down. The range ends of the random
 * value map to strides, and dealing over a played table matches a fresh deal. The tests also cover
 * what each kind of deal resets or keeps and shows, and the environment setting that fixes the
 * stride.
 */
#include "TestSupport.h"

#include "rules/TableDeal.h"

#include <set>

namespace {

using TableDealTest = GameFixture;

// The deck index at each table position 1 to 52 after a deal.
std::vector<int> Table(const GameState& state)
{
    // The board is indexed from 1, and imageNumber is the card's deck index.
    std::vector<int> table;
    for (int p = 1; p <= 52; ++p)
        table.push_back(state.board[p].imageNumber);
    return table;
}

std::vector<int> Expected(std::initializer_list<std::pair<std::vector<int>, int>> runs)
{
    // Each run: the positions, and the deck index the first of them receives.
    std::vector<int> table(52, 0);
    for (const auto& [positions, firstCard] : runs) {
        int card = firstCard;
        for (int p : positions)
            table[p - 1] = card++;
    }
    return table;
}

std::vector<int> Range(int from, int to, int step)
{
    std::vector<int> out;
    // The sign of the step chooses the direction, so Range(27, 1, -1) counts down from 27 to 1.
    for (int p = from; step > 0 ? p <= to : p >= to; p += step)
        out.push_back(p);
    return out;
}

struct StrideCase {
    int stride;
    std::vector<int> table;
};

TEST_F(TableDealTest, LaysTheDeckByTheStride)
{
    // With stride 5, positions 5, 10, ... 50 take cards 1 to 10, then 4, 9, ... 49 take 11 to 20,
    // and so on down to 1, 6, ... 46; the leftover positions 51 and 52 take 51 and 52. With stride
    // 2, the even positions take 1 to 26 and the odd ones 27 to 52.
    const StrideCase cases[] = {
        {1, Expected({{Range(1, 52, 1), 1}})},
        {2, Expected({{Range(2, 52, 2), 1}, {Range(1, 51, 2), 27}})},
        {5, Expected({{Range(5, 50, 5), 1}, {Range(4, 49, 5), 11}, {Range(3, 48, 5), 21}, {Range(2, 47, 5), 31},
                {Range(1, 46, 5), 41}, {{51, 52}, 51}})},
        {27, Expected({{Range(27, 1, -1), 1}, {Range(28, 52, 1), 28}})},
        {51, Expected({{Range(51, 1, -1), 1}, {{52}, 52}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stride);
        random.set(c.stride);
        twoPlayer.DealTwoPlayerTable();
        EXPECT_EQ(Table(state), c.table);
    }
}

TEST_F(TableDealTest, EveryStridePlacesEveryCardExactlyOnceFaceDown)
{
    for (int stride = 1; stride <= 51; ++stride) {
        SCOPED_TRACE(stride);
        random.set(stride);
        twoPlayer.DealTwoPlayerTable();
        std::set<int> seen;
        for (int p = 1; p <= 52; ++p) {
            const Card& card = state.board[p];
            seen.insert(card.imageNumber);
            // The card at a position must equal the deck's card in full, not only carry its index.
            EXPECT_EQ(card, deck[card.imageNumber]);
            EXPECT_FALSE(card.faceUp);
            EXPECT_TRUE(card.onTable);
        }
        EXPECT_EQ(seen.size(), 52u);
        // 52 distinct indexes starting at 1, each matching a deck card.
        EXPECT_EQ(*seen.begin(), 1);
    }
}

TEST_F(TableDealTest, TheStrideComesFromTheRandomNumberAtBothEndsOfItsRange)
{
    struct EdgeSource : RandomSource {
        double r;
        void seedFromClock() override {}
        double nextUniform() override { return r; }
    };
    // 0 gives the smallest stride and a value just under 1 the largest; 1/51 is already the second
    // stride.
    for (const auto& [r, stride] : std::vector<std::pair<double, int>>{{0.0, 1}, {0.999999, 51}, {1.0 / 51, 2}}) {
        EdgeSource source;
        source.r = r;
        EXPECT_EQ(StrideFor(source.nextUniform()), stride) << r;
        TwoPlayerGame edge(deck, source);
        edge.DealTwoPlayerTable();
        EXPECT_EQ(edge.state().board, DealtBoard(deck, stride)) << r;
    }
}

TEST_F(TableDealTest, DealingOverAPlayedTableGivesTheSameTableAsAFreshOne)
{
    random.set(5);
    twoPlayer.DealTwoPlayerTable();
    // The deal is drawn before play so the board can be compared after a second deal.
    showTwo();
    const auto fresh = state.board;
    turnTwo({3, 9});
    stopTwo();
    // The source still gives stride 5, so cards turned and stopped in between must not change the
    // new table.
    twoPlayer.DealTwoPlayerTable();
    showTwo();
    EXPECT_EQ(state.board, fresh);
}

TEST_F(TableDealTest, TwoPlayerDealResetsTheGameAndShowsBacksOnEveryCell)
{
    // Every field is dirtied first, so each reset is visible.
    state.cardTotal = 12;
    state.scores = {40, 31};
    state.turnCardCount = 2;
    state.currentPlayer = 2;
    state.gameOver = true;
    twoPlayer.DealTwoPlayerTable();
    showTwo();

    EXPECT_EQ(state.cardTotal, 0);
    EXPECT_EQ(state.scores, (std::array<std::int16_t, 2>{0, 0}));
    EXPECT_EQ(state.turnCardCount, 0);
    EXPECT_EQ(state.currentPlayer, 1);
    EXPECT_FALSE(state.gameOver);
    const CellPicture back{CellPicture::Kind::Back, folder.path() + "/card/standard/ura1.gif", {}};
    for (int p = 1; p <= 52; ++p) {
        EXPECT_EQ(screen.cell(GameKind::TwoPlayer, p).picture, back) << p;
        EXPECT_TRUE(screen.cell(GameKind::TwoPlayer, p).clickable) << p;
    }
    EXPECT_EQ(screen.table(GameKind::TwoPlayer).point, "0");
    EXPECT_EQ(screen.table(GameKind::TwoPlayer).scores, (std::array<std::string, 2>{"0", "0"}));
    // The screen counts players from 0 while the state counts from 1.
    EXPECT_EQ(screen.playerToMove, 0);
}

TEST_F(TableDealTest, OnePlayerDealStartsWithFiveLivesOnItsOwnWindow)
{
    GameState& state = onePlayer.state();
    state.scores[0] = 70;
    state.lives = 1;
    onePlayer.DealOnePlayerTable();
    showOne();
    EXPECT_EQ(state.scores[0], 0);
    // Lives go back to 5 even from 1.
    EXPECT_EQ(state.lives, 5);
    EXPECT_EQ(state.currentPlayer, 1);
    EXPECT_EQ(screen.lives, "5");
    EXPECT_EQ(screen.table(GameKind::OnePlayer).scores[0], "0");
    EXPECT_EQ(screen.table(GameKind::OnePlayer).point, "0");
    for (int p = 1; p <= 52; ++p) {
        EXPECT_EQ(screen.cell(GameKind::OnePlayer, p).picture.kind, CellPicture::Kind::Back);
        EXPECT_TRUE(screen.cell(GameKind::OnePlayer, p).clickable);
    }
}

TEST_F(TableDealTest, OnePlayerRedealKeepsScoreLivesAndTurn)
{
    GameState& state = onePlayer.state();
    onePlayer.DealOnePlayerTable();
    state.scores[0] = 88;
    state.lives = -1;
    state.cardTotal = 7;
    state.turnCardCount = 1;
    random.set(13);
    // A redeal with a new stride lays every card on the table again but keeps score, lives and the
    // turn in progress.
    onePlayer.RedealOnePlayerTable();
    showOne();
    EXPECT_EQ(state.scores[0], 88);
    EXPECT_EQ(state.lives, -1);
    EXPECT_EQ(state.cardTotal, 7);
    EXPECT_EQ(state.turnCardCount, 1);
    EXPECT_EQ(screen.lives, "-1");
    EXPECT_EQ(screen.table(GameKind::OnePlayer).scores[0], "88");
    for (int p = 1; p <= 52; ++p)
        EXPECT_TRUE(state.board[p].onTable);
}

// FLIPSTAKES_DEAL_STRIDE gives the tests that play the built program a known
// table; without it, or with anything but a stride of 1 to 51, the deals
// come from the clock.
TEST_F(TableDealTest, TheEnvironmentCanFixTheStrideOfEveryDeal)
{
    // The setting is saved here and put back at the end, so other tests see the environment as it
    // was.
    const char* before = std::getenv("FLIPSTAKES_DEAL_STRIDE");
    const std::string kept = before ? before : "";
    const std::pair<const char*, int> cases[] = {
        {"1", 1}, {"27", 27}, {"51", 51}, // dealt with that stride
        {nullptr, 0}, {"", 0}, {"0", 0}, {"52", 0}, {"-3", 0}, {"1x", 0}, {"100", 0}, {" 5", 0}, // the clock
    };
    for (const auto& [setting, stride] : cases) {
        SCOPED_TRACE(setting ? setting : "(unset)");
        if (setting)
            setenv("FLIPSTAKES_DEAL_STRIDE", setting, 1);
        else
            unsetenv("FLIPSTAKES_DEAL_STRIDE");
        const std::unique_ptr<RandomSource> source = DealSourceFromEnvironment();
        EXPECT_EQ(dynamic_cast<ClockSeededRandom*>(source.get()) != nullptr, stride == 0);
        if (stride == 0)
            continue;
        // Two deals, each reseeded from the clock, show a fixed stride survives reseeding.
        for (int deal = 0; deal < 2; ++deal) {
            source->seedFromClock();
            EXPECT_EQ(StrideFor(source->nextUniform()), stride);
        }
    }
    if (before)
        setenv("FLIPSTAKES_DEAL_STRIDE", kept.c_str(), 1);
    else
        unsetenv("FLIPSTAKES_DEAL_STRIDE");
}

} // namespace
