#include "shell/GameSettings.h"

#include "platform/DelimitedTextFile.h"
#include "platform/ProgramFolder.h"
#include "players/PlayerRecord.h"
#include "rules/GameContext.h"
#include "rules/Int16.h"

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
    if (file && file->readText(read.cardBackPath) && file->readText(read.cardFolder)
        && file->readNumber(read.nextPlayerId)) {
        // A back chosen under the 1.0 install's folder is found where the
        // card sets lie now; the file itself is rewritten only by a change.
        read.cardBackPath = PathAfterTheMoveToShare(read.cardBackPath, game.programFolder);
        read.cardFolder = PathAfterTheMoveToShare(read.cardFolder, game.programFolder);
        game.state.settings = read;
        return;
    }
    // Every registered player stays within reach of paging: the next ID
    // lies past the highest ID that has a player file.
    GameSettings defaults = DefaultSettings(game.programFolder);
    if (const auto highest = HighestPlayerFileId(game.dataFolder); highest && *highest >= defaults.nextPlayerId) {
        defaults.nextPlayerId = *highest;
        AddCapped(defaults.nextPlayerId, 1);
    }
    game.state.settings = defaults;
    SaveSettings(game);
}

bool SaveSettings(GameContext& game)
{
    const GameSettings& settings = game.state.settings;
    const std::string path = SettingsFilePath(game.dataFolder);
    DelimitedTextFile line;
    line.addText(settings.cardBackPath).addText(settings.cardFolder).addNumber(settings.nextPlayerId);
    if (line.write(path))
        return true;
    game.screen.showMessage(SaveFailedMessage(path));
    return false;
}
