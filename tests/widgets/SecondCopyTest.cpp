// One running copy of the game per data folder. A stand-in for a running
// copy (tests/support/hold_data_folder.cpp) holds a folder's lock as the
// game holds it; a second start on that folder is told so in a message box
// and writes nothing; once the first copy has crashed (it is killed), its
// stale lock is taken over, whatever the lock file holds, whoever it
// belongs to and whatever lies beside it. These tests run a child process,
// so they have a timeout.

#include "MountNamespace.h"
#include "WidgetTestSupport.h"

#include "qt/QtDataFolderLock.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string kAlreadyRunning = "Flipstakes はすでに起動しています。";

// Every file in the folder with its bytes.
std::map<std::string, std::string> FilesIn(const std::string& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file())
            files[entry.path().filename().string()] = ReadFileBytes(entry.path().string());
    }
    return files;
}

// The user nobody, whom a test run by root starts a copy as, to be a
// player who may not write root's files.
constexpr uid_t kNobody = 65534;

bool IsRoot()
{
    return geteuid() == 0;
}

// How a running copy is started.
struct StartedAs {
    uid_t user = static_cast<uid_t>(-1); // another user (root only); -1: as the test
    bool withoutProc = false;            // in a namespace where /proc is not mounted
};

// A running copy of the game on a data folder, killed when the test ends.
class RunningCopy {
public:
    explicit RunningCopy(const std::string& dataFolder, StartedAs as = {})
    {
        int out[2];
        if (pipe(out) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            if (as.withoutProc && !(EnterPrivateMountNamespace() && MountMemoryFileSystem("/proc", "size=4k"))) {
                std::printf("no namespace\n");
                std::fflush(stdout);
                _exit(77);
            }
            if (as.user != static_cast<uid_t>(-1) && (setgroups(0, nullptr) != 0 || setgid(as.user) != 0 || setuid(as.user) != 0))
                _exit(126);
            execl(FLIPSTAKES_HOLD_DATA_FOLDER, FLIPSTAKES_HOLD_DATA_FOLDER, dataFolder.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        char said[32] = {};
        const ssize_t n = read(out[0], said, sizeof said - 1);
        close(out[0]);
        said_ = n > 0 ? std::string(said, static_cast<std::size_t>(n)) : std::string();
    }
    ~RunningCopy() { crash(); }

    const std::string& said() const { return said_; }
    // Ends at once, as a crash would: the lock file stays behind.
    void crash() { end(SIGKILL); }
    // Sends the signal and waits for the end; the signal that ended it.
    int end(int signal)
    {
        int status = 0;
        if (pid_ > 0) {
            kill(pid_, signal);
            waitpid(pid_, &status, 0);
        }
        pid_ = -1;
        return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }

private:
    pid_t pid_ = -1;
    std::string said_;
};

class SecondCopyTest : public WidgetFixture {};

// Every step here is quick, well under a second even on a busy machine: a
// lock file that were read, or a FIFO beside it that were opened, would
// hold the start for seconds or for good.
constexpr auto kQuick = std::chrono::seconds(2);

TEST_F(SecondCopyTest, ASecondStartOnAFolderInUseSaysSoAndWritesNothing)
{
    // The first copy has played: its settings and a player are on the disk.
    WriteFileBytes(file("Flipstakes.tdf"), "\"/a/ura1.gif\",\"/a/\",2\r\n");
    WriteFileBytes(file("Flipstakes0.tsd"), "\"あきら\",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n");
    RunningCopy first(folder.path());
    ASSERT_EQ(first.said(), "held\n");
    const auto before = FilesIn(folder.path());
    ASSERT_EQ(before.count("Flipstakes.lock"), 1u) << "the lock lies in the data folder";

    EXPECT_EQ(LockDataFolderForRun(folder.path()), nullptr);
    EXPECT_EQ(modal.messages(), std::vector<std::string>{kAlreadyRunning});
    EXPECT_EQ(FilesIn(folder.path()), before) << "nothing written, the first copy's lock untouched";

    // Another data folder is free.
    TempFolder other;
    modal.said.clear();
    const auto lock = LockDataFolderForRun(other.path());
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->state(), DataFolderLock::State::Held);
    EXPECT_TRUE(modal.said.empty());
}

TEST_F(SecondCopyTest, TheLockOfACrashedCopyIsTakenOverAndGoesWithTheRun)
{
    RunningCopy first(folder.path());
    ASSERT_EQ(first.said(), "held\n");
    first.crash();
    ASSERT_TRUE(FileExists(file("Flipstakes.lock"))) << "a crash leaves the lock file behind";

    {
        const auto lock = LockDataFolderForRun(folder.path());
        ASSERT_NE(lock, nullptr);
        EXPECT_EQ(lock->state(), DataFolderLock::State::Held);
        EXPECT_TRUE(modal.said.empty()) << "nothing to tell";
        // Held now by this run: another copy is refused.
        RunningCopy second(folder.path());
        EXPECT_EQ(second.said(), "refused\n");
    }
    EXPECT_FALSE(FileExists(file("Flipstakes.lock"))) << "the end of the run removes it";
    RunningCopy third(folder.path());
    EXPECT_EQ(third.said(), "held\n");
}

TEST_F(SecondCopyTest, ARunEndedByALogoutOrCtrlCRemovesItsLock)
{
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        RunningCopy copy(folder.path());
        ASSERT_EQ(copy.said(), "held\n");
        EXPECT_EQ(copy.end(signal), signal) << "it ends as the signal ends it";
        EXPECT_FALSE(FileExists(file("Flipstakes.lock")));
        RunningCopy next(folder.path());
        EXPECT_EQ(next.said(), "held\n") << "the next start runs";
    }
}

TEST_F(SecondCopyTest, AFolderWhereNoLockCanBeMadeIsPlayedWithoutOne)
{
    const std::string missing = file("missing");
    const auto lock = LockDataFolderForRun(missing);
    ASSERT_NE(lock, nullptr) << "the run goes on; its saves will say what is wrong";
    EXPECT_EQ(lock->state(), DataFolderLock::State::NoLock);
    EXPECT_TRUE(modal.said.empty());
    EXPECT_FALSE(fs::exists(missing));

    // Something else than a file under the lock's name, which would never
    // answer or never end when read, is left alone.
    const struct {
        const char* what;
        std::function<void(const std::string&)> make;
    } others[] = {
        {"a FIFO", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"a link to /dev/zero", [](const std::string& path) { fs::create_symlink("/dev/zero", path); }},
    };
    for (const auto& other : others) {
        SCOPED_TRACE(other.what);
        TempFolder data;
        other.make(data.path() + "/Flipstakes.lock");
        const auto unlocked = LockDataFolderForRun(data.path());
        ASSERT_NE(unlocked, nullptr);
        EXPECT_EQ(unlocked->state(), DataFolderLock::State::NoLock);
        EXPECT_TRUE(modal.said.empty());
    }
}

TEST_F(SecondCopyTest, AFolderNamedInShiftJisIsLockedAsWell)
{
    const std::string data = file("\x83\x4a\x81\x5b\x83\x68"); // カード in Shift-JIS
    fs::create_directory(data);
    RunningCopy first(data);
    ASSERT_EQ(first.said(), "held\n");
    EXPECT_TRUE(FileExists(data + "/Flipstakes.lock"));
    EXPECT_EQ(LockDataFolderForRun(data), nullptr);
    EXPECT_EQ(modal.messages(), std::vector<std::string>{kAlreadyRunning});
    first.crash();
    modal.said.clear();
    EXPECT_NE(LockDataFolderForRun(data), nullptr);
    EXPECT_TRUE(modal.said.empty());
}

TEST_F(SecondCopyTest, AFolderUnderTheLocksNameKeepsASecondCopyOutAsTheFileWould)
{
    fs::create_directory(file("Flipstakes.lock"));
    RunningCopy first(folder.path());
    ASSERT_EQ(first.said(), "held\n");
    EXPECT_EQ(LockDataFolderForRun(folder.path()), nullptr);
    EXPECT_EQ(modal.messages(), std::vector<std::string>{kAlreadyRunning});
    first.crash();
    modal.said.clear();
    const auto lock = LockDataFolderForRun(folder.path());
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->state(), DataFolderLock::State::Held);
    EXPECT_TRUE(fs::is_directory(file("Flipstakes.lock"))) << "left as it was";
}

// A sparse file of the given size: it takes no room on the disk.
void MakeSparse(const std::string& path, off_t size)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, size), 0);
    close(fd);
}

TEST_F(SecondCopyTest, TheStaleLockOfEveryKindIsTakenOverAtOnceAndStillKeepsASecondCopyOut)
{
    const struct {
        const char* what;
        std::function<void(const std::string& folder)> leave;
    } stale[] = {
        // Killed between making the file and writing into it.
        {"an empty lock file", [](const std::string& f) { WriteFileBytes(f + "/Flipstakes.lock", ""); }},
        {"garbage", [](const std::string& f) { WriteFileBytes(f + "/Flipstakes.lock", "\xff\xfe\x00\x01 not a lock\n\n\n"); }},
        // A sandbox with a PID namespace of its own: the crashed run and the
        // new one have the same PID.
        {"a lock naming the new run's own PID, as an earlier version wrote it",
            [](const std::string& f) {
                WriteFileBytes(f + "/Flipstakes.lock", std::to_string(getpid()) + "\nflipstakes\nhost\n");
            }},
        {"a lock file of 3 GiB, sparse, with a FIFO and a huge file beside it",
            [](const std::string& f) {
                MakeSparse(f + "/Flipstakes.lock", 3LL << 30);
                ASSERT_EQ(mkfifo((f + "/Flipstakes.lock.rmlock").c_str(), 0644), 0);
                MakeSparse(f + "/Flipstakes.lock.tmp", 3LL << 30);
            }},
    };
    for (const auto& kind : stale) {
        SCOPED_TRACE(kind.what);
        TempFolder data;
        kind.leave(data.path());
        const auto start = std::chrono::steady_clock::now();
        {
            RunningCopy first(data.path());
            ASSERT_EQ(first.said(), "held\n");
            modal.said.clear();
            EXPECT_EQ(LockDataFolderForRun(data.path()), nullptr) << "a second start is still refused";
            EXPECT_EQ(modal.messages(), std::vector<std::string>{kAlreadyRunning});
        }
        modal.said.clear();
        const auto lock = LockDataFolderForRun(data.path());
        ASSERT_NE(lock, nullptr);
        EXPECT_EQ(lock->state(), DataFolderLock::State::Held);
        EXPECT_TRUE(modal.said.empty());
        EXPECT_LT(std::chrono::steady_clock::now() - start, kQuick);
    }
}

// Makes path owned by the user, as another user's file is.
void GiveTo(const std::string& path, uid_t user)
{
    ASSERT_EQ(lchown(path.c_str(), user, user), 0) << path;
}

TEST_F(SecondCopyTest, ACrashedRunsLockTheNextPlayerMayNotWriteIsTakenOver)
{
    // The player who starts next: nobody, where root runs the test; the
    // test's own user otherwise, where only a folder made read-only can be
    // arranged.
    const StartedAs player{IsRoot() ? kNobody : static_cast<uid_t>(-1)};
    const struct {
        const char* what;
        bool needsRoot;
        std::function<void(const std::string& folder)> leave;
    } cases[] = {
        {"a folder shared by two users, the other user's run crashed", true,
            [](const std::string& f) {
                ASSERT_EQ(chmod(f.c_str(), 01777), 0);
                WriteFileBytes(f + "/Flipstakes.lock", "");
                ASSERT_EQ(chmod((f + "/Flipstakes.lock").c_str(), 0644), 0);
            }},
        {"the player's own folder, a run with sudo killed in it", true,
            [](const std::string& f) {
                GiveTo(f, kNobody);
                WriteFileBytes(f + "/Flipstakes.lock", "");
                ASSERT_EQ(chmod((f + "/Flipstakes.lock").c_str(), 0644), 0);
            }},
        {"the player's own folder made read-only after a crash", false,
            [](const std::string& f) {
                WriteFileBytes(f + "/Flipstakes.lock", "4242\nflipstakes\nhost\n");
                if (IsRoot()) {
                    GiveTo(f, kNobody);
                    GiveTo(f + "/Flipstakes.lock", kNobody);
                }
                ASSERT_EQ(chmod((f + "/Flipstakes.lock").c_str(), 0444), 0);
                ASSERT_EQ(chmod(f.c_str(), 0555), 0);
            }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && !IsRoot())
            continue;
        TempFolder parent;
        const std::string data = parent.path() + "/data";
        fs::create_directory(data);
        ASSERT_EQ(chmod(parent.path().c_str(), 0755), 0);
        c.leave(data);
        {
            RunningCopy next(data, player);
            EXPECT_EQ(next.said(), "held\n");
            RunningCopy another(data, player);
            EXPECT_EQ(another.said(), "refused\n") << "and keeps a second copy out";
        }
        RunningCopy after(data, player);
        EXPECT_EQ(after.said(), "held\n");
        chmod(data.c_str(), 0755);
    }
}

TEST_F(SecondCopyTest, ALockFileThePlayerMayNotOpenRefusesTheStartAndNamesTheFileToRemove)
{
    const std::string data = file("data");
    fs::create_directory(data);
    const std::string lockFile = data + "/Flipstakes.lock";
    WriteFileBytes(lockFile, "");
    // Another user's private file: root's, for nobody; for the test's own
    // user, a file of its own it has taken every right to away from.
    ASSERT_EQ(chmod(lockFile.c_str(), IsRoot() ? 0600 : 0), 0);
    const std::string expected = "「" + lockFile + "」を開けないため、Flipstakes がほかで起動しているかどうかを"
        "確かめられません。起動していなければ、このファイルを削除してから、もう一度起動してください。";
    EXPECT_EQ(UnopenableLockMessage(data).toStdString(), expected);
    if (IsRoot()) {
        ASSERT_EQ(chmod(folder.path().c_str(), 0755), 0);
        ASSERT_EQ(chmod(data.c_str(), 0777), 0);
        RunningCopy player(data, {kNobody});
        EXPECT_EQ(player.said(), "unopenable\n");
    } else {
        EXPECT_EQ(LockDataFolderForRun(data), nullptr);
        EXPECT_EQ(modal.messages(), std::vector<std::string>{expected});
    }
    EXPECT_EQ(FilesIn(data).count("Flipstakes.lock"), 1u) << "left for the player to remove";
    // Once removed, the game starts.
    fs::remove(lockFile);
    modal.said.clear();
    const auto lock = LockDataFolderForRun(data);
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->state(), DataFolderLock::State::Held);
}

TEST_F(SecondCopyTest, WithoutProcAFolderNamedInShiftJisIsLockedAsWell)
{
    if (kProgramsNeedProc)
        GTEST_SKIP() << "a program built with the sanitizers cannot start without /proc";
    const std::string data = file("\x83\x4a\x81\x5b\x83\x68"); // カード in Shift-JIS
    fs::create_directory(data);
    RunningCopy first(data, {static_cast<uid_t>(-1), true});
    if (first.said() == "no namespace\n")
        GTEST_SKIP() << "no mount namespace can be made here to hide /proc";
    ASSERT_EQ(first.said(), "held\n");
    RunningCopy second(data, {static_cast<uid_t>(-1), true});
    EXPECT_EQ(second.said(), "refused\n");
}

} // namespace
