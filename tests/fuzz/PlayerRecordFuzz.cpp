// Fuzz target: a player file. A record that reads is written back the way a
// game's end writes it (under its own ID) and must read again unchanged.
// What follows the first line's end is never read: the first line alone
// reads the same (valid or not), whatever bytes come after it.

#include "FuzzSupport.h"

#include "platform/AtomicFile.h"
#include "players/PlayerRecordFile.h"

#include <optional>
#include <sstream>

namespace {

std::string Describe(const std::optional<PlayerRecord>& record)
{
    if (!record)
        return "no record";
    std::ostringstream out;
    out << *record << " (name " << Quoted(record->playerName) << ")";
    return out.str();
}

// The record in the player file of id, or nothing when it does not read; a
// failed read leaves browsedRecord as it was.
std::optional<PlayerRecord> Read(GameContext& game, std::int16_t id, std::string_view input)
{
    const PlayerRecord untouched = NewPlayerRecord("(none)", -1);
    game.state.browsedRecord = untouched;
    if (ReadPlayerRecord(game, id))
        return game.state.browsedRecord;
    Require(game.state.browsedRecord == untouched, "a failed read changed the record", input);
    return std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzGame fuzz;
    GameContext& game = fuzz.game;
    const std::string_view input = Bytes(data, size);
    const std::string inputPath = PlayerFilePath(game.dataFolder, 0);
    PutFile(inputPath, input);
    const std::optional<PlayerRecord> read = Read(game, 0, input);

    const auto lineEnd = input.find('\n');
    if (lineEnd != std::string_view::npos && size <= kMaxReadBytes) {
        const std::string linePath = PlayerFilePath(game.dataFolder, 1);
        PutFile(linePath, input.substr(0, lineEnd + 1));
        const std::optional<PlayerRecord> lineAlone = Read(game, 1, input);
        Require(lineAlone == read,
            "the file reads as " + Describe(read) + ", its first line alone as " + Describe(lineAlone), input);
        RemoveFile(linePath);
    }

    if (read) {
        Require(WritePlayerRecord(game, *read), "the record could not be written: " + fuzz.screen.lastMessage, input);
        const std::optional<PlayerRecord> again = Read(game, read->playerId, input);
        Require(again == read, "read as " + Describe(read) + ", read again as " + Describe(again), input);
        RemoveFile(PlayerFilePath(game.dataFolder, read->playerId));
    }
    RemoveFile(inputPath);
    return 0;
}
