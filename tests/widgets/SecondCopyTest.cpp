// One running copy of the game per data folder. A stand-in for a running
// copy (tests/support/hold_data_folder.cpp) holds a folder's lock as the
// game holds it; a second start on that folder is told so in a message box
// and writes nothing; once the first copy has crashed (it is killed), its
// stale lock is taken over. These tests run a child process, so they have a
// timeout.

#include "WidgetTestSupport.h"

#include "qt/QtDataFolderLock.h"

#include <QLockFile>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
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

// A running copy of the game on a data folder, killed when the test ends.
class RunningCopy {
public:
    explicit RunningCopy(const std::string& dataFolder)
    {
        int out[2];
        if (pipe(out) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            execl(FLIPSTAKES_HOLD_DATA_FOLDER, FLIPSTAKES_HOLD_DATA_FOLDER, dataFolder.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        char said[16] = {};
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
        {"a folder", [](const std::string& path) { fs::create_directory(path); }},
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

} // namespace
