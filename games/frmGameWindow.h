#pragma once
// The common part of the two game windows, frmMain (two players) and frmMain1
// (one player): the frame and its menu bar, the table of 52 cells, the
// controls both information panels have, what the game's procedures show on
// them, and the events that differ only by the game the window plays.
//
// Each window places its own panel from its own layout table and answers the
// stop picture and the 戻る menu's entries with its game's procedures.

#include "platform/GameMode.h"
#include "platform/GameScreen.h"
#include "platform/QtClickableLabel.h"
#include "platform/QtTwips.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QMainWindow>
#include <QString>

#include <array>

class QAction;
class QFrame;
class QMenu;
class QtProgram;

// Where the 52 table positions lie on the grid of 8 columns and 7 rows, the
// same in both game windows; 0 marks the four empty corners.
inline constexpr int kTableGrid[7][8] = {
    {0, 1, 14, 27, 23, 34, 5, 0},
    {41, 25, 51, 29, 6, 45, 52, 28},
    {44, 7, 11, 40, 10, 47, 46, 3},
    {15, 17, 13, 24, 31, 39, 36, 4},
    {48, 21, 26, 19, 49, 35, 38, 12},
    {33, 37, 30, 2, 8, 22, 16, 43},
    {0, 18, 50, 42, 20, 9, 32, 0},
};

// The box of the table cell at a grid column and row, on a table whose top
// row starts at tableTop.
constexpr TwipsBox TableCellBox(int column, int row, int tableTop)
{
    return TwipsBox{240 + 840 * column, tableTop + 1080 * row, 615, 900};
}

class GameWindow : public QMainWindow {
    Q_OBJECT
public:
    // What the game's procedures show.
    void showCell(int position, const CellPicture& picture, bool clickable);
    void setCellClickable(int position, bool clickable);
    void showPoint(const QString& text);
    void showCentred();

    // Events. The stop and the 戻る menu's entries belong to the window's game.
    void Form_Load();
    void Form_Unload();
    void Image1_Click(int index);
    virtual void imgEnd_Click() = 0;
    virtual void mnuTitle_Click() = 0;
    virtual void mnuEnd_Click() = 0;
    void mnuStaff_Click();

    // Controls both windows have. Image1 is indexed by table position 1 to
    // 52; slot 0 is empty.
    std::array<ClickableLabel*, 53> Image1{};
    QLabel* Label1 = nullptr;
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
    // What sets the two windows apart before their panels are placed.
    struct Frame {
        QString caption;
        QColor background;   // of the area below the menu bar
        QString endCaption;  // mnuEnd's caption
        int tableTop;        // in twips
    };

    // The window of the game `mode`: its frame, the menu bar and the table,
    // every cell empty and not clickable. The window then places its panel
    // and ends with fitArea and Form_Load.
    GameWindow(QtProgram& program, GameMode mode, const Frame& frame);

    QtProgram& program() const { return program_; }

    // The panel's faces: the title's, the small one of names and captions,
    // and the large one of numbers.
    static QFont TitleFont();
    static QFont SmallFont();
    static QFont LargeFont();
    static inline const QColor kPlayerToMove{255, 255, 0};
    static inline const QColor kPlayerWaiting{0, 0, 0};

    // A label with a transparent background at its place in the area.
    QLabel* placeLabel(const TwipsBox& box, const QString& text, const QFont& font, Qt::Alignment alignment);
    // Label1, the title "Flipstakes".
    void placeTitle(const TwipsBox& box);
    // The foot of the panel, in this order: the caption カードの合計 (Label2),
    // the card total lblPoint, the stop picture やめる (imgEnd) stretched
    // inside a thin single border, the sun-and-island picture (Image2)
    // stretched to its box, and the maker's line (Label3).
    struct Foot {
        TwipsBox Label2;
        TwipsBox lblPoint;
        Qt::Alignment pointAlignment;
        TwipsBox imgEnd;
        TwipsBox Image2;
        TwipsBox Label3;
    };
    void placeFoot(const Foot& foot);
    // A one-pixel line from one point to another (horizontal or vertical).
    QFrame* placeLine(QPoint from, QPoint to, const QColor& colour);
    static void SetTextColour(QLabel* label, const QColor& colour);

    // The size of the area below the menu bar: the outer size less the frame
    // of a sizable window and its menu bar, and never less than its labels,
    // pictures and cells need with a small margin. The window is resized to
    // it and the menu bar.
    static constexpr int kFrameWidth = 8;
    static constexpr int kFrameHeight = 31;
    static constexpr int kMenuBarHeight = 20;
    static constexpr int kControlMargin = 8;
    static QSize InnerSize(QSize outer, const QRect& controls);
    void fitArea(QSize outer);

    void closeEvent(QCloseEvent* event) override;

private:
    QtProgram& program_;
    GameMode mode_;
};
