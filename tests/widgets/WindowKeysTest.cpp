// Every window but the game table played from the keyboard alone, one table
// of key presses per window checking the outcomes its mouse tests check, and
// what a screen reader hears of each: the title, the main menu, the player
// selection, the registration, the bonus panel, the record viewer, the
// card-back chooser and the staff roll.

#include "PointerAndKeys.h"
#include "WidgetTestSupport.h"

#include "windows/frmMain.h"
#include "windows/frmMain1.h"
#include "platform/ProgramFolder.h"
#include "qt/QtKeyboardFocusFrame.h"
#include "players/PlayerRecordFile.h"
#include "windows/frmJoinup.h"
#include "windows/frmRecord.h"
#include "windows/frmSelect.h"
#include "windows/frmBonus.h"
#include "shell/MainMenu.h"
#include "windows/frmCopyRight.h"
#include "windows/frmStaff.h"
#include "windows/frmTitle.h"
#include "windows/frmUra.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <filesystem>
#include <memory>

namespace {

// A window in front, as the window system makes it: active, its first
// control focused.
void BringToFront(QWidget* window)
{
    // Under the offscreen platform no window becomes active by itself; activating it lets key
    // presses reach its focus widget.
    MakeActiveWindow(window);
}

// ---------------------------------------------------------------------------
// The title

using TitleKeysTest = WidgetFixture;

TEST_F(TitleKeysTest, AnyKeyClosesTheTitleAndShowsTheMenuAsTheClickDoes)
{
    // F1 opens the help there, as in every window (HelpTest); any other
    // function key goes on.
    const std::pair<int, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Return, Qt::NoModifier},
        {Qt::Key_Space, Qt::NoModifier}, {Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_A, Qt::NoModifier},
        {Qt::Key_Down, Qt::NoModifier}, {Qt::Key_F2, Qt::NoModifier}, {Qt::Key_Q, Qt::ControlModifier}};
    for (const auto& [key, modifiers] : keys) {
        SCOPED_TRACE(key);
        // Each key gets a fresh QtProgram on the same folder, because the title is gone after one
        // key. The fixture's own program is not used here.
        QtProgram run(folder.path(), std::make_unique<FixedStride>(1));
        // This run's end requests are ignored; the test checks only the title and the menu.
        run.setEndProgramHandler([] {});
        run.start();
        // The QPointer becomes null if the title is deleted, which is why the check after the key
        // accepts either a null title or a hidden one.
        QPointer<frmTitle> title = run.titleWindow();
        PressKeyIn(title, Qt::Key_Shift, Qt::ShiftModifier); // a modifier alone does nothing
        ASSERT_TRUE(title && title->isVisible());
        EXPECT_EQ(run.existingMainMenu(), nullptr);
        PressKeyIn(title, key, modifiers);
        EXPECT_TRUE(!title || !title->isVisible());
        ASSERT_NE(run.existingMainMenu(), nullptr);
        EXPECT_TRUE(run.existingMainMenu()->isVisible());
        // The closed title is deleted before the next run is built.
        DeleteClosedWindows();
    }
}

TEST_F(TitleKeysTest, AScreenReaderHearsTheGamesNameNotTheUnseenCaption)
{
    program->start();
    frmTitle* title = program->titleWindow();
    // The caption stays "Form1", while the accessible name and description carry what the player
    // hears.
    EXPECT_EQ(title->windowTitle(), QStringLiteral("Form1"));
    EXPECT_EQ(NameOf(title), "Flipstakes");
    EXPECT_EQ(DescriptionOf(title), "キーを押すとメニューへ進みます");
    EXPECT_EQ(NameOf(title->picMain), "Quillorne");
}

// ---------------------------------------------------------------------------
// The main menu

class MenuKeysTest : public WidgetFixture {
protected:
    // The menu is shown and activated once for all the rows; each row then resets the pointer, the
    // focus and the logs itself.
    MenuKeysTest() : menu(program->mainMenu())
    {
        menu.showCentred();
        BringToFront(&menu);
    }

    std::vector<bool> bold() const
    {
        // Emphasis is read as boldness of the four entries in screen order: ＳＴＡＲＴ, ＲＥＣＯＲＤ, ＯＰＴＩＯＮ,
        // ＥＸＩＴ.
        std::vector<bool> out;
        for (QLabel* label : {menu.lblBattle, menu.lblRecord, menu.lblConfig, menu.lblEnd})
            out.push_back(label->font().bold());
        return out;
    }

    frmCopyRight& menu;
};

struct MenuKeysCase {
    const char* what;
    // pointerOver and focused are pointers to frmCopyRight members, resolved against the fixture's
    // menu with .*, so the table can name entries before any menu exists.
    QLabel* frmCopyRight::*pointerOver; // the pointer's entry before the keys, or none
    std::vector<int> keys;
    std::vector<bool> bold;
    QLabel* frmCopyRight::*focused;
    std::vector<std::string> opened; // dialogs, and "?" for the ＥＸＩＴ question
};

TEST_F(MenuKeysTest, TheKeysMoveTheEmphasisAndOpenEntriesAsThePointerAndClicksDo)
{
    const std::vector<bool> none{false, false, false, false};
    // Tracing the wrap: with ＳＴＡＲＴ focused and nothing bold, the first Down only makes ＳＴＡＲＴ bold.
    // Each further Down moves on, so five Downs pass ＳＴＡＲＴ, ＲＥＣＯＲＤ, ＯＰＴＩＯＮ and ＥＸＩＴ and come back
    // to ＳＴＡＲＴ. Two Ups go from ＳＴＡＲＴ round to ＥＸＩＴ. A pointer entry counts as the starting
    // emphasis, so Down from ＲＥＣＯＲＤ lands on ＯＰＴＩＯＮ.
    const MenuKeysCase cases[] = {
        {"the first Down shows the focused entry", nullptr, {Qt::Key_Down}, {true, false, false, false},
            &frmCopyRight::lblBattle, {}},
        {"the next moves down", nullptr, {Qt::Key_Down, Qt::Key_Down}, {false, true, false, false},
            &frmCopyRight::lblRecord, {}},
        {"Up goes round to ＥＸＩＴ", nullptr, {Qt::Key_Up, Qt::Key_Up}, {false, false, false, true},
            &frmCopyRight::lblEnd, {}},
        {"Down goes round to ＳＴＡＲＴ", nullptr,
            {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, {true, false, false, false},
            &frmCopyRight::lblBattle, {}},
        {"Tab moves focus and emphasis", nullptr, {Qt::Key_Tab}, {false, true, false, false},
            &frmCopyRight::lblRecord, {}},
        {"Enter with nothing bold presses the focused ＳＴＡＲＴ", nullptr, {Qt::Key_Return}, none,
            &frmCopyRight::lblBattle, {"frmSelect"}},
        {"Enter opens ＲＥＣＯＲＤ", nullptr, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, {false, true, false, false},
            &frmCopyRight::lblRecord, {"frmRecord"}},
        {"Space opens ＯＰＴＩＯＮ", nullptr, {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space}, {false, false, true, false},
            &frmCopyRight::lblConfig, {"frmUra"}},
        {"Enter on ＥＸＩＴ asks", nullptr, {Qt::Key_Up, Qt::Key_Up, Qt::Key_Enter}, {false, false, false, true},
            &frmCopyRight::lblEnd, {"?"}},
        {"Escape asks the ＥＸＩＴ question", nullptr, {Qt::Key_Escape}, none, &frmCopyRight::lblBattle, {"?"}},
        {"Enter opens the entry the pointer made bold", &frmCopyRight::lblConfig, {Qt::Key_Return},
            {false, false, true, false}, &frmCopyRight::lblBattle, {"frmUra"}},
        {"Down moves on from the pointer's entry", &frmCopyRight::lblRecord, {Qt::Key_Down},
            {false, false, true, false}, &frmCopyRight::lblConfig, {}},
    };
    for (const MenuKeysCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Moving the pointer over the background clears the emphasis the last row left, and the
        // focus goes back to ＳＴＡＲＴ, so every row starts from the same menu.
        MovePointerOver(&menu, QPointF(20, 110)); // the background: nothing bold
        menu.lblBattle->setFocus();
        // The logs are cleared per row because the menu and `modal` outlive all the rows.
        modal.dialogsOpened.clear();
        modal.said.clear();
        if (c.pointerOver)
            MovePointerOver(menu.*c.pointerOver);
        for (int key : c.keys)
            PressKeyIn(&menu, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(bold(), c.bold);
        EXPECT_EQ(menu.focusWidget(), menu.*c.focused);
        // Any message or question folds into a single "?" after the dialogs; that is how the ＥＸＩＴ
        // rows are told apart. ModalScript answers the question No, and programEnded is checked to
        // stay 0.
        std::vector<std::string> opened = modal.dialogsOpened;
        if (!modal.said.empty())
            opened.push_back("?");
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(programEnded, 0);
    }
}

TEST_F(MenuKeysTest, AReturnStillHeldFromTheTitleOpensNothing)
{
    // The last argument marks the press as an auto-repeat, as a Return still held from the title
    // arrives. The menu must ignore it, while the fresh press after it opens the player selection.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(menu.focusWidget(), &held);
    EXPECT_TRUE(modal.dialogsOpened.empty());
    PressKeyIn(&menu, Qt::Key_Return);
    EXPECT_EQ(modal.dialogsOpened, std::vector<std::string>{"frmSelect"});
}

TEST_F(MenuKeysTest, TheEntriesAreButtonsThatSayWhatTheyOpen)
{
    const std::tuple<QLabel*, const char*, const char*> entries[] = {
        {menu.lblBattle, "ＳＴＡＲＴ", "二人用のゲームを始める"},
        {menu.lblRecord, "ＲＥＣＯＲＤ", "歴戦の記録を見る"},
        {menu.lblConfig, "ＯＰＴＩＯＮ", "カードの裏の絵を選ぶ"},
        {menu.lblEnd, "ＥＸＩＴ", "ゲームを終了する"},
    };
    for (const auto& [label, name, description] : entries) {
        // Each entry must report a button role, with its label as the name and what it opens as
        // the description.
        EXPECT_EQ(RoleOf(label), QAccessible::Button);
        EXPECT_EQ(NameOf(label), name);
        EXPECT_EQ(DescriptionOf(label), description);
    }
    // A screen reader's press acts as the pointer's: ＲＥＣＯＲＤ opens the viewer.
    QAccessible::queryAccessibleInterface(menu.lblRecord)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    // Any queued work from the press runs here before the log is read.
    QApplication::processEvents();
    EXPECT_EQ(modal.dialogsOpened, std::vector<std::string>{"frmRecord"});
}

// ---------------------------------------------------------------------------
// The player selection and the registration

class SelectionKeysTest : public WidgetFixture {
protected:
    SelectionKeysTest()
    {
        // mainMenu() is called first because its load reads the settings; the nextPlayerId written
        // below then stays in place.
        program->mainMenu(); // the settings and the deck
        registerFile(0, "あきら");
        registerFile(1, "ゆう");
        // Files exist at IDs 0 and 1 and nextPlayerId is 2, so ID 2 is the first free one. Paging
        // right stops there, and 登録 is enabled only on a free ID.
        program->settings().nextPlayerId = 2;
    }

    void registerFile(int id, const char* name)
    {
        // The write's result is expected to be false, as on success; the assertion stops the
        // fixture if the file cannot be written.
        ASSERT_FALSE(WritePlayerRecord(program->dataFolder(), NewPlayerRecord(name, static_cast<std::int16_t>(id))));
    }
};

struct SelectionKeysCase {
    const char* what;
    std::vector<int> keys;
    // Null means the window is expected to be closed once the keys end; shownId is then not
    // compared.
    const char* id;          // lblID afterwards, while the window is open
    int seatsFilled;
    bool gameStarted;
    std::vector<std::string> opened;
};

TEST_F(SelectionKeysTest, TheKeysPageSeatAndRegisterAsTheButtonsDo)
{
    // Paging range: Left from ID 0 gives -1, -2 and -3 and then stops, so four Lefts still show
    // -3. Right gives 1 and 2 and stops at the free ID, so three Rights show 2. In the game-start
    // row, Return seats ID 0, Right moves to ID 1, and Enter seats it. Both seats are then full,
    // the window closes and the game window appears.
    const SelectionKeysCase cases[] = {
        {"Right pages on", {Qt::Key_Right}, "1", 0, false, {}},
        {"Left pages back", {Qt::Key_Right, Qt::Key_Left}, "0", 0, false, {}},
        {"Left at ID 0 reaches the weakest level of the computer", {Qt::Key_Left}, "-1", 0, false, {}},
        {"Left stops at the strongest level", {Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left}, "-3", 0,
            false, {}},
        {"Right stops at the next free ID", {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}, "2", 0, false, {}},
        {"Enter presses 決定", {Qt::Key_Return}, "0", 1, false, {}},
        {"Enter on a seated player does nothing", {Qt::Key_Return, Qt::Key_Return}, "0", 1, false, {}},
        {"Enter seats both and starts the game", {Qt::Key_Return, Qt::Key_Right, Qt::Key_Enter}, nullptr, 2, true, {}},
        {"Enter on a free ID presses 登録", {Qt::Key_Right, Qt::Key_Right, Qt::Key_Return}, "2", 0, false,
            {"frmJoinup"}},
        {"Space presses the focused ≪", {Qt::Key_Right, Qt::Key_Space}, "0", 0, false, {}},
        {"Tab to 決定, Space seats", {Qt::Key_Tab, Qt::Key_Space}, "0", 1, false, {}},
        {"Tab passes over the disabled 登録 to ≫", {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space}, "1", 0, false, {}},
        {"Escape closes the window as its close box does", {Qt::Key_Right, Qt::Key_Escape}, nullptr, 0, false, {}},
    };
    for (const SelectionKeysCase& c : cases) {
        SCOPED_TRACE(c.what);
        modal.dialogsOpened.clear();
        std::string shownId;
        int seatsFilled = -1;
        bool stillOpen = false;
        // The action runs while the selection is open, so its findings are copied into locals that
        // the checks read after the menu call returns.
        modal.dialogs["frmSelect"].push_back([&](QDialog& dialog) {
            auto& select = static_cast<frmSelect&>(dialog);
            BringToFront(&select);
            // The focus check runs before any key, so a wrong first control fails every row.
            EXPECT_EQ(select.focusWidget(), select.lblBack) << "the first button has the focus";
            for (int key : c.keys)
                PressKeyIn(&select, key);
            stillOpen = select.isVisible();
            shownId = select.lblID->text().toStdString();
            seatsFilled = select.selection().state().seatsFilled;
        });
        frmCopyRight& menu = program->mainMenu();
        // The queued action runs inside this call, when the menu opens the selection.
        menu.lblBattle_MouseDown(Qt::LeftButton);
        EXPECT_EQ(stillOpen, c.id != nullptr);
        if (c.id) {
            EXPECT_EQ(shownId, c.id);
        }
        EXPECT_EQ(seatsFilled, c.seatsFilled);
        frmMain* game = program->existingTwoPlayerWindow();
        EXPECT_EQ(game && game->isVisible(), c.gameStarted);
        // The first entry is the selection itself; only the dialogs it opened in turn are
        // compared.
        std::vector<std::string> opened(modal.dialogsOpened.begin() + 1, modal.dialogsOpened.end());
        EXPECT_EQ(opened, c.opened);
        // A started game window is closed and deleted so that the next row begins from the menu
        // again.
        if (game && game->isVisible())
            game->close();
        DeleteClosedWindows();
    }
}

TEST_F(SelectionKeysTest, TheOnePlayerSelectionPagesAndSeatsFromTheKeysAsWell)
{
    // It starts true so that a selection that never opened shows up as a failure.
    bool stillOpen = true;
    std::string shownId;
    modal.dialogs["frmSelect1"].push_back([&](QDialog& dialog) {
        auto& select = static_cast<frmSelect1&>(dialog);
        BringToFront(&select);
        PressKeyIn(&select, Qt::Key_Right);
        shownId = select.lblID->text().toStdString();
        PressKeyIn(&select, Qt::Key_Return); // 決定: ゆう, and the game starts
        stillOpen = select.isVisible();
    });
    program->mainMenu().lblSingle_Click();
    EXPECT_EQ(shownId, "1");
    EXPECT_FALSE(stillOpen);
    ASSERT_NE(program->existingOnePlayerWindow(), nullptr);
    EXPECT_TRUE(program->existingOnePlayerWindow()->isVisible());
    // A single Right from ID 0 shows ID 1, so the seated player is ゆう.
    EXPECT_EQ(program->onePlayerGame().state().seats[0].playerName, "ゆう");
}

TEST_F(SelectionKeysTest, TheButtonsAreNamedAndDescribedByThePlayerShown)
{
    // Built directly, not through the menu, so it never runs modally. It opens at ID 0, あきら.
    frmSelect select(*program);
    const std::pair<QLabel*, const char*> buttons[] = {
        {select.lblBack, "前のID"}, {select.lblSelect, "決定"}, {select.lblJoinup, "登録"}, {select.lblNext, "次のID"}};
    for (const auto& [label, name] : buttons) {
        EXPECT_EQ(RoleOf(label), QAccessible::Button);
        EXPECT_EQ(NameOf(label), name);
        EXPECT_EQ(DescriptionOf(label), "ID 0 あきら 0勝　0負　0分 最高得点 0");
    }
    // 登録 is disabled at ID 0 because that ID is already registered.
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(select.lblJoinup)->state().disabled);
    // Two Rights reach the free ID 2, where 決定 is disabled because no one is registered there.
    PressKeyIn(&select, Qt::Key_Right);
    PressKeyIn(&select, Qt::Key_Right);
    // 決定 disabled never takes the focus: the player shown says why.
    EXPECT_EQ(DescriptionOf(select.lblNext),
        "ID 2 登録データなし ０勝　０負　０分 最高得点 0。登録されていないので決定できません");
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(select.lblSelect)->state().disabled);
    // Starting from ≪, Tab has to skip the disabled 決定 and land on 登録.
    select.lblBack->setFocus();
    PressKeyIn(&select, Qt::Key_Tab);
    EXPECT_EQ(select.focusWidget(), select.lblJoinup) << "Tab passes the disabled 決定";

    // Two Lefts go back to ID 0; the seated あきら then makes 決定 unusable on that page, and the
    // descriptions say so.
    PressKeyIn(&select, Qt::Key_Left);
    PressKeyIn(&select, Qt::Key_Left);
    PressKeyIn(&select, Qt::Key_Return); // あきら takes the first seat
    EXPECT_EQ(DescriptionOf(select.lblBack), "ID 0 あきら 0勝　0負　0分 最高得点 0。選ばれているので決定できません");
    PressKeyIn(&select, Qt::Key_Right);
    EXPECT_EQ(DescriptionOf(select.lblBack), "ID 1 ゆう 0勝　0負　0分 最高得点 0");
}

TEST_F(SelectionKeysTest, TheFocusFrameAppearsAroundAButtonOnlyAfterAKey)
{
    frmSelect select(*program);
    // The window is shown and activated, or the Tab press would not reach it.
    select.show();
    BringToFront(&select);
    // A click does not show the frame. Only the Tab after it arms the frame, which then follows
    // the focus to 決定.
    Click(select.lblNext);
    EXPECT_EQ(select.focusFrame->framedControl(), nullptr);
    PressKeyIn(&select, Qt::Key_Tab);
    EXPECT_EQ(select.focusFrame->framedControl(), select.lblSelect);
}

TEST_F(SelectionKeysTest, TheRegistrationTakesTheTypedNameOverTheSelectedOneAndEnterPressesOk)
{
    struct Case {
        const char* what;
        bool tabToOk;
        int key;
        bool registered;
    };
    // Return in the name box and Enter or Space on ＯＫ register the name, while Escape must leave
    // no file behind.
    const Case cases[] = {
        {"Enter in the name box", false, Qt::Key_Return, true},
        {"Enter on ＯＫ", true, Qt::Key_Enter, true},
        {"Space on ＯＫ", true, Qt::Key_Space, true},
        {"Escape registers nothing", false, Qt::Key_Escape, false},
    };
    // `id` follows nextPlayerId and advances only after a registration, so each case registers
    // under a fresh free ID.
    int id = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        program->settings().nextPlayerId = static_cast<std::int16_t>(id);
        // Both actions are queued before the menu opens frmSelect. The frmJoinup action is taken
        // when Return on the free ID opens the registration from inside the selection.
        modal.dialogs["frmJoinup"].push_back([&](QDialog& dialog) {
            auto& joinup = static_cast<frmJoinup&>(dialog);
            BringToFront(&joinup);
            EXPECT_EQ(joinup.focusWidget(), joinup.txtName);
            // The placeholder 名前 opens selected, which is why the typed letters replace it rather
            // than being added to it.
            EXPECT_EQ(joinup.txtName->selectedText(), QString::fromUtf8("名前"));
            EXPECT_EQ(NameOf(joinup.txtName), "名前");
            EXPECT_EQ(DescriptionOf(joinup.txtName), "名前を書いてください");
            TypeKeys(joinup.txtName, QStringLiteral("Aoi"));
            EXPECT_EQ(joinup.txtName->text(), QStringLiteral("Aoi")) << "typing replaces 名前";
            if (c.tabToOk)
                PressKeyIn(&joinup, Qt::Key_Tab);
            PressKeyIn(&joinup, c.key);
        });
        modal.dialogs["frmSelect"].push_back([&](QDialog& dialog) {
            auto& select = static_cast<frmSelect&>(dialog);
            // Paging right `id` times from ID 0 reaches the free ID: two Rights for 2, three for 3
            // after a registration.
            for (int step = 0; step < id; ++step)
                PressKeyIn(&select, Qt::Key_Right);
            PressKeyIn(&select, Qt::Key_Return); // 登録, the ID being free
            // After the registration closes, the selection shows the new name, or 登録データなし when
            // nothing was registered.
            EXPECT_EQ(select.lblPlayerName->text().toStdString(), c.registered ? "Aoi" : "登録データなし");
        });
        program->mainMenu().lblBattle_MouseDown(Qt::LeftButton);
        // The player file on disk confirms the result independently of the window.
        EXPECT_EQ(FileExists(PlayerFilePath(folder.path(), static_cast<std::int16_t>(id))), c.registered);
        if (c.registered)
            ++id;
    }
}

// ---------------------------------------------------------------------------
// The bonus panel

using BonusPanelKeysTest = WidgetFixture;

BonusPanelTexts BlackjackFlush()
{
    // The seven texts follow the panel's order: hand name, its level, the level's name, its
    // points, card count, card-count points and total. For example, 80 + 10 = 90.
    return {"ブラックジャックフラッシュ", "5", "メンガン", "80", "2", "10", "90"};
}

TEST_F(BonusPanelKeysTest, EnterSpaceOrEscapeCloseThePanelAsAClickDoes)
{
    // Return, Enter, Space and Escape close the panel; A, Down and Tab must leave it open.
    const std::pair<int, bool> keys[] = {{Qt::Key_Return, true}, {Qt::Key_Enter, true}, {Qt::Key_Space, true},
        {Qt::Key_Escape, true}, {Qt::Key_A, false}, {Qt::Key_Down, false}, {Qt::Key_Tab, false}};
    for (const auto& [key, closes] : keys) {
        SCOPED_TRACE(key);
        // A new panel is made for each key, since the last one has closed.
        frmBonus panel(BlackjackFlush(), nullptr);
        int result = -1;
        // A copy of the key: clang 14 cannot capture a structured binding.
        modal.dialogs["frmBonus"].push_back([&, key = key](QDialog& dialog) {
            PressKeyIn(&dialog, key);
            // -1 stands for "still open". A closed panel reports its result, which is expected to
            // be Accepted even for Escape.
            result = dialog.isVisible() ? -1 : dialog.result();
        });
        ExecModal(panel);
        EXPECT_EQ(result, closes ? int(QDialog::Accepted) : -1);
    }
}

TEST_F(BonusPanelKeysTest, AScreenReaderHearsADialogWithThePanelsTextInItsOrder)
{
    frmBonus panel(BlackjackFlush(), nullptr);
    EXPECT_EQ(RoleOf(&panel), QAccessible::Dialog);
    EXPECT_EQ(NameOf(&panel), "役と得点");
    // The description joins the panel's texts in reading order, one line per row, with the units
    // between the numbers.
    EXPECT_EQ(DescriptionOf(&panel),
        "ブラックジャックフラッシュ\n5 役 メンガン 80 点\n2 枚 枚数ボーナス 10 点\n合計 90 点");
}

// ---------------------------------------------------------------------------
// The record viewer

class RecordKeysTest : public WidgetFixture {
protected:
    RecordKeysTest()
    {
        // Default settings are used instead of the menu's load. With nextPlayerId 2 the viewer
        // pages up to ID 2, but only ID 0 has a file, so ID 1 shows as unregistered.
        program->settings() = DefaultSettings(folder.path());
        program->settings().nextPlayerId = 2;
        PlayerRecord akira = NewPlayerRecord("あきら", 0);
        akira.versusGames = 5;
        akira.wins = 3;
        akira.losses = 1;
        akira.versusHighScore = 214;
        EXPECT_FALSE(WritePlayerRecord(program->dataFolder(), akira));
    }
};

TEST_F(RecordKeysTest, LeftAndRightPageAsTheArrowsBesideTheIdDo)
{
    // In the last row, Space presses the focused ≪ at ID 0, which gives -1. Two Rights bring it to
    // 1, and Return presses ≪ again, which gives 0.
    const std::pair<std::vector<int>, const char*> cases[] = {
        {{}, "0"},
        {{Qt::Key_Right}, "1"},
        {{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}, "2"},
        {{Qt::Key_Right, Qt::Key_Left}, "0"},
        {{Qt::Key_Left}, "-1"},                       // the weakest level of the computer
        {{Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left}, "-3"},
        {{Qt::Key_Tab, Qt::Key_Space}, "1"},          // ≫ focused and pressed
        {{Qt::Key_Space, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return}, "0"}, // ≪ focused: pressed at 0 and at 1
    };
    for (const auto& [keys, id] : cases) {
        SCOPED_TRACE(id);
        // A fresh viewer for each row opens at ID 0.
        frmRecord viewer(*program);
        viewer.show();
        BringToFront(&viewer);
        for (int key : keys)
            PressKeyIn(&viewer, key);
        EXPECT_EQ(viewer.lblID->text().toStdString(), id);
    }
}

TEST_F(RecordKeysTest, TheArrowsAreButtonsAndTabReachesEveryStatisticWithItsCaption)
{
    frmRecord viewer(*program);
    viewer.show();
    BringToFront(&viewer);
    EXPECT_EQ(RoleOf(viewer.lblBack), QAccessible::Button);
    EXPECT_EQ(NameOf(viewer.lblBack), "前のID");
    EXPECT_EQ(NameOf(viewer.lblNext), "次のID");
    // ≪ and ≫ tell the player shown with the statistics; each statistic is
    // named by its caption and its value, which Orca reads.
    EXPECT_EQ(DescriptionOf(viewer.lblNext),
        "ID 0 あきら 二人用 5回 3勝　1敗　0分 最高得点 214 平均得点 0 役がついた回数 0");
    // Each statistic's name joins its caption and value, with an empty description, so nothing is
    // read twice.
    const std::vector<std::pair<QWidget*, std::string>> names = {{viewer.lblID, "ID 0"},
        {viewer.lblPlayerName, "プレイヤーネーム あきら"}, {viewer.lblCha2, "二人用 5回"},
        {viewer.lblBattle, "勝敗 3勝　1敗　0分"}, {viewer.lblHiScore2, "最高得点 214"}, {viewer.lblAve, "平均得点 0"},
        {viewer.lblBonus, "役がついた回数 0"}, {viewer.lblBJ, "ブラックジャック 0"}, {viewer.lblLS, "ロングストレート 0"}};
    for (const auto& [label, name] : names) {
        EXPECT_EQ(NameOf(label), name);
        EXPECT_EQ(DescriptionOf(label), "");
    }
    // ID 1 has no file, so the arrows describe it as unregistered with zeroed statistics.
    PressKeyIn(&viewer, Qt::Key_Right);
    EXPECT_EQ(DescriptionOf(viewer.lblBack),
        "ID 1 登録データなし 二人用 0 ０勝　０敗　０分 最高得点 0 平均得点 0 役がついた回数 0");
    EXPECT_EQ(NameOf(viewer.lblHiScore2), "最高得点 0");

    // The focus starts on ≪, so the Tabs run from ≫ through every statistic and hand count and
    // come back round to ≪.
    std::vector<QWidget*> order = {viewer.lblNext, viewer.lblID, viewer.lblPlayerName, viewer.lblCha2,
        viewer.lblBattle, viewer.lblHiScore2, viewer.lblAve, viewer.lblBonus};
    for (QLabel* hand : viewer.handLabels())
        order.push_back(hand);
    order.push_back(viewer.lblBack);
    for (QWidget* expected : order) {
        PressKeyIn(&viewer, Qt::Key_Tab);
        EXPECT_EQ(viewer.focusWidget(), expected) << expected->objectName().toStdString();
    }
    // After the full lap the keyboard frame stands around ≪, where the focus ended.
    EXPECT_EQ(viewer.focusFrame->framedControl(), viewer.lblBack);
}

// ---------------------------------------------------------------------------
// The card-back chooser

class ChooserKeysTest : public WidgetFixture {
protected:
    // The working directory is saved here and restored in the destructor. It is moved into the
    // program folder, which holds no set file, so the chooser there starts with an empty file
    // list.
    ChooserKeysTest() : workingFolder_(QDir::currentPath())
    {
        // The settings come from the same load the menu performs at start.
        program->settings() = MainMenuLoad(program->programFolder(), program->dataFolder()).settings;
        QDir::setCurrent(QString::fromStdString(folder.path()));
    }
    ~ChooserKeysTest() override { QDir::setCurrent(workingFolder_); }

    // The chooser showing the standard set's seven backs, in front.
    std::unique_ptr<frmUra> chooserWithStandardSet()
    {
        // chooserState outlives each chooser, so every window the fixture makes shares it.
        auto w = std::make_unique<frmUra>(*program, chooserState);
        w->show();
        BringToFront(w.get());
        w->Dir1->setPath(QString::fromStdString(folder.path() + "/card/standard"));
        // pickFile returns whether the set file was found in the list; a false result fails the
        // test but still returns the window.
        EXPECT_TRUE(w->File1->pickFile(QStringLiteral("standard.ura")));
        return w;
    }

    CardBackChooserState chooserState;

private:
    QString workingFolder_;
};

TEST_F(ChooserKeysTest, TabGoesRoundTheListsAndTheCellsAndTheArrowsMoveAmongTheCells)
{
    auto w = chooserWithStandardSet();
    w->Drive1->setFocus();
    // The steps check Tab from the lists into the first cell and moves among the cells with the
    // arrows. The second Left on imgUra[2] leaves the focus where it is, Tab from a cell goes on
    // to the drive box, and Backtab comes back to the same cell.
    const std::pair<int, QWidget*> steps[] = {
        {Qt::Key_Tab, w->Dir1},
        {Qt::Key_Tab, w->File1},
        {Qt::Key_Tab, w->imgUra[0]},
        {Qt::Key_Right, w->imgUra[1]},
        {Qt::Key_Down, w->imgUra[3]},
        {Qt::Key_Down, w->imgUra[6]},
        {Qt::Key_Left, w->imgUra[5]},
        {Qt::Key_Up, w->imgUra[2]},
        {Qt::Key_Left, w->imgUra[2]},
        {Qt::Key_Tab, w->Drive1},
        {Qt::Key_Backtab, w->imgUra[2]},
    };
    for (const auto& [key, expected] : steps) {
        PressKeyIn(w.get(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(w->focusWidget(), expected) << expected->objectName().toStdString();
    }
    EXPECT_EQ(w->focusFrame->framedControl(), w->imgUra[2]);
}

TEST_F(ChooserKeysTest, EveryListShowsTheFocusFrameOnceAKeyHasBeenUsedEvenAnEmptyOne)
{
    // In the program's folder, which holds no set file: the file list is
    // empty and no cell shows a back.
    frmUra w(*program, chooserState);
    w.show();
    BringToFront(&w);
    ASSERT_EQ(w.File1->count(), 0);
    // The frame is looked for as pixels of exactly this yellow in a grab of the whole window.
    const QColor yellow(255, 255, 0);
    const auto yellowPixels = [&] {
        const QImage picture = w.grab().toImage();
        int count = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                count += picture.pixelColor(x, y) == yellow;
        }
        return count;
    };
    ASSERT_EQ(yellowPixels(), 0);

    // The mouse gives each list the focus: no frame.
    QWidget* const lists[] = {w.Drive1, w.Dir1, w.File1};
    for (QWidget* list : lists) {
        // MouseFocusReason gives the focus as a click would, which must not arm the frame.
        list->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(w.focusWidget(), list);
        EXPECT_EQ(w.focusFrame->framedControl(), nullptr) << list->objectName().toStdString();
    }
    EXPECT_FALSE(w.focusFrame->isArmed());
    EXPECT_EQ(yellowPixels(), 0) << "a mouse player never sees the frame";

    // From the keys on, the frame stands around whichever list has the
    // focus, its yellow line whole on all four sides.
    const QImage withoutFrame = w.grab().toImage(); // the focus on the empty file list
    const int width = QtKeyboardFocusFrame::kWidth;
    // The focus is on the file list: Tab goes round to the drive box first.
    for (QWidget* list : std::initializer_list<QWidget*>{w.Drive1, w.Dir1, w.File1, w.Drive1}) {
        PressKeyIn(&w, Qt::Key_Tab);
        SCOPED_TRACE(list->objectName().toStdString());
        ASSERT_EQ(w.focusWidget(), list);
        ASSERT_EQ(w.focusFrame->framedControl(), list);
        // The frame is expected to be the list's rectangle grown by kWidth on every side.
        const QRect ring = list->geometry().adjusted(-width, -width, width, width);
        EXPECT_EQ(w.focusFrame->geometry(), ring);
        const QImage picture = w.grab().toImage();
        const QRect yellowLine = ring.adjusted(1, 1, -2, -2); // one pixel in from the black outer line
        // It samples the middle of each side and two opposite corners, so a gap on any side is
        // caught.
        for (const QPoint at : {QPoint(yellowLine.center().x(), yellowLine.top()),
                 QPoint(yellowLine.center().x(), yellowLine.bottom()), QPoint(yellowLine.left(), yellowLine.center().y()),
                 QPoint(yellowLine.right(), yellowLine.center().y()), yellowLine.topLeft(), yellowLine.bottomRight()}) {
            EXPECT_EQ(picture.pixelColor(at), yellow) << at.x() << "," << at.y();
        }
        if (list == w.File1) {
            EXPECT_NE(picture, withoutFrame) << "the empty file list shows that it has the focus";
        }
    }
    EXPECT_TRUE(w.focusFrame->isArmed());
}

TEST_F(ChooserKeysTest, EnterOrSpaceOnACellTakesItsBackAsItsClickDoes)
{
    for (int key : {Qt::Key_Return, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        // The path is cleared first, so the check below proves this key press wrote it.
        program->settings().cardBackPath.clear();
        auto w = chooserWithStandardSet();
        // Cell index 3, named 裏の絵 4, maps to ura3.gif in the set's folder.
        w->imgUra[3]->setFocus();
        PressKeyIn(w.get(), key);
        EXPECT_FALSE(w->isVisible()) << "the chooser closes on a pick";
        EXPECT_EQ(w->result(), QDialog::Accepted);
        EXPECT_EQ(program->settings().cardBackPath, folder.path() + "/card/standard/ura3.gif");
    }
}

TEST_F(ChooserKeysTest, TheCellsAreButtonsNamedByNumberAndOnlyThoseWithABackAreReached)
{
    frmUra empty(*program, chooserState);
    // An empty chooser names each cell by number with なし, and NoFocus keeps Tab from stopping on
    // it.
    for (int i = 0; i < kCardBackCells; ++i) {
        EXPECT_EQ(RoleOf(empty.imgUra[i]), QAccessible::Button);
        EXPECT_EQ(NameOf(empty.imgUra[i]), "裏の絵 " + std::to_string(i + 1) + " なし");
        EXPECT_EQ(empty.imgUra[i]->focusPolicy(), Qt::NoFocus);
    }
    EXPECT_EQ(NameOf(empty.Dir1), "フォルダー");
    EXPECT_EQ(NameOf(empty.File1), "カードセットのファイル");

    auto w = chooserWithStandardSet();
    EXPECT_EQ(NameOf(w->imgUra[0]), "裏の絵 1");
    EXPECT_EQ(NameOf(w->imgUra[6]), "裏の絵 7");
    // Cells that hold a back take the focus by Tab only.
    EXPECT_EQ(w->imgUra[6]->focusPolicy(), Qt::TabFocus);
}

// ---------------------------------------------------------------------------
// The staff roll

using StaffRollKeysTest = WidgetFixture;

TEST_F(StaffRollKeysTest, EnterOrEscapeCloseTheRollAndOtherKeysDoNot)
{
    const std::pair<int, bool> keys[] = {{Qt::Key_Return, true}, {Qt::Key_Enter, true}, {Qt::Key_Escape, true},
        {Qt::Key_Space, false}, {Qt::Key_Down, false}};
    for (const auto& [key, closes] : keys) {
        SCOPED_TRACE(key);
        // A new roll is made for each key, since the last may have closed.
        frmStaff staff(nullptr);
        staff.show();
        PressKeyIn(&staff, key);
        EXPECT_EQ(staff.isVisible(), !closes);
    }
}

TEST_F(StaffRollKeysTest, AScreenReaderReadsTheCreditsAsText)
{
    frmStaff staff(nullptr);
    EXPECT_EQ(NameOf(staff.picMain), "スタッフロール");
    // rfind at position 0 checks only that the description starts with these credits.
    EXPECT_EQ(DescriptionOf(staff.picMain).rfind("Flipstakes スタッフ\nプログラム Quillorne", 0), 0u);
}

} // namespace
