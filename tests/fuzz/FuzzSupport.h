#pragma once
// What the fuzz targets share: a folder of their own for the files they
// read and write, a game whose screen shows nothing, and the check that stops
// the run when a value does not survive being written and read again.
//
// libFuzzer keeps the input that stopped the run (crash-<hash>) and prints
// what differed, so the input can be turned into a regression test.

#include "games/TwoPlayerGame.h"
#include "platform/RandomSource.h"
#include "rules/GameContext.h"
#include "rules/GameScreen.h"
#include "rules/GameState.h"
#include "rules/TableScreen.h"
#include "shell/GameFilesOnDisk.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A table that shows nothing.
class SilentTable : public TableScreen {
public:
    void showCell(int, const CellPicture&, bool) override {}
    void setCellClickable(int, bool) override {}
    void showPoint(const std::string&) override {}
    void showScore(int, const std::string&) override {}
    void showLives(const std::string&) override {}
    void showPlayerToMove(int) override {}
    void closeWindow() override {}
};

// A screen that shows nothing and answers every question with No.
class SilentScreen : public GameScreen {
public:
    void showMessage(const std::string& text) override { lastMessage = text; }
    bool askYesNo(const std::string&) override { return false; }
    void showBonusPanel(const GameState&) override {}
    void openCardSound(const std::string&) override {}
    void playCardSound(const std::string&) override {}
    void closeCardSound(const std::string&) override {}
    void showMainMenu() override {}
    void endProgram() override {}

    std::string lastMessage;
};

class FixedRandom : public RandomSource {
public:
    void seedFromClock() override {}
    double nextUniform() override { return 0.5; }
};

// A game whose program folder and data folder are one fresh folder of the
// run: under $TMPDIR when it is set, otherwise in /dev/shm when that can be
// written (the saves' flushes to disk then cost nothing), otherwise /tmp.
// The folder is removed when the run ends.
struct FuzzGame {
    FuzzGame();

    GameState state;
    SilentScreen screen;
    FixedRandom random;
    GameFilesOnDisk files{game};
    GameContext game;
    SilentTable table;
    TwoPlayerGame twoPlayer{game, table};
};

// The fuzzed bytes as they are.
inline std::string_view Bytes(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// Writes bytes to path as they are (no rename, no flush), or stops the run.
void PutFile(const std::string& path, std::string_view bytes);
void RemoveFile(const std::string& path);

// Text as a C string literal, bytes outside printable ASCII as \xNN.
std::string Quoted(std::string_view text);

// Stops the run when condition is false, printing what and the input.
void Require(bool condition, std::string_view what, std::string_view input);
