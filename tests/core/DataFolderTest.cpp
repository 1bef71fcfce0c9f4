#include "TestSupport.h"

#include "platform/DataFolder.h"
#include "platform/ProgramFolder.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(DataFolderTest, TheInstallsFileTellsAnInstalledCopyFromABuildFolderAndWhomItServes)
{
    // An install as cmake/Install.cmake lays it out: the program in bin/,
    // its data folder in share/flipstakes.
    TempFolder prefix;
    const std::string bin = prefix.path() + "/bin";
    const std::string data = prefix.path() + "/share/flipstakes";
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(data);
    const struct {
        const char* what;
        const char* installedFor; // nullptr: no such file
        GameCopy expected;
    } cases[] = {
        {"no file: a build folder, card/ beside the program", nullptr, {bin, CopyKind::BuildFolder}},
        {"one user's copy", "user\n", {data, CopyKind::InstalledForOneUser}},
        {"one user's copy, without the line's end", "user", {data, CopyKind::InstalledForOneUser}},
        {"the package's copy", "system\n", {data, CopyKind::InstalledForTheSystem}},
        // A file that says anything else keeps the copy's tree unwritten.
        {"an empty file", "", {data, CopyKind::InstalledForTheSystem}},
        {"another word", "User\n", {data, CopyKind::InstalledForTheSystem}},
        {"user after a first line", "\nuser\n", {data, CopyKind::InstalledForTheSystem}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(data + "/installed-for");
        if (c.installedFor)
            WriteFileBytes(data + "/installed-for", c.installedFor);
        EXPECT_EQ(FindGameCopy(bin, "../share/flipstakes"), c.expected);
        EXPECT_EQ(FindGameCopy(bin + "/", "../share/flipstakes/"), c.expected) << "written with trailing slashes";
    }

    // A folder by the file's name is no install's file.
    std::filesystem::remove(data + "/installed-for");
    std::filesystem::create_directory(data + "/installed-for");
    EXPECT_EQ(FindGameCopy(bin, "../share/flipstakes"), (GameCopy{bin, CopyKind::BuildFolder}));

    // An install that keeps the data beside the program.
    WriteFileBytes(bin + "/installed-for", "user\n");
    EXPECT_EQ(FindGameCopy(bin, "."), (GameCopy{bin, CopyKind::InstalledForOneUser}));
}

TEST(DataFolderTest, ADamagedInstalledForFileNeitherMakesAnInstallABuildFolderNorHoldsTheStartUp)
{
    // An install as cmake/Install.cmake lays it out, its installed-for file
    // removed, replaced by a FIFO or grown to 2 GiB: the copy is still
    // installed, serving whom its build was configured for, and decided at
    // once (a FIFO is never waited on; these tests have a timeout).
    TempFolder prefix;
    const std::string bin = prefix.path() + "/bin";
    const std::string data = prefix.path() + "/share/flipstakes";
    const std::string marker = data + "/installed-for";
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(data + "/card/standard");
    const struct {
        const char* what;
        std::function<void()> damage;
    } damages[] = {
        {"removed", [] {}},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(marker.c_str(), 0644), 0); }},
        {"2 GiB of zeros, sparse", [&] { ASSERT_EQ(truncate((WriteFileBytes(marker, "user\n"), marker).c_str(), 2LL << 30), 0); }},
        {"a link to /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", marker); }},
    };
    for (const auto& d : damages) {
        SCOPED_TRACE(d.what);
        std::filesystem::remove(marker);
        d.damage();
        for (const bool forTheSystem : {false, true}) {
            const auto start = std::chrono::steady_clock::now();
            const GameCopy copy = FindGameCopy(bin, "../share/flipstakes", forTheSystem);
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
            EXPECT_EQ(copy, (GameCopy{data, forTheSystem ? CopyKind::InstalledForTheSystem : CopyKind::InstalledForOneUser}))
                << (forTheSystem ? "the package's build" : "a build for one user");
        }
    }
    // What a readable file says stands, whatever the build.
    std::filesystem::remove(marker);
    WriteFileBytes(marker, "user\n");
    EXPECT_EQ(FindGameCopy(bin, "../share/flipstakes", true), (GameCopy{data, CopyKind::InstalledForOneUser}));

    // A build folder stays one, with card/ beside the program, whatever lies
    // where an install would put its data.
    std::filesystem::remove(marker);
    std::filesystem::create_directories(bin + "/card");
    EXPECT_EQ(FindGameCopy(bin, "../share/flipstakes", true), (GameCopy{bin, CopyKind::BuildFolder}));
}

TEST(DataFolderTest, TheRunningProgramsFolderHoldsTheTestProgram)
{
    const std::string folder = RunningProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.front(), '/');
    EXPECT_NE(folder.back(), '/');
    EXPECT_TRUE(FileExists(folder + "/flipstakes_core_tests")) << folder;
}

TEST(DataFolderTest, ABuildFolderOrOneUsersCopyKeepsTheFilesInItsOwnFolderWhetherOrNotItMayWriteThere)
{
    TempFolder writable;
    // A folder that does not exist cannot be written, whoever runs the test.
    const std::string unwritable = "/nonexistent-flipstakes-folder";
    for (const std::string& folder : {writable.path(), unwritable}) {
        for (const CopyKind kind : {CopyKind::BuildFolder, CopyKind::InstalledForOneUser}) {
            SCOPED_TRACE(folder + (kind == CopyKind::BuildFolder ? " build folder" : " one user's copy"));
            EXPECT_EQ(DataFolderFor({folder, kind}, "/xdg", "/home/u"), folder);
        }
    }
}

TEST(DataFolderTest, ACopyForTheSystemKeepsTheFilesInThePlayersDataFolderEvenWhereItCouldWrite)
{
    // The tree of a system copy is never written: not even when the program
    // may write there, as root may into /usr.
    TempFolder writable;
    ASSERT_EQ(access(writable.path().c_str(), W_OK), 0);
    const std::string tree = writable.path();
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
        {"/", "/home/u", "/flipstakes"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DataFolderFor({tree, CopyKind::InstalledForTheSystem}, c.xdgDataHome, c.home), c.expected)
            << "XDG_DATA_HOME=" << (c.xdgDataHome ? c.xdgDataHome : "(unset)");
    }

    // An XDG_DATA_HOME that would name the tree, or a folder in it.
    const std::string share = "/usr/share";
    const GameCopy package{share + "/flipstakes", CopyKind::InstalledForTheSystem};
    EXPECT_EQ(DataFolderFor(package, "/usr/share", "/home/u"), "/home/u/.local/share/flipstakes");
    EXPECT_EQ(DataFolderFor(package, "/usr/share/flipstakes/card", "/home/u"), "/home/u/.local/share/flipstakes");
    EXPECT_EQ(DataFolderFor(package, "/usr/share/flipstakes2", "/home/u"), "/usr/share/flipstakes2/flipstakes");
}

TEST(DataFolderTest, ACopyForTheSystemNeverWritesIntoItsTreeThroughALinkOrAHomeInsideIt)
{
    // The package's tree under a prefix, as root would run it: a link to
    // the tree's share/ (or to the tree itself) as XDG_DATA_HOME, and a HOME
    // inside the tree, a link to it, or the tree itself.
    TempFolder usr;
    const std::string share = usr.path() + "/share";
    const std::string tree = share + "/flipstakes";
    std::filesystem::create_directories(tree + "/card");
    TempFolder links;
    std::filesystem::create_directory_symlink(share, links.path() + "/share");
    std::filesystem::create_directory_symlink(tree, links.path() + "/tree");
    const GameCopy package{tree, CopyKind::InstalledForTheSystem};
    const passwd* entry = getpwuid(getuid());
    ASSERT_NE(entry, nullptr);
    const std::string usersOwn = std::string(entry->pw_dir) + "/.local/share/flipstakes";
    const struct {
        std::string xdgDataHome;
        std::string home;
        std::string expected;
    } cases[] = {
        {links.path() + "/share", "/home/u", "/home/u/.local/share/flipstakes"},
        {links.path() + "/share/", "/home/u", "/home/u/.local/share/flipstakes"},
        {links.path() + "/tree/card", "/home/u", "/home/u/.local/share/flipstakes"},
        {links.path() + "/share/../share", "/home/u", "/home/u/.local/share/flipstakes"},
        {"", tree, usersOwn},
        {"", tree + "/home/root", usersOwn},
        {"", links.path() + "/tree", usersOwn},
        {share, links.path() + "/tree", usersOwn},
        {"", links.path(), links.path() + "/.local/share/flipstakes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("XDG_DATA_HOME=" + c.xdgDataHome + " HOME=" + c.home);
        const std::string folder = DataFolderFor(package, c.xdgDataHome.c_str(), c.home.c_str());
        EXPECT_EQ(folder, c.expected);
        const std::string resolved = std::filesystem::weakly_canonical(folder).string();
        EXPECT_NE(resolved.rfind(tree, 0), 0u) << "inside the tree: " << resolved;
    }
}

TEST(DataFolderTest, ThePlayersDataFolderIsCreatedWithItsParentsAndTheTreeIsLeftAlone)
{
    TempFolder home;
    TempFolder tree;
    const std::string xdg = home.path() + "/deep/share";
    const char* before = std::getenv("XDG_DATA_HOME");
    const std::string saved = before ? before : "";
    setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    const std::string folder = ChooseDataFolder({tree.path(), CopyKind::InstalledForTheSystem});
    const std::string own = ChooseDataFolder({tree.path() + "/own", CopyKind::InstalledForOneUser});
    if (before)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(folder, xdg + "/flipstakes");
    struct stat info {};
    ASSERT_EQ(stat(folder.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(own, tree.path() + "/own");
    EXPECT_FALSE(std::filesystem::exists(own)) << "one user's copy makes no folder: its own is there";
    EXPECT_TRUE(std::filesystem::is_empty(tree.path()));
}

} // namespace
