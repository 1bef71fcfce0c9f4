// Files that are not what the game wrote, standing where it reads a player
// file or the settings: a FIFO (which would block a plain read for ever), a
// link to an endless device, a folder and a file far too long. Each read must
// fail at once, as for any unreadable file. These tests run with a timeout,
// so that a read that blocks fails instead of hanging the run.

#include "TestSupport.h"

#include "platform/AtomicFile.h"
#include "platform/DelimitedTextFile.h"
#include "platform/ProgramFolder.h"
#include "players/PlayerSelection.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

const std::string kRecord = "\"名前\",3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";

// A valid record padded after its line to the given length.
std::string PaddedRecord(std::size_t length)
{
    return kRecord + std::string(length - kRecord.size(), ' ');
}

struct Unusual {
    const char* what;
    std::function<void(const std::string& path)> make;
};

const std::vector<Unusual>& UnusualFiles()
{
    static const std::vector<Unusual> files = {
        {"a FIFO", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"a link to /dev/zero", [](const std::string& path) { fs::create_symlink("/dev/zero", path); }},
        {"a folder", [](const std::string& path) { fs::create_directory(path); }},
        {"a file one byte over the bound",
            [](const std::string& path) { WriteFileBytes(path, PaddedRecord(kMaxReadBytes + 1)); }},
        {"a 100 MB file", [](const std::string& path) {
             WriteFileBytes(path, kRecord);
             fs::resize_file(path, 100 * 1024 * 1024);
         }},
    };
    return files;
}

class UnusualFileTest : public GameFixture {
protected:
    std::string playerFile() const { return folder.path() + "/Flipstakes3.tsd"; }
    std::string settingsFile() const { return SettingsFilePath(folder.path()); }
};

// Each read is quick: well under a second even on a busy machine.
constexpr auto kQuick = std::chrono::seconds(2);

TEST_F(UnusualFileTest, AsAPlayerFileItReadsAsNoPlayerAtOnce)
{
    for (const Unusual& file : UnusualFiles()) {
        SCOPED_TRACE(file.what);
        fs::remove_all(playerFile());
        file.make(playerFile());
        settings.nextPlayerId = 4;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(ReadPlayerRecord(folder.path(), 3));
        std::string bytes;
        EXPECT_FALSE(ReadWholeFile(playerFile(), bytes));
        EXPECT_FALSE(DelimitedTextFile::read(playerFile()));

        // The selection window shows the ID as free.
        PlayerSelection selection(
            folder.path(), settings, 2, twoPlayer.firstSelectableId(), twoPlayer.lastSelectableId());
        selection.load();
        for (int i = 0; i < 3; ++i)
            selection.next();
        EXPECT_EQ(selection.view().playerName, "登録データなし");
        EXPECT_LT(std::chrono::steady_clock::now() - start, kQuick);
    }
}

TEST_F(UnusualFileTest, AsTheSettingsFileItGivesTheDefaultsAtOnce)
{
    for (const Unusual& file : UnusualFiles()) {
        SCOPED_TRACE(file.what);
        fs::remove_all(settingsFile());
        file.make(settingsFile());
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(LoadSettings(folder.path(), folder.path()).settings, DefaultSettings(folder.path()));
        EXPECT_LT(std::chrono::steady_clock::now() - start, kQuick);
    }
}

TEST_F(UnusualFileTest, AFileUpToTheBoundAndALinkToAFileStillRead)
{
    WriteFileBytes(playerFile(), PaddedRecord(kMaxReadBytes));
    EXPECT_EQ(ReadPlayerRecord(folder.path(), 3), NewPlayerRecord("名前", 3));

    fs::create_symlink(folder.path() + "/record.txt", folder.path() + "/Flipstakes4.tsd");
    WriteFileBytes(folder.path() + "/record.txt", "\"名前\",4,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n");
    EXPECT_EQ(ReadPlayerRecord(folder.path(), 4), NewPlayerRecord("名前", 4));
}

} // namespace
