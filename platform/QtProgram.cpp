/*
 * Carries out the game's screen calls on Qt windows: each GameScreen method picks the two-player
 * or one-player window by the mode it is given and passes its text on as a QString. The windows
 * are held as QPointer<QWidget>, which Qt sets to null when the widget is destroyed, so a null
 * pointer means the window does not exist and the next accessor call builds a new one. Once
 * endProgram has set ended_, an unloading game window no longer runs the game's unload and the
 * menu is no longer shown.
 */
#include "platform/QtProgram.h"

#include "games/frmMain.h"
#include "games/frmMain1.h"
#include "games/TwoPlayerGame.h"
#include "platform/QtModal.h"
#include "rules/BonusScoring.h"
#include "rules/frmBonus.h"
#include "shell/frmCopyRight.h"
#include "shell/frmTitle.h"

#include <QApplication>
#include <QCoreApplication>

namespace {

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

// random_ is declared before game_, so it is built first and game_ can hold a reference to it; a
// null source is replaced by a clock-seeded one so that the reference always has an object. An
// empty dataFolder falls back to programFolder.
QtProgram::QtProgram(std::string programFolder, std::unique_ptr<RandomSource> random, std::string dataFolder)
    : random_(random ? std::move(random) : std::make_unique<ClockSeededRandom>())
    , game_{state_, *this, *random_, programFolder, dataFolder.empty() ? programFolder : std::move(dataFolder)}
{
}

// A window already destroyed leaves its pointer null, and deleting null does nothing.
QtProgram::~QtProgram()
{
    // Windows go without their Unload events: the run is over.
    delete twoPlayer_.data();
    delete onePlayer_.data();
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
    // title_ is only ever given a frmTitle, so the cast holds; it yields null once the window is
    // gone.
    return static_cast<frmTitle*>(title_.data());
}

frmCopyRight& QtProgram::mainMenu()
{
    // Also builds a new menu when an earlier one has been destroyed, since the QPointer then reads
    // null.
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
    if (!twoPlayer_)
        twoPlayer_ = new frmMain(*this);
    return *existingTwoPlayerWindow();
}

frmMain* QtProgram::existingTwoPlayerWindow() const
{
    return static_cast<frmMain*>(twoPlayer_.data());
}

frmMain1& QtProgram::onePlayerWindow()
{
    if (!onePlayer_)
        onePlayer_ = new frmMain1(*this);
    return *existingOnePlayerWindow();
}

frmMain1* QtProgram::existingOnePlayerWindow() const
{
    return static_cast<frmMain1*>(onePlayer_.data());
}

void QtProgram::showTwoPlayerGame()
{
    frmMain& window = twoPlayerWindow();
    window.setPlayerName(0, Text(state_.seats[0].playerName));
    window.setPlayerName(1, Text(state_.seats[1].playerName));
    if (menu_)
        menu_->hide();
    window.showCentred();
}

void QtProgram::showOnePlayerGame()
{
    frmMain1& window = onePlayerWindow();
    window.setPlayerName(0, Text(state_.seats[0].playerName));
    window.showCentred();
    if (menu_)
        menu_->hide();
}

void QtProgram::gameWindowUnloaded(GameMode mode)
{
    // Any mode other than TwoPlayer is taken as the one-player window.
    if (mode == GameMode::TwoPlayer)
        twoPlayer_ = nullptr;
    else
        onePlayer_ = nullptr;
    if (!ended_)
        GameWindowUnload(game_);
}

QWidget* QtProgram::activeWindow() const
{
    // A modal dialog comes first, so a message opened while one is up sits over it; then a visible
    // game window, two-player before one-player; then the menu; Qt's active window last, which can
    // be null.
    if (QWidget* active = QApplication::activeModalWidget())
        return active;
    if (twoPlayer_ && twoPlayer_->isVisible())
        return twoPlayer_;
    if (onePlayer_ && onePlayer_->isVisible())
        return onePlayer_;
    if (menu_ && menu_->isVisible())
        return menu_;
    return QApplication::activeWindow();
}

void QtProgram::showCell(GameMode game, int position, const CellPicture& picture, bool clickable)
{
    // Goes through the creating accessor, so a deal that draws before the game is shown builds the
    // window hidden and fills it.
    if (game == GameMode::TwoPlayer)
        twoPlayerWindow().showCell(position, picture, clickable);
    else
        onePlayerWindow().showCell(position, picture, clickable);
}

void QtProgram::setCellClickable(GameMode game, int position, bool clickable)
{
    if (game == GameMode::TwoPlayer)
        twoPlayerWindow().setCellClickable(position, clickable);
    else
        onePlayerWindow().setCellClickable(position, clickable);
}

void QtProgram::showPoint(GameMode game, const std::string& text)
{
    if (game == GameMode::TwoPlayer)
        twoPlayerWindow().showPoint(Text(text));
    else
        onePlayerWindow().showPoint(Text(text));
}

void QtProgram::showScore(GameMode game, int seat, const std::string& text)
{
    if (game == GameMode::TwoPlayer)
        twoPlayerWindow().showScore(seat, Text(text));
    else
        onePlayerWindow().showScore(seat, Text(text));
}

void QtProgram::showLives(const std::string& text)
{
    onePlayerWindow().showLives(Text(text));
}

void QtProgram::showPlayerToMove(int seat)
{
    twoPlayerWindow().showPlayerToMove(seat);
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
    // The panel is a local of this call and is destroyed when the call returns after ExecModal.
    frmBonus panel(BonusPanelTextsFor(state), activeWindow());
    ExecModal(panel);
}

void QtProgram::openCardSound(const std::string& path)
{
    sound_.open(Text(path));
}

void QtProgram::playCardSound(const std::string& path)
{
    sound_.play(Text(path));
}

void QtProgram::closeCardSound(const std::string& path)
{
    sound_.close(Text(path));
}

void QtProgram::closeGameWindow(GameMode game)
{
    // Uses the held pointers rather than the accessors, so closing a window that was never made
    // creates nothing.
    QWidget* window = game == GameMode::TwoPlayer ? twoPlayer_.data() : onePlayer_.data();
    if (window)
        window->close(); // its Unload forgets it, closes the sound and shows the menu
}

void QtProgram::showMainMenu()
{
    // After the end of the run no menu is created or shown.
    if (!ended_)
        mainMenu().showCentred();
}

void QtProgram::endProgram()
{
    // Set before anything else, so that an unload or a menu request that arrives during the ending
    // does nothing.
    ended_ = true;
    // Windows are only hidden here; the destructor deletes them.
    for (QWidget* window : {twoPlayer_.data(), onePlayer_.data(), menu_.data(), title_.data()}) {
        if (window)
            window->hide();
    }
    if (endHandler_)
        endHandler_();
    else
        QCoreApplication::exit(0);
}
