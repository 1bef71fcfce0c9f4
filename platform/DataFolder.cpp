#include "platform/DataFolder.h"

#include "platform/AtomicFile.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool IsAbsolute(const char* path)
{
    return path && path[0] == '/';
}

// mkdir -p with the mode the XDG base directory rules ask for.
void MakeFolders(const std::string& path)
{
    for (std::size_t slash = path.find('/', 1); ; slash = path.find('/', slash + 1)) {
        const std::string prefix = slash == std::string::npos ? path : path.substr(0, slash);
        if (mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST)
            return;
        if (slash == std::string::npos)
            return;
    }
}

// A folder written as the game keeps it: normalised, without a trailing "/".
std::string FolderPath(const fs::path& folder)
{
    std::string path = folder.lexically_normal().string();
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

} // namespace

namespace {

// What the install's file says, read bounded and without waiting: a FIFO,
// a device, a folder or a huge file says nothing.
std::optional<CopyKind> InstalledForSays(const std::string& marker)
{
    std::string bytes;
    if (!ReadWholeFile(marker, bytes))
        return std::nullopt;
    const std::string line = bytes.substr(0, bytes.find('\n'));
    return line == "user" ? CopyKind::InstalledForOneUser : CopyKind::InstalledForTheSystem;
}

// Something other than a folder stands at path (a link is not followed).
bool HasNonFolder(const std::string& path)
{
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool IsFolder(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

GameCopy FindGameCopy(const std::string& executableFolder, const std::string& installedDataFolder, bool builtForTheSystem)
{
    const std::string installed = FolderPath(fs::path(executableFolder) / installedDataFolder);
    const std::string marker = installed + "/" + kInstalledForFile;
    const std::string program = FolderPath(executableFolder);
    // Installed: the install's file is there, in whatever shape, or else the
    // card pictures lie in the installed data folder and not beside the
    // program, as they do in a build folder.
    const bool hasCardsBeside = installed != program && IsFolder(program + "/card");
    if (!HasNonFolder(marker) && (hasCardsBeside || !IsFolder(installed + "/card")))
        return {program, CopyKind::BuildFolder};
    // Whom it serves: what the file says when it can be read, otherwise
    // what the program was built for.
    const CopyKind built = builtForTheSystem ? CopyKind::InstalledForTheSystem : CopyKind::InstalledForOneUser;
    return {installed, InstalledForSays(marker).value_or(built)};
}

namespace {

// The folder as the system resolves it: its links followed as far as the
// path exists, the rest as written.
std::string Resolved(const std::string& folder)
{
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(folder, error);
    return error ? folder : FolderPath(resolved);
}

bool IsSameOrInside(const std::string& folder, const std::string& tree)
{
    return folder == tree || (tree == "/" ? !folder.empty() : folder.rfind(tree + "/", 0) == 0);
}

} // namespace

std::string DataFolderFor(const GameCopy& copy, const char* xdgDataHome, const char* home)
{
    if (copy.kind != CopyKind::InstalledForTheSystem)
        return copy.programFolder;
    // The player's own data folder, never one inside the installed tree, as
    // written or through a link (an XDG_DATA_HOME of /usr/share, or a link
    // to it, would name the tree itself; so would a HOME inside it).
    const std::string tree = Resolved(copy.programFolder);
    const auto own = [&](const std::string& base) {
        const std::string folder = FolderPath(fs::path(base) / "flipstakes");
        const bool inTree = IsSameOrInside(folder, copy.programFolder) || IsSameOrInside(Resolved(folder), tree);
        return inTree ? std::string() : folder;
    };
    if (IsAbsolute(xdgDataHome))
        if (std::string folder = own(xdgDataHome); !folder.empty())
            return folder;
    if (IsAbsolute(home))
        if (std::string folder = own(FolderPath(fs::path(home) / ".local/share")); !folder.empty())
            return folder;
    // The home the system names for the user, when HOME is unset or lies in
    // the tree.
    const passwd* entry = getpwuid(getuid());
    if (entry && IsAbsolute(entry->pw_dir))
        if (std::string folder = own(FolderPath(fs::path(entry->pw_dir) / ".local/share")); !folder.empty())
            return folder;
    return "/.local/share/flipstakes";
}

std::string ChooseDataFolder(const GameCopy& copy)
{
    const std::string folder = DataFolderFor(copy, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (folder != copy.programFolder)
        MakeFolders(folder);
    return folder;
}
