/*
 * Plays moves on a Game and writes the seated players' records when a move ends the game. A
 * session given settings also writes the game in progress through keep(). kept_ holds the state
 * last written, so an unchanged game is not rewritten.
 */
#include "shell/GameSession.h"

#include "players/PlayerRecordFile.h"
#include "shell/GameSettings.h"
#include "shell/SavedGameFile.h"

#include <span>
#include <utility>

GameSession::GameSession(Game& game, std::string dataFolder) : game_(game), dataFolder_(std::move(dataFolder)) {}

GameSession::GameSession(Game& game, std::string dataFolder, const GameSettings& settings)
    : game_(game), dataFolder_(std::move(dataFolder)), settings_(&settings)
{
}

PlayedMove GameSession::play(Move move)
{
    // The result is written once, by the move that ends the game.
    const bool overBefore = game_.state().gameOver;
    PlayedMove played{game_.play(move), {}, this};
    // overBefore stops a move played after the end from storing the result again.
    if (played.outcome.gameOver && !overBefore) {
        played.failedWrites = StoreGameResult(game_, dataFolder_);
        // Only once the records hold the result: a crash before would leave
        // the game to be finished again.
        if (settings_) {
            RemoveSavedGame(dataFolder_);
            kept_.reset();
        }
    }
    return played;
}

std::optional<FailedWrite> GameSession::keep()
{
    // Nothing is kept without settings, for a finished game, or when the state equals the one last
    // written.
    if (!settings_ || game_.state().gameOver || (kept_ && *kept_ == game_.state()))
        return std::nullopt;
    auto failed = WriteSavedGame(dataFolder_, SavedGameOf(game_, *settings_));
    if (failed) {
        // Forgetting the kept state makes the next keep() write again even if nothing changed.
        kept_.reset();
        // exchange returns the former flag: the first failure of a run is returned, and the rest
        // give nullopt.
        return std::exchange(keepFailed_, true) ? std::nullopt : failed;
    }
    kept_ = game_.state();
    keepFailed_ = false;
    return std::nullopt;
}

void GameSession::abandon()
{
    game_.abandon();
    if (settings_) {
        RemoveSavedGame(dataFolder_);
        kept_.reset();
    }
}

SavedGame SavedGameOf(const Game& game, const GameSettings& settings)
{
    SavedGame saved;
    saved.seatCount = static_cast<std::int16_t>(game.seatCount());
    saved.cardBackPath = settings.cardBackPath;
    saved.cardFolder = settings.cardFolder;
    saved.state = game.state();
    return saved;
}

std::vector<FailedWrite> StoreGameResult(const Game& game, const std::string& dataFolder)
{
    const auto& seats = game.state().seats;
    // A one-seat game writes only seats[0]; otherwise the first two seats are written together.
    if (game.seatCount() == 1) {
        if (auto failed = WritePlayerRecord(dataFolder, seats[0]))
            return {*failed};
        return {};
    }
    return WritePlayerRecords(dataFolder, std::span(seats.data(), 2));
}
