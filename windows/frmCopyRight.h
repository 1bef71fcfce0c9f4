#pragma once
// The main menu, the hub of a run: ＳＴＡＲＴ offers back a game kept from an
// earlier run, if there is one, and otherwise deals a two-player table and
// opens the player selection (the hidden one-player entry likewise);
// ＲＥＣＯＲＤ and ＯＰＴＩＯＮ open the record viewer and the card-back
// chooser, ＥＸＩＴ ends the program after a question. The entry under the
// mouse pointer is shown in bold. The window is created once per run, when
// the title closes, and is hidden while a game is played.
//
// The keyboard: Up and Down (and Tab) move the bold emphasis as the pointer
// does, and the focus with it; Enter or Space opens the emphasised entry as
// its left press does (the focused one while none is bold); Escape asks the
// ＥＸＩＴ question. A screen reader hears the entries as buttons, and the
// entry that a key shows in bold where the focus already is.

#include "qt/QtFocusRing.h"
#include "qt/QtTwips.h"
#include "shell/MainMenu.h"

#include <QWidget>

class QLabel;
class GameRun;

// Places and sizes of frmCopyRight, in twips.
namespace frmCopyRightLayout {
constexpr int OuterWidth = 5640;
constexpr int OuterHeight = 5430;
constexpr TwipsBox Label2{360, 240, 5055, 735};
constexpr TwipsBox lblBattle{1080, 1440, 2535, 495};
constexpr TwipsBox lblRecord{1080, 2160, 2535, 495};
constexpr TwipsBox lblConfig{1080, 2880, 2535, 495};
constexpr TwipsBox lblEnd{1080, 3600, 2535, 495};
constexpr TwipsBox Label1{2280, 4320, 3255, 735};
constexpr TwipsBox Picture1{240, 4440, 1800, 600};
constexpr TwipsBox lblSingle{2760, 5400, 3015, 495}; // hidden, below the visible area
} // namespace frmCopyRightLayout

class frmCopyRight : public QWidget {
    Q_OBJECT
public:
    // Creating the window runs its Load: the settings, then the deck.
    explicit frmCopyRight(GameRun& run);

    // Shows the menu in the middle of the screen, without waiting on it.
    void showCentred();

    QLabel* Label2 = nullptr;
    QLabel* lblBattle = nullptr;
    QLabel* lblRecord = nullptr;
    QLabel* lblConfig = nullptr;
    QLabel* lblEnd = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Picture1 = nullptr;
    QLabel* lblSingle = nullptr;

    void Form_Load();
    void Form_Unload();
    void Form_MouseMove();
    void lblBattle_MouseDown(Qt::MouseButton button);
    void lblBattle_MouseMove();
    void lblRecord_Click();
    void lblRecord_MouseMove();
    void lblConfig_Click();
    void lblConfig_MouseMove();
    void lblEnd_Click();
    void lblEnd_MouseMove();
    void lblSingle_Click();
    void lblSingle_MouseMove();

    // The five entries in MenuEntry order, for the emphasis.
    QLabel* entry(MenuEntry which) const;
    // The entry shown in bold, or None.
    MenuEntry emphasis() const { return emphasis_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* makeLabel(const char* name, const TwipsBox& box, const QString& text, const QFont& font,
        bool button = false);
    void showEmphasis(MenuEntry underPointer);
    MenuEntry entryOf(const QObject* widget) const;
    // What the entry's left press (ＳＴＡＲＴ) or click (the others) does.
    void open(MenuEntry which);
    // A game kept from an earlier run, offered back before a new game
    // starts: true when it goes on (its window is open).
    bool offerSavedGame();

    GameRun& run_;
    MenuEntry emphasis_ = MenuEntry::None;
    QtFocusRing focusRing_; // the shown entries, top to bottom
};
