#pragma once
// A recorder in place of the windows, a random source that deals a chosen
// stride, a temporary program folder, and a fixture that puts them together
// the way the main menu does: settings, then the deck.

#include "platform/GameScreen.h"
#include "platform/RandomSource.h"
#include "rules/BonusScoring.h"
#include "rules/Deck.h"
#include "rules/GameContext.h"
#include "shell/GameSettings.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

// What a player would see, as the procedures left it.
class ScreenRecorder : public GameScreen {
public:
    struct Cell {
        CellPicture picture;
        bool clickable = false;
    };
    struct Table {
        std::array<Cell, 53> cells{};
        std::string point;
        std::vector<std::string> pointHistory; // the texts lblPoint showed, in order
        std::array<std::string, 2> scores{};
    };

    std::array<Table, 2> tables{}; // by GameMode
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

    Table& table(GameMode mode) { return tables[static_cast<int>(mode)]; }
    const Cell& cell(GameMode mode, int position) { return table(mode).cells[position]; }

    void showCell(GameMode game, int position, const CellPicture& picture, bool clickable) override
    {
        table(game).cells[position] = {picture, clickable};
    }
    void setCellClickable(GameMode game, int position, bool clickable) override
    {
        table(game).cells[position].clickable = clickable;
    }
    void showPoint(GameMode game, const std::string& text) override
    {
        // The history holds what the label showed, so a refresh with the
        // same text adds nothing.
        auto& history = table(game).pointHistory;
        if (history.empty() || history.back() != text)
            history.push_back(text);
        table(game).point = text;
    }
    void showScore(GameMode game, int seat, const std::string& text) override { table(game).scores[seat] = text; }
    void showLives(const std::string& text) override { lives = text; }
    void showPlayerToMove(int seat) override { playerToMove = seat; }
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
    void closeGameWindow(GameMode game) override
    {
        ++closedWindows;
        log.push_back(game == GameMode::TwoPlayer ? "[close frmMain]" : "[close frmMain1]");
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

// A fresh folder under /tmp, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder();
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

    void turnTwo(std::initializer_list<int> positions);
    void turnOne(std::initializer_list<int> positions);

    TempFolder folder;
    GameState state;
    ScreenRecorder screen;
    FixedStride random{1};
    GameContext game{state, screen, random, folder.path(), folder.path()};
};
