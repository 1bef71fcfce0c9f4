// Many random games played through the core, with the rules' invariants
// checked after every click and every stop.

#include "TestSupport.h"

#include "platform/DelimitedTextFile.h"
#include "rules/TurnRules.h"

#include <cstdlib>
#include <random>
#include <set>

namespace {

// How many games each test plays, one seed each: FLIPSTAKES_RANDOM_GAMES when
// it is set, for a long soak by hand, otherwise 300.
unsigned RandomGames()
{
    // An unset or empty variable gives the usual 300 games, so a plain test run needs no setting.
    const char* setting = std::getenv("FLIPSTAKES_RANDOM_GAMES");
    if (!setting || !*setting)
        return 300;
    char* end = nullptr;
    const unsigned long games = std::strtoul(setting, &end, 10);
    // strtoul stops at the first non-digit, so "12x" leaves end on 'x' and is refused. A leading
    // '-' is refused on its own because strtoul would accept it and wrap the value to a huge
    // count.
    if (*end != '\0' || games == 0 || games > 1000000000UL || setting[0] == '-') {
        ADD_FAILURE() << "FLIPSTAKES_RANDOM_GAMES=" << setting << " is not a number of games";
        // With the failure already recorded, returning 0 makes the calling test play no games at
        // all.
        return 0;
    }
    return static_cast<unsigned>(games);
}

// Hands the games the fixture's own generator, so that reseeding it replays the same games seed by
// seed. seedFromClock does nothing, so a game cannot move off the test's seed. It keeps only a
// reference, so the generator must be declared before it and must outlive it.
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
    // Plays a move and presents it; the outcome's last step shows the game
    // as it stands after the move.
    void play(GameKind kind, Move move)
    {
        // The cast gives both arms of the conditional the one type Game&, so either game can be
        // bound here.
        Game& game = kind == GameKind::TwoPlayer ? static_cast<Game&>(twoPlayer) : onePlayer;
        GameSession& session = kind == GameKind::TwoPlayer ? twoPlayerSession : onePlayerSession;
        const PlayedMove played = session.play(move);
        ASSERT_FALSE(played.outcome.steps.empty());
        // The recorder is fed the outcome right after this, so the last step must already match
        // the live state, or the screen would show a stale table.
        ASSERT_EQ(played.outcome.finalView(), ViewOf(game.state())) << "the last step is the table after the move";
        ASSERT_EQ(played.outcome.gameOver, bool(game.state().gameOver));
        screen.present(kind, game, played, folder.path(), settings);
    }

    // Every deck card lies at exactly one position, and each cell shows what
    // its card's state says.
    void checkTable(GameKind mode, const GameState& state)
    {
        std::set<int> seen;
        // Board positions run from 1 to 52.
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
        // 52 distinct image numbers, the least of them 1, show that no card is lost or doubled by
        // a move.
        ASSERT_EQ(seen.size(), 52u);
        ASSERT_EQ(*seen.begin(), 1);
    }

    void checkTurn(const GameState& state)
    {
        // These checks only hold while the game goes on: the callers skip them once the game is
        // over.
        ASSERT_GE(state.turnCardCount, 0);
        ASSERT_LE(state.turnCardCount, 11);
        ASSERT_LE(state.cardTotal, 20) << "21 and more end the turn at once";
        int faceUp = 0;
        for (int p = 1; p <= 52; ++p)
            faceUp += state.board[p].faceUp ? 1 : 0;
        ASSERT_EQ(faceUp, state.turnCardCount);
        if (state.turnCardCount > 0) {
            // The running total is recounted only when cards are face up. With none turned there
            // is nothing to recount against.
            ASSERT_EQ(state.cardTotal, RecountedTotal(state));
        }
        for (const auto& panel : screen.bonusPanels)
            ASSERT_NE(panel.han, "9");
    }

    // Reads back what the session wrote. On a failed read it records the failure and still returns
    // a default record, so the caller's comparison fails too, with no crash.
    PlayerRecord storedRecord(std::int16_t id)
    {
        auto file = DelimitedTextFile::read(PlayerFilePath(folder.path(), id));
        PlayerRecord record;
        EXPECT_TRUE(file && ParsePlayerRecord(*file, record));
        return record;
    }

    // One face-down card chosen at random, or 0 when none is left.
    int randomFaceDownCard(const GameState& state, std::mt19937& generator)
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

    // Members are built in the order they are declared. The folder comes before the settings and
    // sessions that take its path, the generator before random, and the deck and games before the
    // sessions that hold them.
    TempFolder folder;
    GameSettings settings = DefaultSettings(folder.path());
    ScreenRecorder screen;
    std::mt19937 generator;
    RandomSeeded random{generator};
    const Deck deck = BuildDeck();
    TwoPlayerGame twoPlayer{deck, random};
    OnePlayerGame onePlayer{deck, random};
    GameSession twoPlayerSession{twoPlayer, folder.path()};
    GameSession onePlayerSession{onePlayer, folder.path()};
};

TEST_F(RandomPlayTest, TwoPlayerGamesKeepTheRules)
{
    const unsigned games = RandomGames();
    for (unsigned seed = 1; seed <= games; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Each game is reseeded, so a failure's seed in the trace is enough to replay it.
        generator.seed(seed);
        // A fresh recorder per game makes closedWindows count only this game's closing.
        screen = ScreenRecorder{};
        const GameState& state = twoPlayer.state();
        PlayerRecord first = SeatedPlayer("一", 0);
        // Each seed seats the first player with a different stored total, so the end of the game
        // adds to a nonzero figure.
        first.versusTotalScore = static_cast<std::int16_t>(seed * 100);
        twoPlayer.DealTwoPlayerTable();
        twoPlayer.seatPlayers({first, SeatedPlayer("二", 1)});
        screen.showView(GameKind::TwoPlayer, twoPlayer, ViewOf(state), folder.path(), settings);
        ASSERT_NO_FATAL_FAILURE(checkTable(GameKind::TwoPlayer, state));

        std::uniform_real_distribution<double> chance(0.0, 1.0);
        int steps = 0;
        while (!state.gameOver) {
            // The 5000-step bound turns a game that never ends into a failure rather than a hang.
            ASSERT_LT(++steps, 5000) << state;
            const auto before = state.scores;
            // About one move in four is a stop. Otherwise a random face-down card is turned, and
            // with none left the move becomes a stop as well.
            const bool stop = chance(generator) < 0.25;
            const int position = stop ? 0 : randomFaceDownCard(state, generator);
            ASSERT_NO_FATAL_FAILURE(play(GameKind::TwoPlayer, position == 0 ? Move::stop() : Move::turnCard(position)))
                << state;
            ASSERT_GE(state.scores[0], before[0]) << "scores never fall";
            ASSERT_GE(state.scores[1], before[1]) << "scores never fall";
            if (!state.gameOver) {
                ASSERT_NO_FATAL_FAILURE(checkTable(GameKind::TwoPlayer, state)) << state;
                ASSERT_NO_FATAL_FAILURE(checkTurn(state)) << state;
            }
        }
        // A finished two-player game closes its window exactly once, and leaves the first seat
        // with exactly one win, loss or draw.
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
    // Gathers the cards still on the table as if all were turned in one turn, then asks whether
    // their recounted total reaches 21.
    TableState rest;
    for (int p = 1; p <= 52; ++p) {
        if (state.board[p].onTable)
            rest.turnCards[rest.turnCardCount++] = state.board[p];
        // At 12 cards it stops collecting and answers false, treating so large a table as one that
        // can still end a turn.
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
        const GameState& state = onePlayer.state();
        onePlayer.seatPlayers({SeatedPlayer("ソロ", 0), PlayerRecord{}});
        screen.showView(GameKind::OnePlayer, onePlayer, ViewOf(state), folder.path(), settings);
        ASSERT_NO_FATAL_FAILURE(checkTable(GameKind::OnePlayer, state));

        std::uniform_real_distribution<double> chance(0.0, 1.0);
        int steps = 0;
        bool abandoned = false;
        // A finished one-player game shows as a closed window. A table that can no longer end a
        // turn is given up instead, since random play could never close it.
        while (screen.closedWindows == 0 && !abandoned) {
            ASSERT_LT(++steps, 20000) << state;
            const auto before = state.scores[0];
            // Stops are rarer here than in the two-player test, one move in about seven.
            const bool stop = chance(generator) < 0.15;
            const int position = stop ? 0 : randomFaceDownCard(state, generator);
            ASSERT_NO_FATAL_FAILURE(play(GameKind::OnePlayer, position == 0 ? Move::stop() : Move::turnCard(position)))
                << state;
            ASSERT_GE(state.scores[0], before) << "the score never falls";
            if (screen.closedWindows == 0) {
                ASSERT_NO_FATAL_FAILURE(checkTable(GameKind::OnePlayer, state)) << state;
                ASSERT_NO_FATAL_FAILURE(checkTurn(state)) << state;
                // This is only checked between turns, when no card is face up. Mid-turn the
                // face-down cards could still push the total to 21.
                abandoned = state.turnCardCount == 0 && TableCannotEndATurn(state);
            }
        }
        // Given-up games skip the end-of-game checks and are not counted as finished.
        if (abandoned)
            continue;
        ++finished;
        ASSERT_LE(state.lives, 0);
        // One finished one-player game counts as one seating in versusGames, and the stored high
        // score covers the final score.
        ASSERT_EQ(state.seats[0].versusGames, 1);
        ASSERT_GE(state.seats[0].soloHighScore, state.scores[0]);
        EXPECT_EQ(storedRecord(0), state.seats[0]);
    }
    // Too few games say nothing about the share.
    if (games >= 100) {
        // finished*3 > games*2 asks for more than two thirds: with 300 games, at least 201 must
        // reach their end.
        EXPECT_GT(finished * 3, games * 2) << "most random games run to their end";
    }
}

} // namespace
