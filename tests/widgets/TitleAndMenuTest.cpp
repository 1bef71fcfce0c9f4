// The start of a run: the title animation, its click into the main menu, and
// the main menu's emphasis, START, EXIT and close box.

#include "PointerAndKeys.h"
#include "WidgetTestSupport.h"

#include "windows/frmMain.h"
#include "platform/ProgramFolder.h"
#include "windows/frmCopyRight.h"
#include "windows/frmTitle.h"

#include <QLabel>
#include <QTimer>

#include <filesystem>

namespace {

// The settings file's line as written with the defaults.
std::string DefaultSettingsLine(const std::string& programFolder)
{
    // Both paths are written in quotes and the ID without, ending in CR LF, so the result can be
    // compared byte for byte with what ReadFileBytes returns.
    const GameSettings defaults = DefaultSettings(programFolder);
    return "\"" + defaults.cardBackPath + "\",\"" + defaults.cardFolder + "\","
        + std::to_string(defaults.nextPlayerId) + "\r\n";
}

// Converting to RGB32 drops any alpha channel and brings both images to one pixel format, so that
// an equality check between a shown frame and a source frame rests on their colours alone.
QImage Rgb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// ---------------------------------------------------------------------------
// The title window

class TitleWindowTest : public WidgetFixture {
protected:
    // program->start() has to run before titleWindow() is read. The tests then drive the animation
    // by calling timMain_Timer directly rather than waiting on the timer.
    TitleWindowTest()
    {
        program->start();
        title = program->titleWindow();
    }

    frmTitle* title = nullptr;
};

// The window is a single 384 by 92 frame box, and picMain covers all of it.
TEST_F(TitleWindowTest, LoadFitsTheWindowToOneFrameBoxWithPicMainFillingIt)
{
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->size(), QSize(384, 92));
    EXPECT_EQ(title->picMain->geometry(), title->rect());
    EXPECT_TRUE(title->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(title->isVisible());
    EXPECT_TRUE(title->picMain->frame().isNull()) << "until the first tick picMain shows its plain background";
    EXPECT_EQ(title->picMain->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_TRUE(title->timMain->isActive());
    EXPECT_EQ(title->timMain->interval(), 50);
    EXPECT_EQ(program->existingMainMenu(), nullptr) << "the menu waits for the click";
}

TEST_F(TitleWindowTest, EachTickShowsTheNextFrameAndTheTwentySeventhStopsTheTimer)
{
    QImage previous;
    // Each call advances frameIndex by one. Frames are 380 by 88 and drawn at the top left of the
    // 384 by 92 picMain, leaving 4 columns on the right and 4 rows below in the white background.
    // The timer stays active through tick 26 and stops on tick 27.
    for (int tick = 1; tick <= 27; ++tick) {
        title->timMain_Timer();
        ASSERT_EQ(title->frameIndex(), tick);
        const QImage shown = Rgb(title->picMain->frame().toImage());
        const QImage frame = Rgb(title->picBase(tick).toImage());
        ASSERT_EQ(shown.size(), QSize(384, 92)) << "a block of picMain's size, tick " << tick;
        ASSERT_EQ(frame.size(), QSize(380, 88));
        EXPECT_EQ(shown.copy(0, 0, 380, 88), frame) << "tick " << tick << " shows frame " << tick;
        EXPECT_EQ(shown.copy(380, 0, 4, 92).pixelColor(0, 0), QColor(Qt::white)) << "beyond the frame: background";
        // previous starts as a null image, so tick 1 always differs from it.
        EXPECT_NE(shown, previous) << "tick " << tick << " changes the picture";
        EXPECT_EQ(title->timMain->isActive(), tick < 27) << "tick " << tick;
        previous = shown;
    }
    EXPECT_TRUE(title->isVisible()) << "without a click the title stays, showing frame 27";
}

TEST_F(TitleWindowTest, AClickDuringTheAnimationClosesItAndShowsTheMainMenu)
{
    // No settings file exists before the click, so the one read afterwards can only have been
    // written by the menu's load.
    const std::string settings = SettingsFilePath(folder.path());
    ASSERT_FALSE(FileExists(settings));
    // After three ticks frameIndex is 3; the checks after the click show that neither the index
    // nor the picture moves on once the title closes.
    for (int tick = 0; tick < 3; ++tick)
        title->timMain_Timer();
    const QImage third = title->picMain->frame().toImage();

    Click(title->picMain);

    EXPECT_FALSE(title->isVisible());
    EXPECT_FALSE(title->timMain->isActive()) << "no further frame is drawn";
    EXPECT_EQ(title->frameIndex(), 3);
    EXPECT_EQ(title->picMain->frame().toImage(), third);
    frmCopyRight* menu = program->existingMainMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    // The menu's Load: the settings (written with the defaults on a first run)
    // and the deck.
    EXPECT_EQ(ReadFileBytes(settings), DefaultSettingsLine(folder.path()));
    EXPECT_EQ(program->settings(), DefaultSettings(folder.path()));
    EXPECT_EQ(program->deck()[CardAt(1, 1)].faceName, FaceName::Ace);
    EXPECT_EQ(program->deck()[CardAt(4, 13)].imageNumber, 52);
    EXPECT_TRUE(program->cardSound().isOpen());

    // The title is gone for the rest of the run.
    DeleteClosedWindows();
    EXPECT_EQ(program->titleWindow(), nullptr);
}

TEST_F(TitleWindowTest, OnlyAFullClickClosesTheTitle)
{
    // A press with no release leaves the title open. Only the release that completes the click
    // closes it.
    SendMouse(title->picMain, QEvent::MouseButtonPress, Qt::LeftButton);
    EXPECT_TRUE(title->isVisible()) << "the press alone is not a click";
    SendMouse(title->picMain, QEvent::MouseButtonRelease, Qt::LeftButton);
    EXPECT_FALSE(title->isVisible());
}

// ---------------------------------------------------------------------------
// The main menu

class MainMenuTest : public WidgetFixture {
protected:
    // menu is a reference to the window the program holds, not a copy, and it is shown centred
    // before each test.
    MainMenuTest() : menu(program->mainMenu()) { menu.showCentred(); }

    std::vector<bool> bold() const
    {
        // The order is START, RECORD, OPTION, EXIT, one-player. For example, {false, false, false,
        // true, false} means only EXIT is bold.
        std::vector<bool> out;
        for (QLabel* label : {menu.lblBattle, menu.lblRecord, menu.lblConfig, menu.lblEnd, menu.lblSingle})
            out.push_back(label->font().bold());
        return out;
    }

    std::string settingsPath() const { return SettingsFilePath(folder.path()); }

    frmCopyRight& menu;
};

TEST_F(MainMenuTest, TheWindowIsLaidOutAsDrawn)
{
    namespace L = frmCopyRightLayout;
    EXPECT_EQ(menu.windowTitle(), QStringLiteral("Flipstakes"));
    EXPECT_EQ(menu.palette().color(QPalette::Window), QColor(128, 128, 255));
    EXPECT_FALSE(menu.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(menu.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(menu.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(menu.minimumSize(), menu.maximumSize()) << "not resizable";

    // Each row pairs a label with its box in twips from frmCopyRightLayout and its expected text.
    // Picture1 is listed with empty text because it shows a picture.
    const struct {
        QWidget* control;
        TwipsBox box;
        const char* text;
    } controls[] = {
        {menu.Label2, L::Label2, "Flipstakes"},
        {menu.lblBattle, L::lblBattle, "ＳＴＡＲＴ"},
        {menu.lblRecord, L::lblRecord, "ＲＥＣＯＲＤ"},
        {menu.lblConfig, L::lblConfig, "ＯＰＴＩＯＮ"},
        {menu.lblEnd, L::lblEnd, "ＥＸＩＴ"},
        {menu.Label1, L::Label1, "Presented by　　　　　　　　Quillorne"},
        {menu.Picture1, L::Picture1, ""},
        {menu.lblSingle, L::lblSingle, "１人用モード"},
    };
    for (const auto& c : controls) {
        auto* label = qobject_cast<QLabel*>(c.control);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->geometry(), c.box.pixels()) << c.text;
        EXPECT_EQ(label->text(), QString::fromUtf8(c.text));
        EXPECT_FALSE(label->font().bold()) << c.text << ": regular at the start";
        // lblSingle is left out of the visibility and containment checks because it stays hidden.
        if (label != menu.lblSingle) {
            EXPECT_TRUE(menu.rect().contains(label->geometry())) << c.text << " is not cut off";
            EXPECT_TRUE(label->isVisible()) << c.text;
        }
    }
    EXPECT_FALSE(menu.lblSingle->isVisible()) << "the one-player entry is never shown";
    // These are lower bounds only: the window may fall short of the drawn outer size by at most 8
    // pixels in width and 31 in height.
    EXPECT_GE(menu.width(), TwipsToPixels(L::OuterWidth) - 8);
    EXPECT_GE(menu.height(), TwipsToPixels(L::OuterHeight) - 31);
    EXPECT_EQ(menu.Picture1->pixmap().size(), QSize(120, 40)) << "the island at its own size";
}

TEST_F(MainMenuTest, TheEntryUnderThePointerIsBold)
{
    // Without mouse tracking a Qt widget receives move events only while a button is held, so
    // hover bolding depends on tracking being on for the window and for every label.
    EXPECT_TRUE(menu.hasMouseTracking());
    for (QLabel* label : menu.findChildren<QLabel*>())
        EXPECT_TRUE(label->hasMouseTracking()) << label->objectName().toStdString();

    MovePointerOver(menu.lblBattle);
    EXPECT_EQ(bold(), (std::vector<bool>{true, false, false, false, false}));

    // Onto the title, the maker's line and the picture: nothing changes.
    for (QWidget* still : {static_cast<QWidget*>(menu.Label2), static_cast<QWidget*>(menu.Label1),
             static_cast<QWidget*>(menu.Picture1)}) {
        // Moving onto the title, the maker's line or the picture leaves START bold, so only the
        // entries change the emphasis.
        MovePointerOver(still);
        EXPECT_EQ(bold(), (std::vector<bool>{true, false, false, false, false}))
            << still->objectName().toStdString();
    }

    MovePointerOver(menu.lblEnd);
    EXPECT_EQ(bold(), (std::vector<bool>{false, false, false, true, false}));
    MovePointerOver(menu.lblRecord);
    EXPECT_EQ(bold(), (std::vector<bool>{false, true, false, false, false}));
    MovePointerOver(menu.lblConfig);
    EXPECT_EQ(bold(), (std::vector<bool>{false, false, true, false, false}));

    // Onto the window's own background, left of the entries.
    MovePointerOver(&menu, QPointF(20, 110));
    // The point (20, 110) lies on the bare background, and moving there clears every entry's bold.
    EXPECT_EQ(bold(), (std::vector<bool>{false, false, false, false, false}));
}

TEST_F(MainMenuTest, OnlyTheLeftButtonOnStartDealsAndOpensTheSelection)
{
    GameState& state = program->twoPlayerGame().state();
    const GameState before = state;
    // Right and middle clicks open no dialog and leave the game state equal to its copy in before.
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton})
        Click(menu.lblBattle, button);
    EXPECT_TRUE(modal.dialogsOpened.empty());
    EXPECT_EQ(state, before) << "nothing dealt";

    // The press itself acts: the table is dealt before the selection opens.
    state.board[7].onTable = false;
    // board[7] is marked off the table first, so finding it back on the table inside the frmSelect
    // callback proves the deal happened before the dialog opened.
    bool dealtFirst = false;
    modal.dialogs["frmSelect"].push_back([&](QDialog&) { dealtFirst = state.board[7].onTable; });
    // Only a press is sent, with no release: the press alone is what opens the selection.
    SendMouse(menu.lblBattle, QEvent::MouseButtonPress, Qt::LeftButton);
    EXPECT_EQ(modal.dialogsOpened, std::vector<std::string>{"frmSelect"});
    EXPECT_TRUE(dealtFirst);
    EXPECT_EQ(state.currentPlayer, 1);

    // Closed without seating anybody: back on the menu, and the game window
    // still unseen.
    EXPECT_TRUE(menu.isVisible());
    const frmMain* window = program->existingTwoPlayerWindow();
    // The two-player window may never have been created, so a null pointer passes as well as a
    // hidden window.
    EXPECT_TRUE(!window || !window->isVisible());
}

TEST_F(MainMenuTest, ExitAnsweredNoChangesNothing)
{
    // With the file removed, its absence afterwards shows that answering No writes nothing.
    // modal.answers is left empty, and this test takes that as the No answer.
    std::filesystem::remove(settingsPath());
    Click(menu.lblEnd);
    EXPECT_EQ(modal.said, std::vector<std::string>{"? 終了します。よろしいですか？"});
    EXPECT_EQ(programEnded, 0);
    EXPECT_FALSE(FileExists(settingsPath()));
    EXPECT_TRUE(menu.isVisible());
    EXPECT_TRUE(program->cardSound().isOpen());
}

TEST_F(MainMenuTest, ExitAnsweredYesWritesTheSettingsAndEnds)
{
    // A next ID of 7 makes the written line differ from the default line, showing that the current
    // settings are written, not the defaults.
    program->settings().nextPlayerId = 7;
    std::filesystem::remove(settingsPath());
    // One Yes is queued for the exit question.
    modal.answers = {true};
    Click(menu.lblEnd);
    EXPECT_EQ(programEnded, 1);
    const GameSettings defaults = DefaultSettings(folder.path());
    EXPECT_EQ(ReadFileBytes(settingsPath()),
        "\"" + defaults.cardBackPath + "\",\"" + defaults.cardFolder + "\",7\r\n");
    EXPECT_FALSE(program->cardSound().isOpen());
    EXPECT_FALSE(menu.isVisible());
}

TEST_F(MainMenuTest, TheCloseBoxEndsWithoutAQuestionAndWritesTheSettings)
{
    std::filesystem::remove(settingsPath());
    // Closing through the close box asks nothing, yet it still writes the default settings line
    // and closes the card sound.
    menu.close();
    EXPECT_TRUE(modal.said.empty());
    EXPECT_EQ(programEnded, 1);
    EXPECT_EQ(ReadFileBytes(settingsPath()), DefaultSettingsLine(folder.path()));
    EXPECT_FALSE(program->cardSound().isOpen());
}

} // namespace
