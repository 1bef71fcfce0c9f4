#include "TestSupport.h"
#include "shell/SaveFailedMessage.h"

#include <cerrno>

#include "players/PlayerRegistration.h"
#include "players/PlayerSelection.h"
#include "players/RecordViewer.h"

namespace {

class PlayerSelectionFlowTest : public GameFixture {
protected:
    void registerAt(int id, const std::string& name, int wins = 0, int losses = 0, int draws = 0, int high = 0)
    {
        PlayerRecord record = NewPlayerRecord(name, static_cast<std::int16_t>(id));
        record.wins = static_cast<std::int16_t>(wins);
        record.losses = static_cast<std::int16_t>(losses);
        record.draws = static_cast<std::int16_t>(draws);
        record.versusHighScore = static_cast<std::int16_t>(high);
        ASSERT_TRUE(WritePlayerRecord(game, record));
    }

    SelectionView noPlayer(const std::string& id)
    {
        SelectionView view;
        view.id = id;
        view.playerName = "登録データなし";
        view.battle = "０勝　０負　０分";
        view.hiScore = "0";
        view.selectEnabled = false;
        view.joinupEnabled = true;
        return view;
    }
};

TEST_F(PlayerSelectionFlowTest, WithoutPlayerFilesBothWindowsOpenOnAFreeIdZero)
{
    for (GameKind mode : {GameKind::TwoPlayer, GameKind::OnePlayer}) {
        PlayerSelection selection(game, driver(mode));
        selection.load();
        EXPECT_EQ(selection.view(), noPlayer("0"));
        EXPECT_EQ(state.browsedId, 0);
        EXPECT_EQ(state.seats[0].playerId, kNoPlayerSeatedId);
    }
}

TEST_F(PlayerSelectionFlowTest, ARegisteredPlayerShowsRecordAndHighScore)
{
    registerAt(0, "あきら", 3, 1, 0, 245);
    PlayerSelection selection(game, twoPlayer);
    selection.load();
    SelectionView expected;
    expected.id = "0";
    expected.playerName = "あきら";
    expected.battle = "3勝　1負　0分";
    expected.hiScore = "245";
    expected.selectEnabled = true;
    expected.joinupEnabled = false;
    EXPECT_EQ(selection.view(), expected);
}

TEST_F(PlayerSelectionFlowTest, PagingStopsAtZeroAndAtNextPlayerId)
{
    state.settings.nextPlayerId = 2;
    registerAt(1, "ゆう");
    PlayerSelection selection(game, twoPlayer);
    selection.load();
    const SelectionView atZero = selection.view();
    selection.back();
    EXPECT_EQ(selection.view(), atZero);
    EXPECT_EQ(state.browsedId, 0);
    selection.next();
    EXPECT_EQ(selection.view().playerName, "ゆう");
    selection.next();
    EXPECT_EQ(selection.view(), noPlayer("2"));
    selection.next();
    EXPECT_EQ(state.browsedId, 2) << "no paging past nextPlayerId";
    EXPECT_EQ(selection.view(), noPlayer("2"));
}

TEST_F(PlayerSelectionFlowTest, ANegativeNextIdInTheSettingsStillSeatsTwoNewPlayers)
{
    // A settings file that reads, with a next ID below 0, and no player yet.
    WriteFileBytes(folder.path() + "/Flipstakes.tdf", "\"/a/ura1.gif\",\"/a/\",-4\r\n");
    LoadSettings(game);
    ASSERT_EQ(state.settings.nextPlayerId, -4);

    // The record viewer pages nowhere past ID 0.
    RecordViewer viewer(game);
    viewer.load();
    viewer.next();
    EXPECT_EQ(state.browsedId, 0);

    // ＳＴＡＲＴ: a player registered and seated at ID 0, then ≫ to ID 1.
    PlayerSelection selection(game, twoPlayer);
    selection.load();
    ASSERT_TRUE(RegisterPlayer(game, "あきら"));
    selection.showRegisteredPlayer();
    EXPECT_FALSE(selection.select());
    selection.next();
    EXPECT_EQ(state.browsedId, 1) << "≫ reaches the next free ID";
    EXPECT_EQ(selection.view(), noPlayer("1"));
    ASSERT_TRUE(RegisterPlayer(game, "ゆう"));
    selection.showRegisteredPlayer();
    EXPECT_TRUE(selection.select()) << "the second seat starts the game";
    EXPECT_EQ(state.seats[0].playerName, "あきら");
    EXPECT_EQ(state.seats[1].playerName, "ゆう");
    EXPECT_EQ(state.settings.nextPlayerId, 2);
    EXPECT_EQ(ReadFileBytes(folder.path() + "/Flipstakes.tdf"), "\"/a/ura1.gif\",\"/a/\",2\r\n");
}

TEST_F(PlayerSelectionFlowTest, ThePlayerInSeatZeroCannotTakeSeatOne)
{
    state.settings.nextPlayerId = 3;
    registerAt(0, "あきら");
    registerAt(1, "ゆう");
    PlayerSelection selection(game, twoPlayer);
    selection.load();
    EXPECT_FALSE(selection.select()) << "one seat filled";
    EXPECT_EQ(state.seatsFilled, 1);
    EXPECT_FALSE(selection.view().selectEnabled);

    selection.next(); // ゆう
    EXPECT_TRUE(selection.view().selectEnabled);
    EXPECT_FALSE(selection.view().selectYellow);
    selection.back(); // あきら again, reached by ≪: black
    EXPECT_FALSE(selection.view().selectEnabled);
    EXPECT_FALSE(selection.view().selectYellow);

    state.settings.nextPlayerId = 3;
    selection.next();
    selection.next(); // ID 2: free
    EXPECT_EQ(selection.view(), noPlayer("2"));
    selection.back();
    selection.back(); // あきら by ≪
    selection.next(); // ゆう by ≫
    EXPECT_TRUE(selection.view().selectEnabled);
    EXPECT_TRUE(selection.select()) << "the second seat starts the game";
    EXPECT_EQ(state.seats[0].playerName, "あきら");
    EXPECT_EQ(state.seats[1].playerName, "ゆう");
    EXPECT_EQ(state.seats[0].versusGames, 1);
    EXPECT_EQ(state.seats[1].versusGames, 1);
}

TEST_F(PlayerSelectionFlowTest, ReachingTheSeatedPlayerByNextShowsDecideInYellow)
{
    state.settings.nextPlayerId = 2;
    registerAt(1, "ゆう");
    registerAt(0, "あきら");
    PlayerSelection selection(game, twoPlayer);
    selection.load();
    selection.next();
    selection.select(); // ゆう in seat 0
    selection.back();
    selection.next();
    EXPECT_FALSE(selection.view().selectEnabled);
    EXPECT_TRUE(selection.view().selectYellow);
    selection.back(); // another player: enabled, black again
    EXPECT_TRUE(selection.view().selectEnabled);
    EXPECT_FALSE(selection.view().selectYellow);
}

TEST_F(PlayerSelectionFlowTest, APlayerWithId61CanBeSeatedFirst)
{
    state.settings.nextPlayerId = 62;
    registerAt(61, "六十一");
    PlayerSelection selection(game, twoPlayer);
    selection.load();
    for (int i = 0; i < 61; ++i)
        selection.next();
    ASSERT_EQ(selection.view().playerName, "六十一");
    EXPECT_TRUE(selection.view().selectEnabled);
    EXPECT_FALSE(selection.select());
    EXPECT_EQ(state.seats[0].playerId, 61);
}

TEST_F(PlayerSelectionFlowTest, TheOnePlayerWindowStopsAtId61)
{
    state.settings.nextPlayerId = 100;
    PlayerSelection one(game, onePlayer);
    one.load();
    for (int i = 0; i < 70; ++i)
        one.next();
    EXPECT_EQ(state.browsedId, 61);
    PlayerSelection two(game, twoPlayer);
    two.load();
    for (int i = 0; i < 70; ++i)
        two.next();
    EXPECT_EQ(state.browsedId, 70);
}

TEST_F(PlayerSelectionFlowTest, TheOnePlayerDecisionSeatsTheCountAndDealsTheTable)
{
    PlayerRecord record = NewPlayerRecord("ひかる", 0);
    record.soloGames = 4;
    record.versusGames = 6;
    ASSERT_TRUE(WritePlayerRecord(game, record));
    PlayerSelection selection(game, onePlayer);
    selection.load();
    random.set(7);
    EXPECT_TRUE(selection.select());
    EXPECT_EQ(state.seats[0].versusGames, 7);
    EXPECT_EQ(state.seats[0].soloGames, 4);
    EXPECT_EQ(state.seatsFilled, 0);
    EXPECT_EQ(state.lives, 5);
    EXPECT_EQ(screen.lives, "5");
    EXPECT_EQ(screen.cell(GameKind::OnePlayer, 7).picture.kind, CellPicture::Kind::Back);
}

TEST_F(PlayerSelectionFlowTest, RegisteringAtZeroThenOneMovesNextPlayerIdOnce)
{
    const std::string settings = folder.path() + "/Flipstakes.tdf";
    const std::string back = folder.path() + "/card/standard/ura1.gif";
    const std::string cards = folder.path() + "/card/standard/";
    PlayerSelection selection(game, twoPlayer);
    selection.load();
    ASSERT_TRUE(RegisterPlayer(game, "名前"));
    selection.showRegisteredPlayer();
    EXPECT_EQ(state.settings.nextPlayerId, 1);
    EXPECT_EQ(ReadFileBytes(settings), "\"" + back + "\",\"" + cards + "\",1\r\n") << "written on every registration";
    EXPECT_EQ(ReadFileBytes(folder.path() + "/Flipstakes0.tsd"),
        "\"名前\",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n");
    EXPECT_EQ(selection.view().playerName, "名前");
    EXPECT_EQ(selection.view().battle, "0勝　0負　0分");
    EXPECT_TRUE(selection.view().selectEnabled);
    EXPECT_FALSE(selection.view().joinupEnabled);

    selection.next();
    ASSERT_TRUE(selection.view().joinupEnabled);
    ASSERT_TRUE(RegisterPlayer(game, "  空白も, そのまま　"));
    EXPECT_EQ(state.settings.nextPlayerId, 2);
    EXPECT_EQ(ReadFileBytes(settings), "\"" + back + "\",\"" + cards + "\",2\r\n");
    ASSERT_TRUE(ReadPlayerRecord(game, 1));
    EXPECT_EQ(state.browsedRecord, NewPlayerRecord("  空白も, そのまま　", 1));
}

TEST_F(PlayerSelectionFlowTest, ADoubleQuoteNeverReachesThePlayerFile)
{
    EXPECT_EQ(NameAsKept("\"Ace\" 太郎\""), "Ace 太郎");
    EXPECT_EQ(NameAsKept("名前"), "名前");
    ASSERT_TRUE(RegisterPlayer(game, "a\"b"));
    ASSERT_TRUE(ReadPlayerRecord(game, 0));
    EXPECT_EQ(state.browsedRecord.playerName, "ab");
}

TEST_F(PlayerSelectionFlowTest, NoControlCharacterReachesThePlayerFile)
{
    // A line break would end the player's line: the record would no longer
    // read, and the ID would look free to the next registration.
    const std::vector<std::pair<std::string, std::string>> names = {
        {"山田\n太郎", "山田太郎"},
        {"山田\r\n太郎", "山田太郎"},
        {"\t名前\t", "名前"},
        {std::string("a\0b\x01\x1f\x7f", 7) + "c", "abc"},
        {"\x1b[31m赤", "[31m赤"},
        {"全角　スペース ｶﾅ ✓", "全角　スペース ｶﾅ ✓"},
    };
    std::int16_t id = 0;
    for (const auto& [typed, kept] : names) {
        SCOPED_TRACE(kept);
        EXPECT_EQ(NameAsKept(typed), kept);
        state.browsedId = id;
        ASSERT_TRUE(RegisterPlayer(game, typed));
        EXPECT_EQ(state.browsedRecord.playerName, kept);
        state.browsedRecord = {};
        ASSERT_TRUE(ReadPlayerRecord(game, id));
        EXPECT_EQ(state.browsedRecord, NewPlayerRecord(kept, id));
        ++id;
    }
}

TEST_F(PlayerSelectionFlowTest, AFailedRegistrationChangesNothingElse)
{
    state.browsedId = 1;
    state.settings.nextPlayerId = 1;
    const PlayerRecord before = state.browsedRecord;
    DiskGame nowhereOnDisk{state, screen, random, folder.path() + "/missing", folder.path() + "/missing"};
    GameContext& nowhere = nowhereOnDisk.game;
    EXPECT_FALSE(RegisterPlayer(nowhere, "だれ"));
    EXPECT_EQ(state.settings.nextPlayerId, 1);
    EXPECT_EQ(state.browsedRecord, before);
    EXPECT_EQ(screen.messages, std::vector<std::string>{SaveFailedMessage(folder.path() + "/missing/Flipstakes1.tsd", ENOENT)});
}

// What a screen reader hears of the selection: the player shown after each
// page, why a disabled 決定 cannot seat that player (a disabled button never
// takes the keyboard's focus), the seat still to fill and who took one.
TEST_F(PlayerSelectionFlowTest, TheSpokenSelectionSaysWhySeatingIsDisabledAndWhichSeatIsNext)
{
    registerAt(0, "あきら", 3, 1, 0, 245);
    state.settings.nextPlayerId = 1;
    PlayerSelection selection(game, twoPlayer);
    selection.load();
    EXPECT_EQ(selection.seatCount(), 2);
    EXPECT_EQ(selection.seatToFill(), 0);
    EXPECT_EQ(SeatPromptSpokenText(selection.seatToFill(), selection.seatCount()), "プレイヤー１を選んでください");
    EXPECT_EQ(SelectionSpokenText(selection.view()), "ID 0 あきら 3勝　1負　0分 最高得点 245");
    selection.next();
    EXPECT_EQ(SelectionSpokenText(selection.view()),
        "ID 1 登録データなし ０勝　０負　０分 最高得点 0。登録されていないので決定できません");
    selection.back();
    EXPECT_FALSE(selection.select());
    EXPECT_EQ(selection.seatToFill(), 1);
    EXPECT_EQ(SelectionSpokenText(selection.view()),
        "ID 0 あきら 3勝　1負　0分 最高得点 245。選ばれているので決定できません");
    EXPECT_EQ(SeatTakenSpokenText(0, 2, state.seats[0].playerName), "プレイヤー１は あきら に決まりました");
    EXPECT_EQ(SeatPromptSpokenText(selection.seatToFill(), selection.seatCount()), "プレイヤー２を選んでください");

    PlayerSelection solo(game, onePlayer);
    solo.load();
    EXPECT_EQ(solo.seatCount(), 1);
    EXPECT_EQ(SeatPromptSpokenText(solo.seatToFill(), solo.seatCount()), "プレイヤーを選んでください");
    EXPECT_EQ(SeatTakenSpokenText(0, 1, "ひかる"), "プレイヤーは ひかる に決まりました");
}

} // namespace
