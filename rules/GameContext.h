#pragma once
// What the game's procedures work with: the state of the run, the screen and
// speaker they show their results on, the random numbers of the deal and the
// program's folder, from which every file path is formed.

#include "platform/GameScreen.h"
#include "platform/RandomSource.h"
#include "rules/GameState.h"

#include <string>

struct GameContext {
    GameState& state;
    GameScreen& screen;
    RandomSource& random;
    std::string programFolder;
};
