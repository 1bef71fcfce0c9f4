#include "TestSupport.h"

#include "games/TwoPlayerGame.h"
#include "platform/DelimitedTextFile.h"
#include "shell/SaveFailedMessage.h"

#include <cerrno>
#include <filesystem>

namespace {

constexpr int S = 1, H = 2, D = 3, C = 4;
constexpr int A = 1, J = 11, Q = 12, K = 13;

const std::string kLastCard = "最後の一枚をとったので３０ポイント入ります。";

class TwoPlayerGameTest : public GameFixture {
protected:
    void SetUp() override { startTwoPlayerGame(); }

    // Only the given table positions still hold a card.
    void leaveOnly(std::initializer_list<int> positions)
    {
        for (int p = 1; p <= 52; ++p)
            state.board[p].onTable = false;
        for (int p : positions)
            state.board[p].onTable = true;
    }

    PlayerRecord storedRecord(int id)
    {
        auto file = DelimitedTextFile::read(PlayerFilePath(folder.path(), static_cast<std::int16_t>(id)));
        PlayerRecord record;
        EXPECT_TRUE(file && ParsePlayerRecord(*file, record)) << "player file " << id;
        return record;
    }
};

TEST_F(TwoPlayerGameTest, ChangePlayerAlternatesAndShowsWhoIsToMove)
{
    twoPlayer.ChangePlayer();
    showTwo();
    EXPECT_EQ(state.currentPlayer, 2);
    EXPECT_EQ(screen.playerToMove, 1);
    twoPlayer.ChangePlayer();
    showTwo();
    EXPECT_EQ(state.currentPlayer, 1);
    EXPECT_EQ(screen.playerToMove, 0);
}

TEST_F(TwoPlayerGameTest, ShowScoresWritesPlainDecimalText)
{
    state.cardTotal = 17;
    state.scores = {0, 1234};
    showTwo();
    EXPECT_EQ(screen.table(GameKind::TwoPlayer).point, "17");
    EXPECT_EQ(screen.table(GameKind::TwoPlayer).scores, (std::array<std::string, 2>{"0", "1234"}));
}

TEST_F(TwoPlayerGameTest, AStopThatTakesTheLastCardsEndsTheGameWithoutStopPoints)
{
    leaveOnly({CardAt(S, 10), CardAt(S, 8)});
    state.scores = {10, 50};
    turnTwo({CardAt(S, 10), CardAt(S, 8)});
    stopTwo();

    EXPECT_EQ(state.scores[0], 40) << "30 for the last card, nothing for the stop at 18";
    EXPECT_EQ(state.scores[1], 50);
    EXPECT_EQ(screen.log, (std::vector<std::string>{kLastCard, "プレイヤー２の勝ちです", "[close frmMain]", "[main menu]"}));
    EXPECT_TRUE(state.gameOver);
    EXPECT_EQ(state.seats[1].wins, 1);
    EXPECT_EQ(state.seats[0].losses, 1);
    EXPECT_EQ(screen.table(GameKind::TwoPlayer).scores[0], "40");
}

TEST_F(TwoPlayerGameTest, ALowStopThatTakesTheLastCardsGivesTheOpponentNothing)
{
    leaveOnly({CardAt(S, 2)});
    turnTwo({CardAt(S, 2)});
    stopTwo();
    EXPECT_EQ(state.scores[0], 30);
    EXPECT_EQ(state.scores[1], 0);
    EXPECT_EQ(state.currentPlayer, 1) << "the turn does not pass first";
    EXPECT_EQ(screen.messages, (std::vector<std::string>{kLastCard, "プレイヤー１の勝ちです"}));
}

TEST_F(TwoPlayerGameTest, ATwentyOneThatTakesTheLastCardsScoresItsBonusFirst)
{
    leaveOnly({CardAt(S, A), CardAt(S, K), CardAt(H, 2)});
    twoPlayer.ChangePlayer();
    turnTwo({CardAt(S, A), CardAt(S, K)});
    EXPECT_FALSE(state.gameOver) << "a card is still on the table";
    state.board[CardAt(H, 2)].onTable = false;
    turnTwo({CardAt(S, Q)}); // not on the table: ignored
    leaveOnly({CardAt(D, A), CardAt(D, K)});
    turnTwo({CardAt(D, A), CardAt(D, K)});

    EXPECT_TRUE(state.gameOver);
    EXPECT_EQ(state.scores[1], 90 + 90 + 30);
    EXPECT_EQ(screen.log,
        (std::vector<std::string>{"おめでとう！２１になりました。", "[bonus panel]", "おめでとう！２１になりました。",
            "[bonus panel]", kLastCard, "プレイヤー２の勝ちです", "[close frmMain]", "[main menu]"}));
}

TEST_F(TwoPlayerGameTest, ABustNeverEndsTheGame)
{
    leaveOnly({CardAt(S, 10), CardAt(S, 9), CardAt(S, 5)});
    turnTwo({CardAt(S, 10), CardAt(S, 9), CardAt(S, 5)});
    EXPECT_FALSE(state.gameOver);
    EXPECT_EQ(screen.closedWindows, 0);
}

TEST_F(TwoPlayerGameTest, EqualScoresAfterTheAwardAreADrawForBoth)
{
    leaveOnly({CardAt(C, 3)});
    state.scores = {30, 60};
    turnTwo({CardAt(C, 3)});
    stopTwo();
    EXPECT_EQ(screen.messages, (std::vector<std::string>{kLastCard, "引き分けです"}));
    EXPECT_EQ(state.seats[0].draws, 1);
    EXPECT_EQ(state.seats[1].draws, 1);
    EXPECT_EQ(state.seats[0].wins + state.seats[0].losses + state.seats[1].wins + state.seats[1].losses, 0);
}

TEST_F(TwoPlayerGameTest, TheResultGoesIntoBothRecordsAndBothFiles)
{
    state.seats[0].versusHighScore = 500;
    state.seats[0].versusTotalScore = 71; // one earlier game; this one makes 2
    state.seats[0].versusGames = 2;
    state.seats[0].soloHighScore = 44;
    state.seats[0].soloHands = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    state.seats[1].versusHighScore = 10;
    leaveOnly({CardAt(S, 4)});
    state.scores = {0, 25};
    turnTwo({CardAt(S, 4)});
    stopTwo();

    const PlayerRecord& first = state.seats[0];
    EXPECT_EQ(first.versusHighScore, 500) << "a lower score leaves the high score";
    EXPECT_EQ(first.versusTotalScore, 101);
    EXPECT_EQ(first.versusAverage, 50) << "101 over 2 games, rounded down";
    EXPECT_EQ(first.wins, 1);
    const PlayerRecord& second = state.seats[1];
    EXPECT_EQ(second.versusHighScore, 25);
    EXPECT_EQ(second.versusTotalScore, 25);
    EXPECT_EQ(second.versusAverage, 25);
    EXPECT_EQ(second.losses, 1);

    EXPECT_EQ(storedRecord(0), first);
    EXPECT_EQ(storedRecord(1), second);
    EXPECT_EQ(storedRecord(0).soloHighScore, 44) << "the one-player fields go back as they were";
    EXPECT_EQ(storedRecord(0).soloHands, (std::array<std::int16_t, 9>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(TwoPlayerGameTest, SumsStopAtTheTopOfThe16BitRange)
{
    state.seats[0].versusTotalScore = 32700;
    state.seats[0].versusGames = 1000;
    state.seats[0].wins = 32767;
    leaveOnly({CardAt(S, 4)});
    state.scores = {32760, 0};
    turnTwo({CardAt(S, 4)});
    stopTwo();
    EXPECT_EQ(state.scores[0], 32767);
    EXPECT_EQ(state.seats[0].versusTotalScore, 32767);
    EXPECT_EQ(state.seats[0].wins, 32767);
    EXPECT_EQ(state.seats[0].versusAverage, 32);
    EXPECT_EQ(storedRecord(0), state.seats[0]) << "the file still reads back";
}

TEST_F(TwoPlayerGameTest, AFileThatCannotBeWrittenIsReportedByName)
{
    // A folder where the first player's file should be: the file cannot replace it.
    const std::string blocked = PlayerFilePath(folder.path(), 0);
    std::filesystem::create_directory(blocked);
    leaveOnly({CardAt(S, 4)});
    turnTwo({CardAt(S, 4)});
    stopTwo();

    ASSERT_EQ(screen.messages.size(), 3u);
    EXPECT_EQ(screen.messages[2], SaveFailedMessage(blocked, EISDIR));
    EXPECT_NE(screen.messages[2].find("Flipstakes0.tsd"), std::string::npos);
    EXPECT_EQ(storedRecord(1), state.seats[1]) << "the other player's result is still stored";
    EXPECT_TRUE(state.gameOver);
    EXPECT_EQ(screen.log.back(), "[main menu]");
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().string().find(".tsd."), std::string::npos) << "no temporary file left: " << entry.path();
}

// One whole game on the table in deck order (stride 1), both players scoring
// by busts, stops and 21s until the last card.
TEST_F(TwoPlayerGameTest, AScriptedWholeGameEndsWithTheRightScoresAndRecords)
{
    struct Step {
        std::vector<std::pair<int, int>> cards;
        bool stop;
        int player;     // who moves afterwards
        int first;      // the scores afterwards
        int second;
    };
    const std::vector<Step> script = {
        {{{S, A}, {S, K}}, false, 1, 90, 0},                           // Blackjack, Flush
        {{{S, 10}, {S, 9}, {S, 5}}, false, 2, 90, 9},                  // bust at 24
        {{{S, 10}, {S, 9}}, true, 2, 90, 12},                          // stop at 19
        {{{S, 5}, {H, 5}, {D, 5}, {C, 5}, {H, A}}, false, 2, 90, 112}, // Four Card
        {{{S, Q}, {H, Q}}, true, 2, 90, 116},                          // stop at 20
        {{{S, 2}, {S, 3}}, true, 1, 106, 116},                         // stop at 5
        {{{S, 6}, {S, 7}, {S, 8}}, false, 1, 236, 116},                // Short Straight, Flush
        {{{S, 4}, {S, J}, {H, 7}}, false, 1, 246, 116},                // no hand
        {{{H, 2}, {H, 3}, {H, 4}, {H, 6}, {H, 8}}, false, 2, 246, 126}, // bust at 23
        {{{H, 2}, {H, 3}, {H, 4}, {H, 6}}, true, 1, 252, 126},         // stop at 15
        {{{H, 8}, {H, 9}}, true, 1, 253, 126},
        {{{H, 10}, {H, J}}, true, 1, 257, 126},
        {{{H, K}, {D, A}}, false, 1, 287, 126},                        // Blackjack, Colour Flush
        {{{D, 2}, {D, 3}, {D, 4}, {D, 6}, {D, 7}}, false, 2, 287, 131}, // bust at 22
        {{{D, Q}, {D, K}, {C, A}}, false, 2, 287, 218},                // Royal Short Straight
        {{{D, 8}, {D, 9}}, true, 2, 287, 219},
        {{{D, 10}, {D, J}}, true, 2, 287, 223},
        {{{D, 2}, {D, 3}, {D, 4}, {D, 6}}, true, 1, 293, 223},
        {{{D, 7}, {C, 2}, {C, 3}, {C, 9}}, false, 1, 313, 223},        // four cards, no hand
        {{{C, 4}, {C, 6}, {C, 8}}, true, 1, 315, 223},
        {{{C, 10}, {C, J}}, true, 1, 319, 223},
        {{{C, 7}}, true, 2, 319, 237},
        {{{C, Q}, {C, K}}, true, 2, 319, 267},                         // the last cards: 30, no stop points
    };
    for (std::size_t i = 0; i < script.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        ASSERT_FALSE(state.gameOver);
        for (const auto& [suit, rank] : script[i].cards)
            turnTwo({CardAt(suit, rank)});
        if (script[i].stop)
            stopTwo();
        EXPECT_EQ(state.currentPlayer, script[i].player);
        EXPECT_EQ(state.scores[0], script[i].first);
        EXPECT_EQ(state.scores[1], script[i].second);
    }
    EXPECT_TRUE(state.gameOver);
    for (int p = 1; p <= 52; ++p)
        EXPECT_FALSE(state.board[p].onTable) << p;
    EXPECT_EQ(std::vector<std::string>(screen.messages.end() - 2, screen.messages.end()),
        (std::vector<std::string>{kLastCard, "プレイヤー１の勝ちです"}));
    EXPECT_EQ(screen.table(GameKind::TwoPlayer).scores, (std::array<std::string, 2>{"319", "267"}));

    PlayerRecord first = NewPlayerRecord("あきら", 0);
    first.versusGames = 1;
    first.wins = 1;
    first.versusHighScore = first.versusTotalScore = first.versusAverage = 319;
    first.versusHands = {2, 1, 0, 0, 1, 0, 2, 0, 0};
    PlayerRecord second = NewPlayerRecord("ゆう", 1);
    second.versusGames = 1;
    second.losses = 1;
    second.versusHighScore = second.versusTotalScore = second.versusAverage = 267;
    second.versusHands = {0, 0, 0, 0, 0, 1, 0, 1, 0};
    EXPECT_EQ(state.seats[0], first);
    EXPECT_EQ(state.seats[1], second);
    EXPECT_EQ(storedRecord(0), first);
    EXPECT_EQ(storedRecord(1), second);
    EXPECT_EQ(screen.closedWindows, 1);
}

} // namespace
