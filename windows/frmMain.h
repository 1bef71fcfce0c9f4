#pragma once
// The two-player game window: the table of 52 cells on the left, the
// information panel with both players' names and scores, the card total, the
// stop picture やめる and the maker's line on the right.
//
// The window is thin: a click on a face-down cell, on やめる or on a menu
// entry goes straight to the game's procedures, which draw their results
// back onto the calls below through the table it implements.

#include "windows/frmGameWindow.h"

#include <QLabel>
#include <QString>

#include <array>

// The fixed places of frmMain, in twips from the top left of the area below
// the menu bar.
struct frmMainLayout {
    static constexpr QSize outer = TwipsSize(10575, 8400);
    static constexpr int tableTop = 480;
    static constexpr TwipsBox Label1{7320, 360, 3135, 495};
    static constexpr TwipsBox lblPlayer0{7320, 1440, 2175, 255};
    static constexpr TwipsBox lblScore10{7680, 1920, 2415, 495};
    static constexpr TwipsBox lblPlayer1{7320, 2880, 2175, 255};
    static constexpr TwipsBox lblScore11{7680, 3480, 2415, 495};
    static constexpr TwipsBox Label2{8280, 4680, 1335, 255};
    static constexpr TwipsBox lblPoint{8160, 5160, 1455, 495};
    static constexpr TwipsBox imgEnd{8280, 5880, 1245, 765};
    static constexpr TwipsBox Image2{7920, 6960, 1800, 600};
    static constexpr TwipsBox Label3{7440, 7800, 2895, 255};
    // Line1 runs down the panel's left edge to the window's bottom edge,
    // Line2 across the panel under the scores.
    static constexpr QPoint Line1From = TwipsPoint(7080, 0);
    static constexpr QPoint Line1To = TwipsPoint(7080, 8400);
    static constexpr QPoint Line2From = TwipsPoint(7080, 4440);
    static constexpr QPoint Line2To = TwipsPoint(10560, 4440);
};

class frmMain : public frmGameWindow {
    Q_OBJECT
public:
    frmMain(GameRun& run, GameDriver& game);

    // What the game's procedures show on this window's panel.
    void showScore(int seat, const std::string& text) override;
    void showLives(const std::string&) override {} // the two-player game has no lives
    void showPlayerToMove(int seat) override;
    void setPlayerName(int seat, const QString& name) override;

    // Events.
    void imgEnd_Click() override;
    void mnuTitle_Click() override;
    void mnuEnd_Click() override;

    // Controls of this window's panel.
    std::array<QLabel*, 2> lblPlayer{};
    std::array<QLabel*, 2> lblScore1{};

protected:
    QString turnSpokenText() const override;
    QString openingSpokenText() const override;

private:
    // The names and scores as a screen reader hears them.
    void showSpokenNames();

    int seatToMove_ = 0;
};
