#pragma once
// What the windows need from the run of the program: its folders and
// settings, the card-back chooser's state that outlives the chooser, the
// random numbers of the deals and the card sound, the two games with the
// files they keep, opening the main menu and a game's window, and the word
// that a game's window has closed. The run (app/QtProgram) implements it
// and hands it to every window it creates, and each window hands it on to
// the windows it opens.

#include <string>

class Game;
class GameSession;
class OnePlayerGame;
class QtCardSound;
class RandomSource;
class TwoPlayerGame;
struct CardBackChooserState;
struct GameSettings;

class GameRun {
public:
    virtual ~GameRun() = default;

    // The folder that holds card/ and sound/, and the one that keeps the
    // settings and the player files.
    virtual const std::string& programFolder() const = 0;
    virtual const std::string& dataFolder() const = 0;
    virtual GameSettings& settings() = 0;
    virtual CardBackChooserState& cardBackChooserState() = 0;
    virtual RandomSource& random() = 0;
    virtual QtCardSound& cardSound() = 0;

    virtual TwoPlayerGame& twoPlayerGame() = 0;
    virtual OnePlayerGame& onePlayerGame() = 0;
    // The game with its files: its moves are played through here.
    virtual GameSession& session(Game& game) = 0;

    // The title has closed: the main menu, created (and its Load run) on
    // first use, is shown.
    virtual void openMainMenu() = 0;
    // The selection has filled the game's seats: the main menu is hidden,
    // and the game's window is made and shown with the game as it stands.
    virtual void openGameWindow(Game& game) = 0;
    // The game's window has closed (the end of the game, its menu, or its
    // close box): it is forgotten, the card sound is closed and the main
    // menu is shown.
    virtual void gameWindowClosed(Game& game) = 0;
    // Says a text through the screen reader once the main menu is up again
    // (how a game ended).
    virtual void sayOnMainMenu(const std::string& text) = 0;
    // Ends the program at once: the windows are hidden and no other window
    // event runs.
    virtual void endProgram() = 0;
    // The program has ended: windows that close now change nothing.
    virtual bool hasEnded() const = 0;
};
