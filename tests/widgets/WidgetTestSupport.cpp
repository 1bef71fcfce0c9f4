/*
 * Implements the harness the window tests share. ModalScript registers itself as the program's
 * modal answerer for as long as it lives: it logs each message and question in `said`, hands out
 * the queued yes/no answers, and runs the queued action for each dialog, looked up by its class
 * name. WidgetFixture builds a temporary program folder linked to the source tree's card and sound
 * folders, and creates a QtProgram that owns a FixedStride the test can reach through `stride`.
 * GameWindowFixture adds shortcuts that seat players and show a game window without going through
 * the menus.
 */
#include "WidgetTestSupport.h"

#include "players/PlayerRecordFile.h"
#include "windows/frmCopyRight.h"
#include "windows/frmMain.h"
#include "windows/frmMain1.h"

#include "app/QtLanguage.h"

#include <QApplication>

#include <algorithm>
#include <filesystem>

ModalScript::ModalScript()
{
    SetModalAnswerer(this);
}

ModalScript::~ModalScript()
{
    SetModalAnswerer(nullptr);
}

void ModalScript::message(const QString& text)
{
    said.push_back(text.toStdString());
}

bool ModalScript::question(const QString& text)
{
    said.push_back("? " + text.toStdString());
    // Once the queued answers run out, every later question is answered No, so a test only queues
    // the answers it needs.
    if (answers.empty())
        return false;
    const bool answer = answers.front();
    answers.erase(answers.begin());
    return answer;
}

void ModalScript::dialog(QDialog& dialog)
{
    // The key is the class name the dialog's meta-object reports, so the lookup uses the name of
    // the window that actually opened.
    const std::string name = dialog.metaObject()->className();
    dialogsOpened.push_back(name);
    auto found = dialogs.find(name);
    // The dialog is logged in dialogsOpened before this check, so tests also see the dialogs that
    // had no action waiting.
    if (found == dialogs.end() || found->second.empty())
        return;
    auto action = found->second.front();
    // The action is copied out and erased before it runs. An action may queue new entries or
    // reopen dialog() for a nested window, as frmSelect does with frmJoinup, so it must not run
    // from the vector element itself.
    found->second.erase(found->second.begin());
    action(dialog);
}

std::vector<std::string> ModalScript::messages() const
{
    std::vector<std::string> out;
    for (const auto& text : said) {
        // rfind at position 0 tests only for the "? " prefix that question() adds.
        if (text.rfind("? ", 0) != 0)
            out.push_back(text);
    }
    return out;
}

WidgetFixture::WidgetFixture()
{
    namespace fs = std::filesystem;
    // Symlinks give the temporary folder the game's pictures and sounds without copying them;
    // create_directory_symlink throws if a link cannot be made, which fails the fixture.
    fs::create_directory_symlink(fs::path(FLIPSTAKES_SOURCE_DIR) / "card", fs::path(folder.path()) / "card");
    fs::create_directory_symlink(fs::path(FLIPSTAKES_SOURCE_DIR) / "sound", fs::path(folder.path()) / "sound");
    auto source = std::make_unique<FixedStride>(1);
    // The raw pointer is taken before ownership moves into the program, and it stays valid while
    // program lives.
    stride = source.get();
    program = std::make_unique<QtProgram>(folder.path(), std::move(source));
    // Ending the program only bumps a counter, so a test can check that no path tried to quit.
    program->setEndProgramHandler([this] { ++programEnded; });
}

WidgetFixture::~WidgetFixture()
{
    // The program and its windows are destroyed first, while `modal` is still the registered
    // answerer. No event loop runs, so the deletions that closing posted are then flushed by hand.
    program.reset();
    // Let windows closed during the test be deleted.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int main(int argc, char** argv)
{
    // The offscreen platform is used unless the caller chose another, so the tests need no
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Tests close window after window with no event loop; this keeps the closing of the last one
    // from quitting the application.
    app.setQuitOnLastWindowClosed(false);
    // The game's own language, with Qt's Japanese buttons (はい(&Y) /
    // いいえ(&N)); a test that looks at another puts its own in place.
    const QtLanguage japanese(Language::Japanese);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

void MakeActiveWindow(QWidget* window)
{
    // Qt 6.5 deprecates this call for QWidget::activateWindow(), which only
    // asks the window system; the offscreen platform has none to answer at
    // once.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(window);
    QT_WARNING_POP
}

void DeleteClosedWindows()
{
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::string NameOf(QWidget* widget)
{
    // This reads the same accessibility interface a screen reader queries, so a test sees what
    // would be announced.
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).toStdString();
}

std::string DescriptionOf(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description).toStdString();
}

QAccessible::Role RoleOf(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->role();
}

GameWindowFixture::GameWindowFixture()
{
    menu = &program->mainMenu();
}

frmMain& GameWindowFixture::startTwoPlayerGame()
{
    program->twoPlayerGame().DealTwoPlayerTable();
    // IDs 0 and 1 go to the two seats directly; no selection dialog opens, so no action needs to
    // be queued.
    program->twoPlayerGame().seatPlayers({SeatedPlayer("あきら", 0), SeatedPlayer("ゆう", 1)});
    program->showTwoPlayerGame();
    return *program->existingTwoPlayerWindow();
}

frmMain1& GameWindowFixture::startOnePlayerGame()
{
    // The second seat is filled with an empty PlayerRecord.
    program->onePlayerGame().seatPlayers({SeatedPlayer("ひかる", 0), PlayerRecord{}});
    program->showOnePlayerGame();
    return *program->existingOnePlayerWindow();
}

void GameWindowFixture::leaveOnlyOnTable(std::initializer_list<int> positions)
{
    // Both games' states are changed, so the same positions hold whichever game the test starts.
    // Positions run 1 to 52, and only the state changes, not the cells on screen.
    for (GameState* state : {&program->twoPlayerGame().state(), &program->onePlayerGame().state()}) {
        for (int p = 1; p <= 52; ++p)
            state->board[p].onTable = std::find(positions.begin(), positions.end(), p) != positions.end();
    }
}
