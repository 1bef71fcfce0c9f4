#include "shell/GameSession.h"

#include "players/PlayerRecordFile.h"

#include <span>
#include <utility>

GameSession::GameSession(Game& game, std::string dataFolder) : game_(game), dataFolder_(std::move(dataFolder)) {}

PlayedMove GameSession::play(Move move)
{
    // The result is written once, by the move that ends the game.
    const bool overBefore = game_.state().gameOver;
    PlayedMove played{game_.play(move), {}};
    if (played.outcome.gameOver && !overBefore)
        played.failedWrites = StoreGameResult(game_, dataFolder_);
    return played;
}

std::vector<FailedWrite> StoreGameResult(const Game& game, const std::string& dataFolder)
{
    const auto& seats = game.state().seats;
    if (game.seatCount() == 1) {
        if (auto failed = WritePlayerRecord(dataFolder, seats[0]))
            return {*failed};
        return {};
    }
    return WritePlayerRecords(dataFolder, std::span(seats.data(), 2));
}
