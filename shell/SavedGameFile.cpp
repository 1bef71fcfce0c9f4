#include "shell/SavedGameFile.h"

#include "platform/AtomicFile.h"
#include "platform/DelimitedTextFile.h"
#include "platform/ProgramFolder.h"
#include "players/PlayerRecordFile.h"
#include "rules/Deck.h"
#include "rules/TurnRules.h"

#include <algorithm>
#include <array>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::string_view kHeader = "Flipstakes saved game";
constexpr std::string_view kGame = "game";
constexpr std::string_view kScores = "scores";
constexpr std::string_view kTurn = "turn";
constexpr std::string_view kBoard = "board";
constexpr std::string_view kSeat = "seat";

constexpr int kTurnSlots = static_cast<int>(std::tuple_size_v<decltype(TableState::turnCards)>);
// The most cards one turn can hold: the 11 smallest values add up to 21.
constexpr int kMostTurnedCards = 11;
// The fields of each line, its label included.
constexpr std::size_t kGameFields = 4;
constexpr std::size_t kScoresFields = 7;
constexpr std::size_t kTurnFields = 3 + 2 * kTurnSlots;
constexpr std::size_t kBoardFields = 1 + 3 * 52;
constexpr std::size_t kSeatFields = 1 + 31;

const Deck& TheDeck()
{
    static const Deck deck = BuildDeck();
    return deck;
}

// The lines of the bytes, without their CR LF (or LF); at most one more
// than a saved game has, which is enough to tell that there are too many.
std::vector<std::string_view> Lines(std::string_view bytes, std::size_t most)
{
    std::vector<std::string_view> lines;
    while (!bytes.empty() && lines.size() <= most) {
        const auto end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

// The fields of a line that starts with the label and has fieldCount fields
// in all, ready to read after the label; or nothing.
std::optional<DelimitedTextFile> Labelled(std::string_view line, std::string_view label, std::size_t fieldCount)
{
    DelimitedTextFile fields = DelimitedTextFile::parse(line);
    std::string read;
    if (fields.fields().size() != fieldCount || !fields.fields()[0].quoted || !fields.readText(read)
        || read != label)
        return std::nullopt;
    return fields;
}

// Reads numbers in order; false once one is missing or not a number.
class Numbers {
public:
    explicit Numbers(DelimitedTextFile& line) : line_(line) {}
    std::int16_t next()
    {
        std::int16_t value = 0;
        ok_ = ok_ && line_.readNumber(value);
        return value;
    }
    bool ok() const { return ok_; }

private:
    DelimitedTextFile& line_;
    bool ok_ = true;
};

bool ReadFlag(std::int16_t raw, Bool16& flag)
{
    if (raw != 0 && raw != -1)
        return false;
    flag = raw != 0;
    return true;
}

bool ReadBoard(DelimitedTextFile& line, Board& board)
{
    Numbers numbers(line);
    std::array<bool, 53> seen{};
    bool anyOnTable = false;
    board = Board{};
    for (int p = 1; p <= 52; ++p) {
        const std::int16_t image = numbers.next();
        const std::int16_t faceUp = numbers.next();
        const std::int16_t onTable = numbers.next();
        if (!numbers.ok() || image < 1 || image > 52 || seen[image])
            return false;
        seen[image] = true;
        Card card = TheDeck()[image];
        if (!ReadFlag(faceUp, card.faceUp) || !ReadFlag(onTable, card.onTable) || (card.faceUp && !card.onTable))
            return false;
        anyOnTable = anyOnTable || card.onTable;
        board[p] = card;
    }
    // Every card of the deck lies at one position, and the game is not over.
    return anyOnTable;
}

// The running turn, against the board already read: its cards are the ones
// face up on the table, their values those of the deck (in whatever slots
// the recount of Aces left them), and the total is the one the rules count.
bool ReadTurn(DelimitedTextFile& line, TableState& table)
{
    Numbers numbers(line);
    const std::int16_t count = numbers.next();
    const std::int16_t total = numbers.next();
    if (!numbers.ok() || count < 0 || count > kMostTurnedCards)
        return false;
    table.turnCardCount = count;
    table.cardTotal = total;
    std::vector<int> images;
    std::vector<int> values;
    std::vector<int> deckValues;
    for (int slot = 0; slot < kTurnSlots; ++slot) {
        const std::int16_t image = numbers.next();
        const std::int16_t value = numbers.next();
        if (!numbers.ok())
            return false;
        Card card;
        if (image != 0 || value != 0) {
            // A slot once used holds a copy of a card turned face up.
            if (image < 1 || image > 52 || value < 2 || value > 11)
                return false;
            card = TheDeck()[image];
            card.faceUp = true;
            card.value = value;
        }
        table.turnCards[slot] = card;
        if (slot < count) {
            if (image == 0)
                return false;
            images.push_back(image);
            values.push_back(value);
            deckValues.push_back(TheDeck()[image].value);
        }
    }
    std::vector<int> faceUp;
    for (int p = 1; p <= 52; ++p) {
        if (table.board[p].faceUp)
            faceUp.push_back(table.board[p].imageNumber);
    }
    std::sort(images.begin(), images.end());
    std::sort(faceUp.begin(), faceUp.end());
    std::sort(values.begin(), values.end());
    std::sort(deckValues.begin(), deckValues.end());
    if (images != faceUp || values != deckValues)
        return false;
    // A total of 21 or more would have ended the turn.
    if (count == 0)
        return total == 0;
    return total <= 20 && total == RecountedTotal(table);
}

bool ReadSeat(std::string_view text, PlayerRecord& record)
{
    auto line = Labelled(text, kSeat, kSeatFields);
    return line && ParsePlayerRecord(*line, record);
}

SavedGameRead Unreadable()
{
    return {SavedGameRead::Kind::Unreadable, {}};
}

// Makes the removal of a file in the folder durable.
void FlushFolder(const std::string& folder)
{
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

} // namespace

std::string SavedGameText(const SavedGame& game)
{
    const GameState& s = game.state;
    DelimitedTextFile header;
    header.addText(kHeader).addNumber(kSavedGameVersion);
    DelimitedTextFile kind;
    kind.addText(kGame).addNumber(game.seatCount).addText(game.cardBackPath).addText(game.cardFolder);
    DelimitedTextFile scores;
    scores.addText(kScores).addNumber(s.currentPlayer).addNumber(s.scores[0]).addNumber(s.scores[1]);
    scores.addNumber(s.turnPoints).addNumber(s.lives).addNumber(s.dealSeed);
    DelimitedTextFile turn;
    turn.addText(kTurn).addNumber(s.turnCardCount).addNumber(s.cardTotal);
    for (const Card& card : s.turnCards)
        turn.addNumber(card.imageNumber).addNumber(card.value);
    DelimitedTextFile board;
    board.addText(kBoard);
    for (int p = 1; p <= 52; ++p)
        board.addNumber(s.board[p].imageNumber).addNumber(s.board[p].faceUp.raw()).addNumber(s.board[p].onTable.raw());
    std::string text = header.line() + kind.line() + scores.line() + turn.line() + board.line();
    for (int seat = 0; seat < game.seatCount && seat < 2; ++seat)
        text += "\"" + std::string(kSeat) + "\"," + PlayerRecordLine(s.seats[seat]).line();
    return text;
}

SavedGameRead ParseSavedGame(std::string_view bytes)
{
    constexpr std::size_t kMostLines = 5 + 2;
    const std::vector<std::string_view> lines = Lines(bytes, kMostLines);
    if (lines.empty())
        return Unreadable();

    // The version first: a later one may have changed everything after it.
    DelimitedTextFile header = DelimitedTextFile::parse(lines[0]);
    std::string label;
    std::int16_t version = 0;
    if (header.fields().empty() || !header.fields()[0].quoted || !header.readText(label) || label != kHeader
        || !header.readNumber(version) || version < 1)
        return Unreadable();
    if (version > kSavedGameVersion)
        return {SavedGameRead::Kind::NewerVersion, {}};
    if (header.fields().size() != 2 || lines.size() < 6)
        return Unreadable();

    SavedGame game;
    GameState& s = game.state;
    auto kind = Labelled(lines[1], kGame, kGameFields);
    if (!kind || !kind->readNumber(game.seatCount) || (game.seatCount != 1 && game.seatCount != 2)
        || !kind->readText(game.cardBackPath) || !kind->readText(game.cardFolder))
        return Unreadable();
    if (lines.size() != 5 + static_cast<std::size_t>(game.seatCount))
        return Unreadable();

    auto scores = Labelled(lines[2], kScores, kScoresFields);
    if (!scores)
        return Unreadable();
    Numbers numbers(*scores);
    s.currentPlayer = numbers.next();
    s.scores[0] = numbers.next();
    s.scores[1] = numbers.next();
    s.turnPoints = numbers.next();
    s.lives = numbers.next();
    s.dealSeed = numbers.next();
    if (!numbers.ok() || s.currentPlayer < 1 || s.currentPlayer > game.seatCount)
        return Unreadable();

    auto board = Labelled(lines[4], kBoard, kBoardFields);
    auto turn = Labelled(lines[3], kTurn, kTurnFields);
    if (!board || !ReadBoard(*board, s.board) || !turn || !ReadTurn(*turn, s))
        return Unreadable();

    for (int seat = 0; seat < game.seatCount; ++seat) {
        if (!ReadSeat(lines[5 + static_cast<std::size_t>(seat)], s.seats[static_cast<std::size_t>(seat)]))
            return Unreadable();
    }
    // Nobody plays against themselves.
    if (game.seatCount == 2 && s.seats[0].playerId == s.seats[1].playerId)
        return Unreadable();
    return {SavedGameRead::Kind::Read, game};
}

SavedGameRead ReadSavedGame(const std::string& dataFolder)
{
    const std::string path = SavedGameFilePath(dataFolder);
    struct stat info {};
    // Nothing under the name, or a folder in the file's place, holds no game.
    if (lstat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode))
        return {};
    std::string bytes;
    if (!ReadWholeFile(path, bytes))
        return Unreadable();
    return ParseSavedGame(bytes);
}

std::optional<FailedWrite> WriteSavedGame(const std::string& dataFolder, const SavedGame& game)
{
    const std::string path = SavedGameFilePath(dataFolder);
    FileError error;
    if (WriteFileAtomically(path, SavedGameText(game), &error))
        return std::nullopt;
    return FailedWrite{path, error.number};
}

void RemoveSavedGame(const std::string& dataFolder)
{
    // A folder in the file's place is left where it is.
    if (unlink(SavedGameFilePath(dataFolder).c_str()) == 0)
        FlushFolder(dataFolder);
}
