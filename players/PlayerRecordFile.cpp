#include "players/PlayerRecordFile.h"

#include "platform/AtomicFile.h"
#include "platform/DelimitedTextFile.h"
#include "rules/Int16.h"

#include <charconv>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

// The longest line a record is written as: the name of kMaxNameCharacters
// characters of four UTF-8 bytes each in its quotes, 30 numbers of six
// characters ("-32768") each after a comma, and CR LF. The reader takes any
// file up to kMaxReadBytes, so it reads back every record written.
constexpr std::size_t kLongestRecordLine = 2 + 4 * kMaxNameCharacters + 30 * 7 + 2;
static_assert(kLongestRecordLine <= kMaxReadBytes, "a player file the game writes must read back");

// The 30 numbers of a record, in the file's order after the name.
template <typename Record, typename Visit>
void ForEachNumber(Record& record, Visit visit)
{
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

std::string NameWithinLimit(std::string_view name)
{
    int characters = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const bool continuation = (static_cast<unsigned char>(name[i]) & 0xC0) == 0x80;
        if (!continuation && ++characters > kMaxNameCharacters)
            return std::string(name.substr(0, i));
    }
    return std::string(name);
}

DelimitedTextFile PlayerRecordLine(const PlayerRecord& record)
{
    DelimitedTextFile line;
    line.addText(record.playerName);
    ForEachNumber(record, [&](std::int16_t value) { line.addNumber(value); });
    return line;
}

bool ParsePlayerRecord(DelimitedTextFile& line, PlayerRecord& record)
{
    PlayerRecord parsed;
    bool ok = line.readText(parsed.playerName);
    ForEachNumber(parsed, [&](std::int16_t& value) { ok = ok && line.readNumber(value); });
    if (!ok)
        return false;
    // A longer name (a file from elsewhere: Shift-JIS takes two bytes a
    // kanji where UTF-8 takes three) is cut as the name box cuts it, so
    // that the record is written back within the reader's bound.
    parsed.playerName = NameWithinLimit(parsed.playerName);
    record = parsed;
    return true;
}

std::string PlayerFilePath(const std::string& dataFolder, std::int16_t id)
{
    return dataFolder + "/Flipstakes" + std::to_string(id) + ".tsd";
}

std::optional<std::int16_t> PlayerIdOfFileName(std::string_view fileName)
{
    constexpr std::string_view prefix = "Flipstakes";
    constexpr std::string_view suffix = ".tsd";
    if (fileName.size() <= prefix.size() + suffix.size() || !fileName.starts_with(prefix)
        || !fileName.ends_with(suffix))
        return std::nullopt;
    const std::string_view digits = fileName.substr(prefix.size(), fileName.size() - prefix.size() - suffix.size());
    std::int16_t id = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    // Only the name PlayerFilePath gives: no sign but "-", no leading zero.
    if (error != std::errc() || end != digits.data() + digits.size() || std::to_string(id) != digits)
        return std::nullopt;
    return id;
}

std::optional<std::int16_t> HighestPlayerFileId(const std::string& dataFolder)
{
    std::optional<std::int16_t> highest;
    std::error_code error;
    for (std::filesystem::directory_iterator it(dataFolder, error), end; !error && it != end; it.increment(error)) {
        const auto id = PlayerIdOfFileName(it->path().filename().string());
        std::error_code ignored;
        if (id && !it->is_directory(ignored) && (!highest || *id > *highest))
            highest = id;
    }
    return highest;
}

std::optional<PlayerRecord> ReadPlayerRecord(const std::string& dataFolder, std::int16_t id)
{
    auto file = DelimitedTextFile::read(PlayerFilePath(dataFolder, id));
    PlayerRecord record;
    if (!file || !ParsePlayerRecord(*file, record))
        return std::nullopt;
    return record;
}

std::optional<FailedWrite> WritePlayerRecord(const std::string& dataFolder, const PlayerRecord& record)
{
    const std::string path = PlayerFilePath(dataFolder, record.playerId);
    FileError error;
    if (PlayerRecordLine(record).write(path, &error))
        return std::nullopt;
    return FailedWrite{path, error.number};
}

std::vector<FailedWrite> WritePlayerRecords(const std::string& dataFolder, std::span<const PlayerRecord> records)
{
    std::vector<FileToWrite> files;
    for (const PlayerRecord& record : records)
        files.push_back({PlayerFilePath(dataFolder, record.playerId), PlayerRecordLine(record).line()});
    std::vector<FileError> errors;
    const std::vector<bool> written = WriteFilesAtomically(files, &errors);
    std::vector<FailedWrite> failed;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!written[i])
            failed.push_back({files[i].path, errors[i].number});
    }
    return failed;
}
