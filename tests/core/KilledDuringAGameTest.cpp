// The game killed with SIGKILL at random moments of many games, as a crash
// or a killed program ends it: a child process seats two players (or one) from
// their files and plays a random game through the run's session, keeping
// the game after every move as the window does once the move shows, telling
// the test through a pipe which move it starts and which it has finished. After each kill the next start finds:
//
//  - the game offered back, exactly the state after the last move whose
//    keeping was done (compared as values): the one the child last finished,
//    or the one it had started when the kill fell between the keeping and
//    its word;
//  - or, when the kill came after the last move, no game and the records of
//    the game written;
//
// and the game resumed from there, with the remaining moves, ends with the
// same player files as the game played without the kill. Runs with a
// timeout. The data folders lie in memory where they can (/dev/shm): a kill
// ends the process and not the machine, the renames are the same there, and
// many more games fit in the time.

#include "TestSupport.h"

#include "platform/ProgramFolder.h"
#include "shell/SavedGameFile.h"
#include "shell/SavedGameOffer.h"

#include "KilledChild.h"

#include <chrono>
#include <fcntl.h>
#include <random>
#include <unistd.h>

namespace {

// A random source of a seeded generator.
class Seeded : public RandomSource {
public:
    explicit Seeded(unsigned seed) : generator_(seed) {}
    void seedFromClock() override {}
    double nextUniform() override { return std::uniform_real_distribution<double>(0.0, 1.0)(generator_); }

private:
    std::mt19937 generator_;
};

// One game of the test, from the same seed every time: the players read
// from their files and seated as the selection seats them, the table dealt,
// then random moves (a face-down card, or a stop one time in four).
class RandomGame {
public:
    RandomGame(int seatCount, unsigned seed, const std::string& dataFolder)
        : random_(seed), chooser_(seed), two_(deck_, random_), one_(deck_, random_),
          game_(seatCount == 2 ? static_cast<Game&>(two_) : one_)
    {
        SelectionState selection;
        for (int seat = 0; seat < seatCount; ++seat) {
            const auto record = ReadPlayerRecord(dataFolder, static_cast<std::int16_t>(seat));
            if (record) {
                selection.browsedRecord = *record;
                FillSeat(selection, seat);
            }
        }
        if (seatCount == 2)
            two_.DealTwoPlayerTable();
        game_.seatPlayers(selection.seats);
    }

    Game& game() { return game_; }

    // The next move, or nothing once the game is over (or has run long: a
    // one-player table left unable to make 21 has no end).
    std::optional<Move> nextMove()
    {
        if (game_.state().gameOver || ++moves_ > 3000)
            return std::nullopt;
        std::vector<int> faceDown;
        for (int p = 1; p <= 52; ++p) {
            if (game_.state().board[p].onTable && !game_.state().board[p].faceUp)
                faceDown.push_back(p);
        }
        if (faceDown.empty() || std::uniform_int_distribution<int>(0, 3)(chooser_) == 0)
            return Move::stop();
        return Move::turnCard(faceDown[std::uniform_int_distribution<std::size_t>(0, faceDown.size() - 1)(chooser_)]);
    }

private:
    Seeded random_;
    std::mt19937 chooser_;
    const Deck deck_ = BuildDeck();
    TwoPlayerGame two_;
    OnePlayerGame one_;
    Game& game_;
    int moves_ = 0;
};

// What the game played without a kill goes through: the state after each
// move (0: before the first), the moves, and the player files at its end.
struct Uninterrupted {
    std::vector<GameState> states;
    std::vector<Move> moves;
    std::array<std::string, 2> playerFiles;
    bool ended = false;
};

class KilledDuringAGameTest : public ::testing::Test {
protected:
    // A data folder holding the registered players, as before every game.
    void registerPlayers(const std::string& dataFolder)
    {
        ASSERT_FALSE(WritePlayerRecord(dataFolder, NewPlayerRecord("あきら", 0)));
        ASSERT_FALSE(WritePlayerRecord(dataFolder, NewPlayerRecord("ゆう", 1)));
    }

    Uninterrupted playUninterrupted(int seatCount, unsigned seed)
    {
        TempFolder data(TempFolder::Where::InMemory);
        registerPlayers(data.path());
        RandomGame game(seatCount, seed, data.path());
        GameSession session(game.game(), data.path(), settings);
        Uninterrupted played;
        played.states.push_back(game.game().state());
        while (const auto move = game.nextMove()) {
            played.moves.push_back(*move);
            session.play(*move);
            session.keep();
            played.states.push_back(game.game().state());
        }
        played.ended = game.game().state().gameOver;
        for (int id = 0; id < 2; ++id)
            played.playerFiles[id] = ReadFileBytes(PlayerFilePath(data.path(), static_cast<std::int16_t>(id)));
        return played;
    }

    GameSettings settings = DefaultSettings("/usr/share/flipstakes");
};

TEST_F(KilledDuringAGameTest, TheNextStartOffersTheStateAfterTheLastKeptMoveAndItEndsAsWithoutTheKill)
{
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    int kills = 0, offered = 0, offeredStarted = 0, ended = 0;
    for (int game = 0; game < 60 && std::chrono::steady_clock::now() < deadline; ++game) {
        const int seatCount = game % 3 == 2 ? 1 : 2;
        const unsigned gameSeed = rng();
        SCOPED_TRACE(std::to_string(seatCount) + " seats, game seed " + std::to_string(gameSeed));
        const auto started = std::chrono::steady_clock::now();
        const Uninterrupted whole = playUninterrupted(seatCount, gameSeed);
        if (!whole.ended)
            continue; // a one-player game without an end
        // The kill falls anywhere in the game as the child plays it, which
        // takes about as long as that run: before its first move is kept,
        // in its middle, or after its end.
        const auto took
            = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
        const auto delay = std::chrono::microseconds(
            std::uniform_int_distribution<long>(500, std::max<long>(1000, took.count()))(rng));

        TempFolder data(TempFolder::Where::InMemory);
        registerPlayers(data.path());
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        ASSERT_TRUE(KillWhileRunning(
            [&] {
                close(pipeEnds[0]);
                RandomGame child(seatCount, gameSeed, data.path());
                GameSession session(child.game(), data.path(), settings);
                std::int16_t n = 0;
                while (const auto move = child.nextMove()) {
                    ++n;
                    const std::int16_t startedMove = static_cast<std::int16_t>(-n);
                    if (write(pipeEnds[1], &startedMove, sizeof startedMove) != sizeof startedMove)
                        _exit(3);
                    session.play(*move);
                    session.keep(); // as the window keeps it once the move shows
                    if (write(pipeEnds[1], &n, sizeof n) != sizeof n)
                        _exit(3);
                }
                for (;;)
                    pause();
            },
            delay));
        ++kills;
        close(pipeEnds[1]);
        int done = 0, begun = 0;
        std::int16_t word = 0;
        while (read(pipeEnds[0], &word, sizeof word) == sizeof word) {
            if (word < 0)
                begun = -word;
            else
                done = word;
        }
        close(pipeEnds[0]);

        const SavedGameOffer offer = LookForSavedGame(data.path());
        ASSERT_NE(offer.kind, SavedGameOffer::Kind::SetAside) << "kill " << kills << ": " << offer.message;
        const int total = static_cast<int>(whole.moves.size());
        if (offer.kind == SavedGameOffer::Kind::None) {
            if (begun == total) {
                // The last move had written the records, then dropped the game.
                ++ended;
                EXPECT_EQ(ReadFileBytes(PlayerFilePath(data.path(), 0)), whole.playerFiles[0]);
                EXPECT_EQ(ReadFileBytes(PlayerFilePath(data.path(), 1)), whole.playerFiles[1]);
            } else {
                // Nothing kept yet: no finished move had changed the game.
                ASSERT_EQ(whole.states[static_cast<std::size_t>(done)], whole.states[0]) << "kill " << kills;
                EXPECT_EQ(ReadPlayerRecord(data.path(), 0), NewPlayerRecord("あきら", 0));
            }
            continue;
        }
        {
            std::size_t from = 0;
            ++offered;
            const GameState& kept = offer.game.state;
            if (kept == whole.states[static_cast<std::size_t>(done)]) {
                from = static_cast<std::size_t>(done);
            } else {
                ASSERT_EQ(begun, done + 1) << "kill " << kills;
                ASSERT_EQ(kept, whole.states[static_cast<std::size_t>(begun)])
                    << "kill " << kills << ": the kept game is neither the state after move " << done
                    << " nor after move " << begun;
                from = static_cast<std::size_t>(begun);
                ++offeredStarted;
            }
            // Nothing is written to the records before the last move.
            if (begun < total) {
                EXPECT_EQ(ReadPlayerRecord(data.path(), 0), NewPlayerRecord("あきら", 0));
                EXPECT_EQ(ReadPlayerRecord(data.path(), 1), NewPlayerRecord("ゆう", 1));
            }

            // The next run goes on with the kept game and the remaining moves.
            Seeded otherRun(gameSeed + 1);
            const Deck deck = BuildDeck();
            TwoPlayerGame two(deck, otherRun);
            OnePlayerGame one(deck, otherRun);
            Game& resumed = seatCount == 2 ? static_cast<Game&>(two) : one;
            GameSettings runSettings = settings;
            ASSERT_FALSE(ResumeSavedGame(offer.game, resumed, runSettings, data.path()));
            GameSession session(resumed, data.path(), runSettings);
            for (std::size_t i = from; i < whole.moves.size(); ++i) {
                session.play(whole.moves[i]);
                session.keep();
            }
            ASSERT_TRUE(resumed.state().gameOver);
            EXPECT_EQ(resumed.state(), whole.states.back());
            EXPECT_EQ(ReadFileBytes(PlayerFilePath(data.path(), 0)), whole.playerFiles[0]);
            EXPECT_EQ(ReadFileBytes(PlayerFilePath(data.path(), 1)), whole.playerFiles[1]);
            EXPECT_EQ(LookForSavedGame(data.path()).kind, SavedGameOffer::Kind::None);
        }
    }
    RecordProperty("kills", kills);
    RecordProperty("offered", offered);
    RecordProperty("offeredTheMoveStarted", offeredStarted);
    RecordProperty("ended", ended);
    EXPECT_GE(kills, 20);
    // How the kills fall depends on how busy the machine is (and on the
    // sanitizers): a quarter of them in the middle of a game is plenty.
    EXPECT_GE(offered * 4, kills) << "many kills fall in the middle of a game";
}

} // namespace
