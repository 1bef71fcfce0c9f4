/*
 * Covers the start-up sweep that removes temporary files left behind by a write that stopped
 * before its rename. A name counts as one only if it is the name of a file the game writes plus a
 * six-letter-or-digit suffix. Only regular files directly in the data folder go. A file still
 * locked by its writer stays. The main menu's load runs the sweep.
 */
#include "TestSupport.h"

#include "platform/AtomicFile.h"
#include "shell/MainMenu.h"
#include "shell/StrayTemporaryFiles.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Sorted, so comparisons do not depend on the order the folder lists its entries.
std::vector<std::string> FileNames(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(TemporaryFileTargetTest, NamesTheFileATemporaryFileWouldReplace)
{
    EXPECT_EQ(TemporaryFileTarget("Flipstakes3.tsd.a8Zq0c"), "Flipstakes3.tsd");
    EXPECT_EQ(TemporaryFileTarget("Flipstakes.tdf.XXXXXX"), "Flipstakes.tdf");
    // Each of these is refused: a suffix of five or seven characters, a hyphen, a word suffix, an
    // underscore instead of a dot, or no target name at all.
    for (const char* name : {"Flipstakes3.tsd", "Flipstakes3.tsd.a8Zq0", "Flipstakes3.tsd.a8Zq0cc",
             "Flipstakes3.tsd.a8-q0c", "Flipstakes3.tsd.unreadable", "Flipstakes3.tsd_a8Zq0c", ".a8Zq0c"})
        EXPECT_FALSE(TemporaryFileTarget(name)) << name;
}

using StrayTemporaryFilesTest = GameFixture;

TEST_F(StrayTemporaryFilesTest, OnlyTheGamesOwnTemporaryFilesAreRemoved)
{
    const std::vector<std::string> strays = {"Flipstakes.tdf.Ab3dE9", "Flipstakes3.tsd.zzzzzz",
        "Flipstakes0.tsd.000000", "Flipstakes-2.tsd.A1b2C3", "Flipstakes.sav.x7Y8z9"};
    // A player number with a leading zero or as large as 40000, another base name, a lowercase
    // name and set-aside names are not temporary files of the game.
    const std::vector<std::string> kept = {"Flipstakes.tdf", "Flipstakes3.tsd", "Flipstakes03.tsd.abcdef",
        "Flipstakes3.tsd.abcde", "Flipstakes3.tsd.abcdefg", "Flipstakes3.tsd.ab-def", "Flipstakes3.tsd.unreadable",
        "Flipstakes3.tsd.unreadable.2", "Flipstakes40000.tsd.abcdef", "Other.tdf.abcdef", "notes.txt.abcdef",
        "flipstakes3.tsd.abcdef", "Flipstakes.sav", "Flipstakes.sav.unreadable", "Flipstakes.sav.unreadable.2"};
    for (const auto& name : strays)
        WriteFileBytes(folder.path() + "/" + name, "\"half");
    for (const auto& name : kept)
        WriteFileBytes(folder.path() + "/" + name, "mine");
    // Not a file the game writes, nor in the data folder itself.
    fs::create_directory(folder.path() + "/Flipstakes5.tsd.abcdef");
    // Neither the folder nor the link is removed, though their names match, and the sweep does not
    // go into "sub".
    fs::create_symlink(folder.path() + "/Flipstakes3.tsd", folder.path() + "/Flipstakes6.tsd.abcdef");
    fs::create_directory(folder.path() + "/sub");
    WriteFileBytes(folder.path() + "/sub/Flipstakes1.tsd.abcdef", "");

    EXPECT_EQ(RemoveStrayTemporaryFiles(folder.path()), 5);
    std::vector<std::string> expected = kept;
    expected.insert(expected.end(), {"Flipstakes5.tsd.abcdef", "Flipstakes6.tsd.abcdef", "sub"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FileNames(folder.path()), expected);
    EXPECT_TRUE(FileExists(folder.path() + "/sub/Flipstakes1.tsd.abcdef"));
    for (const auto& name : kept)
        EXPECT_EQ(ReadFileBytes(folder.path() + "/" + name), "mine") << name;
}

TEST_F(StrayTemporaryFilesTest, AFileThatIsStillBeingWrittenStays)
{
    // A live writer holds its temporary file locked until it has renamed it.
    const std::string path = folder.path() + "/Flipstakes7.tsd.Live00";
    WriteFileBytes(path, "");
    const int writer = open(path.c_str(), O_RDONLY);
    ASSERT_GE(writer, 0);
    // The lock is held on another open of the file, so the sweep cannot take it and must leave the
    // file.
    ASSERT_EQ(flock(writer, LOCK_EX), 0);
    EXPECT_EQ(RemoveStrayTemporaryFiles(folder.path()), 0);
    EXPECT_TRUE(FileExists(path));
    close(writer);
    EXPECT_EQ(RemoveStrayTemporaryFiles(folder.path()), 1) << "once its writer is gone";
    EXPECT_FALSE(FileExists(path));
}

TEST_F(StrayTemporaryFilesTest, TheMainMenusLoadAtStartUpRemovesThem)
{
    ASSERT_FALSE(SaveSettings(folder.path(), settings));
    WriteFileBytes(folder.path() + "/Flipstakes.tdf.q1W2e3", "\"/half");
    WriteFileBytes(folder.path() + "/Flipstakes12.tsd.q1W2e3", "\"half");
    // Only the settings file is left, and the half-written settings file was not read in its
    // place.
    const LoadedSettings loaded = MainMenuLoad(folder.path(), folder.path());
    EXPECT_EQ(FileNames(folder.path()), std::vector<std::string>{"Flipstakes.tdf"});
    EXPECT_EQ(loaded.settings, DefaultSettings(folder.path()));
}

} // namespace
