#pragma once
// A recorder in place of the windows, a random source that deals a chosen
// stride, a temporary program folder, and a fixture that puts them together
// the way the main menu does: settings, then the deck.

#include "games/OnePlayerGame.h"
#include "games/TwoPlayerGame.h"
#include "platform/RandomSource.h"
#include "players/PlayerRecordFile.h"
#include "rules/BonusScoring.h"
#include "rules/Deck.h"
#include "rules/GameContext.h"
#include "rules/GameScreen.h"
#include "rules/TableScreen.h"
#include "shell/GameFilesOnDisk.h"
#include "shell/SettingsFile.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

// Which game's table a test looks at.
enum class GameKind { TwoPlayer, OnePlayer };

class ScreenRecorder;

// What a game's window would show, as the procedures left it.
class TableRecorder : public TableScreen {
public:
    struct Cell {
        CellPicture picture;
        bool clickable = false;
    };

    TableRecorder(ScreenRecorder& screen, std::string windowName) : screen_(&screen), windowName_(std::move(windowName)) {}
    TableRecorder(const TableRecorder&) = delete;
    // Takes what the other table shows; it stays the table of its own screen.
    TableRecorder& operator=(const TableRecorder& other)
    {
        cells = other.cells;
        point = other.point;
        pointHistory = other.pointHistory;
        scores = other.scores;
        return *this;
    }

    std::array<Cell, 53> cells{};
    std::string point;
    std::vector<std::string> pointHistory; // the texts lblPoint showed, in order
    std::array<std::string, 2> scores{};

    void showCell(int position, const CellPicture& picture, bool clickable) override
    {
        cells[position] = {picture, clickable};
    }
    void setCellClickable(int position, bool clickable) override { cells[position].clickable = clickable; }
    void showPoint(const std::string& text) override
    {
        // The history holds what the label showed, so a refresh with the
        // same text adds nothing.
        if (pointHistory.empty() || pointHistory.back() != text)
            pointHistory.push_back(text);
        point = text;
    }
    void showScore(int seat, const std::string& text) override { scores[seat] = text; }
    void showLives(const std::string& text) override;
    void showPlayerToMove(int seat) override;
    void closeWindow() override;

private:
    ScreenRecorder* screen_;
    std::string windowName_;
};

// What a player would see, as the procedures left it: the two games' tables
// and everything shown outside them.
class ScreenRecorder : public GameScreen {
public:
    ScreenRecorder() = default;
    ScreenRecorder(const ScreenRecorder&) = delete;
    ScreenRecorder& operator=(const ScreenRecorder&) = default;

    using Cell = TableRecorder::Cell;
    using Table = TableRecorder;

    std::array<TableRecorder, 2> tables{TableRecorder(*this, "frmMain"), TableRecorder(*this, "frmMain1")};
    std::string lives;
    int playerToMove = -1;      // the seat shown in yellow
    std::vector<std::string> messages;
    std::vector<BonusPanelTexts> bonusPanels;
    std::vector<std::string> log; // every message, panel, close and menu, in order
    std::vector<std::string> openedSounds;
    std::vector<std::string> playedSounds;
    std::vector<std::string> closedSounds;
    std::vector<bool> yesNoAnswers;
    int programEnded = 0;
    int closedWindows = 0;
    int mainMenuShown = 0;

    TableRecorder& table(GameKind kind) { return tables[static_cast<int>(kind)]; }
    const Cell& cell(GameKind kind, int position) { return table(kind).cells[position]; }

    void showMessage(const std::string& text) override
    {
        messages.push_back(text);
        log.push_back(text);
    }
    // Questions are answered from yesNoAnswers in order, then with No.
    bool askYesNo(const std::string& text) override
    {
        log.push_back("[ask] " + text);
        if (yesNoAnswers.empty())
            return false;
        const bool answer = yesNoAnswers.front();
        yesNoAnswers.erase(yesNoAnswers.begin());
        return answer;
    }
    void showBonusPanel(const GameState& state) override
    {
        bonusPanels.push_back(BonusPanelTextsFor(state));
        log.push_back("[bonus panel]");
    }
    void openCardSound(const std::string& path) override { openedSounds.push_back(path); }
    void playCardSound(const std::string& path) override { playedSounds.push_back(path); }
    void closeCardSound(const std::string& path) override
    {
        closedSounds.push_back(path);
        log.push_back("[close sound]");
    }
    void showMainMenu() override
    {
        ++mainMenuShown;
        log.push_back("[main menu]");
    }
    void endProgram() override
    {
        ++programEnded;
        log.push_back("[end program]");
    }
};

inline void TableRecorder::showLives(const std::string& text)
{
    screen_->lives = text;
}

inline void TableRecorder::showPlayerToMove(int seat)
{
    screen_->playerToMove = seat;
}

inline void TableRecorder::closeWindow()
{
    ++screen_->closedWindows;
    screen_->log.push_back("[close " + windowName_ + "]");
}

// Deals the stride it is given: r = (k - 0.5) / 51 gives k = floor(r x 51) + 1.
class FixedStride : public RandomSource {
public:
    explicit FixedStride(int stride) : stride_(stride) {}
    void set(int stride) { stride_ = stride; }
    void seedFromClock() override {}
    double nextUniform() override { return (stride_ - 0.5) / 51.0; }

private:
    int stride_;
};

// A game context whose files are written to disk, for tests that make
// contexts of their own.
struct DiskGame {
    DiskGame(GameState& state, GameScreen& screen, RandomSource& random, std::string programFolder,
        std::string dataFolder)
        : files(game), game{state, screen, files, random, std::move(programFolder), std::move(dataFolder)}
    {
    }
    DiskGame(const DiskGame&) = delete;
    DiskGame& operator=(const DiskGame&) = delete;

    GameFilesOnDisk files;
    GameContext game;
};

// A fresh folder under /tmp, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder();
    // A folder made in parent instead of the system's temporary folder.
    explicit TempFolder(const std::string& parent);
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

// A program folder, default settings and a built deck, as after the main
// menu has loaded; stride 1 unless a test sets another.
class GameFixture : public ::testing::Test {
protected:
    GameFixture();

    // Deals the two-player table with stride 1 and seats two players.
    void startTwoPlayerGame(const std::string& first = "あきら", const std::string& second = "ゆう");
    // Seats one player and deals the one-player table with stride 1.
    void startOnePlayerGame(const std::string& name = "ひかる");

    // The game object of a kind.
    GameDriver& driver(GameKind kind)
    {
        return kind == GameKind::TwoPlayer ? static_cast<GameDriver&>(twoPlayer) : onePlayer;
    }

    void turnTwo(std::initializer_list<int> positions);
    void turnOne(std::initializer_list<int> positions);

    TempFolder folder;
    GameState state;
    ScreenRecorder screen;
    FixedStride random{1};
    GameFilesOnDisk files{game};
    GameContext game{state, screen, files, random, folder.path(), folder.path()};
    // The two games, each drawing on its recorded table.
    TwoPlayerGame twoPlayer{game, screen.table(GameKind::TwoPlayer)};
    OnePlayerGame onePlayer{game, screen.table(GameKind::OnePlayer)};
};
