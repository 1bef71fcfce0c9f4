#pragma once
// What a game's window shows of the game: the 52 table cells, the card
// total, the scores, the lives of the one-player game and the player to
// move; and the window's closing at the end of a game. Each game draws on
// its own window through it, so nothing here says which game is played.
// The game windows implement it; the tests implement it with a recorder.

#include "rules/Card.h"

#include <string>

// What a table cell Image1(position) shows.
struct CellPicture {
    enum class Kind { Nothing, Back, Face };
    Kind kind = Kind::Nothing;
    std::string path; // the picture file of a back or a face
    Card card;        // the card of a face, drawn as text when its picture is missing

    bool operator==(const CellPicture&) const = default;
};

class TableScreen {
public:
    virtual ~TableScreen() = default;

    // The cell Image1(position), position 1 to 52.
    virtual void showCell(int position, const CellPicture& picture, bool clickable) = 0;
    virtual void setCellClickable(int position, bool clickable) = 0;

    // lblPoint, the card total.
    virtual void showPoint(const std::string& text) = 0;
    // lblScore1(seat).
    virtual void showScore(int seat, const std::string& text) = 0;
    // lblLife, the lives of the one-player game; a window without lives
    // shows nothing.
    virtual void showLives(const std::string& text) = 0;
    // The colours of lblPlayer: the seat to move in yellow, the other in black.
    virtual void showPlayerToMove(int seat) = 0;

    // The end of a game: the window closes (and the main menu comes back
    // through the window's Unload). Nothing happens when it is not open.
    virtual void closeWindow() = 0;
};
