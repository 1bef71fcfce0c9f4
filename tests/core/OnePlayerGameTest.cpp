/*
 * Tests the one-player game through the shared fixture. SetUp seats a stored record whose seated
 * copy already counts this game. Each test shapes the table with leaveOnly, or sets lives and
 * scores through state, then turns or stops through the fixture. It checks the shown texts, the
 * screen log and the record file, which is absent while lives remain, so storedRecord is read only
 * after the window closed.
 */
#include "TestSupport.h"

#include "games/OnePlayerGame.h"
#include "platform/DelimitedTextFile.h"

namespace {

constexpr int S = 1, H = 2;
constexpr int A = 1, K = 13;
const std::string kBust = "２1を超えてしまいました";

class OnePlayerGameTest : public GameFixture {
protected:
    void SetUp() override
    {
        stored = NewPlayerRecord("ひかる", 0);
        stored.soloHighScore = 40;
        stored.versusGames = 3;
        stored.wins = 2;
        stored.versusHands = {1, 1, 1, 1, 1, 1, 1, 1, 1};
        // The seated copy counts this game already, so the end writes back 3 + 1 = 4 versus games,
        // as the record test expects; stored stays the file's view before the game.
        PlayerRecord seated = stored;
        seated.versusGames += 1;
        onePlayer.seatPlayers({seated, PlayerRecord{}});
        showOne();
    }

    // Takes every card off the table except the given positions, leaving their faces as they were.
    void leaveOnly(std::initializer_list<int> positions)
    {
        for (int p = 1; p <= 52; ++p)
            state.board[p].onTable = false;
        for (int p : positions)
            state.board[p].onTable = true;
    }

    // A file that fails to read or parse fails the test and returns a default record.
    PlayerRecord storedRecord()
    {
        auto file = DelimitedTextFile::read(PlayerFilePath(folder.path(), 0));
        PlayerRecord record;
        EXPECT_TRUE(file && ParsePlayerRecord(*file, record));
        return record;
    }

    PlayerRecord stored;
    GameState& state = onePlayer.state();
};

TEST_F(OnePlayerGameTest, ShowOnePlayerScoresShowsTotalScoreAndLives)
{
    state.cardTotal = 9;
    state.scores[0] = 120;
    state.lives = -3;
    showOne();
    EXPECT_EQ(screen.table(GameKind::OnePlayer).point, "9");
    EXPECT_EQ(screen.table(GameKind::OnePlayer).scores[0], "120");
    EXPECT_EQ(screen.lives, "-3");
}

TEST_F(OnePlayerGameTest, TheGameGoesOnWhileLivesAreLeft)
{
    state.lives = 1;
    onePlayer.CheckOnePlayerGameEnd();
    EXPECT_FALSE(state.gameOver);
    EXPECT_FALSE(FileExists(PlayerFilePath(folder.path(), 0)));
}

TEST_F(OnePlayerGameTest, ABustThatClearsTheTableDealsAgainAndTheNextCheckEndsTheGame)
{
    leaveOnly({CardAt(S, 10), CardAt(S, 9), CardAt(S, 5)});
    state.lives = 2;
    // The random value decides the new deal: with 2, position 2 gets card image 1, as checked
    // below.
    random.set(2);
    turnOne({CardAt(S, 10), CardAt(S, 9), CardAt(S, 5)});

    // 10 + 9 + 5 = 24 busts and costs two lives, 2 to 0.
    EXPECT_EQ(state.lives, 0);
    EXPECT_EQ(state.scores[0], 9);
    EXPECT_EQ(screen.closedWindows, 0) << "the cleared table is dealt anew first";
    int onTable = 0;
    for (int p = 1; p <= 52; ++p)
        onTable += state.board[p].onTable ? 1 : 0;
    EXPECT_EQ(onTable, 52);
    EXPECT_EQ(state.board[2].imageNumber, 1) << "dealt with stride 2";
    EXPECT_EQ(screen.lives, "0");

    // The game ends at this check, not at the bust: the stop on the new table brings the
    // 15-or-less message, then the window closes.
    stopOne();
    EXPECT_EQ(screen.log, (std::vector<std::string>{kBust, "１５以下なのでポイントは入りません。", "[close frmMain1]",
                              "[main menu]"}));
}

TEST_F(OnePlayerGameTest, ATwentyOneThatClearsTheTableDealsAgainWithTheLivesItGave)
{
    leaveOnly({CardAt(S, A), CardAt(S, K)});
    state.lives = 1;
    turnOne({CardAt(S, A), CardAt(S, K)});
    // The twenty-one clears the table, adds 5 + 3 lives and 90 points, and the table is dealt
    // again face down.
    EXPECT_EQ(state.lives, 1 + 5 + 3);
    EXPECT_EQ(state.scores[0], 90);
    EXPECT_EQ(screen.closedWindows, 0);
    EXPECT_TRUE(state.board[1].onTable);
    EXPECT_EQ(screen.cell(GameKind::OnePlayer, 1).picture.kind, CellPicture::Kind::Back);
}

TEST_F(OnePlayerGameTest, LivesMayFallBelowZeroAndTheEndShowsNoMessageOfItsOwn)
{
    state.lives = 1;
    state.scores[0] = 35;
    // Two lives lost from 1 leaves -1, which ends the game with the bust message alone.
    turnOne({CardAt(S, 10), CardAt(S, 9), CardAt(S, 5)});
    EXPECT_EQ(state.lives, -1);
    EXPECT_EQ(screen.log, (std::vector<std::string>{kBust, "[close frmMain1]", "[main menu]"}));
    EXPECT_EQ(storedRecord().soloHighScore, 44) << "35 + 9 beats the stored 40";
}

TEST_F(OnePlayerGameTest, TheStoredRecordChangesOnlyInSeatCountHighScoreAndSoloHands)
{
    turnOne({CardAt(S, A), CardAt(S, K)});      // 90, Blackjack and Flush
    turnOne({CardAt(S, 10), CardAt(S, 9), CardAt(S, 5)}); // +9, 8 lives left
    // Two lives, so the next bust brings them to 0 and ends the game.
    state.lives = 2;
    turnOne({CardAt(H, 10), CardAt(H, 9), CardAt(H, 5)}); // +9, 0 lives: over
    ASSERT_EQ(screen.closedWindows, 1);

    // 90 + 9 + 9 = 108 beats the stored 40; the hands land in soloHands while versusHands stays.
    PlayerRecord expected = stored;
    expected.versusGames = 4;
    expected.soloHighScore = 108;
    expected.soloHands[static_cast<int>(HandKind::Blackjack)] = 1;
    expected.soloHands[static_cast<int>(HandKind::Flush)] = 1;
    EXPECT_EQ(storedRecord(), expected);
}

TEST_F(OnePlayerGameTest, ALowerFinalScoreLeavesTheHighScore)
{
    state.lives = 2;
    // A final 9 is below the stored 40, so the high score stays.
    turnOne({CardAt(S, 10), CardAt(S, 9), CardAt(S, 5)});
    ASSERT_EQ(screen.closedWindows, 1);
    EXPECT_EQ(storedRecord().soloHighScore, 40);
}

} // namespace
