#include "app/QtProgram.h"

#include "windows/frmMain.h"
#include "windows/frmMain1.h"
#include "qt/QtModal.h"
#include "qt/QtText.h"
#include "rules/BonusScoring.h"
#include "windows/frmBonus.h"
#include "windows/frmCopyRight.h"
#include "windows/frmTitle.h"

#include <QApplication>
#include <QCoreApplication>

QtProgram::QtProgram(std::string programFolder, std::unique_ptr<RandomSource> random, std::string dataFolder)
    : random_(random ? std::move(random) : DealSourceFromEnvironment())
    , files_(game_)
    , game_{state_, *this, files_, *random_, programFolder, dataFolder.empty() ? programFolder : std::move(dataFolder)}
    , twoPlayerTable_([this] { return new frmMain(*this, twoPlayerGame_); })
    , onePlayerTable_([this] { return new frmMain1(*this, onePlayerGame_); })
    , twoPlayerGame_(game_, twoPlayerTable_)
    , onePlayerGame_(game_, onePlayerTable_)
{
}

QtProgram::~QtProgram()
{
    // Windows go without their Unload events: the run is over.
    delete twoPlayerTable_.existingWindow();
    delete onePlayerTable_.existingWindow();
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
    return static_cast<frmTitle*>(title_.data());
}

frmCopyRight& QtProgram::mainMenu()
{
    if (!menu_)
        menu_ = new frmCopyRight(*this);
    return *existingMainMenu();
}

frmCopyRight* QtProgram::existingMainMenu() const
{
    return static_cast<frmCopyRight*>(menu_.data());
}

frmMain& QtProgram::twoPlayerWindow()
{
    return static_cast<frmMain&>(twoPlayerTable_.window());
}

frmMain* QtProgram::existingTwoPlayerWindow() const
{
    return static_cast<frmMain*>(twoPlayerTable_.existingWindow());
}

frmMain1& QtProgram::onePlayerWindow()
{
    return static_cast<frmMain1&>(onePlayerTable_.window());
}

frmMain1* QtProgram::existingOnePlayerWindow() const
{
    return static_cast<frmMain1*>(onePlayerTable_.existingWindow());
}

QtProgram::WindowTable& QtProgram::tableOf(GameDriver& game)
{
    // Each game draws on the window table the run gave it.
    return static_cast<WindowTable&>(game.table());
}

void QtProgram::openMainMenu()
{
    mainMenu().showCentred();
}

void QtProgram::openGameWindow(GameDriver& game)
{
    frmGameWindow& window = tableOf(game).window();
    for (int seat = 0; seat < game.seatCount(); ++seat)
        window.setPlayerName(seat, Text(state_.seats[seat].playerName));
    if (menu_)
        menu_->hide();
    window.showCentred();
}

void QtProgram::gameWindowClosed(GameDriver& game)
{
    tableOf(game).forget();
    if (!ended_)
        GameWindowUnload(game_);
}

QWidget* QtProgram::activeWindow() const
{
    if (QWidget* active = QApplication::activeModalWidget())
        return active;
    for (const WindowTable* table : {&twoPlayerTable_, &onePlayerTable_}) {
        QWidget* window = table->existingWindow();
        if (window && window->isVisible())
            return window;
    }
    if (menu_ && menu_->isVisible())
        return menu_;
    return QApplication::activeWindow();
}

void QtProgram::showMessage(const std::string& text)
{
    ShowMessage(activeWindow(), Text(text));
}

bool QtProgram::askYesNo(const std::string& text)
{
    return AskYesNo(activeWindow(), Text(text));
}

void QtProgram::showBonusPanel(const GameState& state)
{
    frmBonus panel(BonusPanelTextsFor(state), activeWindow());
    ExecModal(panel);
}

void QtProgram::openCardSound(const std::string& path)
{
    sound_.open(path);
}

void QtProgram::playCardSound(const std::string& path)
{
    sound_.play(path);
}

void QtProgram::closeCardSound(const std::string& path)
{
    sound_.close(path);
}

void QtProgram::showMainMenu()
{
    if (!ended_)
        mainMenu().showCentred();
}

void QtProgram::endProgram()
{
    ended_ = true;
    for (QWidget* window : {static_cast<QWidget*>(twoPlayerTable_.existingWindow()),
             static_cast<QWidget*>(onePlayerTable_.existingWindow()), menu_.data(), title_.data()}) {
        if (window)
            window->hide();
    }
    if (endHandler_)
        endHandler_();
    else
        QCoreApplication::exit(0);
}

frmGameWindow& QtProgram::WindowTable::window()
{
    if (!window_)
        window_ = create_();
    return *window_;
}

frmGameWindow* QtProgram::WindowTable::existingWindow() const
{
    return window_.data();
}

void QtProgram::WindowTable::showCell(int position, const CellPicture& picture, bool clickable)
{
    window().showCell(position, picture, clickable);
}

void QtProgram::WindowTable::setCellClickable(int position, bool clickable)
{
    window().setCellClickable(position, clickable);
}

void QtProgram::WindowTable::showPoint(const std::string& text)
{
    window().showPoint(text);
}

void QtProgram::WindowTable::showScore(int seat, const std::string& text)
{
    window().showScore(seat, text);
}

void QtProgram::WindowTable::showLives(const std::string& text)
{
    window().showLives(text);
}

void QtProgram::WindowTable::showPlayerToMove(int seat)
{
    window().showPlayerToMove(seat);
}

void QtProgram::WindowTable::closeWindow()
{
    if (window_)
        window_->closeWindow(); // its Unload forgets it, closes the sound and shows the menu
}
