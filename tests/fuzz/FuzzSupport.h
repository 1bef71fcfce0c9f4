#pragma once
// What the fuzz targets share: a folder of their own for the files they
// read and write, the two games, and the check that stops the run when a
// value does not survive being written and read again.
//
// libFuzzer keeps the input that stopped the run (crash-<hash>) and prints
// what differed, so the input can be turned into a regression test.

#include "games/OnePlayerGame.h"
#include "games/TwoPlayerGame.h"
#include "platform/RandomSource.h"
#include "rules/Deck.h"
#include "shell/GameSettings.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class FixedRandom : public RandomSource {
public:
    void seedFromClock() override {}
    double nextUniform() override { return 0.5; }
};

// The two games, the settings, and one fresh folder of the run for the
// program's folder and the data folder: under $TMPDIR when it is set,
// otherwise in /dev/shm when that can be written (the saves' flushes to disk
// then cost nothing), otherwise /tmp. The folder is removed when the run
// ends.
struct FuzzGame {
    FuzzGame();

    std::string programFolder;
    std::string dataFolder;
    GameSettings settings;
    FixedRandom random;
    const Deck deck = BuildDeck();
    TwoPlayerGame twoPlayer{deck, random};
    OnePlayerGame onePlayer{deck, random};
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
