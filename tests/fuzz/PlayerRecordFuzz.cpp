// Fuzz target: a player file. A record that reads is written back the way a
// game's end writes it (under its own ID) and must read again unchanged.

#include "FuzzSupport.h"

#include "players/PlayerRecord.h"

#include <sstream>

namespace {

std::string Describe(const PlayerRecord& record)
{
    std::ostringstream out;
    out << record << " (name " << Quoted(record.playerName) << ")";
    return out.str();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzGame fuzz;
    GameContext& game = fuzz.game;
    const std::string_view input = Bytes(data, size);
    const std::string inputPath = PlayerFilePath(game.dataFolder, 0);
    PutFile(inputPath, input);

    game.state.browsedRecord = NewPlayerRecord("(none)", -1);
    if (ReadPlayerRecord(game, 0)) {
        const PlayerRecord read = game.state.browsedRecord;
        Require(WritePlayerRecord(game, read), "the record could not be written: " + fuzz.screen.lastMessage, input);
        game.state.browsedRecord = NewPlayerRecord("(none)", -1);
        Require(ReadPlayerRecord(game, read.playerId), "the written record does not read: " + Describe(read), input);
        Require(game.state.browsedRecord == read,
            "read as " + Describe(read) + ", read again as " + Describe(game.state.browsedRecord), input);
        RemoveFile(PlayerFilePath(game.dataFolder, read.playerId));
    } else {
        Require(game.state.browsedRecord == NewPlayerRecord("(none)", -1), "a failed read changed the record", input);
    }
    RemoveFile(inputPath);
    return 0;
}
