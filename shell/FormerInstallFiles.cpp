#include "shell/FormerInstallFiles.h"

#include "texts/Catalogue.h"

#include "platform/AtomicFile.h"
#include "platform/ProgramFolder.h"
#include "platform/TextEncoding.h"
#include "players/PlayerRecordFile.h"
#include "shell/SaveFailedMessage.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The names of the game's own files in a folder: the settings file and the
// player files. listed (when given) tells whether the folder was read
// whole; one that is not there, or that the player may not read, holds
// none of the game's files for good.
std::vector<std::string> GameFileNames(const std::string& folder, bool* listed = nullptr)
{
    const std::string settingsName = fs::path(SettingsFilePath(folder)).filename().string();
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name == settingsName || PlayerIdOfFileName(name))
            names.push_back(name);
    }
    if (listed)
        *listed = !error || error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory
            || error == std::errc::permission_denied;
    // The settings file ("Flipstakes.tdf") sorts first: a carrying-over cut
    // short has the card back before any player.
    std::sort(names.begin(), names.end());
    return names;
}

bool IsThere(const std::string& path)
{
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

// Errors that reading a file will meet again at every start: the file is
// not the game's to carry.
bool IsLasting(int errorNumber)
{
    return errorNumber == 0 || errorNumber == EACCES || errorNumber == EPERM || errorNumber == ELOOP
        || errorNumber == ENOENT || errorNumber == ENOTDIR || errorNumber == ENAMETOOLONG;
}

// Makes the mark of a carrying-over begun, durably, before the first copy.
bool MarkCarryingOver(const std::string& dataFolder, int& errorNumber)
{
    const std::string mark = dataFolder + "/" + kCarryingOverFile;
    const int fd = open(mark.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        errorNumber = errno;
        return false;
    }
    const bool flushed = fsync(fd) == 0;
    errorNumber = flushed ? 0 : errno;
    close(fd);
    if (!flushed)
        return false;
    const int dirFd = open(dataFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        fsync(dirFd);
        close(dirFd);
    }
    return true;
}

void UnmarkCarryingOver(const std::string& dataFolder)
{
    unlink((dataFolder + "/" + kCarryingOverFile).c_str());
    const int dirFd = open(dataFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        fsync(dirFd);
        close(dirFd);
    }
}

} // namespace

CarryOverResult CarryOverFormerFiles(const std::string& formerFolder, const std::string& dataFolder,
    const std::function<void(int placed)>& afterRename)
{
    CarryOverResult result;
    if (formerFolder.empty() || formerFolder == dataFolder)
        return result;
    const bool goingOn = IsThere(dataFolder + "/" + kCarryingOverFile);
    if (!goingOn && !GameFileNames(dataFolder).empty())
        return result;
    bool listed = true;
    const std::vector<std::string> names = GameFileNames(formerFolder, &listed);
    if (!listed) {
        // The next start looks again.
        result.complete = false;
        return result;
    }
    std::vector<std::string> toCopy;
    for (const std::string& name : names) {
        if (!IsThere(dataFolder + "/" + name))
            toCopy.push_back(name);
    }
    if (toCopy.empty()) {
        // Nothing left: a carrying-over cut short just before its end is done.
        if (goingOn)
            UnmarkCarryingOver(dataFolder);
        return result;
    }
    if (!goingOn && !MarkCarryingOver(dataFolder, result.errorNumber)) {
        // Nothing was copied and the data folder is still empty: the next
        // start tries again.
        result.complete = false;
        return result;
    }

    // The files are read and written one at a time: no descriptor is held
    // for a file once it is written, whatever their number.
    NewFilesBatch batch;
    bool lastingGaps = true;
    for (const std::string& name : toCopy) {
        FileToCopy file;
        if (!ReadFileToCopy(formerFolder + "/" + name, file)) {
            if (!IsLasting(file.errorNumber)) {
                lastingGaps = false;
                if (result.errorNumber == 0)
                    result.errorNumber = file.errorNumber;
            }
            continue;
        }
        FileError error;
        if (!batch.add(dataFolder + "/" + name, file.bytes, file.mode, &error)) {
            lastingGaps = false;
            if (result.errorNumber == 0)
                result.errorNumber = error.number;
        }
    }
    const NewFilesBatch::Result finished = batch.finish(afterRename);
    bool everyOneThere = lastingGaps;
    for (const NewFilesBatch::Outcome outcome : finished.outcomes) {
        if (outcome == NewFilesBatch::Outcome::Placed)
            ++result.copied;
        else if (outcome == NewFilesBatch::Outcome::Failed)
            everyOneThere = false;
    }
    if (result.errorNumber == 0)
        result.errorNumber = finished.error.number;
    if (everyOneThere) {
        UnmarkCarryingOver(dataFolder);
        result.errorNumber = 0;
    } else {
        result.complete = false;
    }
    return result;
}

int CarryOverFormerInstallFiles(const std::string& dataFolder)
{
    return CarryOverFormerFiles(FormerProgramFolder(dataFolder), dataFolder).copied;
}

std::string FormerFolderToCarryOver(const GameCopy& copy, bool runByRoot)
{
    switch (copy.kind) {
    case CopyKind::InstalledForOneUser:
        return FormerProgramFolder(copy.programFolder);
    case CopyKind::InstalledForTheSystem:
        return runByRoot ? FormerProgramFolder(copy.programFolder) : std::string();
    case CopyKind::BuildFolder:
        break;
    }
    return {};
}

std::string CarryOverCutShortMessage(const std::string& formerFolder, int errorNumber)
{
    return Say(Texts::CarryOverCutShort,
        {ShownPath(formerFolder), errorNumber != 0 ? SaveFailedReason(errorNumber) : std::string()});
}
