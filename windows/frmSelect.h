#pragma once
// The player selection windows: frmSelect seats Player1 and then Player2 of a
// two-player game, frmSelect1 the one player of a one-player game. They are
// the same window twice; frmSelect1 stands each control 120 twips further
// left and keeps the default colour and border. The user pages with ≪ and ≫,
// seats the shown player with 決定 and registers a player under a free ID
// with 登録. When the seats are filled the window closes and the game starts.
//
// The keyboard: Left and Right page as ≪ and ≫ do; Enter presses 決定 when
// it is enabled, otherwise 登録 when that is; Tab moves the focus over the
// four buttons and Space presses the focused one. A screen reader hears the
// four as buttons, each described by the player shown (and why 決定 is
// greyed out, for a disabled button never takes the focus), the seat to
// fill when the window opens, and who took a seat after 決定.

#include "qt/QtFocusRing.h"
#include "qt/QtTwips.h"
#include "players/PlayerSelection.h"

#include <QDialog>

class QtKeyboardFocusFrame;
class QLabel;
class GameDriver;
class Game;
class GameRun;

// Places and sizes of frmSelect, in twips; frmSelect1 moves every control
// SelectOneLeftShift further left.
namespace frmSelectLayout {
constexpr int OuterWidth = 4965;
constexpr int OuterHeight = 2895;
constexpr int SelectOneOuterWidth = 4680;
constexpr int SelectOneOuterHeight = 3015;
constexpr int SelectOneLeftShift = 120;
constexpr TwipsBox lblBack{240, 240, 615, 615};
constexpr TwipsBox lblSelect{1080, 240, 1215, 615};
constexpr TwipsBox lblJoinup{2640, 240, 1215, 615};
constexpr TwipsBox lblNext{4080, 240, 615, 615};
constexpr TwipsBox Label1{360, 1200, 615, 375};
constexpr TwipsBox lblID{1080, 1200, 615, 375};
constexpr TwipsBox lblPlayerName{2040, 1200, 2775, 375};
constexpr TwipsBox lblBattle{480, 1800, 3975, 375};
constexpr TwipsBox Label2{360, 2400, 1335, 375};
constexpr TwipsBox lblHiScore{2280, 2400, 2415, 375};
} // namespace frmSelectLayout

class SelectionWindow : public QDialog {
    Q_OBJECT
public:
    QLabel* lblBack = nullptr;
    QLabel* lblSelect = nullptr;
    QLabel* lblJoinup = nullptr;
    QLabel* lblNext = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblID = nullptr;
    QLabel* lblPlayerName = nullptr;
    QLabel* lblBattle = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblHiScore = nullptr;
    QtKeyboardFocusFrame* focusFrame = nullptr;

    void Form_Load();
    void lblBack_Click();
    void lblNext_Click();
    void lblSelect_Click();
    void lblJoinup_Click();

    const PlayerSelection& selection() const { return selection_; }

protected:
    // How the two windows look apart from their controls.
    struct Look {
        bool fixedGreyFrame;  // frmSelect: a fixed single border on light grey
        int leftShift;        // in twips, taken off every control's left
        QSize outer;          // the outer size
    };

    // Creating the window runs its Load: ID 0, nobody seated. The game is
    // the one whose seats the window fills.
    SelectionWindow(GameRun& run, Game& game, const Look& look, QWidget* parent);

    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // What a click on one of the four buttons does, if it is enabled.
    void press(QLabel* button);

    template <class Label = QLabel>
    QLabel* makeLabel(const char* name, const TwipsBox& box, const QString& text, const QFont& font,
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
    // Shows the selection's view; `tell`: a screen reader hears the player
    // shown on the focused button at once.
    void showSelection(bool tell = true);

    GameRun& run_;
    Game& game_;
    PlayerSelection selection_;
    QtFocusRing focusRing_; // the four buttons, the disabled ones passed over
};

// Two-player selection: Player1, then Player2.
class frmSelect : public SelectionWindow {
    Q_OBJECT
public:
    explicit frmSelect(GameRun& run, QWidget* parent = nullptr);
};

// One-player selection: the one player; never passes ID 61.
class frmSelect1 : public SelectionWindow {
    Q_OBJECT
public:
    explicit frmSelect1(GameRun& run, QWidget* parent = nullptr);
};
