#include "platform/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

GameCopy FindGameCopy(const std::string& executableFolder, const std::string& installedDataFolder)
{
    const std::string installed = FolderPath(fs::path(executableFolder) / installedDataFolder);
    const std::string marker = installed + "/" + kInstalledForFile;
    std::error_code error;
    if (!fs::is_regular_file(marker, error))
        return {FolderPath(executableFolder), CopyKind::BuildFolder};
    std::ifstream file(marker);
    std::string line;
    std::getline(file, line);
    return {installed, line == "user" ? CopyKind::InstalledForOneUser : CopyKind::InstalledForTheSystem};
}

std::string DataFolderFor(const GameCopy& copy, const char* xdgDataHome, const char* home)
{
    if (copy.kind != CopyKind::InstalledForTheSystem)
        return copy.programFolder;
    // The player's own data folder, never one inside the installed tree
    // (an XDG_DATA_HOME of /usr/share would name the tree itself).
    const auto own = [&](const std::string& base) {
        const std::string folder = FolderPath(fs::path(base) / "flipstakes");
        const bool inTree = folder == copy.programFolder || folder.rfind(copy.programFolder + "/", 0) == 0;
        return inTree ? std::string() : folder;
    };
    if (IsAbsolute(xdgDataHome))
        if (std::string folder = own(xdgDataHome); !folder.empty())
            return folder;
    if (!IsAbsolute(home)) {
        const passwd* entry = getpwuid(getuid());
        home = entry ? entry->pw_dir : nullptr;
    }
    return FolderPath(fs::path(IsAbsolute(home) ? home : "/") / ".local/share/flipstakes");
}

std::string ChooseDataFolder(const GameCopy& copy)
{
    const std::string folder = DataFolderFor(copy, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (folder != copy.programFolder)
        MakeFolders(folder);
    return folder;
}
