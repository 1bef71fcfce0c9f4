// A file that cannot be written is reported with its path and, after the
// message, why: the error the write met, in Japanese. The failures are made
// for real where a test can make them, and the file is written the way the
// end of a game writes it.

#include "TestSupport.h"

#include "shell/SaveFailedMessage.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <sys/resource.h>

namespace fs = std::filesystem;

namespace {

const std::string kCannotSave = "に書き込めなかったため、保存できませんでした。";

TEST(SaveFailedMessageTest, EachWriteErrorIsReportedWithItsReason)
{
    struct Case {
        const char* what;
        // Makes the data folder (under folder) fail to take a player file.
        std::function<std::string(const std::string& folder)> make;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"a missing data folder", [](const std::string& folder) { return folder + "/missing"; },
            "（フォルダーがありません）"},
        {"a file in the data folder's place",
            [](const std::string& folder) {
                WriteFileBytes(folder + "/file", "x");
                return folder + "/file";
            },
            "（フォルダーがありません）"},
        {"a folder in the player file's place",
            [](const std::string& folder) {
                fs::create_directories(folder + "/data/Flipstakes4.tsd/keep");
                return folder + "/data";
            },
            "（同じ名前のフォルダーがあります）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string data = c.make(folder.path());
        const auto failed = WritePlayerRecord(data, NewPlayerRecord("あきら", 4));
        ASSERT_TRUE(failed);
        EXPECT_EQ(SaveFailedMessage(*failed), "「" + data + "/Flipstakes4.tsd」" + kCannotSave + c.reason);
    }
}

TEST(SaveFailedMessageTest, AnErrorWithoutAReasonOfItsOwnIsReportedAsAnError)
{
    // The system's limit on a file's size, below the length of a record:
    // the write itself fails (EFBIG).
    TempFolder folder;
    rlimit old {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = old;
    tiny.rlim_cur = 10;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    const auto failed = WritePlayerRecord(folder.path(), NewPlayerRecord("あきら", 2));
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    ASSERT_TRUE(failed);
    EXPECT_EQ(SaveFailedMessage(*failed),
        "「" + folder.path() + "/Flipstakes2.tsd」" + kCannotSave + "（書き込み中にエラーが起きました）");
    EXPECT_FALSE(FileExists(folder.path() + "/Flipstakes2.tsd"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 0) << "no temporary file left";
}

TEST(SaveFailedMessageTest, AFolderNamedInShiftJisOrEucJpIsNamedAsTheChooserShowsIt)
{
    // The save meets a folder in the player file's place, in a data folder
    // whose name is カード in Shift-JIS or in EUC-JP, below a folder named
    // in UTF-8; bytes that are neither stay as they are.
    const struct {
        const char* what;
        std::string name;
        std::string shown;
    } folders[] = {
        {"Shift-JIS", "\x83\x4a\x81\x5b\x83\x68", "カード"},
        {"EUC-JP", "\xa5\xab\xa1\xbc\xa5\xc9", "カード"},
        {"neither", "\xff\xfe", "\xff\xfe"},
    };
    for (const auto& f : folders) {
        SCOPED_TRACE(f.what);
        TempFolder folder;
        const std::string data = folder.path() + "/遊び/" + f.name;
        fs::create_directories(data + "/Flipstakes4.tsd");
        const auto failed = WritePlayerRecord(data, NewPlayerRecord("あきら", 4));
        ASSERT_TRUE(failed);
        EXPECT_EQ(SaveFailedMessage(*failed), "「" + folder.path() + "/遊び/" + f.shown
            + "/Flipstakes4.tsd」" + kCannotSave + "（同じ名前のフォルダーがあります）");
    }
}

TEST(SaveFailedMessageTest, AFullDiskAndAMissingPermissionHaveReasonsOfTheirOwn)
{
    // Errors a test cannot make without mounting a file system or losing
    // root: the message as the write's error number gives it.
    const struct {
        int number;
        const char* reason;
    } cases[] = {
        {ENOSPC, "（ディスクがいっぱいです）"},
        {EDQUOT, "（ディスクがいっぱいです）"},
        {EACCES, "（書き込む権限がありません）"},
        {EPERM, "（書き込む権限がありません）"},
        {EROFS, "（書き込む権限がありません）"},
        {ENOENT, "（フォルダーがありません）"},
        {ENOTDIR, "（フォルダーがありません）"},
        {EISDIR, "（同じ名前のフォルダーがあります）"},
        {EIO, "（書き込み中にエラーが起きました）"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SaveFailedMessage("/d/Flipstakes.tdf", c.number),
            "「/d/Flipstakes.tdf」に書き込めなかったため、保存できませんでした。" + std::string(c.reason))
            << c.number;
    }
}

} // namespace
