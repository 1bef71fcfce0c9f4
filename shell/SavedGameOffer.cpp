/*
 * Decides at start what to do with the saved game. When there is no file, nothing happens. When
 * the file cannot be read, is of a newer version, or seats a player whose file no longer matches,
 * it is set aside with a message. Otherwise it is offered. ResumeQuestion phrases the offer.
 * Declining removes the file. Resuming restores the state into the Game and carries the saved card
 * back and folder into the settings, writing them only when they differ.
 */
#include "shell/SavedGameOffer.h"

#include "games/ComputerLevel.h"
#include "games/Game.h"
#include "platform/ProgramFolder.h"
#include "players/PlayerRecordFile.h"
#include "players/UnreadablePlayerFile.h"
#include "shell/GameSettings.h"
#include "shell/SettingsFile.h"
#include "texts/Catalogue.h"

namespace {

// The text after the last slash, or the whole path when it has none; "/a/b.sav.1" gives "b.sav.1".
std::string FileNameOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The first seated player whose file no longer holds them, or nothing. A
// level of the computer needs no file (it has none before its first finished
// game) but sits only in the two-player game.
std::optional<std::int16_t> PlayerGone(const SavedGame& game, const std::string& dataFolder)
{
    for (int seat = 0; seat < game.seatCount; ++seat) {
        const PlayerRecord& seated = game.state.seats[static_cast<std::size_t>(seat)];
        // A computer seat is judged by the seat count, not by a file. In the one-player game it
        // counts as gone.
        if (ComputerLevelOfId(seated.playerId)) {
            if (game.seatCount != 2)
                return seated.playerId;
            continue;
        }
        const auto record = ReadPlayerRecord(dataFolder, seated.playerId);
        // A human counts as gone when their file does not read, or when it holds another name
        // under the same id.
        if (!record || record->playerName != seated.playerName)
            return seated.playerId;
    }
    return std::nullopt;
}

SavedGameOffer SetAside(const std::string& dataFolder, const CatalogueText& why, const std::string& detail = {})
{
    const std::string path = SavedGameFilePath(dataFolder);
    const SetAsideOutcome moved = SetAsideUnreadableFile(path);
    SavedGameOffer offer;
    offer.kind = SavedGameOffer::Kind::SetAside;
    // When the file was moved, the message names the old path, the new file name and the detail.
    // Otherwise it names only the path that could not be moved.
    if (moved.kind == SetAsideOutcome::Kind::Moved)
        offer.message = Say(why, {path, FileNameOf(moved.movedTo), detail});
    else
        offer.message = Say(Texts::SavedGameStuck, {path});
    return offer;
}

} // namespace

SavedGameOffer LookForSavedGame(const std::string& dataFolder)
{
    const SavedGameRead read = ReadSavedGame(dataFolder);
    switch (read.kind) {
    case SavedGameRead::Kind::NoGame:
        return {};
    case SavedGameRead::Kind::Unreadable:
        return SetAside(dataFolder, Texts::SavedGameUnreadable);
    case SavedGameRead::Kind::NewerVersion:
        return SetAside(dataFolder, Texts::SavedGameNewer);
    case SavedGameRead::Kind::Read:
        break;
    }
    // The detail is the id of the first seat found gone.
    if (const auto id = PlayerGone(read.game, dataFolder))
        return SetAside(dataFolder, Texts::SavedGamePlayerGone, std::to_string(*id));
    SavedGameOffer offer;
    offer.kind = SavedGameOffer::Kind::Offer;
    offer.game = read.game;
    // A level of the computer is named in the run's language, whatever
    // language the game was kept in.
    for (int seat = 0; seat < offer.game.seatCount; ++seat) {
        PlayerRecord& seated = offer.game.state.seats[static_cast<std::size_t>(seat)];
        if (const auto level = ComputerLevelOfId(seated.playerId))
            seated.playerName = Say(ComputerName(*level));
    }
    return offer;
}

std::string ResumeQuestion(const SavedGame& game)
{
    const GameState& s = game.state;
    // The one-player question gives the lives left in place of a second player.
    if (game.seatCount == 1)
        return Say(Texts::ResumeOnePlayerGame,
            {s.seats[0].playerName, std::to_string(s.scores[0]), std::to_string(s.lives)});
    return Say(Texts::ResumeTwoPlayerGame, {s.seats[0].playerName, std::to_string(s.scores[0]),
                                               s.seats[1].playerName, std::to_string(s.scores[1])});
}

void DeclineSavedGame(const std::string& dataFolder)
{
    RemoveSavedGame(dataFolder);
}

std::optional<FailedWrite> ResumeSavedGame(const SavedGame& saved, Game& game, GameSettings& settings,
    const std::string& dataFolder)
{
    // The game is resumed before the settings are touched, so a failed settings write does not
    // stop it.
    game.resume(saved.state);
    // Unchanged settings are not written, so there is no failure to report.
    if (settings.cardBackPath == saved.cardBackPath && settings.cardFolder == saved.cardFolder)
        return std::nullopt;
    settings.cardBackPath = saved.cardBackPath;
    settings.cardFolder = saved.cardFolder;
    return SaveSettings(dataFolder, settings);
}
