/*
 * Reads the computer levels' player files and sets aside the ones that cannot be read.
 */
#include "players/ComputerRecord.h"

#include "players/PlayerRecordFile.h"
#include "players/UnreadablePlayerFile.h"

#include <filesystem>
#include <system_error>

PlayerRecord ReadComputerRecord(const std::string& dataFolder, ComputerLevel level)
{
    const std::int16_t id = ComputerPlayerId(level);
    PlayerRecord record = ReadPlayerRecord(dataFolder, id).value_or(NewPlayerRecord({}, id));
    // The ID and name are set after the read, so whatever the file holds for them is replaced.
    record.playerId = id;
    record.playerName = Say(ComputerName(level));
    return record;
}

void SetAsideUnreadableComputerRecord(const std::string& dataFolder, ComputerLevel level)
{
    const std::int16_t id = ComputerPlayerId(level);
    const std::string path = PlayerFilePath(dataFolder, id);
    std::error_code error;
    // A missing file, one that is not a regular file, and one that reads are all left alone; the
    // error_code form keeps filesystem errors from throwing.
    if (!std::filesystem::is_regular_file(path, error) || ReadPlayerRecord(dataFolder, id))
        return;
    SetAsideUnreadableFile(path);
}
