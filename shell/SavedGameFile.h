#pragma once
// The game in progress, kept in the data folder as "Flipstakes.sav" after
// every move that changes it, so that a crash, a killed program, a logout or
// a power cut loses nothing of it: the next ＳＴＡＲＴ offers it back (see
// SavedGameOffer.h). It is written whole and safely like every other file
// (platform/AtomicFile.h) and removed when its game ends, is left through
// タイトルに戻る or is declined.
//
// The file is text: lines of the game's line format (DelimitedTextFile), each
// a quoted label and its fields, every number a 16-bit signed integer, every
// flag -1 (true) or 0 (false):
//
//   "Flipstakes saved game",1              the format's version
//   "game",2,"<card back>","<card folder>" the seats (2, or 1 for the
//                                          one-player game) and the back and
//                                          faces in use
//   "scores",1,94,24,3,0,0                 the seat to move (currentPlayer),
//                                          both scores, turnPoints, lives and
//                                          the one-player game's deal seed
//   "turn",3,16,1,11,2,2,...               the cards turned in the running
//                                          turn and their total, then the 13
//                                          turn slots as picture number and
//                                          value (0,0 for a slot never used)
//   "board",14,0,-1,27,0,-1,...            the 52 table positions as picture
//                                          number, face up, on the table
//   "seat","Aoi",0,0,1,...                 each seated player's record as the
//                                          player file holds it (one line in
//                                          the one-player game)
//
// Reading is bounded (kMaxReadBytes) and strict: a file reads only when it
// holds a state the rules can reach, so a game that reads can be played on.
// A file of a later version of the format is told apart from one that does
// not read at all. The bytes of names and paths are kept as they stand.

#include "games/GameState.h"
#include "platform/AtomicFile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The version this game writes; a file of a higher one comes from a later
// version of the game.
constexpr std::int16_t kSavedGameVersion = 1;

struct SavedGame {
    std::int16_t seatCount = 2; // 2: the two-player game; 1: the one-player game
    std::string cardBackPath;   // the back and the two-player faces in use
    std::string cardFolder;
    GameState state;            // never over

    bool operator==(const SavedGame&) const = default;
};

struct SavedGameRead {
    enum class Kind {
        NoGame,       // no file (or a folder) under the name
        Read,         // game holds it
        Unreadable,   // damaged, cut short, or a state the rules cannot reach
        NewerVersion, // written by a later version of the game
    };
    Kind kind = Kind::NoGame;
    SavedGame game;
};

// The file's bytes, and a game from them.
std::string SavedGameText(const SavedGame& game);
SavedGameRead ParseSavedGame(std::string_view bytes);

// The saved game in the data folder.
SavedGameRead ReadSavedGame(const std::string& dataFolder);
// Replaces the saved game, safely; the failed write when it could not be
// written.
std::optional<FailedWrite> WriteSavedGame(const std::string& dataFolder, const SavedGame& game);
// Removes the saved game, if there is one.
void RemoveSavedGame(const std::string& dataFolder);
