#pragma once
// What ＳＴＡＲＴ, and the one-player entry, do first: a game kept from an
// earlier run (SavedGameFile.h) is offered back with a Yes/No question that
// names the players and the scores. Yes: the game goes on exactly as it was
// kept, the turn in progress included. No: the kept game is dropped and
// nothing is written, as when a game is left; the new game starts.
//
// A kept game that does not read, comes from a later version of the game,
// or seats a player whose file no longer reads (or now holds another
// player), cannot go on: it is set aside as an unreadable player file is
// (UnreadablePlayerFile.h), "Flipstakes.sav.unreadable", and the player is
// told why; nothing else is touched, and the new game starts.

#include "platform/AtomicFile.h"
#include "shell/SavedGameFile.h"

#include <optional>
#include <string>

class Game;
struct GameSettings;

struct SavedGameOffer {
    enum class Kind {
        None,     // no game kept
        Offer,    // game can go on: ask
        SetAside, // a kept game that cannot go on was set aside: tell
    };
    Kind kind = Kind::None;
    SavedGame game;      // Offer
    std::string message; // SetAside: what the player is told
};

// Looks for the kept game in the data folder, setting aside one that cannot
// go on.
SavedGameOffer LookForSavedGame(const std::string& dataFolder);

// The question: "途中のゲームがあります（Aoi 94点、Ken 24点）。続きをしますか？",
// or the one-player game's with the lives.
std::string ResumeQuestion(const SavedGame& game);

// No: the kept game is removed; no record is written.
void DeclineSavedGame(const std::string& dataFolder);

// Yes: the game takes the kept state. The back and faces it was played with
// are the ones in use again (the settings are written when they differ);
// the failed write when they could not be.
std::optional<FailedWrite> ResumeSavedGame(const SavedGame& saved, Game& game, GameSettings& settings,
    const std::string& dataFolder);
