#pragma once
// The two-player game window: the table of 52 cells on the left, the
// information panel with both players' names and scores, the card total, the
// stop picture やめる and the maker's line on the right.
//
// The window is thin: a click on a face-down cell, on やめる or on a menu
// entry goes straight to the game's procedures, which draw their results
// back through the run (QtProgram) onto the calls below.

#include "platform/GameScreen.h"
#include "platform/QtClickableLabel.h"
#include "platform/QtTwips.h"

#include <QColor>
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

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QtProgram& program);

    // What the game's procedures show.
    void showCell(int position, const CellPicture& picture, bool clickable);
    void setCellClickable(int position, bool clickable);
    void showPoint(const QString& text);
    void showScore(int seat, const QString& text);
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
    std::array<QLabel*, 2> lblPlayer{};
    std::array<QLabel*, 2> lblScore1{};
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

// Pieces both game windows are built from.
namespace GameWindowParts {

// The size of a game window's area below the menu bar: the outer size less
// the frame of a sizable window and its menu bar, and never less than its
// controls need with a small margin.
inline constexpr int kFrameWidth = 8;
inline constexpr int kFrameHeight = 31;
inline constexpr int kMenuBarHeight = 20;
inline constexpr int kControlMargin = 8;
QSize GameWindowInnerSize(QSize outer, const QRect& controls);

// A label with a transparent background at its place.
QLabel* PlaceLabel(QWidget* area, const TwipsBox& box, const QString& text, const QFont& font, Qt::Alignment alignment);
// A one-pixel line from one point to another (horizontal or vertical).
QFrame* PlaceLine(QWidget* area, QPoint from, QPoint to, const QColor& colour);
// The table cells at the grid positions, empty and not clickable.
void PlaceTable(QWidget* area, int tableTop, std::array<ClickableLabel*, 53>& cells);
// The stop picture やめる, stretched inside a thin single border.
ClickableLabel* PlaceStopPicture(QWidget* area, const TwipsBox& box);
// The sun-and-island picture, stretched to its box.
QLabel* PlaceIslandPicture(QWidget* area, const TwipsBox& box);
// The bounding box of the window's labels, pictures and cells.
QRect ControlsBounds(const QWidget* area);
// Moves a top-level window to the middle of its screen.
void CentreOnScreen(QWidget* window);

inline const QColor kPlayerToMove{255, 255, 0};
inline const QColor kPlayerWaiting{0, 0, 0};

} // namespace GameWindowParts
