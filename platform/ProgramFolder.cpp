/*
 * Path helpers. Most of them join names onto the program or data folder. One reads /proc/self/exe
 * to find the running program, and two map paths from the former lib folder to share. Only
 * readlink touches the file system.
 */
#include "platform/ProgramFolder.h"

#include <string_view>
#include <unistd.h>
#include <vector>

std::string FolderOfProgram(const std::string& programPath)
{
    const auto slash = programPath.find_last_of('/');
    // For example, "game" gives an empty string, "/game" gives "/" and "/usr/bin/game" gives
    // "/usr/bin".
    if (slash == std::string::npos)
        return {};
    return slash == 0 ? "/" : programPath.substr(0, slash);
}

std::string RunningProgramFolder()
{
    std::vector<char> buffer(4096);
    while (true) {
        // readlink writes no terminating null and cuts a long target silently. A result that fills
        // the whole buffer may have been cut, so the buffer doubles and the call is repeated.
        const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0)
            return {};
        if (static_cast<std::size_t>(length) < buffer.size()) {
            std::string path(buffer.data(), static_cast<std::size_t>(length));
            // A program file replaced or removed while it runs.
            constexpr std::string_view kDeleted = " (deleted)";
            if (path.ends_with(kDeleted))
                path.resize(path.size() - kDeleted.size());
            return FolderOfProgram(path);
        }
        buffer.resize(buffer.size() * 2);
    }
}

std::string SettingsFilePath(const std::string& dataFolder)
{
    return dataFolder + "/Flipstakes.tdf";
}

std::string SavedGameFilePath(const std::string& dataFolder)
{
    return dataFolder + "/Flipstakes.sav";
}

std::string CardSoundPath(const std::string& programFolder)
{
    return programFolder + "/sound/card.wav";
}

std::string StandardCardFolder(const std::string& programFolder)
{
    return programFolder + "/card/standard/";
}

std::string CardBackPicturePath(const std::string& setFolder, int backNumber)
{
    // setFolder already ends in "/". For example, backNumber 3 gives setFolder followed by
    // ura3.gif.
    return setFolder + "ura" + std::to_string(backNumber) + ".gif";
}

std::string FormerProgramFolder(const std::string& programFolder)
{
    static const std::string kNewPlace = "/share/flipstakes";
    // "/usr/share/flipstakes" gives "/usr/lib/flipstakes", and "/share/flipstakes" gives
    // "/lib/flipstakes".
    if (programFolder.size() < kNewPlace.size()
        || programFolder.compare(programFolder.size() - kNewPlace.size(), kNewPlace.size(), kNewPlace) != 0)
        return {};
    return programFolder.substr(0, programFolder.size() - kNewPlace.size()) + "/lib/flipstakes";
}

std::string PathAfterTheMoveToShare(const std::string& path, const std::string& programFolder)
{
    const std::string former = FormerProgramFolder(programFolder);
    // Matching on former + "/" leaves a sibling such as ".../lib/flipstakes2/x" unchanged.
    // "/usr/lib/flipstakes/card/a/" under "/usr/share/flipstakes" becomes
    // "/usr/share/flipstakes/card/a/".
    if (former.empty() || path.compare(0, former.size() + 1, former + "/") != 0)
        return path;
    return programFolder + "/" + path.substr(former.size() + 1);
}
