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
    settings.nextPlayerId = 2;
    ASSERT_FALSE(ReadPlayerRecord(folder.path(), 2));

    const Registration registration = RegisterPlayer(folder.path(), settings, 2, "あたらしい");
    ASSERT_EQ(registration.result, Registration::Result::Registered);
    EXPECT_EQ(registration.messages, std::vector<std::string>{SetAsideMessage(path, SetAsidePath(path, 1))});
    EXPECT_EQ(registration.messages[0],
        "「" + path + "」は読めないファイルだったため、同じフォルダに「Flipstakes2.tsd.unreadable」という名前で残しました。");
    EXPECT_EQ(ReadFileBytes(SetAsidePath(path, 1)), old) << "the old bytes, unchanged";
    EXPECT_EQ(ReadPlayerRecord(folder.path(), 2), NewPlayerRecord("あたらしい", 2));
    EXPECT_EQ(settings.nextPlayerId, 3);

    // A free ID with no file registers without a word.
    const Registration next = RegisterPlayer(folder.path(), settings, 3, "つぎ");
    ASSERT_EQ(next.result, Registration::Result::Registered);
    EXPECT_TRUE(next.messages.empty());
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

    settings.nextPlayerId = 1;
    ASSERT_FALSE(SaveSettings(folder.path(), settings));
    const std::string settingsBefore = ReadFileBytes(folder.path() + "/Flipstakes.tdf");
    const Registration registration = RegisterPlayer(folder.path(), settings, 1, "だれ");
    EXPECT_EQ(registration.result, Registration::Result::Stopped);
    EXPECT_EQ(registration.messages, std::vector<std::string>{SetAsideFailedMessage(path)});
    EXPECT_EQ(ReadFileBytes(path), old);
    EXPECT_EQ(settings.nextPlayerId, 1);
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
        const std::string path = PlayerFilePath(data.path(), 2);
        if (c.before)
            WriteFileBytes(path, c.before);
        settings.nextPlayerId = static_cast<std::int16_t>(c.nextPlayerId);
        PlayerSelection selection(
            data.path(), settings, 2, twoPlayer.firstSelectableId(), twoPlayer.lastSelectableId());
        selection.load();
        selection.next();
        selection.next();
        ASSERT_TRUE(selection.view().joinupEnabled);
        ASSERT_EQ(selection.view().playerName, "登録データなし");

        WriteFileBytes(path, other);
        const Registration registration = RegisterPlayer(data.path(), settings, 2, "わたし");
        ASSERT_EQ(registration.result, Registration::Result::FoundThere);
        selection.showRegisteredPlayer(registration.record);
        EXPECT_TRUE(registration.messages.empty()) << "nothing was moved aside, nothing to tell";
        EXPECT_EQ(ReadFileBytes(path), other) << "the other's file is untouched";
        EXPECT_FALSE(FileExists(SetAsidePath(path, 1)));
        EXPECT_EQ(selection.view().playerName, "よそ");
        EXPECT_EQ(selection.view().battle, "3勝　1負　0分");
        EXPECT_TRUE(selection.view().selectEnabled);
        EXPECT_FALSE(selection.view().joinupEnabled);
        EXPECT_EQ(settings.nextPlayerId, c.nextAfter) << "paging reaches past the player found";
        if (c.nextAfter != c.nextPlayerId) {
            EXPECT_EQ(ReadFileBytes(SettingsFilePath(data.path())),
                "\"" + settings.cardBackPath + "\",\"" + settings.cardFolder + "\"," + std::to_string(c.nextAfter)
                    + "\r\n");
        }
    }
}

} // namespace
