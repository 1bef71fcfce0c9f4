// The game killed in the middle of its saves: a child process saves the
// settings and a player file in a loop and is killed with SIGKILL at random
// moments. After each kill both files are whole, the old content or the new,
// and the next start leaves no temporary file behind. Runs with a timeout.

#include "TestSupport.h"

#include "platform/ProgramFolder.h"
#include "players/PlayerRecordFile.h"
#include "shell/MainMenu.h"

#include "KilledChild.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <random>

namespace fs = std::filesystem;

namespace {

// Temporary files of the game's own files in the folder.
int TemporaryFilesIn(const std::string& folder)
{
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".tsd.") != std::string::npos
            || entry.path().filename().string().find(".tdf.") != std::string::npos)
            ++count;
    }
    return count;
}

TEST(CrashDuringSaveTest, AKilledSaveLeavesEachFileWholeAndTheNextStartNoTemporaryFile)
{
    TempFolder folder;
    // Two versions of each file, of different lengths, so that a torn write
    // would show.
    const std::array<GameSettings, 2> settings = {
        GameSettings{"/sets/a/ura1.gif", "/sets/a/", 8}, // past the player file 7: read as it stands
        GameSettings{"/sets/" + std::string(3000, 'b') + "/ura6.gif", "/sets/" + std::string(3000, 'b') + "/", 32767},
    };
    // The longest record a player file holds: a name of the most characters
    // a name keeps, each four bytes long.
    std::string longestName;
    for (int i = 0; i < kMaxNameCharacters; ++i)
        longestName += "😀";
    std::array<PlayerRecord, 2> records = {NewPlayerRecord("いち", 7), NewPlayerRecord(longestName, 7)};
    records[1].versusHands.fill(-32768);
    std::array<std::string, 2> settingsLines;
    std::array<std::string, 2> recordLines;
    for (int v : {1, 0}) {
        ASSERT_FALSE(SaveSettings(folder.path(), settings[v]));
        settingsLines[v] = ReadFileBytes(SettingsFilePath(folder.path()));
        ASSERT_FALSE(WritePlayerRecord(folder.path(), records[v]));
        recordLines[v] = ReadFileBytes(PlayerFilePath(folder.path(), 7));
    }

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> killAfterMicroseconds(0, 6000);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(4);
    int kills = 0;
    int killsDuringASave = 0;
    while (kills < 150 && std::chrono::steady_clock::now() < deadline) {
        ASSERT_TRUE(KillWhileRunning(
            [&] {
                for (unsigned k = 0;; ++k) {
                    SaveSettings(folder.path(), settings[k % 2]);
                    WritePlayerRecord(folder.path(), records[k % 2]);
                }
            },
            std::chrono::microseconds(killAfterMicroseconds(rng))));
        ++kills;

        const std::string settingsNow = ReadFileBytes(SettingsFilePath(folder.path()));
        const std::string recordNow = ReadFileBytes(PlayerFilePath(folder.path(), 7));
        ASSERT_TRUE(settingsNow == settingsLines[0] || settingsNow == settingsLines[1]) << "kill " << kills;
        ASSERT_TRUE(recordNow == recordLines[0] || recordNow == recordLines[1]) << "kill " << kills;
        if (TemporaryFilesIn(folder.path()) > 0)
            ++killsDuringASave;

        // The next start.
        const LoadedSettings loaded = MainMenuLoad(folder.path(), folder.path());
        ASSERT_EQ(TemporaryFilesIn(folder.path()), 0) << "kill " << kills;
        EXPECT_TRUE(loaded.settings == settings[0] || loaded.settings == settings[1]) << "the settings read";
        const auto record = ReadPlayerRecord(folder.path(), 7);
        ASSERT_TRUE(record);
        EXPECT_TRUE(*record == records[0] || *record == records[1]);
    }
    EXPECT_GT(killsDuringASave, 0) << "of " << kills << " kills, none came while a temporary file existed";
    RecordProperty("kills", kills);
    RecordProperty("killsDuringASave", killsDuringASave);
}

} // namespace
