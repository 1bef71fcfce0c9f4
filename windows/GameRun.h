#pragma once
// What the windows need from the run of the program: the game's context (the
// state, the screen, the files and the folders), the two games, the
// card-back chooser's state that outlives the chooser, opening the main menu
// and a game's window, and the word that a game's window has closed. The run
// (QtProgram) implements it and hands it to every window it creates, and
// each window hands it on to the windows it opens.

struct CardBackChooserState;
struct GameContext;
class GameDriver;

class GameRun {
public:
    virtual ~GameRun() = default;

    virtual GameContext& game() = 0;
    virtual GameDriver& twoPlayerGame() = 0;
    virtual GameDriver& onePlayerGame() = 0;
    virtual CardBackChooserState& cardBackChooserState() = 0;

    // The title has closed: the main menu, created (and its Load run) on
    // first use, is shown.
    virtual void openMainMenu() = 0;
    // The selection has filled the game's seats: the main menu is hidden,
    // the seated players' names go into the game's window and it is shown.
    virtual void openGameWindow(GameDriver& game) = 0;
    // The game's window has closed (the end of the game, its menu, or its
    // close box): it is forgotten, the card sound is closed and the main
    // menu is shown.
    virtual void gameWindowClosed(GameDriver& game) = 0;
    // The program has ended: windows that close now change nothing.
    virtual bool hasEnded() const = 0;
};
