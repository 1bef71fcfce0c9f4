#pragma once
// The one-player game window: the same table as the two-player window, 120
// twips higher, and an information panel with the player's name and score,
// the lives left (残りライフ), the card total, the stop picture やめる and
// the maker's line.

#include "games/frmMain.h"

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

class frmMain1 : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain1(QtProgram& program);

    // What the game's procedures show. The window has one seat, 0.
    void showCell(int position, const CellPicture& picture, bool clickable);
    void setCellClickable(int position, bool clickable);
    void showPoint(const QString& text);
    void showScore(int seat, const QString& text);
    void showLives(const QString& text);
    void showPlayerToMove(int seat);
    void setPlayerName(int seat, const QString& name);
    void showCentred();

    // Events.
    void Form_Load();
    void Form_Unload();
    void Image1_Click(int index);
    void imgEnd_Click();
    void mnuTitle_Click();
    void mnuEnd_Click();
    void mnuStaff_Click();

    // Controls. Image1 is indexed by table position 1 to 52; slot 0 is empty.
    std::array<ClickableLabel*, 53> Image1{};
    QLabel* Label1 = nullptr;
    std::array<QLabel*, 1> lblPlayer{};
    QLabel* lblScore1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* lblLife = nullptr;
    QFrame* Line1 = nullptr;
    QFrame* Line2 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblPoint = nullptr;
    ClickableLabel* imgEnd = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Label3 = nullptr;
    QMenu* mnuBack = nullptr;
    QAction* mnuTitle = nullptr;
    QAction* mnuEnd = nullptr;
    QAction* mnuStaff = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QtProgram& program_;
};
