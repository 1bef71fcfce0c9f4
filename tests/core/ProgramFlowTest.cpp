// The menus of the game windows and the main menu, and the two animations.

#include "TestSupport.h"

#include "games/OnePlayerGame.h"
#include "games/TwoPlayerGame.h"
#include "rules/TableDeal.h"
#include "rules/TurnRules.h"
#include "shell/MainMenu.h"
#include "shell/StaffRoll.h"
#include "shell/TitleAnimation.h"

#include <tuple>

namespace {

class ProgramFlowTest : public GameFixture {
protected:
    std::string settingsFile() const { return folder.path() + "/Flipstakes.tdf"; }
};

TEST_F(ProgramFlowTest, AnsweringNoToTheGameMenusChangesNothing)
{
    startTwoPlayerGame();
    turnTwo({5, 6});
    const GameState before = state;
    screen.log.clear();
    TwoPlayerMenuTitle(game, twoPlayer);
    TwoPlayerMenuEnd(game);
    EXPECT_EQ(state, before);
    EXPECT_EQ(screen.log, (std::vector<std::string>{"[ask] 結果を保存せずに戻ります。よろしいですか？",
                              "[ask] このゲーム結果は保存されませんがよろしいですか？"}));
    startOnePlayerGame();
    const GameState oneBefore = state;
    OnePlayerMenuTitle(game, onePlayer);
    OnePlayerMenuEnd(game);
    EXPECT_EQ(state, oneBefore);
    EXPECT_EQ(screen.programEnded, 0);
    EXPECT_EQ(screen.closedWindows, 0);
}

TEST_F(ProgramFlowTest, BackToTheTitleAbandonsTheGameAndDealsAgain)
{
    startTwoPlayerGame();
    turnTwo({5, 6});
    TwoPlayerStop(game, twoPlayer);
    screen.log.clear();
    screen.yesNoAnswers = {true};
    random.set(4);
    TwoPlayerMenuTitle(game, twoPlayer);
    EXPECT_EQ(screen.log, (std::vector<std::string>{"[ask] 結果を保存せずに戻ります。よろしいですか？", "[close frmMain]",
                              "[main menu]"}));
    EXPECT_EQ(state.scores, (std::array<std::int16_t, 2>{0, 0}));
    EXPECT_EQ(state.board[4].imageNumber, 1) << "dealt with the new stride";
    EXPECT_FALSE(FileExists(PlayerFilePath(folder.path(), 0))) << "nothing is written";
}

TEST_F(ProgramFlowTest, EndingFromTheTwoPlayerWindowWritesOnlyTheSettings)
{
    startTwoPlayerGame();
    state.settings.nextPlayerId = 9;
    screen.yesNoAnswers = {true};
    TwoPlayerMenuEnd(game);
    EXPECT_EQ(screen.programEnded, 1);
    EXPECT_EQ(screen.closedSounds, std::vector<std::string>{folder.path() + "/sound/card.wav"});
    EXPECT_NE(ReadFileBytes(settingsFile()).find(",9\r\n"), std::string::npos);
    EXPECT_FALSE(FileExists(PlayerFilePath(folder.path(), 0)));
}

TEST_F(ProgramFlowTest, EndingFromTheOnePlayerWindowWritesNothing)
{
    startOnePlayerGame();
    screen.yesNoAnswers = {true};
    OnePlayerMenuEnd(game);
    EXPECT_EQ(screen.programEnded, 1);
    EXPECT_EQ(screen.closedSounds.size(), 1u);
    EXPECT_FALSE(FileExists(settingsFile()));
    EXPECT_FALSE(FileExists(PlayerFilePath(folder.path(), 0)));

    screen.yesNoAnswers = {true};
    OnePlayerMenuTitle(game, onePlayer);
    EXPECT_EQ(std::vector<std::string>(screen.log.end() - 2, screen.log.end()),
        (std::vector<std::string>{"[main menu]", "[close frmMain1]"}));
}

TEST_F(ProgramFlowTest, TheGameWindowsUnloadClosesTheSoundAndShowsTheMenu)
{
    GameWindowUnload(game);
    EXPECT_EQ(screen.log, (std::vector<std::string>{"[close sound]", "[main menu]"}));
}

TEST_F(ProgramFlowTest, TheMainMenuLoadsSettingsThenBuildsTheDeck)
{
    GameState fresh;
    ScreenRecorder freshScreen;
    DiskGame runOnDisk{fresh, freshScreen, random, folder.path(), folder.path()};
    GameContext& run = runOnDisk.game;
    TwoPlayerGame freshTwoPlayer{run, freshScreen.table(GameKind::TwoPlayer)};
    MainMenuLoad(run, freshTwoPlayer);
    EXPECT_EQ(fresh.settings, DefaultSettings(folder.path()));
    EXPECT_TRUE(FileExists(settingsFile()));
    EXPECT_EQ(fresh.deck[52].faceName, "King");
    EXPECT_EQ(freshScreen.openedSounds.size(), 1u);
}

TEST_F(ProgramFlowTest, ExitAsksFirstAndTheCloseBoxDoesNot)
{
    MainMenuExit(game);
    EXPECT_EQ(screen.programEnded, 0);
    EXPECT_FALSE(FileExists(settingsFile()));
    screen.yesNoAnswers = {true};
    MainMenuExit(game);
    EXPECT_EQ(screen.programEnded, 1);
    EXPECT_TRUE(FileExists(settingsFile()));
    EXPECT_EQ(screen.log, (std::vector<std::string>{"[ask] 終了します。よろしいですか？", "[ask] 終了します。よろしいですか？",
                              "[close sound]", "[end program]"}));

    std::remove(settingsFile().c_str());
    screen.log.clear();
    MainMenuUnload(game);
    EXPECT_EQ(screen.log, (std::vector<std::string>{"[close sound]", "[end program]"}));
    EXPECT_TRUE(FileExists(settingsFile()));
}

TEST(MenuEmphasisTest, OnlyTheEntryUnderThePointerIsBold)
{
    EXPECT_EQ(MenuEmphasis(MenuEntry::Battle), (std::array<bool, 5>{true, false, false, false, false}));
    EXPECT_EQ(MenuEmphasis(MenuEntry::End), (std::array<bool, 5>{false, false, false, true, false}));
    EXPECT_EQ(MenuEmphasis(MenuEntry::Single), (std::array<bool, 5>{false, false, false, false, true}));
    EXPECT_EQ(MenuEmphasis(MenuEntry::None), (std::array<bool, 5>{}));
}

TEST(MenuEmphasisTest, TheKeysMoveTheEmphasisRoundTheFourShownEntries)
{
    const std::tuple<MenuEntry, bool, MenuEntry> cases[] = {
        {MenuEntry::None, true, MenuEntry::Battle},
        {MenuEntry::None, false, MenuEntry::End},
        {MenuEntry::Battle, true, MenuEntry::Record},
        {MenuEntry::Record, true, MenuEntry::Config},
        {MenuEntry::Config, true, MenuEntry::End},
        {MenuEntry::End, true, MenuEntry::Battle},
        {MenuEntry::Battle, false, MenuEntry::End},
        {MenuEntry::End, false, MenuEntry::Config},
        {MenuEntry::Single, true, MenuEntry::Battle},
    };
    for (const auto& [from, down, to] : cases)
        EXPECT_EQ(NextMenuEntry(from, down), to) << static_cast<int>(from) << (down ? " down" : " up");
}

TEST(AnimationStepsTest, TheTitleShowsFrames1To27AndStops)
{
    TitleAnimation title;
    int ticks = 1;
    while (title.tick())
        ++ticks;
    EXPECT_EQ(ticks, 27);
    EXPECT_EQ(title.frameIndex, 27);
}

TEST(AnimationStepsTest, TheStaffRollStopsNearTheEndOfTheCredits)
{
    struct Case {
        bool rightHeld;
        int ticks;
        int top;
    };
    for (const auto& c : {Case{false, 329, 987}, Case{true, 110, 990}}) {
        StaffRoll roll;
        if (c.rightHeld) {
            EXPECT_FALSE(roll.mouseDown(MouseButton::Right));
        }
        int ticks = 1;
        while (roll.tick(1185))
            ++ticks;
        EXPECT_EQ(ticks, c.ticks);
        EXPECT_EQ(roll.scrollTop, c.top);
    }
}

TEST(AnimationStepsTest, TheStaffRollsButtons)
{
    StaffRoll roll;
    EXPECT_FALSE(roll.mouseDown(MouseButton::Middle));
    EXPECT_EQ(roll.scrollStep, 3);
    roll.mouseDown(MouseButton::Right);
    roll.tick(1185);
    roll.mouseUp(MouseButton::Right);
    roll.tick(1185);
    EXPECT_EQ(roll.scrollTop, 12);
    EXPECT_TRUE(roll.mouseDown(MouseButton::Left));
}

} // namespace
