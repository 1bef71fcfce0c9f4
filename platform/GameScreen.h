#pragma once
// Everything the game's procedures do to the screen and the speaker. The
// windows implement it; the tests implement it with a recorder. Message
// boxes and the bonus panel are modal: the call returns when the player has
// closed them.

#include "platform/GameMode.h"
#include "rules/Card.h"

#include <string>

struct GameState;

// What a table cell Image1(position) shows.
struct CellPicture {
    enum class Kind { Nothing, Back, Face };
    Kind kind = Kind::Nothing;
    std::string path; // the picture file of a back or a face
    Card card;        // the card of a face, drawn as text when its picture is missing

    bool operator==(const CellPicture&) const = default;
};

class GameScreen {
public:
    virtual ~GameScreen() = default;

    // The table of a game's window.
    virtual void showCell(GameMode game, int position, const CellPicture& picture, bool clickable) = 0;
    virtual void setCellClickable(GameMode game, int position, bool clickable) = 0;

    // The information panel: lblPoint, lblScore1(seat), lblLife, and the
    // colours of lblPlayer (the seat to move in yellow, the other in black).
    virtual void showPoint(GameMode game, const std::string& text) = 0;
    virtual void showScore(GameMode game, int seat, const std::string& text) = 0;
    virtual void showLives(const std::string& text) = 0;
    virtual void showPlayerToMove(int seat) = 0;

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

    // The end of a game: its window closes and the main menu comes back.
    virtual void closeGameWindow(GameMode game) = 0;
    virtual void showMainMenu() = 0;

    // Ends the program at once: no other window event runs.
    virtual void endProgram() = 0;
};

// The message that tells the player a file could not be written.
std::string SaveFailedMessage(const std::string& path);
