// The program finds its own folder as the bytes the system gives, whatever
// their encoding: a copy of a small program that prints what the game takes
// for its folder is run from folders named in UTF-8, Shift-JIS and EUC-JP,
// also where /proc is not mounted. Runs processes, so it has a timeout.

#include "MountNamespace.h"
#include "TestSupport.h"

#include "platform/ProgramFolder.h"

#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// What the program at path prints, run with the given locale; nothing when
// it fails. Before it starts, the child runs `before` (false: give up).
std::optional<std::string> OutputOf(const std::string& path, const char* locale, bool (*before)() = nullptr)
{
    int out[2];
    if (pipe(out) != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        setenv("LC_ALL", locale, 1);
        if (before && !before())
            _exit(77);
        execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string printed;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        printed.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77 && before)
        return "(no namespace)";
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return printed;
}

// Hides /proc, as a sandbox that does not mount it leaves the program.
bool WithoutProc()
{
    return EnterPrivateMountNamespace() && MountMemoryFileSystem("/proc", "size=4k")
        && access("/proc/self/exe", F_OK) != 0;
}

TEST(ProgramFolderTest, TheProgramsFolderIsTheBytesTheSystemGives)
{
    const struct {
        const char* what;
        std::string name;
    } folders[] = {
        {"UTF-8", "カード"},
        {"Shift-JIS", "\x83\x4a\x81\x5b\x83\x68"}, // カード
        {"EUC-JP", "\xa5\xab\xa1\xbc\xa5\xc9"},     // カード
        {"a space and a line break", "a b\nc"},
    };
    TempFolder temp;
    for (const auto& f : folders) {
        SCOPED_TRACE(f.what);
        const std::string folder = temp.path() + "/" + f.name + "/bin";
        fs::create_directories(folder);
        fs::copy_file(FLIPSTAKES_PRINT_PROGRAM_FOLDER, folder + "/flipstakes");
        for (const char* locale : {"C", "C.UTF-8"}) {
            SCOPED_TRACE(locale);
            EXPECT_EQ(OutputOf(folder + "/flipstakes", locale), folder);
        }
    }
}

TEST(ProgramFolderTest, WithoutProcTheFolderIsTheOneTheProgramWasStartedFrom)
{
    // Started by a path relative to the working folder, through a link to a
    // folder named in Shift-JIS, and by its whole path.
    if (kProgramsNeedProc)
        GTEST_SKIP() << "a program built with the sanitizers cannot start without /proc";
    TempFolder temp;
    const std::string folder = temp.path() + "/\x83\x4a\x81\x5b\x83\x68/bin"; // カード
    fs::create_directories(folder);
    fs::copy_file(FLIPSTAKES_PRINT_PROGRAM_FOLDER, folder + "/flipstakes");
    fs::create_directory_symlink(folder, temp.path() + "/link");
    const std::string saved = fs::current_path();
    fs::current_path(temp.path());
    const std::vector<std::string> startedAs = {"link/flipstakes",
        "../" + fs::path(temp.path()).filename().string() + "/./link/flipstakes", folder + "/flipstakes"};
    for (const std::string& path : startedAs) {
        SCOPED_TRACE(path);
        const auto printed = OutputOf(path, "C", WithoutProc);
        if (printed == "(no namespace)") {
            fs::current_path(saved);
            GTEST_SKIP() << "no mount namespace can be made here to hide /proc";
        }
        EXPECT_EQ(printed, folder);
    }
    fs::current_path(saved);
    EXPECT_EQ(ProgramPathFromStart("flipstakes"), "") << "found on the PATH: started by its whole path";
    EXPECT_EQ(ProgramPathFromStart(nullptr), "");
    EXPECT_EQ(ProgramPathFromStart("/nonexistent/flipstakes"), "");
}

TEST(ProgramFolderTest, AProgramsFolderIsWhatStandsBeforeItsName)
{
    EXPECT_EQ(FolderOfProgram("/usr/lib/flipstakes/flipstakes"), "/usr/lib/flipstakes");
    EXPECT_EQ(FolderOfProgram("/flipstakes"), "/");
    EXPECT_EQ(FolderOfProgram("flipstakes"), "");
}

} // namespace
