#include "shell/FormerInstallFiles.h"

#include "platform/AtomicFile.h"
#include "platform/ProgramFolder.h"
#include "players/PlayerRecordFile.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The names of the game's own files in a folder: the settings file and the
// player files.
std::vector<std::string> GameFileNames(const std::string& folder)
{
    const std::string settingsName = fs::path(SettingsFilePath(folder)).filename().string();
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name == settingsName || PlayerIdOfFileName(name))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

int CarryOverFormerInstallFiles(const std::string& dataFolder)
{
    const std::string former = FormerProgramFolder(dataFolder);
    if (former.empty() || !GameFileNames(dataFolder).empty())
        return 0;
    std::vector<FileToWrite> files;
    for (const std::string& name : GameFileNames(former)) {
        std::string bytes;
        if (ReadWholeFile(former + "/" + name, bytes))
            files.push_back({dataFolder + "/" + name, std::move(bytes)});
    }
    const std::vector<bool> written = WriteFilesAtomically(files);
    return static_cast<int>(std::count(written.begin(), written.end(), true));
}
