#pragma once
// Driving the real windows in tests: a program folder with the game's data
// beside it, a program that deals a chosen stride, and an answerer that
// takes the player's place at every message box and modal dialog.

#include "TestSupport.h"
#include "app/QtProgram.h"
#include "qt/QtModal.h"

#include <QAccessible>
#include <QDialog>
#include <QString>

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

// Answers modal windows in the player's place and records what they said.
class ModalScript : public ModalAnswerer {
public:
    ModalScript();
    ~ModalScript() override;

    // Every message and question, in order; questions start with "? ".
    std::vector<std::string> said;
    // Answers to the questions, in order; No once they run out.
    std::vector<bool> answers;
    // What to do with a dialog, by its class name ("frmSelect", "frmBonus",
    // ...); each entry is used once, in order. A dialog without an entry is
    // closed as by its close box.
    std::map<std::string, std::vector<std::function<void(QDialog&)>>> dialogs;
    // Class names of the dialogs that opened, in order.
    std::vector<std::string> dialogsOpened;

    void message(const QString& text) override;
    bool question(const QString& text) override;
    void dialog(QDialog& dialog) override;

    // The messages only, without the questions.
    std::vector<std::string> messages() const;
};

// A program folder under /tmp with the game's card pictures and sound beside
// it (linked from the source tree); settings and player files are written
// there.
class WidgetFixture : public ::testing::Test {
protected:
    WidgetFixture();
    ~WidgetFixture() override;

    std::string file(const std::string& name) const { return folder.path() + "/" + name; }

    TempFolder folder;
    ModalScript modal;
    FixedStride* stride = nullptr; // owned by program; stride 1 unless a test sets another
    std::unique_ptr<QtProgram> program;
    int programEnded = 0;
};

class frmCopyRight;
class frmMain;
class frmMain1;

// Deletes the windows that closed since, as the event loop would.
void DeleteClosedWindows();

// Makes `window` the active window at once, as the window system makes a
// newly shown one, so that keys reach it.
void MakeActiveWindow(QWidget* window);

// What a screen reader reads of a widget.
std::string NameOf(QWidget* widget);
std::string DescriptionOf(QWidget* widget);
QAccessible::Role RoleOf(QWidget* widget);

// The main menu loaded, as at the start of a run, and the game windows
// started with their seats filled and the table dealt.
class GameWindowFixture : public WidgetFixture {
protected:
    // As at the start of a run: the menu's Load reads the settings and
    // builds the deck.
    GameWindowFixture();

    // The state of each game.
    GameState& state() { return program->twoPlayerGame().state(); }
    GameState& onePlayerState() { return program->onePlayerGame().state(); }
    GameSettings& settings() { return program->settings(); }

    // Seats あきら and ゆう, deals and shows the two-player window.
    frmMain& startTwoPlayerGame();
    // Seats ひかる, deals and shows the one-player window.
    frmMain1& startOnePlayerGame();

    // Takes every card but the given ones off the table, in the games' state
    // alone, so that a game can be ended in a few clicks.
    void leaveOnlyOnTable(std::initializer_list<int> positions);

    frmCopyRight* menu = nullptr;
};
