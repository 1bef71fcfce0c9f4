#include "shell/SettingsFile.h"

#include "platform/AtomicFile.h"
#include "platform/DelimitedTextFile.h"
#include "platform/ProgramFolder.h"
#include "platform/TextEncoding.h"
#include "players/PlayerRecordFile.h"
#include "rules/Int16.h"

#include <filesystem>
#include <optional>
#include <system_error>

GameSettings DefaultSettings(const std::string& programFolder)
{
    GameSettings settings;
    settings.cardBackPath = CardBackPicturePath(StandardCardFolder(programFolder), 1);
    settings.cardFolder = StandardCardFolder(programFolder);
    settings.nextPlayerId = 1;
    return settings;
}

namespace {

// The three values of a settings line, or false.
bool ReadSettingsLine(std::optional<DelimitedTextFile> file, GameSettings& settings)
{
    GameSettings read;
    if (!file || !file->readText(read.cardBackPath) || !file->readText(read.cardFolder)
        || !file->readNumber(read.nextPlayerId))
        return false;
    settings = read;
    return true;
}

bool IsThere(const std::string& path)
{
    std::error_code error;
    return std::filesystem::exists(path, error);
}

} // namespace

LoadedSettings LoadSettings(const std::string& programFolder, const std::string& dataFolder)
{
    const std::string path = SettingsFilePath(dataFolder);
    GameSettings read;
    bool readable = ReadSettingsLine(DelimitedTextFile::read(path), read);
    // The paths are the file system's bytes. A line that is not UTF-8 is
    // read as Shift-JIS, as a file from a Japanese Windows system is; but
    // the game writes the paths of a folder whose name is not UTF-8 (a
    // folder named in Shift-JIS or EUC-JP) as their bytes. When the card
    // back the line names as its bytes stand is there, they are taken so.
    GameSettings asBytes;
    if (ReadSettingsLine(DelimitedTextFile::readBytes(path), asBytes)
        && !IsValidUtf8(asBytes.cardBackPath + asBytes.cardFolder) && IsThere(asBytes.cardBackPath)) {
        read = asBytes;
        readable = true;
    }
    if (readable) {
        // A back chosen under the 1.0 install's folder is found where the
        // card sets lie now; the file itself is rewritten only by a change.
        read.cardBackPath = PathAfterTheMoveToShare(read.cardBackPath, programFolder);
        read.cardFolder = PathAfterTheMoveToShare(read.cardFolder, programFolder);
    }
    GameSettings settings = readable ? read : DefaultSettings(programFolder);
    // Every registered player stays within reach of paging, and the next
    // registration finds a free ID: the next ID lies past the highest ID
    // that has a player file. A file that reads can still name an ID that
    // is taken: a copy of the game killed between a registration's player
    // file and its settings leaves it so.
    const std::int16_t before = settings.nextPlayerId;
    if (const auto highest = HighestPlayerFileId(dataFolder); highest && *highest >= settings.nextPlayerId) {
        settings.nextPlayerId = *highest;
        AddCapped(settings.nextPlayerId, 1);
    }
    LoadedSettings loaded{settings, std::nullopt};
    if (!readable || settings.nextPlayerId != before)
        loaded.failedWrite = SaveSettings(dataFolder, settings);
    return loaded;
}

std::optional<FailedWrite> SaveSettings(const std::string& dataFolder, const GameSettings& settings)
{
    const std::string path = SettingsFilePath(dataFolder);
    DelimitedTextFile line;
    line.addText(settings.cardBackPath).addText(settings.cardFolder).addNumber(settings.nextPlayerId);
    FileError error;
    if (line.write(path, &error))
        return std::nullopt;
    return FailedWrite{path, error.number};
}
