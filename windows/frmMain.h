#pragma once
// The two-player game window: the table of 52 cells on the left, the
// information panel with both players' names and scores, the card total, the
// stop picture やめる and the maker's line on the right.
//
// The window is thin: a click on a face-down cell or on やめる is a move of
// the player to move, which the game plays; the window shows what the move
// did (frmGameWindow::present).
//
// A seat may hold the computer (games/ComputerPlayer.h). At its turn the
// computer plays through the same game, one move at a time: the focus frame
// goes to the cell it chose (or to やめる), and 0.7 s later the
// card turns (or it stops), while a screen reader hears what it did
// ("COM（つよい）が 3行4列 ハートの5 をめくりました。", then the total); the
// next card follows after the same pause. Meanwhile the table takes no click
// or key from the person; the menu still works, and while a menu, a message
// box or another window is open the computer waits. Its messages and bonus
// panel wait for the person as a person's do. It sees every card turned,
// the person's included.

#include "games/ComputerPlayer.h"
#include "windows/frmGameWindow.h"

#include <QLabel>
#include <QString>

#include <array>
#include <optional>

class QTimer;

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
    frmMain(GameRun& run, Game& game);

    // lblPoint = the card total, lblScore1(0) and lblScore1(1) = the two
    // scores, and the player to move in yellow, the other in black.
    void ShowScores(const TableView& view);
    void setPlayerName(int seat, const QString& name) override;
    void beginPlay() override;

    // The pause between the computer's choice shown and its move, and
    // between its moves: 700 ms, or the milliseconds (0 to 5000) in the
    // environment variable FLIPSTAKES_COMPUTER_PAUSE_MS, which the tests that
    // play whole games in the built program set to go faster. Nothing in the
    // game sets it.
    static constexpr int kComputerPauseMs = 700;
    static int ComputerPauseMs();
    // The computer at a seat, or nullptr where a person sits.
    const ComputerPlayer* computerAt(int seat) const;
    // Whether the computer has the turn.
    bool computerToMove() const;
    // The computer's next step now, without waiting for its pause: it shows
    // the move it chose, or plays the move it showed. For tests.
    void computerStep();
    QTimer* computerTimer = nullptr;

    // Controls of this window's panel.
    std::array<QLabel*, 2> lblPlayer{};
    std::array<QLabel*, 2> lblScore1{};

protected:
    void showPanel(const TableView& view) override { ShowScores(view); }
    void moved(const Outcome& outcome) override;
    void presented() override;
    bool personMayPlay() const override { return !computerToMove(); }
    QString turnSpokenText() const override;
    QString openingSpokenText() const override;
    QString resultSpokenText(const TableView& view) const override;

private:
    void showPlayerToMove(int seat);
    // The names and scores as a screen reader hears them.
    void showSpokenNames();

    int seatToMove_ = 0;
    std::array<std::optional<ComputerPlayer>, 2> computers_;
    std::optional<Move> computerMove_; // chosen and shown, to be played
    int computerMoving_ = -1;          // the seat whose move is being played
};
