// The menus of the game windows and the main menu, and the two animations.

#include "TestSupport.h"

#include "games/OnePlayerGame.h"
#include "games/TwoPlayerGame.h"
#include "shell/MainMenu.h"
#include "shell/StaffRoll.h"
#include "shell/TitleAnimation.h"

#include <tuple>

namespace {

class ProgramFlowTest : public GameFixture {
protected:
    // The settings file sits at the top of the fixture's data folder.
    std::string settingsFile() const { return folder.path() + "/Flipstakes.tdf"; }
};

// The game windows ask before they act on タイトルに戻る and 終了; what the
// answers do on screen is tested with the windows (GameMenuTest).
TEST_F(ProgramFlowTest, LeavingTheTwoPlayerGameDealsTheNextTableAndWritesNothing)
{
    startTwoPlayerGame();
    turnTwo({5, 6});
    stopTwo();
    random.set(4);
    // Abandoning after a turn clears the scores and deals again at once, with the random value set
    // just before.
    twoPlayer.abandon();
    EXPECT_EQ(state.scores, (std::array<std::int16_t, 2>{0, 0}));
    EXPECT_EQ(state.board[4].imageNumber, 1) << "dealt with the new stride";
    // No player file is written for an abandoned game.
    EXPECT_FALSE(FileExists(PlayerFilePath(folder.path(), 0))) << "nothing is written";

    startOnePlayerGame();
    turnOne({5});
    const GameState one = onePlayer.state();
    onePlayer.abandon();
    // The one-player game's state is left exactly as it was.
    EXPECT_EQ(onePlayer.state(), one) << "the one-player game deals at its next seating";
    EXPECT_FALSE(FileExists(PlayerFilePath(folder.path(), 0)));
}

TEST_F(ProgramFlowTest, OnlyTheTwoPlayerWindowsEndWritesTheSettings)
{
    EXPECT_TRUE(twoPlayer.exitWritesSettings());
    EXPECT_FALSE(onePlayer.exitWritesSettings());
}

TEST_F(ProgramFlowTest, TheMainMenuLoadsSettingsAndUnloadWritesThem)
{
    const LoadedSettings loaded = MainMenuLoad(folder.path(), folder.path());
    // With no settings file, the defaults are built from the folder passed in.
    EXPECT_EQ(loaded.settings, DefaultSettings(folder.path()));
    EXPECT_FALSE(loaded.failedWrite);
    EXPECT_TRUE(FileExists(settingsFile())) << "the defaults are written at once";

    // Removes the file, so the check after unload can only see bytes written by MainMenuUnload.
    std::remove(settingsFile().c_str());
    GameSettings changed = loaded.settings;
    changed.nextPlayerId = 9;
    EXPECT_FALSE(MainMenuUnload(folder.path(), changed));
    // nextPlayerId is the last field of the line, so the changed 9 appears just before the CRLF.
    EXPECT_NE(ReadFileBytes(settingsFile()).find(",9\r\n"), std::string::npos);
}

TEST(MenuEmphasisTest, OnlyTheEntryUnderThePointerIsBold)
{
    // Index 0 is Battle, index 3 is End and index 4 is Single; the other entries are covered only
    // by the index-order claim.
    EXPECT_EQ(MenuEmphasis(MenuEntry::Battle), (std::array<bool, 5>{true, false, false, false, false}));
    EXPECT_EQ(MenuEmphasis(MenuEntry::End), (std::array<bool, 5>{false, false, false, true, false}));
    EXPECT_EQ(MenuEmphasis(MenuEntry::Single), (std::array<bool, 5>{false, false, false, false, true}));
    // None emphasises nothing, so all five flags are false.
    EXPECT_EQ(MenuEmphasis(MenuEntry::None), (std::array<bool, 5>{}));
}

TEST(MenuEmphasisTest, TheKeysMoveTheEmphasisRoundTheFourShownEntries)
{
    // The four shown entries cycle Battle, Record, Config, End. From None, down starts at Battle
    // and up at End, and down from Single rejoins the cycle at Battle.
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
    // Starts at 1 so the count includes the last tick, the one that returns false.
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
    // Both cases pass 1185 to tick. Holding the right button before the first tick makes the roll
    // stop after 110 ticks at 990, instead of 329 ticks at 987.
    for (const auto& c : {Case{false, 329, 987}, Case{true, 110, 990}}) {
        StaffRoll roll;
        if (c.rightHeld) {
            // Pressing the right button does not end the roll; only the left button returns true,
            // as the next test shows.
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
    // The middle button leaves the step at 3.
    EXPECT_EQ(roll.scrollStep, 3);
    roll.mouseDown(MouseButton::Right);
    roll.tick(1185);
    roll.mouseUp(MouseButton::Right);
    roll.tick(1185);
    // One tick with the right button held and one after release together move the top to 12.
    EXPECT_EQ(roll.scrollTop, 12);
    EXPECT_TRUE(roll.mouseDown(MouseButton::Left));
}

} // namespace
