/*
 * Tests loading and saving of the game's settings file, a single line of two quoted paths and a
 * next player ID. It covers falling back to defaults when the line cannot be parsed, raising the
 * next ID past the player files in the data folder, and reading paths under the former install
 * folder as under the program folder. The fixture keeps one temporary folder, which is both
 * program folder and data folder unless a test names others. load() copies the LoadSettings result
 * into settings and failedWrite, so each test writes the bytes it wants on disk, loads, and then
 * checks both the values and the file left behind.
 */
#include "TestSupport.h"

#include "platform/ProgramFolder.h"
#include "shell/SaveFailedMessage.h"

#include <cerrno>
#include <filesystem>

namespace {

// Each test gets a fresh TempFolder, so no file written by one test is seen by another.
class GameSettingsTest : public ::testing::Test {
protected:
    // Where the tests put the settings file: in the fixture's folder, which load() passes as the
    // data folder unless told otherwise.
    std::string settingsPath() const { return folder.path() + "/Flipstakes.tdf"; }
    // The exact bytes the defaults are written as: two quoted paths and the ID, comma-separated,
    // ended by CR LF; for a folder /t the line is
    // "/t/card/standard/ura1.gif","/t/card/standard/",1 in its quotes, then CR LF.
    std::string defaultLine() const
    {
        return "\"" + folder.path() + "/card/standard/ura1.gif\",\"" + folder.path() + "/card/standard/\",1\r\n";
    }

    // The settings as the main menu's Load reads them, the program's folder
    // and the data folder both the test's own unless given.
    void load(const std::string& programFolder = {}, const std::string& dataFolder = {})
    {
        const LoadedSettings loaded = LoadSettings(programFolder.empty() ? folder.path() : programFolder,
            dataFolder.empty() ? folder.path() : dataFolder);
        settings = loaded.settings;
        failedWrite = loaded.failedWrite;
    }

    TempFolder folder;
    GameSettings settings;
    // Holds a value only when load() reports that writing the settings file failed.
    std::optional<FailedWrite> failedWrite;
};

TEST_F(GameSettingsTest, TheDefaultsNameBackOneOfTheStandardSet)
{
    // The defaults depend only on the given program folder, so a path that does not exist works
    // here.
    const GameSettings defaults = DefaultSettings("/opt/flip");
    EXPECT_EQ(defaults.cardBackPath, "/opt/flip/card/standard/ura1.gif");
    EXPECT_EQ(defaults.cardFolder, "/opt/flip/card/standard/");
    EXPECT_EQ(defaults.nextPlayerId, 1);
}

TEST_F(GameSettingsTest, FirstRunTakesTheDefaultsAndWritesThem)
{
    // The fresh folder has no settings file yet.
    load();
    EXPECT_EQ(settings, DefaultSettings(folder.path()));
    EXPECT_EQ(ReadFileBytes(settingsPath()), defaultLine());
    EXPECT_FALSE(failedWrite);
}

TEST_F(GameSettingsTest, AReadableFileIsUsedAsItStands)
{
    // A negative ID and a fourth field are both accepted; only the first three fields are used.
    const std::string line = "\"/sets/night/ura2.gif\",\"/sets/night/\",-4,\"more\"\r\n";
    WriteFileBytes(settingsPath(), line);
    load();
    EXPECT_EQ(settings.cardBackPath, "/sets/night/ura2.gif");
    EXPECT_EQ(settings.cardFolder, "/sets/night/");
    EXPECT_EQ(settings.nextPlayerId, -4);
    EXPECT_EQ(ReadFileBytes(settingsPath()), line) << "a good file is not rewritten";
}

TEST_F(GameSettingsTest, AnUnreadableFileIsReplacedByTheDefaults)
{
    // Each entry is a line that fails to parse; the third field must fit a signed 16-bit value, so
    // 32768 is rejected.
    const std::vector<std::pair<const char*, std::string>> files = {
        {"two fields", "\"/sets/night/ura2.gif\",\"/sets/night/\"\r\n"},
        {"a third field above 32767", "\"/a/ura1.gif\",\"/a/\",32768\r\n"},
        {"a third field that is not a number", "\"/a/ura1.gif\",\"/a/\",next\r\n"},
        {"an empty file", ""},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        WriteFileBytes(settingsPath(), bytes);
        // Cleared so that the check shows the values came from this load, not from the previous
        // pass.
        settings = {};
        load();
        EXPECT_EQ(settings, DefaultSettings(folder.path()));
        EXPECT_EQ(ReadFileBytes(settingsPath()), defaultLine());
    }
}

TEST_F(GameSettingsTest, TheFallBackKeepsEveryRegisteredPlayerWithinReach)
{
    // Player files for IDs 0 to 5; the fall-back raises its next ID past the highest of them.
    for (int id = 0; id <= 5; ++id)
        WriteFileBytes(folder.path() + "/Flipstakes" + std::to_string(id) + ".tsd", "\"p\"," + std::to_string(id));
    // Only two fields, so the defaults are taken, and the next ID becomes one past the highest
    // player file: 5 + 1 = 6.
    WriteFileBytes(settingsPath(), "\"/a/ura1.gif\",\"/a/\"\r\n");
    load();
    GameSettings expected = DefaultSettings(folder.path());
    expected.nextPlayerId = 6;
    EXPECT_EQ(settings, expected) << "paging reaches ID 5 and the free ID after it";
    // The default line ends in 1 then CR LF, so replacing the character three from the end swaps
    // that 1 for the 6.
    EXPECT_EQ(ReadFileBytes(settingsPath()), defaultLine().replace(defaultLine().size() - 3, 1, "6"));

}

TEST_F(GameSettingsTest, AReadableFileWhoseNextIdIsTakenIsRaisedPastThePlayerFilesAndWritten)
{
    // Player files 0 to 3 (ID 2 unreadable, as a file cut short), and the
    // settings of a copy killed between a registration's two writes, or
    // of a second copy that ended later with what it read at its start.
    for (int id : {0, 1, 3})
        WriteFileBytes(folder.path() + "/Flipstakes" + std::to_string(id) + ".tsd",
            "\"p\"," + std::to_string(id) + ",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n");
    // Cut short, but still counted as ID 2 by its name.
    WriteFileBytes(folder.path() + "/Flipstakes2.tsd", "\"p\",2,0,0");
    // stored is the ID in the file and loaded the ID expected after the raise: any ID not above
    // the highest player, 3, becomes 4, and a higher one stays as written.
    const struct {
        const char* what;
        int stored;
        int loaded;
    } cases[] = {
        {"the next ID on a player", 1, 4},
        {"the next ID on the highest player", 3, 4},
        {"a negative next ID", -4, 4},
        {"the next ID past every player", 4, 4},
        {"a next ID far past them", 9, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string line = "\"/a/ura1.gif\",\"/a/\"," + std::to_string(c.stored) + "\r\n";
        WriteFileBytes(settingsPath(), line);
        load();
        EXPECT_EQ(settings, (GameSettings{"/a/ura1.gif", "/a/", static_cast<std::int16_t>(c.loaded)}));
        EXPECT_EQ(ReadFileBytes(settingsPath()),
            c.stored == c.loaded ? line : "\"/a/ura1.gif\",\"/a/\"," + std::to_string(c.loaded) + "\r\n")
            << "a file that reads is written again only when its next ID was raised";
    }
}

TEST_F(GameSettingsTest, OnlyThePlayerFilesOwnNamesRaiseTheFallBacksNextId)
{
    // nextPlayerId is one past the highest ID counted from the names, never above 32767 and never
    // below 1.
    const struct {
        const char* what;
        std::vector<std::string> names;
        int nextPlayerId;
    } cases[] = {
        {"no player file", {}, 1},
        {"only ID 0", {"Flipstakes0.tsd"}, 1},
        {"an unreadable file counts", {"Flipstakes0.tsd", "Flipstakes3.tsd"}, 4},
        {"names the game never writes", {"Flipstakes07.tsd", "Flipstakes+8.tsd", "Flipstakes40000.tsd",
             "Flipstakes9.tsd.unreadable", "Flipstakes9.tsd.Ab12Cd", "flipstakes9.tsd", "Flipstakes9.TSD",
             "Flipstakes 9.tsd", "Flipstakes.tsd"}, 1},
        {"the highest ID stays within 16 bits", {"Flipstakes32767.tsd", "Flipstakes2.tsd"}, 32767},
        {"negative IDs", {"Flipstakes-5.tsd"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh data folder for each case holds no settings file, so each load takes the
        // defaults and only the names decide the next ID.
        TempFolder data;
        for (const std::string& name : c.names)
            WriteFileBytes(data.path() + "/" + name, "");
        load(folder.path(), data.path());
        GameSettings expected = DefaultSettings(folder.path());
        expected.nextPlayerId = static_cast<std::int16_t>(c.nextPlayerId);
        EXPECT_EQ(settings, expected);
    }

    // A folder under a player file's name is no player.
    TempFolder data;
    std::filesystem::create_directory(data.path() + "/Flipstakes12.tsd");
    load(folder.path(), data.path());
    EXPECT_EQ(settings.nextPlayerId, 1);
}

TEST_F(GameSettingsTest, ABackChosenUnderTheFormerInstallFolderIsFoundWhereTheCardSetsLieNow)
{
    // The 1.0 package kept the card sets in /usr/lib/flipstakes; they now lie
    // in /usr/share/flipstakes. A player's settings from then name the old place.
    TempFolder prefix;
    // The card sets are copied from the source tree so that the moved paths name real files.
    const std::string share = prefix.path() + "/usr/share/flipstakes";
    const std::string former = prefix.path() + "/usr/lib/flipstakes";
    std::filesystem::create_directories(share);
    std::filesystem::copy(std::string(FLIPSTAKES_SOURCE_DIR) + "/card", share + "/card",
        std::filesystem::copy_options::recursive);
    // The stored paths name the former folder, with next ID 7.
    const std::string line = "\"" + former + "/card/washi/ura2.gif\",\"" + former + "/card/washi/\",7\r\n";
    WriteFileBytes(settingsPath(), line);

    // share is the program folder; the fixture's folder is the data folder that holds the settings
    // file.
    load(share, folder.path());
    EXPECT_EQ(settings, (GameSettings{share + "/card/washi/ura2.gif", share + "/card/washi/", 7}));
    EXPECT_EQ(ReadFileBytes(settingsPath()), line) << "the file is read as it stands, not rewritten";
    EXPECT_FALSE(failedWrite);

    // The table is dealt with the chosen back and the faces of its set.
    const Deck deck = BuildDeck();
    FixedStride random{1};
    TwoPlayerGame twoPlayer{deck, random};
    twoPlayer.DealTwoPlayerTable();
    ScreenRecorder screen;
    screen.showView(GameKind::TwoPlayer, twoPlayer, ViewOf(twoPlayer.state()), share, settings);
    const CellPicture& back = screen.cell(GameKind::TwoPlayer, 1).picture;
    EXPECT_EQ(back.kind, CellPicture::Kind::Back);
    EXPECT_EQ(back.path, share + "/card/washi/ura2.gif");
    EXPECT_TRUE(FileExists(back.path));
    EXPECT_TRUE(FileExists(TwoPlayerFacePath(settings.cardFolder, 52)));
}

TEST_F(GameSettingsTest, OnlyPathsUnderTheFormerFolderOfTheSamePrefixMoveToTheProgramsFolder)
{
    // readAs is what PathAfterTheMoveToShare returns. A path below <prefix>/lib/flipstakes/, where
    // the program folder is <prefix>/share/flipstakes, has that part swapped for the program
    // folder. Every other path is returned unchanged, including the bare former folder, a
    // different prefix and a program folder of another shape.
    const struct {
        const char* programFolder;
        const char* path;
        const char* readAs;
    } cases[] = {
        {"/usr/share/flipstakes", "/usr/lib/flipstakes/card/washi/ura2.gif", "/usr/share/flipstakes/card/washi/ura2.gif"},
        {"/usr/share/flipstakes", "/usr/lib/flipstakes/card/", "/usr/share/flipstakes/card/"},
        {"/home/u/.local/share/flipstakes", "/home/u/.local/lib/flipstakes/card/standard/ura3.gif",
            "/home/u/.local/share/flipstakes/card/standard/ura3.gif"},
        // Any other place stands.
        {"/usr/share/flipstakes", "/usr/share/flipstakes/card/standard/ura1.gif",
            "/usr/share/flipstakes/card/standard/ura1.gif"},
        {"/usr/share/flipstakes", "/usr/local/lib/flipstakes/card/ura1.gif", "/usr/local/lib/flipstakes/card/ura1.gif"},
        {"/usr/share/flipstakes", "/usr/lib/flipstakes2/card/ura1.gif", "/usr/lib/flipstakes2/card/ura1.gif"},
        {"/usr/share/flipstakes", "/usr/lib/flipstakes", "/usr/lib/flipstakes"},
        {"/usr/share/flipstakes", "/home/u/sets/ura1.gif", "/home/u/sets/ura1.gif"},
        {"/usr/share/flipstakes", "", ""},
        // A build folder has no former place.
        {"/src/build", "/src/lib/flipstakes/card/ura1.gif", "/src/lib/flipstakes/card/ura1.gif"},
        {"/src/build", "/usr/lib/flipstakes/card/ura1.gif", "/usr/lib/flipstakes/card/ura1.gif"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.programFolder) + " " + c.path);
        EXPECT_EQ(PathAfterTheMoveToShare(c.path, c.programFolder), c.readAs);
    }
}

TEST_F(GameSettingsTest, SaveSettingsWritesTheThreeValuesInOrder)
{
    // Non-ASCII path bytes are written between the quotes as they stand.
    settings = {"/sets/和紙/ura0.gif", "/sets/和紙/", 12};
    // SaveSettings returns nothing on success and the failed write otherwise.
    ASSERT_FALSE(SaveSettings(folder.path(), settings));
    EXPECT_EQ(ReadFileBytes(settingsPath()), "\"/sets/和紙/ura0.gif\",\"/sets/和紙/\",12\r\n");
    settings = {};
    load();
    EXPECT_EQ(settings, (GameSettings{"/sets/和紙/ura0.gif", "/sets/和紙/", 12}));
}

TEST_F(GameSettingsTest, AFailedWriteIsReportedAndKeepsTheOldFile)
{
    settings = {"/a/ura1.gif", "/a/", 3};
    ASSERT_FALSE(SaveSettings(folder.path(), settings));
    const std::string before = ReadFileBytes(settingsPath());
    // Block the replacement: a folder stands where the temporary file would be renamed.
    std::filesystem::remove(settingsPath());
    std::filesystem::create_directory(settingsPath());
    std::filesystem::create_directory(settingsPath() + "/keep");
    settings.nextPlayerId = 4;
    const auto failed = SaveSettings(folder.path(), settings);
    ASSERT_TRUE(failed);
    // The failure names the settings path and the error from the write, EISDIR for a folder in the
    // way.
    EXPECT_EQ(SaveFailedMessage(*failed), SaveFailedMessage(settingsPath(), EISDIR));
    std::filesystem::remove_all(settingsPath());

    WriteFileBytes(settingsPath(), before);
    // Saving into a program folder that does not exist also fails, and the settings file already
    // there keeps its bytes.
    EXPECT_TRUE(SaveSettings(folder.path() + "/missing", settings));
    EXPECT_EQ(ReadFileBytes(settingsPath()), before);
    // Every entry left in the folder must be the settings file itself, so neither failed save
    // leaves its temporary file behind.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().filename().string(), "Flipstakes.tdf") << "no temporary file left";
}

// The folder names are raw bytes that are not UTF-8; paths under them must be written and read
// back as those same bytes.
TEST_F(GameSettingsTest, PathsInAFolderNamedInShiftJisOrEucJpReadBackAsTheirBytes)
{
    const struct {
        const char* what;
        std::string name;
    } folders[] = {
        {"Shift-JIS", "\x83\x4a\x81\x5b\x83\x68"}, // カード
        {"EUC-JP", "\xa5\xab\xa1\xbc\xa5\xc9"},     // カード
    };
    for (const auto& f : folders) {
        SCOPED_TRACE(f.what);
        const std::string program = folder.path() + "/" + f.name;
        std::filesystem::create_directories(program + "/card/standard");
        WriteFileBytes(program + "/card/standard/ura1.gif", "GIF89a");
        settings = {};
        load(program, program);
        const GameSettings defaults = DefaultSettings(program);
        EXPECT_EQ(settings, defaults);
        const std::string line = "\"" + program + "/card/standard/ura1.gif\",\"" + program + "/card/standard/\",1\r\n";
        EXPECT_EQ(ReadFileBytes(SettingsFilePath(program)), line) << "written as the folder's bytes";

        // The next start reads the same bytes back, and leaves the file be.
        settings = {};
        load(program, program);
        EXPECT_EQ(settings, defaults);
        EXPECT_EQ(ReadFileBytes(SettingsFilePath(program)), line);
    }

    // A Shift-JIS line whose paths name nothing here is a file from a
    // Windows system, read as Shift-JIS.
    WriteFileBytes(settingsPath(), "\"C:\\\x83\x4a\x81\x5b\x83\x68\\ura1.gif\",\"C:\\\x83\x4a\x81\x5b\x83\x68\\\",3\r\n");
    load();
    // Unlike the folders above, the paths of this line are converted and compare equal to UTF-8
    // text.
    EXPECT_EQ(settings, (GameSettings{"C:\\カード\\ura1.gif", "C:\\カード\\", 3}));
}

} // namespace
