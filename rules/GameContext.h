#pragma once
// What the game's procedures work with: the state of the run, the screen and
// speaker they show their results on (the table is the game's own, see
// GameDriver), the files they keep, the random numbers of the deal, the
// program's folder, from which the paths of the pictures and the sound are
// formed, and the folder that keeps the settings and the player files.

#include "platform/RandomSource.h"
#include "rules/GameFiles.h"
#include "rules/GameScreen.h"
#include "rules/GameState.h"

#include <string>

struct GameContext {
    GameState& state;
    GameScreen& screen;
    GameFiles& files;
    RandomSource& random;
    std::string programFolder;
    // Where the settings file and the player files live: the program's folder,
    // or a folder of the player's own for a copy installed for the whole
    // system (see DataFolder.h).
    std::string dataFolder;
};
