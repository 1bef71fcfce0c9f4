#pragma once
// The one-player game window: the same table as the two-player window, 120
// twips higher, and an information panel with the player's name and score,
// the lives left (残りライフ), the card total, the stop picture やめる and
// the maker's line.

#include "windows/frmGameWindow.h"

#include <QLabel>
#include <QString>

#include <array>

// The fixed places of frmMain1, in twips from the top left of the area below
// the menu bar.
struct frmMain1Layout {
    static constexpr QSize outer = TwipsSize(10575, 8265);
    static constexpr int tableTop = 360;
    static constexpr TwipsBox Label1{7320, 360, 3135, 495};
    static constexpr TwipsBox lblPlayer0{7320, 1440, 2175, 255};
    static constexpr TwipsBox lblScore1{7680, 2040, 2415, 495};
    static constexpr TwipsBox Label4{7320, 3120, 2895, 255};
    static constexpr TwipsBox lblLife{7680, 3720, 2415, 495};
    static constexpr TwipsBox Label2{7320, 5280, 1335, 255};
    static constexpr TwipsBox lblPoint{8640, 5280, 1455, 495};
    static constexpr TwipsBox imgEnd{8280, 6120, 1245, 765};
    static constexpr TwipsBox Image2{7440, 7080, 1800, 600};
    static constexpr TwipsBox Label3{7440, 7800, 2895, 255};
    static constexpr QPoint Line1From = TwipsPoint(7080, 0);
    static constexpr QPoint Line1To = TwipsPoint(7080, 8160);
    static constexpr QPoint Line2From = TwipsPoint(7080, 4800);
    static constexpr QPoint Line2To = TwipsPoint(10440, 4800);
};

class frmMain1 : public frmGameWindow {
    Q_OBJECT
public:
    frmMain1(GameRun& run, Game& game);

    // lblPoint = the card total, lblScore1 = the score, lblLife = the lives.
    void ShowOnePlayerScores(const TableView& view);
    // The window has one seat, 0.
    void setPlayerName(int seat, const QString& name) override;

    // Controls of this window's panel.
    std::array<QLabel*, 1> lblPlayer{};
    QLabel* lblScore1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* lblLife = nullptr;

protected:
    void showPanel(const TableView& view) override { ShowOnePlayerScores(view); }
    QString turnSpokenText() const override;
    QString resultSpokenText(const TableView& view) const override;

private:
    // The name, score and lives as a screen reader hears them.
    void showSpokenNames();
};
