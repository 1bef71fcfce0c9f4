#include "players/PlayerRegistration.h"

#include "platform/DelimitedTextFile.h"
#include "players/UnreadablePlayerFile.h"
#include "players/PlayerRecordFile.h"
#include "rules/Int16.h"
#include "shell/SaveFailedMessage.h"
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

namespace {

void SaveSettingsTelling(const std::string& dataFolder, const GameSettings& settings, Registration& registration)
{
    if (const auto failed = SaveSettings(dataFolder, settings))
        registration.messages.push_back(SaveFailedMessage(*failed));
}

} // namespace

Registration RegisterPlayer(const std::string& dataFolder, GameSettings& settings, std::int16_t id,
    const std::string& name)
{
    Registration registration;
    // Registration is open only where no record could be read. The file is
    // read again first: written meanwhile (by another copy of the game on
    // the same folder, by hand), it now holds a player, who is shown as a ≫
    // step would show them, and nothing is registered or moved aside.
    if (auto found = ReadPlayerRecord(dataFolder, id)) {
        registration.result = Registration::Result::FoundThere;
        registration.record = *found;
        if (id >= settings.nextPlayerId) {
            settings.nextPlayerId = id;
            AddCapped(settings.nextPlayerId, 1);
            SaveSettingsTelling(dataFolder, settings, registration);
        }
        return registration;
    }
    const PlayerRecord record = NewPlayerRecord(NameAsKept(name), id);
    // A file still at this ID is one the game cannot read: it is kept, not
    // written over.
    const std::string path = PlayerFilePath(dataFolder, record.playerId);
    const SetAsideOutcome aside = SetAsideUnreadableFile(path);
    if (aside.kind == SetAsideOutcome::Kind::Failed) {
        registration.messages.push_back(SetAsideFailedMessage(path));
        return registration;
    }
    if (aside.kind == SetAsideOutcome::Kind::Moved)
        registration.messages.push_back(SetAsideMessage(path, aside.movedTo));
    if (const auto failed = WritePlayerRecord(dataFolder, record)) {
        registration.messages.push_back(SaveFailedMessage(*failed));
        return registration;
    }
    registration.result = Registration::Result::Registered;
    registration.record = record;
    // The next ID moves past the one just registered, also from below it:
    // a settings file may hold a negative next ID, which would otherwise
    // keep paging at ID 0 for the whole run.
    if (id >= settings.nextPlayerId) {
        settings.nextPlayerId = id;
        AddCapped(settings.nextPlayerId, 1);
    }
    SaveSettingsTelling(dataFolder, settings, registration);
    return registration;
}
