#include "players/PlayerRegistration.h"

#include "platform/DelimitedTextFile.h"
#include "players/UnreadablePlayerFile.h"
#include "players/PlayerRecordFile.h"
#include "rules/GameContext.h"
#include "shell/SettingsFile.h"

std::string NameAsKept(std::string_view name)
{
    std::string kept;
    for (char c : name) {
        if (DelimitedTextFile::canHold(c))
            kept += c;
    }
    return kept;
}

bool RegisterPlayer(GameContext& game, const std::string& name)
{
    GameState& s = game.state;
    const PlayerRecord record = NewPlayerRecord(NameAsKept(name), s.browsedId);
    // Registration is open only where no record could be read, so a file at
    // this ID is one the game could not read: it is kept, not written over.
    const std::string path = PlayerFilePath(game.dataFolder, record.playerId);
    const SetAsideOutcome aside = SetAsideUnreadableFile(path);
    if (aside.kind == SetAsideOutcome::Kind::Failed) {
        game.screen.showMessage(SetAsideFailedMessage(path));
        return false;
    }
    if (aside.kind == SetAsideOutcome::Kind::Moved)
        game.screen.showMessage(SetAsideMessage(path, aside.movedTo));
    if (!WritePlayerRecord(game, record))
        return false;
    s.browsedRecord = record;
    if (s.browsedId == s.settings.nextPlayerId)
        AddCapped(s.settings.nextPlayerId, 1);
    SaveSettings(game);
    return true;
}
