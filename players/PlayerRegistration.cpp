#include "players/PlayerRegistration.h"

#include "platform/DelimitedTextFile.h"
#include "players/UnreadablePlayerFile.h"
#include "players/PlayerRecordFile.h"
#include "rules/GameContext.h"
#include "rules/Int16.h"
#include "shell/SettingsFile.h"

namespace {

// The UTF-8 bytes of U+2028 and U+2029.
constexpr std::string_view kLineSeparator = "\xE2\x80\xA8";
constexpr std::string_view kParagraphSeparator = "\xE2\x80\xA9";

} // namespace

bool IsDroppedFromNames(char32_t c)
{
    if (c < 0x80)
        return !DelimitedTextFile::canHold(static_cast<char>(c));
    return c == 0x2028 || c == 0x2029;
}

std::string NameAsKept(std::string_view name)
{
    std::string kept;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const std::string_view rest = name.substr(i);
        if (rest.starts_with(kLineSeparator) || rest.starts_with(kParagraphSeparator)) {
            i += 2;
            continue;
        }
        if (DelimitedTextFile::canHold(name[i]))
            kept += name[i];
    }
    return NameWithinLimit(kept);
}

bool RegisterPlayer(GameContext& game, const std::string& name)
{
    GameState& s = game.state;
    // Registration is open only where no record could be read. The file is
    // read again first: written meanwhile (by another copy of the game on
    // the same folder, by hand), it now holds a player, who is shown as a ≫
    // step would show them, and nothing is registered or moved aside.
    if (ReadPlayerRecord(game, s.browsedId)) {
        if (s.browsedId >= s.settings.nextPlayerId) {
            s.settings.nextPlayerId = s.browsedId;
            AddCapped(s.settings.nextPlayerId, 1);
            SaveSettings(game);
        }
        return true;
    }
    const PlayerRecord record = NewPlayerRecord(NameAsKept(name), s.browsedId);
    // A file still at this ID is one the game cannot read: it is kept, not
    // written over.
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
    // The next ID moves past the one just registered, also from below it:
    // a settings file may hold a negative next ID, which would otherwise
    // keep paging at ID 0 for the whole run.
    if (s.browsedId >= s.settings.nextPlayerId) {
        s.settings.nextPlayerId = s.browsedId;
        AddCapped(s.settings.nextPlayerId, 1);
    }
    SaveSettings(game);
    return true;
}
