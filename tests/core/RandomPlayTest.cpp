// Many random games played through the core, with the rules' invariants
// checked after every click and every stop.

#include "TestSupport.h"

#include "platform/DelimitedTextFile.h"
#include "rules/TableDeal.h"
#include "rules/TurnRules.h"

#include <cstdlib>
#include <random>
#include <set>

namespace {

// How many games each test plays, one seed each: FLIPSTAKES_RANDOM_GAMES when
// it is set, for a long soak by hand, otherwise 300.
unsigned RandomGames()
{
    const char* setting = std::getenv("FLIPSTAKES_RANDOM_GAMES");
    if (!setting || !*setting)
        return 300;
    char* end = nullptr;
    const unsigned long games = std::strtoul(setting, &end, 10);
    if (*end != '\0' || games == 0 || games > 1000000000UL || setting[0] == '-') {
        ADD_FAILURE() << "FLIPSTAKES_RANDOM_GAMES=" << setting << " is not a number of games";
        return 0;
    }
    return static_cast<unsigned>(games);
}

class RandomSeeded : public RandomSource {
public:
    explicit RandomSeeded(std::mt19937& generator) : generator_(generator) {}
    void seedFromClock() override {}
    double nextUniform() override { return std::uniform_real_distribution<double>(0.0, 1.0)(generator_); }

private:
    std::mt19937& generator_;
};

class RandomPlayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        state.settings = DefaultSettings(folder.path());
        BuildDeck(game, twoPlayer);
    }

    // Every deck card lies at exactly one position, and each cell shows what
    // its card's state says.
    void checkTable(GameKind mode)
    {
        std::set<int> seen;
        for (int p = 1; p <= 52; ++p) {
            const Card& card = state.board[p];
            seen.insert(card.imageNumber);
            const auto& cell = screen.cell(mode, p);
            if (card.faceUp) {
                ASSERT_TRUE(card.onTable);
                ASSERT_EQ(cell.picture.kind, CellPicture::Kind::Face) << p;
                ASSERT_EQ(cell.picture.card.imageNumber, card.imageNumber);
                ASSERT_FALSE(cell.clickable);
            } else if (card.onTable) {
                ASSERT_EQ(cell.picture.kind, CellPicture::Kind::Back) << p;
                ASSERT_TRUE(cell.clickable);
            } else {
                ASSERT_EQ(cell.picture.kind, CellPicture::Kind::Nothing) << p;
                ASSERT_FALSE(cell.clickable);
            }
        }
        ASSERT_EQ(seen.size(), 52u);
        ASSERT_EQ(*seen.begin(), 1);
    }

    void checkTurn()
    {
        ASSERT_GE(state.turnCardCount, 0);
        ASSERT_LE(state.turnCardCount, 11);
        ASSERT_LE(state.cardTotal, 20) << "21 and more end the turn at once";
        int faceUp = 0;
        for (int p = 1; p <= 52; ++p)
            faceUp += state.board[p].faceUp ? 1 : 0;
        ASSERT_EQ(faceUp, state.turnCardCount);
        if (state.turnCardCount > 0) {
            ASSERT_EQ(state.cardTotal, RecountedTotal(state));
        }
        for (const auto& panel : screen.bonusPanels)
            ASSERT_NE(panel.han, "9");
        ASSERT_EQ(state.han, 0);
        ASSERT_EQ(state.handNames, "");
    }

    PlayerRecord storedRecord(std::int16_t id)
    {
        auto file = DelimitedTextFile::read(PlayerFilePath(folder.path(), id));
        PlayerRecord record;
        EXPECT_TRUE(file && ParsePlayerRecord(*file, record));
        return record;
    }

    // One face-down card chosen at random, or 0 when none is left.
    int randomFaceDownCard(std::mt19937& generator)
    {
        std::vector<int> choices;
        for (int p = 1; p <= 52; ++p) {
            if (state.board[p].onTable && !state.board[p].faceUp)
                choices.push_back(p);
        }
        if (choices.empty())
            return 0;
        return choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(generator)];
    }

    TempFolder folder;
    GameState state;
    ScreenRecorder screen;
    std::mt19937 generator;
    RandomSeeded random{generator};
    DiskGame gameOnDisk{state, screen, random, folder.path(), folder.path()};
    GameContext& game = gameOnDisk.game;
    TwoPlayerGame twoPlayer{game, screen.table(GameKind::TwoPlayer)};
    OnePlayerGame onePlayer{game, screen.table(GameKind::OnePlayer)};
};

TEST_F(RandomPlayTest, TwoPlayerGamesKeepTheRules)
{
    const unsigned games = RandomGames();
    for (unsigned seed = 1; seed <= games; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        generator.seed(seed);
        screen = ScreenRecorder{};
        state.browsedRecord = NewPlayerRecord("一", 0);
        state.browsedRecord.versusTotalScore = static_cast<std::int16_t>(seed * 100);
        FillSeat(state, 0);
        state.browsedRecord = NewPlayerRecord("二", 1);
        FillSeat(state, 1);
        DealTwoPlayerTable(game, twoPlayer);
        ASSERT_NO_FATAL_FAILURE(checkTable(GameKind::TwoPlayer));

        std::uniform_real_distribution<double> chance(0.0, 1.0);
        int steps = 0;
        while (!state.gameOver) {
            ASSERT_LT(++steps, 5000) << state;
            const auto before = state.scores;
            const bool stop = chance(generator) < 0.25;
            const int position = stop ? 0 : randomFaceDownCard(generator);
            if (position == 0)
                TwoPlayerStop(game, twoPlayer);
            else
                TurnCard(game, twoPlayer, position);
            ASSERT_GE(state.scores[0], before[0]) << "scores never fall";
            ASSERT_GE(state.scores[1], before[1]) << "scores never fall";
            if (!state.gameOver) {
                ASSERT_NO_FATAL_FAILURE(checkTable(GameKind::TwoPlayer)) << state;
                ASSERT_NO_FATAL_FAILURE(checkTurn()) << state;
            }
        }
        ASSERT_EQ(screen.closedWindows, 1);
        ASSERT_EQ(state.seats[0].wins + state.seats[0].losses + state.seats[0].draws, 1);
        EXPECT_EQ(storedRecord(0), state.seats[0]);
        EXPECT_EQ(storedRecord(1), state.seats[1]);
    }
}

// True when the cards left on the table cannot end a turn any more: turned
// all together they stay below 21. The one-player game has no way out of
// such a table but to leave it through the menu.
bool TableCannotEndATurn(const GameState& state)
{
    GameState rest;
    for (int p = 1; p <= 52; ++p) {
        if (state.board[p].onTable)
            rest.turnCards[rest.turnCardCount++] = state.board[p];
        if (rest.turnCardCount == 12)
            return false;
    }
    return RecountedTotal(rest) < 21;
}

TEST_F(RandomPlayTest, OnePlayerGamesKeepTheRules)
{
    const unsigned games = RandomGames();
    unsigned finished = 0;
    for (unsigned seed = 1; seed <= games; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        generator.seed(seed);
        screen = ScreenRecorder{};
        state.browsedRecord = NewPlayerRecord("ソロ", 0);
        FillSeat(state, 0);
        DealOnePlayerTable(game, onePlayer);
        ASSERT_NO_FATAL_FAILURE(checkTable(GameKind::OnePlayer));

        std::uniform_real_distribution<double> chance(0.0, 1.0);
        int steps = 0;
        bool abandoned = false;
        while (screen.closedWindows == 0 && !abandoned) {
            ASSERT_LT(++steps, 20000) << state;
            const auto before = state.scores[0];
            const bool stop = chance(generator) < 0.15;
            const int position = stop ? 0 : randomFaceDownCard(generator);
            if (position == 0)
                OnePlayerStop(game, onePlayer);
            else
                TurnCard(game, onePlayer, position);
            ASSERT_GE(state.scores[0], before) << "the score never falls";
            if (screen.closedWindows == 0) {
                ASSERT_NO_FATAL_FAILURE(checkTable(GameKind::OnePlayer)) << state;
                ASSERT_NO_FATAL_FAILURE(checkTurn()) << state;
                abandoned = state.turnCardCount == 0 && TableCannotEndATurn(state);
            }
        }
        if (abandoned)
            continue;
        ++finished;
        ASSERT_LE(state.lives, 0);
        ASSERT_EQ(state.seats[0].versusGames, 1);
        ASSERT_GE(state.seats[0].soloHighScore, state.scores[0]);
        EXPECT_EQ(storedRecord(0), state.seats[0]);
    }
    // Too few games say nothing about the share.
    if (games >= 100) {
        EXPECT_GT(finished * 3, games * 2) << "most random games run to their end";
    }
}

} // namespace
