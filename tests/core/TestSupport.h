#pragma once
// What a game's window would show of the outcomes of the moves played, a
// random source that deals a chosen stride, a temporary program folder, and
// a fixture that puts them together the way the run does: the settings and
// the deck, the two games with the files they keep.

#include "games/GameWords.h"
#include "games/OnePlayerGame.h"
#include "games/TwoPlayerGame.h"
#include "platform/RandomSource.h"
#include "players/PlayerRecordFile.h"
#include "players/PlayerSelection.h"
#include "rules/Deck.h"
#include "shell/GameSession.h"
#include "shell/SaveFailedMessage.h"
#include "shell/SettingsFile.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// Which game's table a test looks at.
enum class GameKind { TwoPlayer, OnePlayer };

// What a table cell shows: nothing, the back or a face, with the picture's
// file and the card of a face.
struct CellPicture {
    enum class Kind { Nothing, Back, Face };
    Kind kind = Kind::Nothing;
    std::string path;
    Card card;

    bool operator==(const CellPicture&) const = default;
};

// What a game's window shows, as the moves' outcomes left it: the cells, the
// card total (and every text it showed, in order), the scores, the lives
// and the player to move.
struct TableRecorder {
    struct Cell {
        CellPicture picture;
        bool clickable = false;
    };
    std::array<Cell, 53> cells{};
    std::string point;
    std::vector<std::string> pointHistory; // the texts lblPoint showed, in order
    std::array<std::string, 2> scores{};
    std::string lives;
    int playerToMove = -1; // the seat shown in yellow
};

// What a player would see of the games, as their windows present the
// outcomes: each game's table, and everything shown over it, in order.
class ScreenRecorder {
public:
    using Cell = TableRecorder::Cell;

    std::array<TableRecorder, 2> tables{};
    std::vector<std::string> messages;
    std::vector<BonusPanelTexts> bonusPanels;
    std::vector<std::string> log; // every message, panel, close and menu, in order
    std::vector<std::string> playedSounds;
    int closedWindows = 0;
    int mainMenuShown = 0;
    std::string lives;          // the one-player table's lblLife
    int playerToMove = -1;      // the two-player table's seat in yellow

    TableRecorder& table(GameKind kind) { return tables[static_cast<int>(kind)]; }
    const Cell& cell(GameKind kind, int position) { return table(kind).cells[position]; }

    // Shows a table view on a game's table, as the window's showView does.
    void showView(GameKind kind, const Game& game, const TableView& view, const std::string& programFolder,
        const GameSettings& settings);
    // Presents a move's outcome as the window does: each step's table, then
    // what opens over it; the failed writes; the window's closing at the end
    // of the game, which brings back the main menu.
    void present(GameKind kind, const Game& game, const PlayedMove& played, const std::string& programFolder,
        const GameSettings& settings);
};

// Deals the stride it is given, the one-player game's re-deals included:
// r = (k - 0.5) / 51 gives k = floor(r x 51) + 1.
class FixedStride : public RandomSource {
public:
    explicit FixedStride(int stride) : stride_(stride) {}
    void set(int stride) { stride_ = stride; }
    void seedFromClock() override {}
    double nextUniform() override { return (stride_ - 0.5) / 51.0; }
    double uniformForSeed(std::int16_t) const override { return (stride_ - 0.5) / 51.0; }

private:
    int stride_;
};

// A fresh folder under /tmp, removed with everything in it at the end.
// InMemory puts it in /dev/shm when that can be written, for tests that
// save so often that flushes to a disk would take most of their time.
class TempFolder {
public:
    enum class Where { Temporary, InMemory };
    explicit TempFolder(Where where = Where::Temporary);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);
bool FileExists(const std::string& path);

// The deck index of a card: suit 1 to 4, rank 1 (Ace) to 13 (King). With
// stride 1 the card lies at the table position of the same number.
constexpr int CardAt(int suit, int rank)
{
    return 13 * (suit - 1) + rank;
}

// A player seated as the selection seats them: the record with one more
// game.
PlayerRecord SeatedPlayer(const std::string& name, std::int16_t id);

// A program folder, default settings and the two games, as after the main
// menu has loaded; stride 1 unless a test sets another.
class GameFixture : public ::testing::Test {
protected:
    GameFixture();

    // Deals the two-player table with stride 1 and seats two players.
    void startTwoPlayerGame(const std::string& first = "あきら", const std::string& second = "ゆう");
    // Seats one player and deals the one-player table with stride 1.
    void startOnePlayerGame(const std::string& name = "ひかる");

    // Plays moves of a game and presents what they did on its recorded table.
    void turnTwo(std::initializer_list<int> positions);
    void turnOne(std::initializer_list<int> positions);
    void stopTwo();
    void stopOne();
    // Plays one move and presents it; the outcome, for a test to look at.
    Outcome playTwo(Move move);
    Outcome playOne(Move move);
    // Shows each game's table as the game stands (a window just opened).
    void showTwo();
    void showOne();

    TempFolder folder;
    GameSettings settings;
    FixedStride random{1};
    const Deck deck = BuildDeck();
    TwoPlayerGame twoPlayer{deck, random};
    OnePlayerGame onePlayer{deck, random};
    GameSession twoPlayerSession{twoPlayer, folder.path()};
    GameSession onePlayerSession{onePlayer, folder.path()};
    ScreenRecorder screen;
    // The two-player game's state; one-player fixtures name their own.
    GameState& state = twoPlayer.state();
};
