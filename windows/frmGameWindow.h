#pragma once
// The common part of the two game windows, frmMain (two players) and frmMain1
// (one player): the frame and its menu bar, the table of 52 cells, the
// controls both information panels have, what the game's procedures show on
// them, and the events that differ only by the game the window plays.
//
// Each window places its own panel from its own layout table and answers the
// stop picture and the 戻る menu's entries with its game's procedures.
//
// The keyboard: the arrows move the focus over the cells that still hold a
// card (to the nearest such cell that way), Enter or Space turns the focused
// card as a click does, S presses やめる, and Tab moves the focus round the
// table, やめる, the card total and the panel's names and scores; ヘルプ in
// the menu bar (and F1) opens how to play. A screen
// reader hears each cell by its place and what lies there ("3行5列 裏"), a
// turned card's face and the new total at once, each of the panel's labels
// by what it is and what it shows ("カードの合計 20"), and whose turn it is
// with the scores when the window opens and when a message box over it
// closes.

#include "games/Move.h"
#include "games/Outcome.h"
#include "games/TableGrid.h"
#include "qt/QtClickableLabel.h"
#include "qt/QtFocusRing.h"
#include "qt/QtTwips.h"
#include "texts/CatalogueText.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QMainWindow>
#include <QString>

#include <array>
#include <string>

class QtKeyboardFocusFrame;
class QAction;
class QFrame;
class QMenu;
class Game;
class GameRun;
struct PlayedMove;

// The box of the table cell at a grid column and row, on a table whose top
// row starts at tableTop.
constexpr TwipsBox TableCellBox(int column, int row, int tableTop)
{
    return TwipsBox{240 + 840 * column, tableTop + 1080 * row, 615, 900};
}

class frmGameWindow : public QMainWindow {
    Q_OBJECT
public:
    ~frmGameWindow() override;

    // The table as the view shows it: each cell that changed, then the
    // window's panel (the card total, the scores, the lives, the player to
    // move).
    void showView(const TableView& view);
    // The table as the game stands.
    void showGame();
    // Plays a move of the seat to move and shows what it did, step by step:
    // the table at each step, and the message box or bonus panel that opens
    // over it. A move that ends the game closes the window afterwards.
    void play(Move move);
    // Shows what a move did; the session that played it keeps the game in
    // progress once the move's table is drawn, before anything opens over
    // it, and again as each box closes.
    void present(const PlayedMove& played);
    // The end of a game: the window closes (and the main menu comes back
    // through the window's Unload).
    void closeWindow();
    // A seated player's name, on the panel.
    virtual void setPlayerName(int seat, const QString& name) = 0;
    // The window is on screen with its players seated: the game begins (the
    // computer, where it has the first move, makes it).
    virtual void beginPlay() {}
    void showCentred();

    // Events.
    void Form_Load();
    void Form_Unload();
    void Image1_Click(int index);
    void imgEnd_Click();
    void mnuTitle_Click();
    void mnuEnd_Click();
    void mnuStaff_Click();
    void mnuHelp_Click();

    // Controls both windows have. Image1 is indexed by table position 1 to
    // 52; slot 0 is empty.
    std::array<QtClickableLabel*, 53> Image1{};
    QLabel* Label1 = nullptr;
    QFrame* Line1 = nullptr;
    QFrame* Line2 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblPoint = nullptr;
    QtClickableLabel* imgEnd = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Label3 = nullptr;
    QMenu* mnuBack = nullptr;
    QAction* mnuTitle = nullptr;
    QAction* mnuEnd = nullptr;
    QAction* mnuStaff = nullptr;
    QAction* mnuHelp = nullptr;
    QtKeyboardFocusFrame* focusFrame = nullptr;

    // The table position of a cell, or 0 for any other widget.
    int positionOf(const QWidget* widget) const;

protected:
    // What sets the two windows apart before their panels are placed.
    struct Frame {
        QString caption;
        QColor background;        // of the area below the menu bar
        CatalogueText endCaption; // mnuEnd's caption
        int tableTop;             // in twips
    };

    // The window of a game: its frame, the menu bar and the table, every
    // cell empty and not clickable. The window then places its panel and
    // ends with fitArea, Form_Load and showGame.
    frmGameWindow(GameRun& run, Game& game, const Frame& frame);

    GameRun& run() const { return run_; }
    Game& game() const { return game_; }

    // The window's panel as the view shows it.
    virtual void showPanel(const TableView& view) = 0;
    // lblPoint, the card total; a screen reader hears a new total.
    void showPoint(const std::string& text);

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

    // The window is resized to the area below the menu bar (see
    // WindowInnerSize: its labels, pictures and cells decide how small it
    // may be) and the menu bar.
    void fitArea(QSize outer);

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

    // The panel's labels that Tab reaches after やめる and the card total,
    // in their order; each gets the focus frame.
    void setPanelFocusOrder(const QList<QWidget*>& labels);
    // A label the keyboard can reach; its accessible name says what it is
    // and what it shows.
    void makeReachable(QWidget* label);

    // What a screen reader hears on the main menu when the game has ended,
    // from the table as it stands at the end.
    virtual QString resultSpokenText(const TableView& view) const = 0;
    // A move has been played, before it is shown.
    virtual void moved(const Outcome&) {}
    // A move's outcome has been shown and its message boxes closed, and the
    // game goes on.
    virtual void presented() {}
    // Whether the table takes the person's clicks and keys now (not while
    // the computer plays its turn).
    virtual bool personMayPlay() const { return true; }

    // What a screen reader hears when the window becomes active: whose turn
    // it is and the scores; the first time, who sits where as well.
    virtual QString turnSpokenText() const = 0;
    virtual QString openingSpokenText() const { return turnSpokenText(); }
    // The screen reader's announcements of the turn and of the card total:
    // the newer one replaces one still waiting.
    static inline const QString kTurnTopic = QStringLiteral("turn");

    void changeEvent(QEvent* event) override;

private:
    // The cell Image1(position) shows the card: its back, its face or
    // nothing, as the card lies.
    void showCell(int position, const Card& card);
    // The cell that takes the focus when Tab comes back to the table: the one
    // that had it last, or the card nearest to it.
    QWidget* tableFocusCell() const;
    // Moves the focus off a cell whose card has left the table.
    void keepFocusOnACard();

    GameRun& run_;
    Game& game_;
    Board shown_{};     // the card each cell shows, as it lay when shown
    bool viewShown_ = false;
    bool presenting_ = false; // a move's steps are being shown
    QtFocusRing focusRing_; // the table (one stop), やめる, the card total, the panel
    int lastFocusedPosition_ = 0;
    bool opened_ = false;           // the window has been active once
    QMetaObject::Connection followsFocus_; // keeps lastFocusedPosition_
};
