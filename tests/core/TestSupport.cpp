/*
 * Implements the test helpers: a temporary folder made by mkdtemp and removed with its contents
 * when the object is destroyed, small file helpers, a screen recorder that turns table views and
 * played moves into what a window would show, and the fixture calls that play moves through a
 * GameSession and hand the results to that recorder. The play and show calls pass the folder path
 * and the fixture's current settings each time. So a setting changed after the deal still reaches
 * the next presentation. present calls showView once per outcome step, and showTwo and showOne
 * call it directly after a deal or a seating.
 */
#include "TestSupport.h"

#include "platform/ProgramFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

TempFolder::TempFolder(Where where)
{
    // InMemory falls back to the system temporary directory when /dev/shm cannot be written to or
    // searched; Temporary always uses the system directory.
    const bool inMemory = where == Where::InMemory && access("/dev/shm", W_OK | X_OK) == 0;
    const std::filesystem::path base = inMemory ? "/dev/shm" : std::filesystem::temp_directory_path();
    // mkdtemp replaces the six trailing X's in place, so the pattern must be a writable buffer
    // that ends in them; std::string::data() is writable since C++17.
    std::string pattern = (base / "flipstakes-test-XXXXXX").string();
    // On failure nothing is owned and the constructor throws, so no destructor runs for a folder
    // that was never made.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    // Gives the owner full rights again first, so that a folder whose permissions were narrowed
    // can still be removed; every error goes into ignored, so the destructor never throws.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::string ReadFileBytes(const std::string& path)
{
    // A file that cannot be opened inserts no characters, so the result is an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void WriteFileBytes(const std::string& path, const std::string& bytes)
{
    // trunc drops any earlier content. A failure to open is not reported, so the write is silently
    // lost.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

bool FileExists(const std::string& path)
{
    return std::filesystem::exists(path);
}

void ScreenRecorder::showView(GameKind kind, const Game& game, const TableView& view,
    const std::string& programFolder, const GameSettings& settings)
{
    TableRecorder& table = this->table(kind);
    // Positions run 1 to 52; cells[0] is never written.
    for (int p = 1; p <= 52; ++p) {
        const Card& card = view.board[p];
        Cell cell;
        // Only a Back cell is clickable. Nothing leaves a default Cell, with no picture and
        // clickable false, which overwrites whatever the cell showed before.
        switch (CellShowsFor(card)) {
        case CellShows::Nothing:
            break;
        case CellShows::Back:
            cell.picture = {CellPicture::Kind::Back, settings.cardBackPath, {}};
            cell.clickable = true;
            break;
        case CellShows::Face:
            // The game decides the face's file from the program folder and the chosen card folder;
            // the one-player game uses its own folder whatever set is chosen.
            cell.picture = {CellPicture::Kind::Face, game.facePath(card, programFolder, settings.cardFolder), card};
            break;
        }
        table.cells[p] = cell;
    }
    const std::string point = std::to_string(view.cardTotal);
    // An unchanged total is recorded once, so pointHistory lists the changes of the shown text,
    // not every view shown.
    if (table.pointHistory.empty() || table.pointHistory.back() != point)
        table.pointHistory.push_back(point);
    table.point = point;
    table.scores = {std::to_string(view.scores[0]), std::to_string(view.scores[1])};
    // Lives are kept only for the one-player table and the seat to move only for the two-player
    // table. Each is also copied to the recorder's own field, so a test can read it without
    // choosing a table.
    if (kind == GameKind::OnePlayer) {
        table.lives = std::to_string(view.lives);
        lives = table.lives;
    } else {
        table.playerToMove = view.seatToMove;
        playerToMove = view.seatToMove;
    }
}

void ScreenRecorder::present(GameKind kind, const Game& game, const PlayedMove& played,
    const std::string& programFolder, const GameSettings& settings)
{
    const Outcome& outcome = played.outcome;
    // A move that turned a card adds exactly one card sound, before any step is shown.
    if (outcome.turned)
        playedSounds.push_back(CardSoundPath(programFolder));
    // Each step's view is shown before its notice is recorded, so log keeps the order in which a
    // player would meet them.
    for (const OutcomeStep& step : outcome.steps) {
        showView(kind, game, step.view, programFolder, settings);
        switch (step.notice.kind) {
        case Notice::Kind::None:
            break;
        case Notice::Kind::Message:
            messages.push_back(GameMessageText(step.notice.message));
            log.push_back(messages.back());
            break;
        case Notice::Kind::BonusPanel:
            bonusPanels.push_back(BonusPanelTextsFor(step.notice.score));
            log.push_back("[bonus panel]");
            break;
        }
    }
    // Failed saves come after all the steps of the move.
    for (const FailedWrite& failed : played.failedWrites) {
        messages.push_back(SaveFailedMessage(failed));
        log.push_back(messages.back());
    }
    // The game's end records the window's closing and then the main menu, in that order.
    if (outcome.gameOver) {
        ++closedWindows;
        log.push_back(kind == GameKind::TwoPlayer ? "[close frmMain]" : "[close frmMain1]");
        ++mainMenuShown;
        log.push_back("[main menu]");
    }
}

PlayerRecord SeatedPlayer(const std::string& name, std::int16_t id)
{
    PlayerRecord record = NewPlayerRecord(name, id);
    record.versusGames = 1;
    return record;
}

// settings reads folder.path(). Members are built in declaration order, and folder is declared
// before settings.
GameFixture::GameFixture() : settings(DefaultSettings(folder.path())) {}

void GameFixture::startTwoPlayerGame(const std::string& first, const std::string& second)
{
    // Only the two-player start deals here; startOnePlayerGame seats and shows without calling a
    // deal itself.
    twoPlayer.DealTwoPlayerTable();
    twoPlayer.seatPlayers({SeatedPlayer(first, 0), SeatedPlayer(second, 1)});
    showTwo();
}

void GameFixture::startOnePlayerGame(const std::string& name)
{
    onePlayer.seatPlayers({SeatedPlayer(name, 0), PlayerRecord{}});
    showOne();
}

Outcome GameFixture::playTwo(Move move)
{
    // The played move carries both the outcome and any failed writes; present shows both with the
    // settings as they stand now.
    const PlayedMove played = twoPlayerSession.play(move);
    screen.present(GameKind::TwoPlayer, twoPlayer, played, folder.path(), settings);
    return played.outcome;
}

Outcome GameFixture::playOne(Move move)
{
    const PlayedMove played = onePlayerSession.play(move);
    screen.present(GameKind::OnePlayer, onePlayer, played, folder.path(), settings);
    return played.outcome;
}

void GameFixture::turnTwo(std::initializer_list<int> positions)
{
    // Each position is a move of its own, played and presented before the next one.
    for (int p : positions)
        playTwo(Move::turnCard(p));
}

void GameFixture::turnOne(std::initializer_list<int> positions)
{
    for (int p : positions)
        playOne(Move::turnCard(p));
}

void GameFixture::stopTwo()
{
    playTwo(Move::stop());
}

void GameFixture::stopOne()
{
    playOne(Move::stop());
}

void GameFixture::showTwo()
{
    screen.showView(GameKind::TwoPlayer, twoPlayer, ViewOf(twoPlayer.state()), folder.path(), settings);
}

void GameFixture::showOne()
{
    screen.showView(GameKind::OnePlayer, onePlayer, ViewOf(onePlayer.state()), folder.path(), settings);
}
