/*
 * Carries one run from the title window through the main menu to the game windows and back. Each
 * window is created lazily and tracked through a QPointer, so a destroyed window leaves its
 * pointer null. The two games, their sessions and their windows are told apart by comparing a
 * Game's address with twoPlayerGame_, and any other game is taken as the one-player one.
 * openGameWindow fills in the seats' names, hides the menu and starts play. gameWindowClosed
 * clears the window's pointer and, unless ended_ is set by endProgram or the destructor, closes
 * the card sound and brings the menu back.
 */
#include "app/QtProgram.h"

#include "platform/ProgramFolder.h"
#include "qt/QtAnnouncer.h"
#include "qt/QtText.h"
#include "windows/frmCopyRight.h"
#include "windows/frmMain.h"
#include "windows/frmMain1.h"
#include "windows/frmTitle.h"

#include <QApplication>
#include <QCoreApplication>

// programFolder is copied before it is moved into dataFolder_, so both members hold it when no
// data folder is given. Members are built in declaration order, so random_ exists before the games
// take *random_, and the games exist before their sessions.
QtProgram::QtProgram(std::string programFolder, std::unique_ptr<RandomSource> random, std::string dataFolder)
    : programFolder_(programFolder)
    , dataFolder_(dataFolder.empty() ? std::move(programFolder) : std::move(dataFolder))
    , random_(random ? std::move(random) : DealSourceFromEnvironment())
    , twoPlayerGame_(deck_, *random_)
    , onePlayerGame_(deck_, *random_)
    , twoPlayerSession_(twoPlayerGame_, dataFolder_, settings_)
    , onePlayerSession_(onePlayerGame_, dataFolder_, settings_)
{
    // Installed on the application object, so the filter also sees events for windows created
    // after this point.
    qApp->installEventFilter(&helpKey_);
}

QtProgram::~QtProgram()
{
    // Windows go without their Unload events: the run is over.
    ended_ = true;
    // With ended_ already set, gameWindowClosed only clears a pointer here and neither closes the
    // sound nor reopens the menu. Deleting the null data of a window that was never created or is
    // already gone does nothing.
    delete twoPlayerWindow_.data();
    delete onePlayerWindow_.data();
    delete menu_.data();
    delete title_.data();
}

void QtProgram::start()
{
    title_ = new frmTitle(*this);
    title_->show();
    title_->activateWindow(); // so that a key reaches it as a click does
}

frmTitle* QtProgram::titleWindow() const
{
    // title_ is only ever set to a frmTitle, in start, which is what this downcast relies on. It
    // is null before start or once the window is gone.
    return static_cast<frmTitle*>(title_.data());
}

frmCopyRight& QtProgram::mainMenu()
{
    // If the menu was destroyed, the QPointer reads null and the next call builds a new one.
    if (!menu_)
        menu_ = new frmCopyRight(*this);
    return *existingMainMenu();
}

frmCopyRight* QtProgram::existingMainMenu() const
{
    return static_cast<frmCopyRight*>(menu_.data());
}

QPointer<frmGameWindow>& QtProgram::windowOf(const Game& game)
{
    // Any game but the two-player one maps to the one-player window, so callers must pass one of
    // this run's two games.
    return &game == &twoPlayerGame_ ? twoPlayerWindow_ : onePlayerWindow_;
}

frmGameWindow& QtProgram::gameWindow(Game& game)
{
    QPointer<frmGameWindow>& window = windowOf(game);
    // A window destroyed after its game leaves this null, so the next game gets a freshly built
    // window.
    if (!window) {
        if (&game == &twoPlayerGame_)
            window = new frmMain(*this, twoPlayerGame_);
        else
            window = new frmMain1(*this, onePlayerGame_);
    }
    return *window;
}

frmMain& QtProgram::twoPlayerWindow()
{
    return static_cast<frmMain&>(gameWindow(twoPlayerGame_));
}

frmMain* QtProgram::existingTwoPlayerWindow() const
{
    return static_cast<frmMain*>(twoPlayerWindow_.data());
}

frmMain1& QtProgram::onePlayerWindow()
{
    return static_cast<frmMain1&>(gameWindow(onePlayerGame_));
}

frmMain1* QtProgram::existingOnePlayerWindow() const
{
    return static_cast<frmMain1*>(onePlayerWindow_.data());
}

GameSession& QtProgram::session(Game& game)
{
    return &game == &twoPlayerGame_ ? twoPlayerSession_ : onePlayerSession_;
}

void QtProgram::openMainMenu()
{
    mainMenu().showCentred();
}

void QtProgram::openGameWindow(Game& game)
{
    frmGameWindow& window = gameWindow(game);
    // Names come from the game's state for each seat it has, and are in place before the window is
    // shown and play begins.
    for (int seat = 0; seat < game.seatCount(); ++seat)
        window.setPlayerName(seat, Text(game.state().seats[seat].playerName));
    window.showGame();
    // The menu is hidden only if it was ever created.
    if (menu_)
        menu_->hide();
    window.showCentred();
    window.beginPlay();
}

void QtProgram::gameWindowClosed(Game& game)
{
    // Cleared before the ended_ check, so even after the run ends no stale window is handed out
    // again.
    windowOf(game) = nullptr;
    if (ended_)
        return;
    // The card sound at the program folder's path is closed before the menu returns.
    sound_.close(CardSoundPath(programFolder_));
    mainMenu().showCentred();
}

void QtProgram::sayOnMainMenu(const std::string& text)
{
    // Said once the menu is the active window, after Orca has presented it.
    QtAnnouncer::announce(&mainMenu(), Text(text));
}

void QtProgram::endProgram()
{
    ended_ = true;
    // Windows are only hidden here; the destructor deletes them. When a handler is set, it runs
    // instead of QCoreApplication::exit.
    for (QWidget* window : {static_cast<QWidget*>(twoPlayerWindow_.data()),
             static_cast<QWidget*>(onePlayerWindow_.data()), menu_.data(), title_.data()}) {
        if (window)
            window->hide();
    }
    if (endHandler_)
        endHandler_();
    else
        QCoreApplication::exit(0);
}
