#include "platform/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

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

} // namespace

std::string DataFolderFor(const std::string& programFolder, const char* xdgDataHome, const char* home)
{
    if (access(programFolder.c_str(), W_OK) == 0)
        return programFolder;
    std::string base;
    if (IsAbsolute(xdgDataHome)) {
        base = xdgDataHome;
    } else {
        if (!IsAbsolute(home)) {
            const passwd* entry = getpwuid(getuid());
            home = entry ? entry->pw_dir : nullptr;
        }
        base = std::string(IsAbsolute(home) ? home : "") + "/.local/share";
    }
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    return (base == "/" ? "" : base) + "/flipstakes";
}

std::string ChooseDataFolder(const std::string& programFolder)
{
    const std::string folder = DataFolderFor(programFolder, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (folder != programFolder)
        MakeFolders(folder);
    return folder;
}
