#include "TestSupport.h"

#include "platform/DataFolder.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(DataFolderTest, AWritableProgramFolderKeepsTheFilesBesideTheProgram)
{
    TempFolder folder;
    EXPECT_EQ(DataFolderFor(folder.path(), "/xdg", "/home/u"), folder.path());
}

TEST(DataFolderTest, AProgramFolderThatCannotBeWrittenSendsTheFilesToThePlayersDataFolder)
{
    // A folder that does not exist cannot be written, whoever runs the test.
    const std::string gone = "/nonexistent-flipstakes-folder";
    struct Case {
        const char* xdgDataHome;
        const char* home;
        std::string expected;
    };
    const Case cases[] = {
        {"/xdg", "/home/u", "/xdg/flipstakes"},
        {"/xdg/", "/home/u", "/xdg/flipstakes"},
        {nullptr, "/home/u", "/home/u/.local/share/flipstakes"},
        {"", "/home/u", "/home/u/.local/share/flipstakes"},
        {"relative/path", "/home/u", "/home/u/.local/share/flipstakes"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DataFolderFor(gone, c.xdgDataHome, c.home), c.expected)
            << "XDG_DATA_HOME=" << (c.xdgDataHome ? c.xdgDataHome : "(unset)");
    }
}

TEST(DataFolderTest, ThePlayersDataFolderIsCreatedWithItsParents)
{
    TempFolder home;
    const std::string xdg = home.path() + "/deep/share";
    const char* before = std::getenv("XDG_DATA_HOME");
    const std::string saved = before ? before : "";
    setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    const std::string folder = ChooseDataFolder("/nonexistent-flipstakes-folder");
    if (before)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(folder, xdg + "/flipstakes");
    struct stat info {};
    ASSERT_EQ(stat(folder.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

} // namespace
