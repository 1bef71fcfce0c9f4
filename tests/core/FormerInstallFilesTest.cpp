// A copy installed for one user over the game's 1.0: that version kept the
// settings and player files in <prefix>/lib/flipstakes, this one in
// <prefix>/share/flipstakes. The first start carries them over, whatever
// their number and the open-file limit, and a carrying-over cut short by a
// crash or a full disk is completed at a later start. Root's files of the
// 1.0 package are carried over the same way. Some of these tests run the
// carrying-over in a child process, so they have a timeout.

#include "KilledChild.h"
#include "MountNamespace.h"
#include "TestSupport.h"

#include "platform/AtomicFile.h"
#include "platform/ProgramFolder.h"
#include "players/PlayerRecordFile.h"
#include "shell/FormerInstallFiles.h"
#include "shell/StrayTemporaryFiles.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <cstddef>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/resource.h>
#include <sys/stat.h>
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

// The parent of a prefix of thousands of files: memory where the system
// has it (/dev/shm), as removing thousands of files from a virtual
// machine's disk takes seconds; the test's temporary folder otherwise.
std::string FolderForManyFiles()
{
    std::error_code error;
    if (access("/dev/shm", W_OK) == 0 && fs::is_directory("/dev/shm", error))
        return "/dev/shm";
    return fs::temp_directory_path().string();
}

// A 1.0 folder of many players beside the data folder of this version, in
// a fresh prefix: the settings and `players` player files, each a line of
// the player's own.
struct LargeFormerInstall {
    explicit LargeFormerInstall(int players) : prefix(FolderForManyFiles())
    {
        fs::create_directories(former);
        fs::create_directories(data);
        WriteFileBytes(SettingsFilePath(former), "\"/a/ura1.gif\",\"/a/\"," + std::to_string(players) + "\r\n");
        for (int id = 0; id < players; ++id) {
            std::ofstream(PlayerFilePath(former, static_cast<std::int16_t>(id)), std::ios::binary)
                << "\"p" << id << "\"," << id << ",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
        }
        formerFiles = FilesIn(former);
    }

    TempFolder prefix;
    std::string former = prefix.path() + "/lib/flipstakes";
    std::string data = prefix.path() + "/share/flipstakes";
    std::map<std::string, std::string> formerFiles;
};

std::string Describe(const CarryOverResult& result)
{
    return "copied " + std::to_string(result.copied) + (result.complete ? ", complete" : ", cut short")
        + (result.errorNumber ? std::string(": ") + std::strerror(result.errorNumber) : std::string());
}

TEST(FormerInstallFilesTest, ThousandsOfFilesAreAllCarriedOverUnderTheOpenFileLimitOfADesktopSession)
{
    // A Debian 12 desktop session starts programs with a soft limit of 1024
    // open files; 3000 players are more than that.
    LargeFormerInstall install(3000);
    ASSERT_EQ(install.formerFiles.size(), 3001u);
    ASSERT_TRUE(PassesInChild([&] {
        rlimit limit {};
        getrlimit(RLIMIT_NOFILE, &limit);
        limit.rlim_cur = 1024;
        if (setrlimit(RLIMIT_NOFILE, &limit) != 0)
            return std::string("cannot lower the open-file limit");
        const CarryOverResult result = CarryOverFormerFiles(install.former, install.data);
        return result.complete && result.copied == 3001 ? std::string() : Describe(result);
    }));
    EXPECT_EQ(FilesIn(install.data), install.formerFiles) << "every file, byte for byte, and nothing else";
    EXPECT_EQ(CarryOverFormerInstallFiles(install.data), 0) << "a later start carries nothing again";
}

TEST(FormerInstallFilesTest, ACarryingOverKilledAtARenameIsCompletedAtTheNextStartAndKeepsWhatIsThere)
{
    LargeFormerInstall install(20);
    // Killed as it is about to put its sixth file in place.
    ASSERT_TRUE(KillAtChosenStep([&] {
        CarryOverFormerFiles(install.former, install.data, [](int placed) {
            if (placed == 5)
                raise(SIGKILL);
        });
    }));
    auto left = FilesIn(install.data);
    EXPECT_EQ(left.count(kCarryingOverFile), 1u) << "the carrying-over is marked as begun";
    std::size_t gameFiles = 0;
    for (const auto& [name, bytes] : left)
        gameFiles += install.formerFiles.count(name);
    EXPECT_EQ(gameFiles, 5u);
    ASSERT_EQ(left.count("Flipstakes.tdf"), 1u) << "the settings go first";

    // Written since, as a start raises the next ID: kept as it is.
    const std::string raised = "\"/a/ura1.gif\",\"/a/\",21\r\n";
    WriteFileBytes(SettingsFilePath(install.data), raised);

    // The next start goes on with the rest; then the main menu removes the
    // temporary files the killed run left.
    const CarryOverResult resumed = CarryOverFormerFiles(install.former, install.data);
    EXPECT_TRUE(resumed.complete) << Describe(resumed);
    EXPECT_EQ(resumed.copied, 16);
    EXPECT_EQ(RemoveStrayTemporaryFiles(install.data), 16);
    auto expected = install.formerFiles;
    expected["Flipstakes.tdf"] = raised;
    EXPECT_EQ(FilesIn(install.data), expected) << "every player, the settings written since, no mark";
    EXPECT_EQ(CarryOverFormerFiles(install.former, install.data).copied, 0);
}

TEST(FormerInstallFilesTest, ACarryingOverCutShortByAFullDiskIsCompletedOnceThereIsRoom)
{
    LargeFormerInstall install(40);
    const std::string share = install.prefix.path() + "/share";
    // In a file system of 64 KB, each file taking a page of 4 KB.
    const auto inTmpfs = [&] {
        if (!EnterPrivateMountNamespace() || !MountMemoryFileSystem(share, "size=64k,mode=0755"))
            return std::string("no tmpfs");
        fs::create_directories(install.data);
        const CarryOverResult cut = CarryOverFormerFiles(install.former, install.data);
        if (cut.complete || cut.errorNumber != ENOSPC || cut.copied == 0 || cut.copied >= 41)
            return "on the full disk: " + Describe(cut);
        if (FilesIn(install.data).count(kCarryingOverFile) != 1)
            return std::string("no mark of the carrying-over begun");
        const CarryOverResult shortAgain = CarryOverFormerFiles(install.former, install.data);
        if (shortAgain.complete || shortAgain.copied != 0)
            return "still full: " + Describe(shortAgain);
        // Room is made.
        if (mount(nullptr, share.c_str(), nullptr, MS_REMOUNT, "size=1m") != 0)
            return std::string("cannot make room: ") + std::strerror(errno);
        const CarryOverResult rest = CarryOverFormerFiles(install.former, install.data);
        if (!rest.complete || cut.copied + rest.copied != 41)
            return "after room was made: " + Describe(rest) + " after " + Describe(cut);
        RemoveStrayTemporaryFiles(install.data);
        if (FilesIn(install.data) != install.formerFiles)
            return std::string("the data folder does not hold every file as it was");
        return std::string();
    };
    // Where no file system can be mounted: a limit on the size of a file
    // written makes every write fail, as a full disk does, until it is
    // lifted.
    const auto underAFileSizeLimit = [&] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit {};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit unlimited = limit;
        limit.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &limit);
        const CarryOverResult cut = CarryOverFormerFiles(install.former, install.data);
        if (cut.complete || cut.copied != 0 || cut.errorNumber != EFBIG)
            return "with no room: " + Describe(cut);
        setrlimit(RLIMIT_FSIZE, &unlimited);
        const CarryOverResult rest = CarryOverFormerFiles(install.former, install.data);
        if (!rest.complete || rest.copied != 41)
            return "after room was made: " + Describe(rest);
        return std::string();
    };
    bool mounted = true;
    const ::testing::AssertionResult inMemory = PassesInChild(inTmpfs);
    if (!inMemory && std::string(inMemory.message()).find("no tmpfs") != std::string::npos) {
        mounted = false;
        ASSERT_TRUE(PassesInChild(underAFileSizeLimit));
        EXPECT_EQ(FilesIn(install.data), install.formerFiles);
    } else {
        EXPECT_TRUE(inMemory);
    }
    RecordProperty("full_disk", mounted ? "a tmpfs of 64 KB" : "RLIMIT_FSIZE of 0");
}

TEST(FormerInstallFilesTest, WhereTheSystemRefusesToFlushAWholeDiskEachFileIsFlushedOnItsOwn)
{
    // A sandbox whose filter refuses syncfs, as a seccomp filter of this
    // child's own does here.
    LargeFormerInstall install(20);
    ASSERT_TRUE(PassesInChild([&] {
        sock_filter filter[] = {
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_syncfs, 0, 1),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EPERM & SECCOMP_RET_DATA)),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        };
        sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
        if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
            return std::string("cannot install the filter");
        if (syncfs(0) == 0 || errno != EPERM)
            return std::string("the filter lets syncfs through");
        const CarryOverResult result = CarryOverFormerFiles(install.former, install.data);
        return result.complete && result.copied == 21 ? std::string() : Describe(result);
    }));
    EXPECT_EQ(FilesIn(install.data), install.formerFiles);
}

TEST(FormerInstallFilesTest, ACopyKeepsItsFormerFilesPermissionsAndALinksTargetsPrivacy)
{
    UpgradedPrefix prefix;
    TempFolder elsewhere;
    const std::string target = elsewhere.path() + "/private.tsd";
    WriteFileBytes(target, "\"ひみつ\",2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n");
    ASSERT_EQ(chmod(target.c_str(), 0600), 0);
    fs::create_symlink(target, PlayerFilePath(prefix.former, 2));
    ASSERT_EQ(chmod(SettingsFilePath(prefix.former).c_str(), 0600), 0);
    ASSERT_EQ(chmod(PlayerFilePath(prefix.former, 0).c_str(), 0640), 0);
    ASSERT_EQ(chmod(PlayerFilePath(prefix.former, 1).c_str(), 0644), 0);
    const mode_t mask = umask(022);
    const CarryOverResult result = CarryOverFormerFiles(prefix.former, prefix.data);
    umask(mask);
    EXPECT_EQ(result.copied, 4);
    const auto modeOf = [](const std::string& path) {
        struct stat info {};
        lstat(path.c_str(), &info);
        return info.st_mode & 07777;
    };
    EXPECT_EQ(modeOf(SettingsFilePath(prefix.data)), 0600u);
    EXPECT_EQ(modeOf(PlayerFilePath(prefix.data, 0)), 0640u);
    EXPECT_EQ(modeOf(PlayerFilePath(prefix.data, 1)), 0644u);
    EXPECT_EQ(modeOf(PlayerFilePath(prefix.data, 2)), 0600u) << "the private target's bits, in a file of its own";
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(PlayerFilePath(prefix.data, 2))));
    EXPECT_EQ(ReadFileBytes(PlayerFilePath(prefix.data, 2)), ReadFileBytes(target));
}

TEST(FormerInstallFilesTest, RootsFilesOfThe10PackageAreCarriedOverForRootAlone)
{
    // The package: its data folder /usr/share/flipstakes (here under a
    // prefix), the 1.0 package's folder /usr/lib/flipstakes, and root's own
    // data folder elsewhere.
    UpgradedPrefix usr;
    const GameCopy package{usr.data, CopyKind::InstalledForTheSystem};
    const GameCopy own{usr.data, CopyKind::InstalledForOneUser};
    const GameCopy build{usr.data, CopyKind::BuildFolder};
    EXPECT_EQ(FormerFolderToCarryOver(package, true), usr.former);
    EXPECT_EQ(FormerFolderToCarryOver(package, false), "") << "root's players are no one else's";
    EXPECT_EQ(FormerFolderToCarryOver(own, false), usr.former);
    EXPECT_EQ(FormerFolderToCarryOver(own, true), usr.former);
    EXPECT_EQ(FormerFolderToCarryOver(build, true), "");
    EXPECT_EQ(FormerFolderToCarryOver({usr.prefix.path() + "/opt/game", CopyKind::InstalledForTheSystem}, true), "");

    TempFolder home;
    const std::string rootsData = home.path() + "/.local/share/flipstakes";
    fs::create_directories(rootsData);
    const CarryOverResult result = CarryOverFormerFiles(FormerFolderToCarryOver(package, true), rootsData);
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(result.copied, 3);
    EXPECT_EQ(FilesIn(rootsData).size(), 3u);
    EXPECT_EQ(FilesIn(usr.former), usr.formerFiles) << "the package's former folder is left as it was";
    EXPECT_TRUE(FilesIn(usr.data).empty()) << "nothing is written into the package's tree";

    // The start that was cut short says so, naming the folder.
    EXPECT_EQ(CarryOverCutShortMessage("/usr/lib/flipstakes", ENOSPC),
        "「/usr/lib/flipstakes」にある以前のバージョンのファイルを、すべては引き継げませんでした。"
        "次に起動したときに残りを引き継ぎます。（ディスクがいっぱいです）");
}

} // namespace
