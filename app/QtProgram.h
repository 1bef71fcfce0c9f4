#pragma once
// One run of the game on screen: the state of the run, the two games, the
// windows, the card sound and the random numbers; the screen the game's
// procedures draw on (GameScreen), and what the windows need from the run
// (GameRun). Windows are created on first use; each game's window is created
// hidden when the game first draws on its table and destroyed at the end of
// every game, so each game starts from the window as it is first laid out.

#include "games/OnePlayerGame.h"
#include "windows/frmGameWindow.h"
#include "games/TwoPlayerGame.h"
#include "qt/QtCardSound.h"
#include "platform/RandomSource.h"
#include "rules/GameContext.h"
#include "rules/GameScreen.h"
#include "rules/TableScreen.h"
#include "shell/CardBackChooser.h"
#include "shell/GameFilesOnDisk.h"
#include "windows/GameRun.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <string>

class QWidget;
class frmCopyRight;
class frmMain;
class frmMain1;
class frmTitle;

class QtProgram : public GameScreen, public GameRun {
public:
    // programFolder: the folder that holds the program and its data folders.
    // dataFolder: where the settings and player files live; the program's
    // folder when not given. Without a random source the deals come from
    // DealSourceFromEnvironment().
    explicit QtProgram(std::string programFolder, std::unique_ptr<RandomSource> random = nullptr,
        std::string dataFolder = {});
    ~QtProgram() override;
    QtProgram(const QtProgram&) = delete;
    QtProgram& operator=(const QtProgram&) = delete;

    GameState& state() { return state_; }
    RandomSource& random() { return *random_; }
    QtCardSound& cardSound() { return sound_; }
    const std::string& programFolder() const { return game_.programFolder; }
    const std::string& dataFolder() const { return game_.dataFolder; }

    // Start of the run: the title window.
    void start();
    frmTitle* titleWindow() const;

    // The main menu, created (and its Load run) on first use.
    frmCopyRight& mainMenu();
    frmCopyRight* existingMainMenu() const;

    // The games' windows, created hidden on first use.
    frmMain& twoPlayerWindow();
    frmMain1& onePlayerWindow();
    frmMain* existingTwoPlayerWindow() const;
    frmMain1* existingOnePlayerWindow() const;

    // The selection has filled the seats of a game (openGameWindow).
    void showTwoPlayerGame() { openGameWindow(twoPlayerGame_); }
    void showOnePlayerGame() { openGameWindow(onePlayerGame_); }

    // The window that message boxes and modal dialogs open over.
    QWidget* activeWindow() const;

    // The end of the run. By default the event loop is left at once; tests
    // install their own handler.
    void setEndProgramHandler(std::function<void()> handler) { endHandler_ = std::move(handler); }

    // GameRun
    GameContext& game() override { return game_; }
    GameDriver& twoPlayerGame() override { return twoPlayerGame_; }
    GameDriver& onePlayerGame() override { return onePlayerGame_; }
    CardBackChooserState& cardBackChooserState() override { return chooserState_; }
    void openMainMenu() override;
    void openGameWindow(GameDriver& game) override;
    void gameWindowClosed(GameDriver& game) override;
    bool hasEnded() const override { return ended_; }

    // GameScreen
    void showMessage(const std::string& text) override;
    bool askYesNo(const std::string& text) override;
    void showBonusPanel(const GameState& state) override;
    void openCardSound(const std::string& path) override;
    void playCardSound(const std::string& path) override;
    void closeCardSound(const std::string& path) override;
    void showMainMenu() override;
    void endProgram() override;

private:
    // A game's table as the game draws on it: its window, created hidden the
    // first time the game draws and forgotten when it closes.
    class WindowTable : public TableScreen {
    public:
        explicit WindowTable(std::function<frmGameWindow*()> create) : create_(std::move(create)) {}

        frmGameWindow& window();
        frmGameWindow* existingWindow() const;
        void forget() { window_ = nullptr; }

        void showCell(int position, const CellPicture& picture, bool clickable) override;
        void setCellClickable(int position, bool clickable) override;
        void showPoint(const std::string& text) override;
        void showScore(int seat, const std::string& text) override;
        void showLives(const std::string& text) override;
        void showPlayerToMove(int seat) override;
        void closeWindow() override;

    private:
        std::function<frmGameWindow*()> create_;
        QPointer<frmGameWindow> window_;
    };

    // The table of a game, found by the game.
    WindowTable& tableOf(GameDriver& game);

    GameState state_;
    std::unique_ptr<RandomSource> random_;
    GameFilesOnDisk files_;
    GameContext game_;
    WindowTable twoPlayerTable_;
    WindowTable onePlayerTable_;
    TwoPlayerGame twoPlayerGame_;
    OnePlayerGame onePlayerGame_;
    QtCardSound sound_;
    CardBackChooserState chooserState_;
    // Held as widgets, so this header needs no window's declaration.
    QPointer<QWidget> title_;
    QPointer<QWidget> menu_;
    std::function<void()> endHandler_;
    bool ended_ = false;
};
