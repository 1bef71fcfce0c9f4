// The game in progress kept by the run's session: after every move that
// changes the game, as the window keeps it once the move shows, the game as
// it stands is in the data folder; the records are written once, at the
// end, when the kept game goes; leaving through the menu drops it; and a
// game resumed from what was kept, in a new run with random numbers of its
// own, ends with exactly the records the same moves give without the
// interruption, the one-player game's re-deals included.

#include "TestSupport.h"

#include "platform/ProgramFolder.h"
#include "shell/SavedGameFile.h"

#include <filesystem>
#include <random>

namespace {

constexpr int S = 1, D = 3;

class GameInProgressTest : public GameFixture {
protected:
    GameInProgressTest()
    {
        EXPECT_FALSE(WritePlayerRecord(folder.path(), NewPlayerRecord("あきら", 0)));
        EXPECT_FALSE(WritePlayerRecord(folder.path(), NewPlayerRecord("ゆう", 1)));
        registered = {ReadFileBytes(PlayerFilePath(folder.path(), 0)), ReadFileBytes(PlayerFilePath(folder.path(), 1))};
    }

    SavedGameRead kept() const { return ReadSavedGame(folder.path()); }
    // A move played and shown as the window shows it: kept once it shows.
    PlayedMove playShown(GameSession& session, Move move)
    {
        PlayedMove played = session.play(move);
        EXPECT_EQ(played.session, &session);
        if (const auto failed = session.keep())
            played.failedWrites.push_back(*failed);
        return played;
    }
    bool playerFilesAsRegistered() const
    {
        return ReadFileBytes(PlayerFilePath(folder.path(), 0)) == registered[0]
            && ReadFileBytes(PlayerFilePath(folder.path(), 1)) == registered[1];
    }

    GameSession keeping{twoPlayer, folder.path(), settings};
    GameSession keepingOne{onePlayer, folder.path(), settings};
    std::array<std::string, 2> registered;
};

TEST_F(GameInProgressTest, EveryMoveThatChangesTheGameIsKeptAndTheRecordsWaitForTheEnd)
{
    startTwoPlayerGame();
    EXPECT_EQ(kept().kind, SavedGameRead::Kind::NoGame) << "nothing is kept before the first move";
    for (Move move : {Move::turnCard(CardAt(S, 10)), Move::turnCard(CardAt(S, 5)), Move::stop(),
             Move::turnCard(CardAt(D, 10)), Move::turnCard(CardAt(D, 9)), Move::turnCard(CardAt(D, 5))}) {
        const PlayedMove played = playShown(keeping, move);
        EXPECT_TRUE(played.failedWrites.empty());
        const SavedGameRead read = kept();
        ASSERT_EQ(read.kind, SavedGameRead::Kind::Read);
        EXPECT_EQ(read.game.state, twoPlayer.state()) << "the state after the move, as a value";
        EXPECT_EQ(read.game.seatCount, 2);
        EXPECT_EQ(read.game.cardBackPath, settings.cardBackPath);
        EXPECT_EQ(read.game.cardFolder, settings.cardFolder);
        EXPECT_TRUE(playerFilesAsRegistered()) << "no record is written before the end";
    }

    // A move that changes nothing writes nothing.
    std::filesystem::remove(SavedGameFilePath(folder.path()));
    playShown(keeping, Move::turnCard(CardAt(S, 10))); // taken off by the stop
    EXPECT_EQ(kept().kind, SavedGameRead::Kind::NoGame);

    // The last card: the records are written, and the kept game goes, before
    // anything is shown.
    playShown(keeping, Move::turnCard(CardAt(S, 2)));
    for (int p = 1; p <= 52; ++p) {
        if (!state.board[p].faceUp)
            state.board[p].onTable = false;
    }
    const PlayedMove last = keeping.play(Move::stop());
    ASSERT_TRUE(last.outcome.gameOver);
    EXPECT_TRUE(last.failedWrites.empty());
    EXPECT_EQ(kept().kind, SavedGameRead::Kind::NoGame);
    EXPECT_FALSE(keeping.keep());
    EXPECT_EQ(kept().kind, SavedGameRead::Kind::NoGame) << "a game over is never kept";
    EXPECT_EQ(ReadPlayerRecord(folder.path(), 0), state.seats[0]);
    EXPECT_EQ(ReadPlayerRecord(folder.path(), 1), state.seats[1]);
    EXPECT_EQ(state.seats[0].versusGames, 1);
    EXPECT_EQ(FileExists(PlayerFilePath(folder.path(), 0)) && FileExists(PlayerFilePath(folder.path(), 1)), true);
}

TEST_F(GameInProgressTest, LeavingThroughTheMenuDropsTheKeptGameAndWritesNoRecord)
{
    startTwoPlayerGame();
    playShown(keeping, Move::turnCard(CardAt(S, 10)));
    ASSERT_EQ(kept().kind, SavedGameRead::Kind::Read);
    keeping.abandon();
    EXPECT_EQ(kept().kind, SavedGameRead::Kind::NoGame);
    EXPECT_TRUE(playerFilesAsRegistered());
    EXPECT_FALSE(state.board[CardAt(S, 10)].faceUp) << "the next game's table is dealt";

    startOnePlayerGame();
    playShown(keepingOne, Move::turnCard(CardAt(S, 10)));
    ASSERT_EQ(kept().kind, SavedGameRead::Kind::Read);
    EXPECT_EQ(kept().game.seatCount, 1);
    keepingOne.abandon();
    EXPECT_EQ(kept().kind, SavedGameRead::Kind::NoGame);
}

TEST_F(GameInProgressTest, AGameThatCannotBeKeptIsReportedOnceUntilItCanBeAgain)
{
    startTwoPlayerGame();
    const std::string path = SavedGameFilePath(folder.path());
    std::filesystem::create_directory(path); // a folder in the file's place
    std::vector<std::size_t> reported;
    for (int p : {CardAt(S, 2), CardAt(S, 3), CardAt(S, 4)})
        reported.push_back(playShown(keeping, Move::turnCard(p)).failedWrites.size());
    EXPECT_EQ(reported, (std::vector<std::size_t>{1, 0, 0}));
    const PlayedMove stop = playShown(keeping, Move::stop());
    ASSERT_TRUE(stop.failedWrites.empty());

    std::filesystem::remove(path);
    EXPECT_TRUE(playShown(keeping, Move::turnCard(CardAt(S, 5))).failedWrites.empty());
    EXPECT_EQ(kept().kind, SavedGameRead::Kind::Read);
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    const PlayedMove again = playShown(keeping, Move::turnCard(CardAt(S, 6)));
    ASSERT_EQ(again.failedWrites.size(), 1u) << "failing again after a success is told again";
    EXPECT_EQ(again.failedWrites[0].path, path);
    EXPECT_TRUE(playerFilesAsRegistered());
}

// A random source of a seeded generator.
class Seeded : public RandomSource {
public:
    explicit Seeded(unsigned seed) : generator_(seed) {}
    void seedFromClock() override {}
    double nextUniform() override { return std::uniform_real_distribution<double>(0.0, 1.0)(generator_); }

private:
    std::mt19937 generator_;
};

// The moves of a whole random game, played without interruption: turns of
// face-down cards, a stop now and then.
std::vector<Move> RandomGame(Game& game, unsigned seed)
{
    std::mt19937 chooser(seed);
    std::vector<Move> moves;
    while (!game.state().gameOver && moves.size() < 20000) {
        std::vector<int> faceDown;
        for (int p = 1; p <= 52; ++p) {
            if (game.state().board[p].onTable && !game.state().board[p].faceUp)
                faceDown.push_back(p);
        }
        const bool stop = faceDown.empty() || std::uniform_int_distribution<int>(0, 3)(chooser) == 0;
        const Move move = stop ? Move::stop()
                               : Move::turnCard(faceDown[std::uniform_int_distribution<std::size_t>(
                                   0, faceDown.size() - 1)(chooser)]);
        moves.push_back(move);
        game.play(move);
    }
    return moves;
}

TEST_F(GameInProgressTest, AResumedGameEndsWithTheRecordsOfTheSameMovesUninterrupted)
{
    const std::array<PlayerRecord, 2> seats = {SeatedPlayer("あきら", 0), SeatedPlayer("ゆう", 1)};
    // Random games cut off half-way; and one-player games that begin with
    // six cards left and 9 lives, cut off after their first move that
    // changes the game, so that their tables are dealt anew after the
    // resume.
    struct Kind {
        int seatCount;
        bool fewCardsLeft;
    };
    int redealsAfterResume = 0;
    for (const Kind kind : {Kind{2, false}, Kind{1, false}, Kind{1, true}}) {
        int played = 0;
        for (unsigned seed = 1; played < 6 && seed <= 40; ++seed) {
            SCOPED_TRACE(std::to_string(kind.seatCount) + " seats" + (kind.fewCardsLeft ? ", six cards" : "")
                + ", seed " + std::to_string(seed));
            // The game without interruption, and the records it ends with.
            Seeded firstRun(seed);
            TwoPlayerGame two{deck, firstRun};
            OnePlayerGame one{deck, firstRun};
            Game& whole = kind.seatCount == 2 ? static_cast<Game&>(two) : one;
            if (kind.seatCount == 2)
                two.DealTwoPlayerTable();
            whole.seatPlayers(seats);
            GameState start = whole.state();
            if (kind.fewCardsLeft) {
                start.lives = 9;
                for (int p = 7; p <= 52; ++p)
                    start.board[p].onTable = false;
                whole.resume(start);
            }
            const std::vector<Move> moves = RandomGame(whole, seed);
            // A one-player table whose cards cannot make 21 any more has no
            // end but leaving it.
            if (!whole.state().gameOver)
                continue;
            ++played;
            const GameState end = whole.state();

            // The same game kept after each move, cut off, and resumed by a
            // run whose random numbers are others.
            TempFolder data(TempFolder::Where::InMemory);
            Seeded keptRun(seed);
            TwoPlayerGame keptTwo{deck, keptRun};
            OnePlayerGame keptOne{deck, keptRun};
            Game& cut = kind.seatCount == 2 ? static_cast<Game&>(keptTwo) : keptOne;
            cut.resume(start);
            GameSession session(cut, data.path(), settings);
            // Half-way, or after the first move that changes the game.
            std::size_t cutAfter = 0;
            while (kind.fewCardsLeft ? cut.state() == start : cutAfter < moves.size() / 2) {
                session.play(moves[cutAfter++]);
                session.keep();
            }
            const SavedGameRead read = ReadSavedGame(data.path());
            ASSERT_EQ(read.kind, SavedGameRead::Kind::Read);
            ASSERT_EQ(read.game.state, cut.state());

            Seeded otherRun(seed + 1000);
            TwoPlayerGame nextTwo{deck, otherRun};
            OnePlayerGame nextOne{deck, otherRun};
            Game& resumed = kind.seatCount == 2 ? static_cast<Game&>(nextTwo) : nextOne;
            resumed.resume(read.game.state);
            GameSession resumedSession(resumed, data.path(), settings);
            for (std::size_t i = cutAfter; i < moves.size(); ++i) {
                const bool cardsLeft = CardsLeftOnTable(resumed.state().board);
                resumedSession.play(moves[i]);
                resumedSession.keep();
                const Board& board = resumed.state().board;
                int onTable = 0;
                for (int p = 1; p <= 52; ++p)
                    onTable += board[p].onTable ? 1 : 0;
                if (kind.seatCount == 1 && cardsLeft && onTable == 52 && moves[i].kind == Move::Kind::TurnCard)
                    ++redealsAfterResume;
            }
            ASSERT_TRUE(resumed.state().gameOver);
            EXPECT_EQ(resumed.state(), end);
            for (int seat = 0; seat < kind.seatCount; ++seat)
                EXPECT_EQ(ReadPlayerRecord(data.path(), end.seats[seat].playerId), end.seats[seat]);
            EXPECT_EQ(ReadSavedGame(data.path()).kind, SavedGameRead::Kind::NoGame);
        }
        EXPECT_EQ(played, 6);
    }
    EXPECT_GE(redealsAfterResume, 6) << "one-player tables dealt anew after the resume";
    RecordProperty("redealsAfterResume", redealsAfterResume);
}

} // namespace
