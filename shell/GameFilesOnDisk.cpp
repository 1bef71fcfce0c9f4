/*
 * Each GameFiles call is passed to the free function that writes the same file, with the
 * GameContext held since construction.
 */
#include "shell/GameFilesOnDisk.h"

#include "players/PlayerRecordFile.h"
#include "shell/SettingsFile.h"

bool GameFilesOnDisk::writePlayerRecord(const PlayerRecord& record)
{
    return WritePlayerRecord(game_, record);
}

bool GameFilesOnDisk::writePlayerRecords(const PlayerRecord& first, const PlayerRecord& second)
{
    const PlayerRecord records[] = {first, second};
    return WritePlayerRecords(game_, records);
}

bool GameFilesOnDisk::saveSettings()
{
    return SaveSettings(game_);
}
