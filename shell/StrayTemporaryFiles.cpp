/*
 * Finds the temporary files left beside the settings file, the saved game file and the player
 * files in the data folder, hands each to RemoveAbandonedTemporaryFile and counts those it reports
 * removed. The folder is listed in full before anything is removed, because entries removed while
 * a directory iterator walks a folder may or may not still be seen.
 */
#include "shell/StrayTemporaryFiles.h"

#include "platform/AtomicFile.h"
#include "platform/ProgramFolder.h"
#include "players/PlayerRecordFile.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

int RemoveStrayTemporaryFiles(const std::string& dataFolder)
{
    const std::string settingsName = fs::path(SettingsFilePath(dataFolder)).filename().string();
    const std::string savedGameName = fs::path(SavedGameFilePath(dataFolder)).filename().string();
    std::vector<std::string> strays;
    std::error_code error;
    // A folder that cannot be listed, or an error part-way, ends the walk with what was found so
    // far; nothing is thrown.
    for (fs::directory_iterator it(dataFolder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        const auto target = TemporaryFileTarget(name);
        // A player file is told by PlayerIdOfFileName giving an ID for the target name.
        if (target && (*target == settingsName || *target == savedGameName || PlayerIdOfFileName(*target)))
            strays.push_back(dataFolder + "/" + name);
    }
    int removed = 0;
    for (const std::string& path : strays) {
        if (RemoveAbandonedTemporaryFile(path))
            ++removed;
    }
    return removed;
}
