#include "TestSupport.h"

#include "platform/ProgramFolder.h"
#include "players/PlayerRegistration.h"
#include "players/PlayerSelection.h"
#include "players/UnreadablePlayerFile.h"

#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

using UnreadablePlayerFileTest = GameFixture;

TEST_F(UnreadablePlayerFileTest, CopiesSetAsideAreNumberedFromTheSecond)
{
    EXPECT_EQ(SetAsidePath("/d/Flipstakes3.tsd", 1), "/d/Flipstakes3.tsd.unreadable");
    EXPECT_EQ(SetAsidePath("/d/Flipstakes3.tsd", 2), "/d/Flipstakes3.tsd.unreadable.2");
    EXPECT_EQ(SetAsidePath("/d/Flipstakes3.tsd", 12), "/d/Flipstakes3.tsd.unreadable.12");
}

TEST_F(UnreadablePlayerFileTest, AFileIsMovedAsideUnderTheFirstFreeNameAndNothingIsReplaced)
{
    const std::string path = folder.path() + "/Flipstakes3.tsd";
    EXPECT_EQ(SetAsideUnreadableFile(path).kind, SetAsideOutcome::Kind::NothingThere);

    WriteFileBytes(SetAsidePath(path, 2), "kept before");
    for (const auto& [bytes, n] : {std::pair<std::string, int>{"first", 1}, {"second", 3}, {"third", 4}}) {
        WriteFileBytes(path, bytes);
        const SetAsideOutcome outcome = SetAsideUnreadableFile(path);
        EXPECT_EQ(outcome.kind, SetAsideOutcome::Kind::Moved);
        EXPECT_EQ(outcome.movedTo, SetAsidePath(path, n));
        EXPECT_FALSE(FileExists(path));
        EXPECT_EQ(ReadFileBytes(SetAsidePath(path, n)), bytes);
    }
    EXPECT_EQ(ReadFileBytes(SetAsidePath(path, 1)), "first");
    EXPECT_EQ(ReadFileBytes(SetAsidePath(path, 2)), "kept before");
}

TEST_F(UnreadablePlayerFileTest, WhateverStandsInTheFilesPlaceIsMovedButAFolder)
{
    const std::string path = folder.path() + "/Flipstakes4.tsd";
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    EXPECT_EQ(SetAsideUnreadableFile(path).kind, SetAsideOutcome::Kind::Moved);
    EXPECT_TRUE(fs::is_fifo(SetAsidePath(path, 1)));

    fs::create_symlink("/dev/zero", path);
    EXPECT_EQ(SetAsideUnreadableFile(path).kind, SetAsideOutcome::Kind::Moved);
    EXPECT_EQ(fs::read_symlink(SetAsidePath(path, 2)), "/dev/zero") << "the link itself, not what it names";

    fs::create_directories(path + "/inside");
    EXPECT_EQ(SetAsideUnreadableFile(path).kind, SetAsideOutcome::Kind::NothingThere);
    EXPECT_TRUE(fs::is_directory(path + "/inside"));
}

TEST_F(UnreadablePlayerFileTest, RegistrationKeepsAnUnreadableFileAsideAndSaysSo)
{
    const std::string path = folder.path() + "/Flipstakes2.tsd";
    const std::string old = "\"from a later version\",2,1,2,3,x\r\n";
    WriteFileBytes(path, old);
    state.settings.nextPlayerId = 2;
    ASSERT_FALSE(ReadPlayerRecord(game, 2));
    state.browsedId = 2;

    ASSERT_TRUE(RegisterPlayer(game, "あたらしい"));
    EXPECT_EQ(screen.messages, std::vector<std::string>{SetAsideMessage(path, SetAsidePath(path, 1))});
    EXPECT_EQ(screen.messages[0],
        "「" + path + "」は読めないファイルだったため、同じフォルダに「Flipstakes2.tsd.unreadable」という名前で残しました。");
    EXPECT_EQ(ReadFileBytes(SetAsidePath(path, 1)), old) << "the old bytes, unchanged";
    ASSERT_TRUE(ReadPlayerRecord(game, 2));
    EXPECT_EQ(state.browsedRecord, NewPlayerRecord("あたらしい", 2));
    EXPECT_EQ(state.settings.nextPlayerId, 3);

    // A free ID with no file registers without a word.
    screen.messages.clear();
    state.browsedId = 3;
    ASSERT_TRUE(RegisterPlayer(game, "つぎ"));
    EXPECT_TRUE(screen.messages.empty());
}

TEST_F(UnreadablePlayerFileTest, AFileThatCannotBeMovedIsNotWrittenOver)
{
    const std::string path = folder.path() + "/Flipstakes1.tsd";
    const std::string old = "\"damaged\",1,";
    WriteFileBytes(path, old);
    // Every name for a copy is taken.
    for (int n = 1; n <= 1000; ++n)
        WriteFileBytes(SetAsidePath(path, n), "");
    EXPECT_EQ(SetAsideUnreadableFile(path).kind, SetAsideOutcome::Kind::Failed);

    state.browsedId = 1;
    state.settings.nextPlayerId = 1;
    ASSERT_TRUE(SaveSettings(game));
    const std::string settingsBefore = ReadFileBytes(folder.path() + "/Flipstakes.tdf");
    const PlayerRecord browsedBefore = state.browsedRecord;
    EXPECT_FALSE(RegisterPlayer(game, "だれ"));
    EXPECT_EQ(screen.messages, std::vector<std::string>{SetAsideFailedMessage(path)});
    EXPECT_EQ(ReadFileBytes(path), old);
    EXPECT_EQ(state.browsedRecord, browsedBefore);
    EXPECT_EQ(state.settings.nextPlayerId, 1);
    EXPECT_EQ(ReadFileBytes(folder.path() + "/Flipstakes.tdf"), settingsBefore);
    EXPECT_FALSE(FileExists(SetAsidePath(path, 1001)));
}

TEST_F(UnreadablePlayerFileTest, AFileThatReadsByTheTimeOfTheRegistrationShowsItsPlayerInstead)
{
    // The selection shows the ID free (no file, or one cut short); then
    // another copy of the game registers its player there, before ＯＫ.
    const std::string other = "\"よそ\",2,0,5,3,1,0,0,77,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
    const struct {
        const char* what;
        const char* before; // the file as the selection saw it, or nothing
        int nextPlayerId;
        int nextAfter;
    } cases[] = {
        {"no file, at the next ID", nullptr, 2, 3},
        {"a file cut short, at the next ID", "\"よ", 2, 3},
        {"a file cut short, below the next ID", "\"よ", 5, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder data;
        DiskGame onDisk{state, screen, random, folder.path(), data.path()};
        GameContext& here = onDisk.game;
        const std::string path = PlayerFilePath(data.path(), 2);
        if (c.before)
            WriteFileBytes(path, c.before);
        screen.messages.clear();
        state.settings.nextPlayerId = static_cast<std::int16_t>(c.nextPlayerId);
        PlayerSelection selection(here, twoPlayer);
        selection.load();
        selection.next();
        selection.next();
        ASSERT_TRUE(selection.view().joinupEnabled);
        ASSERT_EQ(selection.view().playerName, "登録データなし");

        WriteFileBytes(path, other);
        ASSERT_TRUE(RegisterPlayer(here, "わたし"));
        selection.showRegisteredPlayer();
        EXPECT_TRUE(screen.messages.empty()) << "nothing was moved aside, nothing to tell";
        EXPECT_EQ(ReadFileBytes(path), other) << "the other's file is untouched";
        EXPECT_FALSE(FileExists(SetAsidePath(path, 1)));
        EXPECT_EQ(selection.view().playerName, "よそ");
        EXPECT_EQ(selection.view().battle, "3勝　1負　0分");
        EXPECT_TRUE(selection.view().selectEnabled);
        EXPECT_FALSE(selection.view().joinupEnabled);
        EXPECT_EQ(state.settings.nextPlayerId, c.nextAfter) << "paging reaches past the player found";
        if (c.nextAfter != c.nextPlayerId) {
            EXPECT_EQ(ReadFileBytes(SettingsFilePath(data.path())),
                "\"" + state.settings.cardBackPath + "\",\"" + state.settings.cardFolder + "\"," + std::to_string(c.nextAfter)
                    + "\r\n");
        }
    }
}

} // namespace
