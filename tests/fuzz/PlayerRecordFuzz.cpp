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

// The record in the player file of id, or nothing when it does not read.
std::optional<PlayerRecord> Read(const FuzzGame& game, std::int16_t id)
{
    return ReadPlayerRecord(game.dataFolder, id);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzGame game;
    const std::string_view input = Bytes(data, size);
    const std::string inputPath = PlayerFilePath(game.dataFolder, 0);
    PutFile(inputPath, input);
    const std::optional<PlayerRecord> read = Read(game, 0);

    const auto lineEnd = input.find('\n');
    if (lineEnd != std::string_view::npos && size <= kMaxReadBytes) {
        const std::string linePath = PlayerFilePath(game.dataFolder, 1);
        PutFile(linePath, input.substr(0, lineEnd + 1));
        const std::optional<PlayerRecord> lineAlone = Read(game, 1);
        Require(lineAlone == read,
            "the file reads as " + Describe(read) + ", its first line alone as " + Describe(lineAlone), input);
        RemoveFile(linePath);
    }

    if (read) {
        const auto failed = WritePlayerRecord(game.dataFolder, *read);
        Require(!failed, "the record could not be written to " + (failed ? failed->path : std::string()), input);
        const std::optional<PlayerRecord> again = Read(game, read->playerId);
        Require(again == read, "read as " + Describe(read) + ", read again as " + Describe(again), input);
        RemoveFile(PlayerFilePath(game.dataFolder, read->playerId));
    }
    RemoveFile(inputPath);
    return 0;
}
