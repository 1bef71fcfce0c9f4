/*
 * Drives PlayerSelection the way the selection windows do: load(), then next() and back() to page,
 * select() to seat, and registration at the shown ID. Each step is checked through the
 * SelectionView, the seats and the files in the fixture's folder. A selection takes a game's seat
 * count and selectable ID range: in the two-player game, IDs -1 to -3 are the computer from
 * weakest to strongest, while the one-player game starts at 0 and stops at 61. Upward paging stops
 * at settings.nextPlayerId, and select() returns true only when it fills the last seat. The
 * spoken-text helpers turn the same state into what a screen reader says.
 */
#include "TestSupport.h"

#include "players/PlayerRegistration.h"
#include "players/PlayerSelection.h"
#include "shell/SaveFailedMessage.h"

#include <cerrno>

namespace {

class PlayerSelectionFlowTest : public GameFixture {
protected:
    // Writes the file directly rather than through RegisterPlayer, so settings.nextPlayerId does
    // not move; tests that page past ID 0 set it themselves.
    void registerAt(int id, const std::string& name, int wins = 0, int losses = 0, int draws = 0, int high = 0)
    {
        PlayerRecord record = NewPlayerRecord(name, static_cast<std::int16_t>(id));
        record.wins = static_cast<std::int16_t>(wins);
        record.losses = static_cast<std::int16_t>(losses);
        record.draws = static_cast<std::int16_t>(draws);
        record.versusHighScore = static_cast<std::int16_t>(high);
        ASSERT_FALSE(WritePlayerRecord(folder.path(), record));
    }

    // The selection of a game, as its window makes it.
    PlayerSelection selectionFor(const Game& game)
    {
        // Takes the seat count and ID range from the game, which is how the two windows get their
        // different paging limits.
        return PlayerSelection(
            folder.path(), settings, game.seatCount(), game.firstSelectableId(), game.lastSelectableId());
    }

    // 登録 at the ID the selection shows, and the window showing who it
    // registered.
    Registration registerShown(PlayerSelection& selection, const std::string& name)
    {
        Registration registration = RegisterPlayer(folder.path(), settings, selection.state().browsedId, name);
        // A Stopped registration leaves the selection as it was, so the window keeps showing the
        // free ID.
        if (registration.result != Registration::Result::Stopped)
            selection.showRegisteredPlayer(registration.record);
        return registration;
    }

    // The view of a free ID: its battle line uses full-width zeros, unlike the half-width digits
    // of a registered player or a computer. 決定 is disabled and 登録 is enabled.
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
    for (const Game* game : {static_cast<const Game*>(&twoPlayer), static_cast<const Game*>(&onePlayer)}) {
        PlayerSelection selection = selectionFor(*game);
        selection.load();
        EXPECT_EQ(selection.view(), noPlayer("0"));
        EXPECT_EQ(selection.state().browsedId, 0);
        // Before any select(), seat 0 holds kNoPlayerSeatedId instead of a player.
        EXPECT_EQ(selection.seats()[0].playerId, kNoPlayerSeatedId);
    }
}

TEST_F(PlayerSelectionFlowTest, ARegisteredPlayerShowsRecordAndHighScore)
{
    registerAt(0, "あきら", 3, 1, 0, 245);
    PlayerSelection selection = selectionFor(twoPlayer);
    selection.load();
    SelectionView expected;
    expected.id = "0";
    expected.playerName = "あきら";
    // Built from wins, losses and draws joined by full-width spaces; hiScore comes from
    // versusHighScore.
    expected.battle = "3勝　1負　0分";
    expected.hiScore = "245";
    expected.selectEnabled = true;
    // 登録 is disabled because ID 0 already has a player.
    expected.joinupEnabled = false;
    EXPECT_EQ(selection.view(), expected);
}

TEST_F(PlayerSelectionFlowTest, PagingRunsFromTheStrongestComputerToNextPlayerIdAndTheOnePlayerSelectionFromZero)
{
    // Makes ID 2 the last page; only ID 1 has a file, so ID 2 shows as free.
    settings.nextPlayerId = 2;
    registerAt(1, "ゆう");
    PlayerSelection selection = selectionFor(twoPlayer);
    selection.load();
    const SelectionView atZero = selection.view();

    // Below ID 0, one entry for each level of the computer, each shown like
    // a player with its record (zeros before its first game).
    for (const auto& [id, name] : {std::pair{"-1", "COM（よわい）"}, {"-2", "COM（ふつう）"}, {"-3", "COM（つよい）"}}) {
        // Each back() goes one level stronger: -1 weakest, -2 normal, -3 strongest.
        selection.back();
        SelectionView computer;
        computer.id = id;
        computer.playerName = name;
        computer.battle = "0勝　0負　0分";
        computer.hiScore = "0";
        computer.selectEnabled = true;
        computer.joinupEnabled = false;
        EXPECT_EQ(selection.view(), computer);
    }
    const SelectionView atStrongest = selection.view();
    // back() at -3 is ignored rather than wrapping round.
    selection.back();
    EXPECT_EQ(selection.state().browsedId, -3) << "no paging below the strongest level";
    EXPECT_EQ(selection.view(), atStrongest);
    for (int i = 0; i < 3; ++i)
        selection.next();
    EXPECT_EQ(selection.view(), atZero);

    selection.next();
    EXPECT_EQ(selection.view().playerName, "ゆう");
    selection.next();
    EXPECT_EQ(selection.view(), noPlayer("2"));
    selection.next();
    // next() at nextPlayerId is ignored, so no ID past the first free one can be shown.
    EXPECT_EQ(selection.state().browsedId, 2) << "no paging past nextPlayerId";
    EXPECT_EQ(selection.view(), noPlayer("2"));

    // The one-player game has no computer: ≪ at ID 0 changes nothing.
    PlayerSelection solo = selectionFor(onePlayer);
    solo.load();
    const SelectionView soloAtZero = solo.view();
    solo.back();
    EXPECT_EQ(solo.state().browsedId, 0);
    EXPECT_EQ(solo.view(), soloAtZero);
}

TEST_F(PlayerSelectionFlowTest, TheComputerTakesEitherSeatWithItsOwnRecordButNeverBoth)
{
    settings.nextPlayerId = 1;
    registerAt(0, "あきら");
    // Gives the strongest level a file with another name and some games: the view must take the
    // record from this file but show the level's name.
    PlayerRecord strong = NewPlayerRecord("古い名前", -3);
    strong.versusGames = 3;
    strong.wins = 2;
    strong.losses = 1;
    strong.versusHighScore = 190;
    ASSERT_FALSE(WritePlayerRecord(folder.path(), strong));

    // The computer first: the strongest level, with the record of its file
    // under the level's name.
    PlayerSelection selection = selectionFor(twoPlayer);
    selection.load();
    for (int i = 0; i < 3; ++i)
        selection.back();
    // The record from the file shows 2 wins and 1 loss with a high score of 190, under the level's
    // name, not "古い名前".
    EXPECT_EQ(SelectionSpokenText(selection.view()), "ID -3 COM（つよい） 2勝　1負　0分 最高得点 190");
    EXPECT_FALSE(selection.select());
    EXPECT_EQ(selection.seats()[0].playerId, -3);
    EXPECT_EQ(selection.seats()[0].playerName, "COM（つよい）");
    // The file's 3 games plus the game now being seated make 4.
    EXPECT_EQ(selection.seats()[0].versusGames, 4);

    // The other levels cannot take the second seat.
    selection.next();
    // With a computer already in seat 0, every other computer level is disabled.
    EXPECT_FALSE(selection.view().selectEnabled);
    EXPECT_EQ(SelectionSpokenText(selection.view()),
        "ID -2 COM（ふつう） 0勝　0負　0分 最高得点 0。コンピューターどうしは対戦できないので決定できません");
    EXPECT_FALSE(selection.select());
    selection.next();
    EXPECT_FALSE(selection.view().selectEnabled);
    selection.next();
    // Three steps of next() from -3 reach ID 0, the person, so 決定 is enabled again.
    EXPECT_TRUE(selection.view().selectEnabled);
    EXPECT_TRUE(selection.select()) << "a person takes the second seat";
    EXPECT_EQ(selection.seats()[1].playerName, "あきら");

    // A person first, then the weakest level.
    PlayerSelection other = selectionFor(twoPlayer);
    other.load();
    EXPECT_FALSE(other.select());
    // After a person fills seat 0, back() from 0 reaches the weakest level.
    other.back();
    EXPECT_TRUE(other.view().selectEnabled);
    EXPECT_TRUE(other.select());
    EXPECT_EQ(other.seats()[0].playerName, "あきら");
    EXPECT_EQ(other.seats()[1].playerId, -1);
    EXPECT_EQ(other.seats()[1].playerName, "COM（よわい）");
    // No file exists for -1, so the seat starts from zeros and only the seated game is counted.
    EXPECT_EQ(other.seats()[1].versusGames, 1);
}

TEST_F(PlayerSelectionFlowTest, AComputersUnreadableRecordIsSetAsideWhenItTakesASeat)
{
    const std::string path = PlayerFilePath(folder.path(), -1);
    // Writes bytes that cannot parse as a record, at the weakest level's file.
    WriteFileBytes(path, "not a record");
    PlayerSelection selection = selectionFor(twoPlayer);
    selection.load();
    selection.back();
    EXPECT_EQ(selection.view().playerName, "COM（よわい）");
    // An unreadable computer file shows as a zero record under the level's name.
    EXPECT_EQ(selection.view().battle, "0勝　0負　0分");
    EXPECT_EQ(ReadFileBytes(path), "not a record") << "paging moves nothing";
    EXPECT_FALSE(selection.select());
    // Taking the seat renames the bad file to path + ".unreadable" with its bytes intact, so a new
    // record can replace it without losing the old bytes.
    EXPECT_FALSE(FileExists(path));
    EXPECT_EQ(ReadFileBytes(path + ".unreadable"), "not a record");
}

TEST_F(PlayerSelectionFlowTest, ThePlayerInSeatZeroCannotTakeSeatOne)
{
    settings.nextPlayerId = 3;
    registerAt(0, "あきら");
    registerAt(1, "ゆう");
    PlayerSelection selection = selectionFor(twoPlayer);
    selection.load();
    // select() on ID 0 fills seat 0 and returns false because a second seat remains.
    EXPECT_FALSE(selection.select()) << "one seat filled";
    EXPECT_EQ(selection.state().seatsFilled, 1);
    // The player already in seat 0 cannot be chosen again, so 決定 goes disabled.
    EXPECT_FALSE(selection.view().selectEnabled);

    selection.next(); // ゆう
    EXPECT_TRUE(selection.view().selectEnabled);
    // A different, unseated player is enabled and shown in black.
    EXPECT_FALSE(selection.view().selectYellow);
    selection.back(); // あきら again, reached by ≪: black
    EXPECT_FALSE(selection.view().selectEnabled);
    EXPECT_FALSE(selection.view().selectYellow);

    settings.nextPlayerId = 3;
    selection.next();
    // ID 2 has no file and is the last page, since nextPlayerId is 3.
    selection.next(); // ID 2: free
    EXPECT_EQ(selection.view(), noPlayer("2"));
    selection.back();
    selection.back(); // あきら by ≪
    selection.next(); // ゆう by ≫
    EXPECT_TRUE(selection.view().selectEnabled);
    // The last seat is filled, so select() returns true.
    EXPECT_TRUE(selection.select()) << "the second seat starts the game";
    EXPECT_EQ(selection.seats()[0].playerName, "あきら");
    EXPECT_EQ(selection.seats()[1].playerName, "ゆう");
    EXPECT_EQ(selection.seats()[0].versusGames, 1);
    // Each seated record has one game counted.
    EXPECT_EQ(selection.seats()[1].versusGames, 1);
}

TEST_F(PlayerSelectionFlowTest, ReachingTheSeatedPlayerByNextShowsDecideInYellow)
{
    settings.nextPlayerId = 2;
    registerAt(1, "ゆう");
    registerAt(0, "あきら");
    PlayerSelection selection = selectionFor(twoPlayer);
    selection.load();
    selection.next();
    // Puts ゆう, ID 1, in seat 0; the selection stays on ID 1.
    selection.select(); // ゆう in seat 0
    selection.back();
    selection.next();
    EXPECT_FALSE(selection.view().selectEnabled);
    // The seated player reached by next() is disabled but shown yellow, unlike the black shown
    // when back() reaches it.
    EXPECT_TRUE(selection.view().selectYellow);
    selection.back(); // another player: enabled, black again
    EXPECT_TRUE(selection.view().selectEnabled);
    EXPECT_FALSE(selection.view().selectYellow);
}

TEST_F(PlayerSelectionFlowTest, APlayerWithId61CanBeSeatedFirst)
{
    // Lets paging reach 61, so the test shows the two-player range has no stop at 61.
    settings.nextPlayerId = 62;
    registerAt(61, "六十一");
    PlayerSelection selection = selectionFor(twoPlayer);
    selection.load();
    for (int i = 0; i < 61; ++i)
        selection.next();
    ASSERT_EQ(selection.view().playerName, "六十一");
    EXPECT_TRUE(selection.view().selectEnabled);
    // Seat 0 of two is filled, so select() returns false while seating ID 61.
    EXPECT_FALSE(selection.select());
    EXPECT_EQ(selection.seats()[0].playerId, 61);
}

TEST_F(PlayerSelectionFlowTest, TheOnePlayerWindowStopsAtId61)
{
    settings.nextPlayerId = 100;
    PlayerSelection one = selectionFor(onePlayer);
    one.load();
    for (int i = 0; i < 70; ++i)
        one.next();
    // The one-player range ends at 61 even with nextPlayerId at 100.
    EXPECT_EQ(one.state().browsedId, 61);
    PlayerSelection two = selectionFor(twoPlayer);
    two.load();
    for (int i = 0; i < 70; ++i)
        two.next();
    // The two-player selection walks all 70 steps, still below nextPlayerId.
    EXPECT_EQ(two.state().browsedId, 70);
}

TEST_F(PlayerSelectionFlowTest, TheOnePlayerDecisionSeatsTheCountAndDealsTheTable)
{
    PlayerRecord record = NewPlayerRecord("ひかる", 0);
    record.soloGames = 4;
    record.versusGames = 6;
    ASSERT_FALSE(WritePlayerRecord(folder.path(), record));
    PlayerSelection selection = selectionFor(onePlayer);
    selection.load();
    // Seeds the random source before select(), whose decision deals the one-player table.
    random.set(7);
    // A single seat, so the first select() finishes the selection.
    EXPECT_TRUE(selection.select());
    // The window hands the seats to the game, which deals its first table.
    onePlayer.seatPlayers(selection.seats());
    showOne();
    const GameState& state = onePlayer.state();
    // The one-player game counts the game in versusGames (6 to 7); soloGames stays 4.
    EXPECT_EQ(state.seats[0].versusGames, 7);
    EXPECT_EQ(state.seats[0].soloGames, 4);
    // The fill count is back to 0 once the seats have been handed over.
    EXPECT_EQ(selection.state().seatsFilled, 0);
    EXPECT_EQ(state.lives, 5);
    EXPECT_EQ(screen.lives, "5");
    EXPECT_EQ(screen.cell(GameKind::OnePlayer, 7).picture.kind, CellPicture::Kind::Back);
}

TEST_F(PlayerSelectionFlowTest, RegisteringAtZeroThenOneMovesNextPlayerIdOnce)
{
    // The settings file the game rewrites on each registration, with the default card paths from
    // the fixture's folder.
    const std::string settingsFile = folder.path() + "/Flipstakes.tdf";
    const std::string back = folder.path() + "/card/standard/ura1.gif";
    const std::string cards = folder.path() + "/card/standard/";
    PlayerSelection selection = selectionFor(twoPlayer);
    selection.load();
    ASSERT_EQ(registerShown(selection, "名前").result, Registration::Result::Registered);
    EXPECT_EQ(settings.nextPlayerId, 1);
    // The line is the quoted card-back path, the quoted card folder and nextPlayerId, ended by
    // CRLF.
    EXPECT_EQ(ReadFileBytes(settingsFile), "\"" + back + "\",\"" + cards + "\",1\r\n") << "written on every registration";
    EXPECT_EQ(ReadFileBytes(folder.path() + "/Flipstakes0.tsd"),
        "\"名前\",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n");
    EXPECT_EQ(selection.view().playerName, "名前");
    EXPECT_EQ(selection.view().battle, "0勝　0負　0分");
    EXPECT_TRUE(selection.view().selectEnabled);
    EXPECT_FALSE(selection.view().joinupEnabled);

    selection.next();
    // ID 1 has no file, so 登録 is enabled there.
    ASSERT_TRUE(selection.view().joinupEnabled);
    // Leading and trailing spaces, a comma and a full-width space are all kept as typed.
    ASSERT_EQ(registerShown(selection, "  空白も, そのまま　").result, Registration::Result::Registered);
    EXPECT_EQ(settings.nextPlayerId, 2);
    EXPECT_EQ(ReadFileBytes(settingsFile), "\"" + back + "\",\"" + cards + "\",2\r\n");
    EXPECT_EQ(ReadPlayerRecord(folder.path(), 1), NewPlayerRecord("  空白も, そのまま　", 1));
}

TEST_F(PlayerSelectionFlowTest, ADoubleQuoteNeverReachesThePlayerFile)
{
    // Every double quote is dropped, wherever it stands, while the text around it is kept.
    EXPECT_EQ(NameAsKept("\"Ace\" 太郎\""), "Ace 太郎");
    EXPECT_EQ(NameAsKept("名前"), "名前");
    ASSERT_EQ(RegisterPlayer(folder.path(), settings, 0, "a\"b").result, Registration::Result::Registered);
    const auto record = ReadPlayerRecord(folder.path(), 0);
    ASSERT_TRUE(record);
    // The stored name is "ab", so the file's quoted field cannot be cut short by a quote inside
    // it.
    EXPECT_EQ(record->playerName, "ab");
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
    // Each case registers at a new ID, so every name gets its own file.
    std::int16_t id = 0;
    for (const auto& [typed, kept] : names) {
        SCOPED_TRACE(kept);
        // The dropped characters include NUL and DEL; in the escape case only ESC goes, and "[31m"
        // stays as text.
        EXPECT_EQ(NameAsKept(typed), kept);
        const Registration registration = RegisterPlayer(folder.path(), settings, id, typed);
        ASSERT_EQ(registration.result, Registration::Result::Registered);
        EXPECT_EQ(registration.record.playerName, kept);
        EXPECT_EQ(ReadPlayerRecord(folder.path(), id), NewPlayerRecord(kept, id));
        ++id;
    }
}

TEST_F(PlayerSelectionFlowTest, AFailedRegistrationChangesNothingElse)
{
    settings.nextPlayerId = 1;
    // The data folder does not exist, so any player file write here fails.
    PlayerSelection selection(
        folder.path() + "/missing", settings, 2, twoPlayer.firstSelectableId(), twoPlayer.lastSelectableId());
    selection.load();
    selection.next();
    // A copy of the state before the attempt, to show that the failure moves nothing.
    const SelectionState before = selection.state();
    const Registration registration = RegisterPlayer(folder.path() + "/missing", settings, 1, "だれ");
    EXPECT_EQ(registration.result, Registration::Result::Stopped);
    // nextPlayerId moves only after a successful write, so the ID stays free.
    EXPECT_EQ(settings.nextPlayerId, 1);
    EXPECT_EQ(selection.state(), before);
    // The only message is the save failure for the player file, with ENOENT.
    EXPECT_EQ(registration.messages,
        std::vector<std::string>{SaveFailedMessage(folder.path() + "/missing/Flipstakes1.tsd", ENOENT)});
}

// What a screen reader hears of the selection: the player shown after each
// page, why a disabled 決定 cannot seat that player (a disabled button never
// takes the keyboard's focus), the seat still to fill and who took one.
TEST_F(PlayerSelectionFlowTest, TheSpokenSelectionSaysWhySeatingIsDisabledAndWhichSeatIsNext)
{
    registerAt(0, "あきら", 3, 1, 0, 245);
    settings.nextPlayerId = 1;
    PlayerSelection selection = selectionFor(twoPlayer);
    selection.load();
    EXPECT_EQ(selection.seatCount(), 2);
    // seatToFill is the index of the next empty seat: 0 before any choice, 1 after one.
    EXPECT_EQ(selection.seatToFill(), 0);
    EXPECT_EQ(SeatPromptSpokenText(selection.seatToFill(), selection.seatCount()), "プレイヤー１を選んでください");
    EXPECT_EQ(SelectionSpokenText(selection.view()), "ID 0 あきら 3勝　1負　0分 最高得点 245");
    selection.next();
    // A free ID adds, after "。", the reason 決定 is disabled; an enabled view has no reason.
    EXPECT_EQ(SelectionSpokenText(selection.view()),
        "ID 1 登録データなし ０勝　０負　０分 最高得点 0。登録されていないので決定できません");
    selection.back();
    EXPECT_FALSE(selection.select());
    EXPECT_EQ(selection.seatToFill(), 1);
    EXPECT_EQ(SelectionSpokenText(selection.view()),
        "ID 0 あきら 3勝　1負　0分 最高得点 245。選ばれているので決定できません");
    EXPECT_EQ(SeatTakenSpokenText(0, 2, selection.seats()[0].playerName), "プレイヤー１は あきら に決まりました");
    EXPECT_EQ(SeatTakenThenPromptSpokenText(0, 2, "あきら"),
        "プレイヤー１は あきら に決まりました。プレイヤー２を選んでください");
    EXPECT_EQ(SeatPromptSpokenText(selection.seatToFill(), selection.seatCount()), "プレイヤー２を選んでください");

    PlayerSelection solo = selectionFor(onePlayer);
    solo.load();
    EXPECT_EQ(solo.seatCount(), 1);
    // With a single seat, the prompt and the announcement drop the seat number.
    EXPECT_EQ(SeatPromptSpokenText(solo.seatToFill(), solo.seatCount()), "プレイヤーを選んでください");
    EXPECT_EQ(SeatTakenSpokenText(0, 1, "ひかる"), "プレイヤーは ひかる に決まりました");
}

} // namespace
