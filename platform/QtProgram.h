#pragma once
// One run of the game on screen: the state of the run, the windows, the card
// sound and the random numbers, and the screen the game's procedures draw on.
// Windows are created on first use; the game windows are created hidden when
// a deal first touches them and destroyed at the end of every game, so each
// game starts from the window as it is first laid out.

#include "platform/GameScreen.h"
#include "platform/QtCardSound.h"
#include "platform/RandomSource.h"
#include "rules/GameContext.h"
#include "shell/CardBackChooser.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class QWidget;
class frmCopyRight;
class frmMain;
class frmMain1;
class frmTitle;

class QtProgram : public GameScreen {
public:
    // programFolder: the folder that holds card/ and sound/ (DataFolder.h).
    // dataFolder: where the settings and player files live; the program's
    // folder when not given.
    explicit QtProgram(std::string programFolder, std::unique_ptr<RandomSource> random = nullptr,
        std::string dataFolder = {});
    ~QtProgram() override;
    QtProgram(const QtProgram&) = delete;
    QtProgram& operator=(const QtProgram&) = delete;

    GameContext& game() { return game_; }
    GameState& state() { return state_; }
    RandomSource& random() { return *random_; }
    QtCardSound& cardSound() { return sound_; }
    // The card-back chooser's set, kept from one opening to the next.
    CardBackChooserState& cardBackChooserState() { return chooserState_; }
    const std::string& programFolder() const { return game_.programFolder; }
    const std::string& dataFolder() const { return game_.dataFolder; }

    // Start of the run: the title window.
    void start();
    frmTitle* titleWindow() const;

    // The main menu, created (and its Load run) on first use.
    frmCopyRight& mainMenu();
    frmCopyRight* existingMainMenu() const;

    // The game windows, created hidden on first use.
    frmMain& twoPlayerWindow();
    frmMain1& onePlayerWindow();
    frmMain* existingTwoPlayerWindow() const;
    frmMain1* existingOnePlayerWindow() const;

    // The selection has filled the seats: the main menu is hidden, the names
    // go into the game window and it is shown.
    void showTwoPlayerGame();
    void showOnePlayerGame();

    // A game window's Unload: it is forgotten (and deleted once its event is
    // over), the card sound is closed and the main menu is shown.
    void gameWindowUnloaded(GameMode mode);

    // The window that message boxes and modal dialogs open over.
    QWidget* activeWindow() const;

    // The end of the run. By default the event loop is left at once; tests
    // install their own handler.
    void setEndProgramHandler(std::function<void()> handler) { endHandler_ = std::move(handler); }
    bool hasEnded() const { return ended_; }

    // GameScreen
    void showCell(GameMode game, int position, const CellPicture& picture, bool clickable) override;
    void setCellClickable(GameMode game, int position, bool clickable) override;
    void showPoint(GameMode game, const std::string& text) override;
    void showScore(GameMode game, int seat, const std::string& text) override;
    void showLives(const std::string& text) override;
    void showPlayerToMove(int seat) override;
    void showMessage(const std::string& text) override;
    bool askYesNo(const std::string& text) override;
    void showBonusPanel(const GameState& state) override;
    void openCardSound(const std::string& path) override;
    void playCardSound(const std::string& path) override;
    void closeCardSound(const std::string& path) override;
    void closeGameWindow(GameMode game) override;
    void showMainMenu() override;
    void endProgram() override;

private:
    GameState state_;
    std::unique_ptr<RandomSource> random_;
    GameContext game_;
    QtCardSound sound_;
    CardBackChooserState chooserState_;
    // Held as widgets, so this header needs no window's declaration.
    QPointer<QWidget> title_;
    QPointer<QWidget> menu_;
    QPointer<QWidget> twoPlayer_;
    QPointer<QWidget> onePlayer_;
    std::function<void()> endHandler_;
    bool ended_ = false;
};
