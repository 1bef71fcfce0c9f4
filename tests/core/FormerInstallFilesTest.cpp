// A copy installed for one user over the game's 1.0: that version kept the
// settings and player files in <prefix>/lib/flipstakes, this one in
// <prefix>/share/flipstakes. The first start carries them over.

#include "TestSupport.h"

#include "platform/AtomicFile.h"
#include "platform/ProgramFolder.h"
#include "players/PlayerRecordFile.h"
#include "shell/FormerInstallFiles.h"

#include <filesystem>
#include <functional>
#include <map>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Every file in a folder (not below it) with its bytes.
std::map<std::string, std::string> FilesIn(const std::string& folder)
{
    std::map<std::string, std::string> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file())
            files[entry.path().filename().string()] = ReadFileBytes(entry.path().string());
    return files;
}

// A prefix with the folders of both versions: what 1.0 left in lib/flipstakes
// (settings naming a back of its own card folder, two players, a file of
// the player's own and a temporary file a crash left), and the data folder
// of this version in share/flipstakes.
struct UpgradedPrefix {
    UpgradedPrefix()
    {
        fs::create_directories(former);
        fs::create_directories(data + "/card/standard");
        WriteFileBytes(SettingsFilePath(former),
            "\"" + former + "/card/standard/ura3.gif\",\"" + former + "/card/standard/\",2\r\n");
        WriteFileBytes(PlayerFilePath(former, 0),
            "\"あきら\",3,2,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n");
        WriteFileBytes(PlayerFilePath(former, 1),
            "\"ゆう\",3,1,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n");
        WriteFileBytes(former + "/notes.txt", "mine\n");
        WriteFileBytes(PlayerFilePath(former, 1) + ".a8Zq0c", "\"ゆ");
        formerFiles = FilesIn(former);
    }

    TempFolder prefix;
    std::string former = prefix.path() + "/lib/flipstakes";
    std::string data = prefix.path() + "/share/flipstakes";
    std::map<std::string, std::string> formerFiles;
};

TEST(FormerInstallFilesTest, TheFirstStartCarriesThePlayersAndTheCardBackOverAndLeavesTheFormerFiles)
{
    UpgradedPrefix prefix;
    EXPECT_EQ(CarryOverFormerInstallFiles(prefix.data), 3);

    const auto carried = FilesIn(prefix.data);
    const std::map<std::string, std::string> expected = {
        {"Flipstakes.tdf", prefix.formerFiles.at("Flipstakes.tdf")},
        {"Flipstakes0.tsd", prefix.formerFiles.at("Flipstakes0.tsd")},
        {"Flipstakes1.tsd", prefix.formerFiles.at("Flipstakes1.tsd")},
    };
    EXPECT_EQ(carried, expected) << "only the game's own files, byte for byte";
    EXPECT_EQ(FilesIn(prefix.former), prefix.formerFiles) << "the former files stay as they were";

    // The game then reads them as its own: the back now under share/, and
    // both players.
    const LoadedSettings loaded = LoadSettings(prefix.data, prefix.data);
    EXPECT_EQ(loaded.settings.cardBackPath, prefix.data + "/card/standard/ura3.gif");
    EXPECT_EQ(loaded.settings.nextPlayerId, 2);
    EXPECT_FALSE(loaded.failedWrite);
    const auto record = ReadPlayerRecord(prefix.data, 1);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->playerName, "ゆう");

    // A second start carries nothing again.
    EXPECT_EQ(CarryOverFormerInstallFiles(prefix.data), 0);
}

TEST(FormerInstallFilesTest, NothingIsCarriedOverIntoAFolderInUseOrFromAnywhereButTheFormerPlace)
{
    struct Case {
        const char* what;
        std::function<std::string(UpgradedPrefix&)> dataFolder; // after arranging the prefix
    };
    const std::vector<Case> cases = {
        {"the data folder has its settings file",
            [](UpgradedPrefix& p) {
                WriteFileBytes(SettingsFilePath(p.data), "\"\",\"\",0\r\n");
                return p.data;
            }},
        {"the data folder has a player but no settings yet",
            [](UpgradedPrefix& p) {
                WriteFileBytes(PlayerFilePath(p.data, 4), "\"ひかる\",0\r\n");
                return p.data;
            }},
        {"the data folder is not <prefix>/share/flipstakes",
            [](UpgradedPrefix& p) {
                const std::string elsewhere = p.prefix.path() + "/share/other";
                fs::create_directories(elsewhere);
                return elsewhere;
            }},
        {"there is no former folder",
            [](UpgradedPrefix& p) {
                fs::remove_all(p.former);
                return p.data;
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UpgradedPrefix prefix;
        const std::string data = c.dataFolder(prefix);
        const auto before = FilesIn(data);
        EXPECT_EQ(CarryOverFormerInstallFiles(data), 0);
        EXPECT_EQ(FilesIn(data), before);
    }
}

TEST(FormerInstallFilesTest, APlayerFileThatCannotBeReadWholeStaysBehindAndTheRestIsCarried)
{
    UpgradedPrefix prefix;
    // Not one of the game's lines: longer than any file the game reads.
    WriteFileBytes(PlayerFilePath(prefix.former, 2), std::string(kMaxReadBytes + 1, 'x'));
    EXPECT_EQ(CarryOverFormerInstallFiles(prefix.data), 3);
    EXPECT_FALSE(FileExists(PlayerFilePath(prefix.data, 2)));
    EXPECT_TRUE(FileExists(PlayerFilePath(prefix.data, 1)));
}

} // namespace
