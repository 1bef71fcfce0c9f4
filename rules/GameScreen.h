#pragma once
// What the game's procedures show and play outside the table of the game
// being played: message boxes, the bonus panel, the card sound, the main
// menu and the end of the program. The run implements it; the tests
// implement it with a recorder. Message boxes and the bonus panel are modal:
// the call returns when the player has closed them. The table itself is
// drawn through the game's own TableScreen.

#include <string>

struct GameState;

class GameScreen {
public:
    virtual ~GameScreen() = default;

    // An OK message box titled "Flipstakes"; returns when it is closed.
    virtual void showMessage(const std::string& text) = 0;
    // A Yes/No message box titled "Flipstakes": true only for Yes.
    virtual bool askYesNo(const std::string& text) = 0;
    // The bonus panel of a 21, filled from the state; returns when it is closed.
    virtual void showBonusPanel(const GameState& state) = 0;

    // The card sound.
    virtual void openCardSound(const std::string& path) = 0;
    virtual void playCardSound(const std::string& path) = 0;
    virtual void closeCardSound(const std::string& path) = 0;

    // The main menu comes back (after a game, or when one is left).
    virtual void showMainMenu() = 0;

    // Ends the program at once: no other window event runs.
    virtual void endProgram() = 0;
};
