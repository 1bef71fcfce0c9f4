#include "shell/GameFilesOnDisk.h"

#include "players/PlayerRecordFile.h"
#include "shell/SettingsFile.h"

bool GameFilesOnDisk::writePlayerRecord(const PlayerRecord& record)
{
    return WritePlayerRecord(game_, record);
}

bool GameFilesOnDisk::saveSettings()
{
    return SaveSettings(game_);
}
