#pragma once
// One run of the game on screen: the settings, the deck and the two games
// with the files they keep, the windows, the card sound and the random
// numbers; what the windows need from the run (GameRun). Windows are
// created on first use; each game's window is created when its game is
// shown and destroyed at the end of every game, so each game starts from
// the window as it is first laid out.

#include "games/OnePlayerGame.h"
#include "games/TwoPlayerGame.h"
#include "platform/RandomSource.h"
#include "qt/QtCardSound.h"
#include "rules/Deck.h"
#include "shell/CardBackChooser.h"
#include "shell/GameSession.h"
#include "shell/GameSettings.h"
#include "windows/GameRun.h"
#include "windows/HelpKey.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <string>

class QWidget;
class frmCopyRight;
class frmGameWindow;
class frmMain;
class frmMain1;
class frmTitle;

class QtProgram : public GameRun {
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

    // The deck of the run, built at its start.
    const Deck& deck() const { return deck_; }

    // Start of the run: the title window.
    void start();
    frmTitle* titleWindow() const;

    // The main menu, created (and its Load run) on first use.
    frmCopyRight& mainMenu();
    frmCopyRight* existingMainMenu() const;

    // The games' windows, created on first use, showing their game.
    frmMain& twoPlayerWindow();
    frmMain1& onePlayerWindow();
    frmMain* existingTwoPlayerWindow() const;
    frmMain1* existingOnePlayerWindow() const;

    // The selection has filled the seats of a game (openGameWindow).
    void showTwoPlayerGame() { openGameWindow(twoPlayerGame_); }
    void showOnePlayerGame() { openGameWindow(onePlayerGame_); }

    // The end of the run. By default the event loop is left at once; tests
    // install their own handler.
    void setEndProgramHandler(std::function<void()> handler) { endHandler_ = std::move(handler); }

    // GameRun
    const std::string& programFolder() const override { return programFolder_; }
    const std::string& dataFolder() const override { return dataFolder_; }
    GameSettings& settings() override { return settings_; }
    CardBackChooserState& cardBackChooserState() override { return chooserState_; }
    RandomSource& random() override { return *random_; }
    QtCardSound& cardSound() override { return sound_; }
    TwoPlayerGame& twoPlayerGame() override { return twoPlayerGame_; }
    OnePlayerGame& onePlayerGame() override { return onePlayerGame_; }
    GameSession& session(Game& game) override;
    void openMainMenu() override;
    void openGameWindow(Game& game) override;
    void gameWindowClosed(Game& game) override;
    void sayOnMainMenu(const std::string& text) override;
    void endProgram() override;
    bool hasEnded() const override { return ended_; }

private:
    QPointer<frmGameWindow>& windowOf(const Game& game);
    frmGameWindow& gameWindow(Game& game);

    std::string programFolder_;
    std::string dataFolder_;
    GameSettings settings_;
    std::unique_ptr<RandomSource> random_;
    const Deck deck_ = BuildDeck();
    TwoPlayerGame twoPlayerGame_;
    OnePlayerGame onePlayerGame_;
    GameSession twoPlayerSession_;
    GameSession onePlayerSession_;
    QtCardSound sound_;
    CardBackChooserState chooserState_;
    // Held as widgets, so this header needs no window's declaration.
    QPointer<QWidget> title_;
    QPointer<QWidget> menu_;
    QPointer<frmGameWindow> twoPlayerWindow_;
    QPointer<frmGameWindow> onePlayerWindow_;
    std::function<void()> endHandler_;
    bool ended_ = false;
    HelpKey helpKey_; // F1 in any window opens the help
};
