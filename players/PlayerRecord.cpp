/*
 * Builds, writes and reads a player's record as one delimited line, and copies the browsed record
 * into a seat.
 */
#include "players/PlayerRecord.h"

#include "platform/DelimitedTextFile.h"
#include "rules/GameContext.h"

PlayerRecord NewPlayerRecord(const std::string& name, std::int16_t id)
{
    PlayerRecord record;
    record.playerName = name;
    record.playerId = id;
    return record;
}

namespace {

// The 30 numbers of a record, in the file's order after the name.
template <typename Record, typename Visit>
void ForEachNumber(Record& record, Visit visit)
{
    // Writer and parser share this one list, so the order of the fields on the line cannot differ
    // between them.
    for (auto* field : {&record.playerId, &record.soloGames, &record.versusGames, &record.wins, &record.losses,
             &record.draws, &record.soloHighScore, &record.versusHighScore, &record.soloTotalScore,
             &record.versusTotalScore, &record.soloAverage, &record.versusAverage}) {
        visit(*field);
    }
    for (auto& counter : record.versusHands)
        visit(counter);
    for (auto& counter : record.soloHands)
        visit(counter);
}

} // namespace

DelimitedTextFile PlayerRecordLine(const PlayerRecord& record)
{
    DelimitedTextFile line;
    line.addText(record.playerName);
    ForEachNumber(record, [&](std::int16_t value) { line.addNumber(value); });
    return line;
}

bool ParsePlayerRecord(DelimitedTextFile& line, PlayerRecord& record)
{
    // Parsed into a fresh record, so a line that fails leaves the caller's record untouched.
    PlayerRecord parsed;
    bool ok = line.readText(parsed.playerName);
    // Once ok is false, the && skips every later read, so the first bad field ends parsing.
    ForEachNumber(parsed, [&](std::int16_t& value) { ok = ok && line.readNumber(value); });
    if (ok)
        record = parsed;
    return ok;
}

std::string PlayerFilePath(const std::string& dataFolder, std::int16_t id)
{
    return dataFolder + "/Flipstakes" + std::to_string(id) + ".tsd";
}

bool ReadPlayerRecord(GameContext& game, std::int16_t id)
{
    auto file = DelimitedTextFile::read(PlayerFilePath(game.dataFolder, id));
    // browsedRecord changes only when both the read and the parse succeed.
    return file && ParsePlayerRecord(*file, game.state.browsedRecord);
}

bool WritePlayerRecord(GameContext& game, const PlayerRecord& record)
{
    const std::string path = PlayerFilePath(game.dataFolder, record.playerId);
    if (PlayerRecordLine(record).write(path))
        return true;
    game.screen.showMessage(SaveFailedMessage(path));
    return false;
}

void FillSeat(GameState& state, int seat)
{
    state.seats[seat] = state.browsedRecord;
    // The count goes on the seat's copy only; browsedRecord keeps the value read from the file.
    AddCapped(state.seats[seat].versusGames, 1);
}
