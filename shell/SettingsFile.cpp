#include "shell/SettingsFile.h"

#include "platform/AtomicFile.h"
#include "platform/DelimitedTextFile.h"
#include "platform/ProgramFolder.h"
#include "players/PlayerRecordFile.h"
#include "rules/GameContext.h"
#include "rules/Int16.h"
#include "shell/SaveFailedMessage.h"

GameSettings DefaultSettings(const std::string& programFolder)
{
    GameSettings settings;
    settings.cardBackPath = CardBackPicturePath(StandardCardFolder(programFolder), 1);
    settings.cardFolder = StandardCardFolder(programFolder);
    settings.nextPlayerId = 1;
    return settings;
}

void LoadSettings(GameContext& game)
{
    auto file = DelimitedTextFile::read(SettingsFilePath(game.dataFolder));
    GameSettings read;
    const bool readable = file && file->readText(read.cardBackPath) && file->readText(read.cardFolder)
        && file->readNumber(read.nextPlayerId);
    GameSettings settings = readable ? read : DefaultSettings(game.programFolder);
    // Every registered player stays within reach of paging, and the next
    // registration finds a free ID: the next ID lies past the highest ID
    // that has a player file. A file that reads can still name an ID that
    // is taken: a copy of the game killed between a registration's player
    // file and its settings leaves it so.
    const std::int16_t before = settings.nextPlayerId;
    if (const auto highest = HighestPlayerFileId(game.dataFolder); highest && *highest >= settings.nextPlayerId) {
        settings.nextPlayerId = *highest;
        AddCapped(settings.nextPlayerId, 1);
    }
    game.state.settings = settings;
    if (!readable || settings.nextPlayerId != before)
        SaveSettings(game);
}

bool SaveSettings(GameContext& game)
{
    const GameSettings& settings = game.state.settings;
    const std::string path = SettingsFilePath(game.dataFolder);
    DelimitedTextFile line;
    line.addText(settings.cardBackPath).addText(settings.cardFolder).addNumber(settings.nextPlayerId);
    FileError error;
    if (line.write(path, &error))
        return true;
    game.screen.showMessage(SaveFailedMessage(path, error.number));
    return false;
}
