// Choosing and registering players in the real selection windows: frmSelect
// (two seats), frmSelect1 (one seat) and the registration window frmJoinup.

#include "PointerAndKeys.h"
#include "WidgetTestSupport.h"
#include "shell/SaveFailedMessage.h"

#include "platform/AtomicFile.h"
#include "platform/ProgramFolder.h"
#include "windows/frmJoinup.h"
#include "windows/frmSelect.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <ostream>

namespace {

// What a selection window shows.
struct Shown {
    // Each text is the label's QString turned into std::string, so expected values are written as
    // plain UTF-8 literals.
    std::string id;
    std::string name;
    std::string battle;
    std::string hiScore;
    // These come from isEnabled() on the 決定 and 登録 labels, which stand in for buttons here.
    bool selectEnabled = false;
    bool joinupEnabled = false;
    std::string selectColour; // 決定's text while it is enabled

    // The defaulted == compares every field, so one EXPECT_EQ fails if any label, enable state or
    // colour differs.
    bool operator==(const Shown&) const = default;
};

// GoogleTest finds PrintTo by argument-dependent lookup next to Shown, so a failed comparison
// prints this readable line instead of raw bytes.
void PrintTo(const Shown& s, std::ostream* out)
{
    *out << "{ID " << s.id << ", " << s.name << ", " << s.battle << ", high " << s.hiScore << ", 決定 "
         << (s.selectEnabled ? "enabled " : "disabled ") << s.selectColour << ", 登録 "
         << (s.joinupEnabled ? "enabled" : "disabled") << "}";
}

// Written as QColor::name() gives them, lowercase "#rrggbb", so they compare directly with
// selectColour.
const std::string kBlack = "#000000";
const std::string kYellow = "#ffff00";

// The colour is the Active WindowText role of lblSelect's palette, the colour 決定's text is drawn
// in.
Shown ShownOn(const SelectionWindow& window)
{
    return {window.lblID->text().toStdString(), window.lblPlayerName->text().toStdString(),
        window.lblBattle->text().toStdString(), window.lblHiScore->text().toStdString(),
        window.lblSelect->isEnabled(), window.lblJoinup->isEnabled(),
        window.lblSelect->palette().color(QPalette::Active, QPalette::WindowText).name().toStdString()};
}

// An ID without a player shows the placeholder name and full-width zeros in the record, 決定
// disabled and 登録 enabled; a registered player's zeros are half-width instead.
Shown NoPlayer(const std::string& id, const std::string& colour = kBlack)
{
    return {id, "登録データなし", "０勝　０負　０分", "0", false, true, colour};
}

// A registered player always has 登録 disabled; selectEnabled is false where that player already
// sits in seat 0.
Shown Player(const std::string& id, const std::string& name, const std::string& colour = kBlack,
    bool selectEnabled = true, const std::string& battle = "0勝　0負　0分", const std::string& hiScore = "0")
{
    return {id, name, battle, hiScore, selectEnabled, false, colour};
}

// A new player's file: the name, the ID and 29 zeros.
std::string NewPlayerLine(const std::string& name, int id)
{
    // For example NewPlayerLine("あ", 0) gives "あ" in quotes, then ",0" for the ID and 29 more ",0"
    // fields: 31 fields on one line.
    std::string line = "\"" + name + "\"," + std::to_string(id);
    for (int i = 0; i < 29; ++i)
        line += ",0";
    // Player files end their line with CRLF, so the byte comparisons need it too.
    return line + "\r\n";
}

class PlayerSelectionTest : public WidgetFixture {
protected:
    PlayerSelectionTest() { program->mainMenu(); } // the settings and the deck

    GameSettings& settings() { return program->settings(); }

    // Writes the record straight into the data folder without a window, and leaves nextPlayerId as
    // it was. ASSERT_FALSE expects no error; a fatal failure here ends only this helper, not the
    // calling test.
    void registerFile(int id, const std::string& name, int wins = 0, int losses = 0, int draws = 0, int high = 0)
    {
        // IDs and counts are narrowed to 16 bits; the tests keep them small enough to fit.
        PlayerRecord record = NewPlayerRecord(name, static_cast<std::int16_t>(id));
        record.wins = static_cast<std::int16_t>(wins);
        record.losses = static_cast<std::int16_t>(losses);
        record.draws = static_cast<std::int16_t>(draws);
        record.versusHighScore = static_cast<std::int16_t>(high);
        ASSERT_FALSE(WritePlayerRecord(program->dataFolder(), record));
    }

    // The next registration window: the name typed over "名前", then ＯＫ.
    void answerJoinupWith(const QString& name)
    {
        // Handlers are queued per dialog class name, so two calls answer two successive
        // registrations in turn.
        modal.dialogs["frmJoinup"].push_back([name](QDialog& dialog) {
            // The key names frmJoinup, so the dialog is downcast without a check.
            auto& joinup = static_cast<frmJoinup&>(dialog);
            // Selecting first makes the typed name replace the box's starting text instead of
            // being inserted into it.
            joinup.txtName->selectAll();
            CommitText(joinup.txtName, name);
            // A pointer click on ＯＫ, which goes through the same path a user's click takes.
            Click(joinup.btnOK);
        });
    }

    // The program ends and starts again on the same folder, up to its main menu.
    void restart()
    {
        // The old program is destroyed before the new one is built, so only one of them works on
        // the folder at a time.
        program.reset();
        program = std::make_unique<QtProgram>(folder.path(), std::make_unique<FixedStride>(1));
        // The new program gets the end handler again; endings are still counted in programEnded.
        program->setEndProgramHandler([this] { ++programEnded; });
        // Brought up to the main menu as the fixture's constructor does, so settings are loaded
        // before any window opens.
        program->mainMenu();
    }

    std::string playerFile(int id) const { return PlayerFilePath(folder.path(), static_cast<std::int16_t>(id)); }
    std::string settingsFile() const { return SettingsFilePath(folder.path()); }
    // The expected settings bytes: the default card back path and card folder in quotes, then the
    // next ID and CRLF; settingsLine(2) ends in ",2\r\n".
    std::string settingsLine(int nextPlayerId) const
    {
        const GameSettings defaults = DefaultSettings(folder.path());
        return "\"" + defaults.cardBackPath + "\",\"" + defaults.cardFolder + "\"," + std::to_string(nextPlayerId)
            + "\r\n";
    }
};

// Returned through the base class so one loop can check both windows with the same code.
std::unique_ptr<SelectionWindow> OpenWindow(QtProgram& program, GameKind mode)
{
    if (mode == GameKind::TwoPlayer)
        return std::make_unique<frmSelect>(program);
    return std::make_unique<frmSelect1>(program);
}

TEST_F(PlayerSelectionTest, BothWindowsAreLaidOutAsDrawnTheOnePlayerOne120TwipsFurtherLeft)
{
    namespace L = frmSelectLayout;
    // Both windows are checked against the same layout table; only the left edge and the outer
    // size differ.
    for (GameKind mode : {GameKind::TwoPlayer, GameKind::OnePlayer}) {
        auto window = OpenWindow(*program, mode);
        const bool two = mode == GameKind::TwoPlayer;
        SCOPED_TRACE(two ? "frmSelect" : "frmSelect1");
        EXPECT_STREQ(window->metaObject()->className(), two ? "frmSelect" : "frmSelect1");
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8("プレイヤーセレクト"));

        // The one-player window's controls sit SelectOneLeftShift twips further left, so only the
        // expected left edge is reduced.
        const int shift = two ? 0 : L::SelectOneLeftShift;
        // Each row gives a label, its box in twips, and whether it acts as a button and is drawn
        // with a box frame.
        const struct {
            QLabel* label;
            TwipsBox box;
            bool button;
        } controls[] = {
            {window->lblBack, L::lblBack, true},
            {window->lblSelect, L::lblSelect, true},
            {window->lblJoinup, L::lblJoinup, true},
            {window->lblNext, L::lblNext, true},
            {window->Label1, L::Label1, false},
            {window->lblID, L::lblID, false},
            {window->lblPlayerName, L::lblPlayerName, false},
            {window->lblBattle, L::lblBattle, false},
            {window->Label2, L::Label2, false},
            {window->lblHiScore, L::lblHiScore, false},
        };
        for (const auto& c : controls) {
            const std::string name = c.label->objectName().toStdString();
            // The expected box is converted from twips to pixels before it is compared with the
            // label's geometry.
            EXPECT_EQ(c.label->geometry(), (TwipsBox{c.box.left - shift, c.box.top, c.box.width, c.box.height}.pixels()))
                << name;
            // Button labels have a Box frame; plain labels must not have one.
            EXPECT_EQ(c.label->frameShape() == QFrame::Box, c.button) << name << ": a single-line border";
            EXPECT_TRUE(window->rect().contains(c.label->geometry())) << name << " is not cut off";
        }
        EXPECT_EQ(window->lblBack->text(), QString::fromUtf8("≪"));
        EXPECT_EQ(window->lblSelect->text(), QString::fromUtf8("決定"));
        EXPECT_EQ(window->lblJoinup->text(), QString::fromUtf8("登録"));
        EXPECT_EQ(window->lblNext->text(), QString::fromUtf8("≫"));
        EXPECT_EQ(window->lblHiScore->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        EXPECT_EQ(window->lblBattle->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

        // The outer size differs per window, and the client area may be up to 8 pixels narrower
        // and 31 pixels shorter than it.
        const QSize outer = two ? TwipsSize(L::OuterWidth, L::OuterHeight)
                                : TwipsSize(L::SelectOneOuterWidth, L::SelectOneOuterHeight);
        EXPECT_GE(window->width(), outer.width() - 8);
        EXPECT_GE(window->height(), outer.height() - 31);
        // Equal minimum and maximum sizes mean the window cannot be resized; only frmSelect must
        // have that.
        EXPECT_EQ(window->minimumSize() == window->maximumSize(), two) << "only frmSelect has a fixed border";
        // Only the one-player window offers a minimize button.
        EXPECT_EQ(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint), !two);
        if (two) {
            // Only frmSelect's background colour is checked.
            EXPECT_EQ(window->palette().color(QPalette::Window), QColor(192, 192, 192));
        }
    }
}

TEST_F(PlayerSelectionTest, WithoutPlayerFilesBothWindowsOpenOnAFreeIdZero)
{
    // With no player files, both windows start browsing at ID 0, show it as free, and leave seat 0
    // empty.
    for (GameKind mode : {GameKind::TwoPlayer, GameKind::OnePlayer}) {
        auto window = OpenWindow(*program, mode);
        EXPECT_EQ(ShownOn(*window), NoPlayer("0"));
        EXPECT_EQ(window->selection().state().browsedId, 0);
        // kNoPlayerSeatedId marks a seat that nobody has taken yet.
        EXPECT_EQ(window->selection().seats()[0].playerId, kNoPlayerSeatedId);
    }
}

TEST_F(PlayerSelectionTest, RegisteringAtZeroThenAtOneMovesNextPlayerIdOnAndWritesTheSettingsEachTime)
{
    frmSelect window(*program);

    // The settings file is removed first, so reading it back proves that registering wrote it.
    std::filesystem::remove(settingsFile());
    answerJoinupWith(QString::fromUtf8("あきら"));
    Click(window.lblJoinup);
    EXPECT_EQ(ShownOn(window), Player("0", "あきら"));
    EXPECT_EQ(ReadFileBytes(playerFile(0)), NewPlayerLine("あきら", 0));
    // Registering at ID 0 leaves nextPlayerId at 1, because 1 is already past the new player.
    EXPECT_EQ(settings().nextPlayerId, 1);
    EXPECT_EQ(ReadFileBytes(settingsFile()), settingsLine(1)) << "written although nextPlayerId stayed";

    // ≫ reaches ID 1 because it equals nextPlayerId.
    Click(window.lblNext);
    EXPECT_EQ(ShownOn(window), NoPlayer("1"));
    // Removed again, so the second write is checked on its own.
    std::filesystem::remove(settingsFile());
    answerJoinupWith(QString::fromUtf8("ゆう"));
    Click(window.lblJoinup);
    EXPECT_EQ(ShownOn(window), Player("1", "ゆう"));
    EXPECT_EQ(ReadFileBytes(playerFile(1)), NewPlayerLine("ゆう", 1));
    // Registering at ID 1, which equals nextPlayerId, moves it on to 2.
    EXPECT_EQ(settings().nextPlayerId, 2);
    EXPECT_EQ(ReadFileBytes(settingsFile()), settingsLine(2));

    // Paging now reaches one ID further.
    Click(window.lblNext);
    EXPECT_EQ(ShownOn(window), NoPlayer("2"));
    // dialogsOpened lists each modal dialog by class name, so exactly two registrations were
    // opened.
    EXPECT_EQ(modal.dialogsOpened, (std::vector<std::string>{"frmJoinup", "frmJoinup"}));
}

TEST_F(PlayerSelectionTest, TheNameBoxHoldsNamaeEachTimeAndKeepsTheNameAsTyped)
{
    frmSelect1 window(*program);
    std::vector<QString> opened;
    // The first handler records the box's starting text, then types a name with a full-width
    // leading space, a comma and a trailing space.
    modal.dialogs["frmJoinup"].push_back([&](QDialog& dialog) {
        auto& joinup = static_cast<frmJoinup&>(dialog);
        opened.push_back(joinup.txtName->text());
        joinup.txtName->selectAll();
        CommitText(joinup.txtName, QString::fromUtf8("　ひかる, "));
        // Calls the OK handler directly, without a pointer click.
        joinup.btnOK_Click();
    });
    modal.dialogs["frmJoinup"].push_back([&](QDialog& dialog) {
        auto& joinup = static_cast<frmJoinup&>(dialog);
        opened.push_back(joinup.txtName->text());
        // The second handler leaves the starting text in place, so "名前" itself is registered.
        joinup.btnOK_Click(); // left as it opened
    });
    window.lblJoinup_Click();
    // After the first registration nextPlayerId is 1, so ≫ can reach ID 1 for the second one.
    window.lblNext_Click();
    window.lblJoinup_Click();

    EXPECT_EQ(opened, (std::vector<QString>{QString::fromUtf8("名前"), QString::fromUtf8("名前")}));
    // The name is written between the quotes exactly as typed, comma and spaces included.
    EXPECT_EQ(ReadFileBytes(playerFile(0)), NewPlayerLine("　ひかる, ", 0)) << "nothing trimmed";
    EXPECT_EQ(ReadFileBytes(playerFile(1)), NewPlayerLine("名前", 1));
    EXPECT_EQ(ShownOn(window), Player("1", "名前")) << "the one-player window shows the new player";
}

TEST_F(PlayerSelectionTest, RegistrationClosedByItsCloseBoxWritesNothing)
{
    frmSelect window(*program);
    std::filesystem::remove(settingsFile());
    modal.dialogs["frmJoinup"].push_back([](QDialog& dialog) {
        auto& joinup = static_cast<frmJoinup&>(dialog);
        CommitText(joinup.txtName, QString::fromUtf8("あきら"));
        // Closing the window instead of pressing ＯＫ must behave as a cancel.
        joinup.close();
    });
    window.lblJoinup_Click();
    EXPECT_EQ(ShownOn(window), NoPlayer("0"));
    EXPECT_FALSE(FileExists(playerFile(0)));
    EXPECT_FALSE(FileExists(settingsFile()));
    // No files were written, and nextPlayerId keeps the value it had with no players.
    EXPECT_EQ(settings().nextPlayerId, 1);
}

TEST_F(PlayerSelectionTest, AFailedWriteIsToldAndLeavesTheSelectionAsItWas)
{
    // A directory at the player file's path makes the write fail with EISDIR.
    std::filesystem::create_directories(playerFile(0) + "/in-the-way"); // the file cannot be written
    frmSelect window(*program);
    std::filesystem::remove(settingsFile());
    bool stillOpen = false;
    modal.dialogs["frmJoinup"].push_back([&](QDialog& dialog) {
        static_cast<frmJoinup&>(dialog).btnOK_Click();
        // Read inside the handler, right after ＯＫ, to show the window hid itself even though the
        // save failed.
        stillOpen = dialog.isVisible();
    });
    window.lblJoinup_Click();
    EXPECT_FALSE(stillOpen) << "the registration window closes";
    // Exactly one message, built by SaveFailedMessage from the file's path and the error number.
    EXPECT_EQ(modal.messages(), std::vector<std::string>{SaveFailedMessage(playerFile(0), EISDIR)});
    EXPECT_EQ(ShownOn(window), NoPlayer("0"));
    // With the player file unwritten, the settings are not written either.
    EXPECT_FALSE(FileExists(settingsFile()));
}

TEST_F(PlayerSelectionTest, PagingStopsAtTheStrongestComputerAndAtNextPlayerIdWithoutTouchingTheLabels)
{
    registerFile(0, "あきら", 3, 1, 0, 245);
    // registerFile does not move nextPlayerId, so ID 1 stays the highest ID that ≫ can reach.
    registerFile(1, "ゆう"); // nextPlayerId stays 1
    frmSelect window(*program);
    const Shown akira = Player("0", "あきら", kBlack, true, "3勝　1負　0分", "245");
    EXPECT_EQ(ShownOn(window), akira);
    // Below ID 0, the computer's levels down to the strongest at -3.
    for (int i = 0; i < 3; ++i)
        Click(window.lblBack);
    const Shown strongest = Player("-3", "COM（つよい）", kBlack, true);
    EXPECT_EQ(ShownOn(window), strongest);
    // A fourth ≪ changes nothing: -3 is the lowest ID.
    Click(window.lblBack);
    EXPECT_EQ(ShownOn(window), strongest);
    EXPECT_EQ(window.selection().state().browsedId, -3);
    // Three ≫ bring the window back from -3 to ID 0.
    for (int i = 0; i < 3; ++i)
        Click(window.lblNext);
    EXPECT_EQ(ShownOn(window), akira);

    // The one-player selection has no computer: ≪ at ID 0 changes nothing.
    {
        // The block ends the one-player window before the two-player window is used again.
        frmSelect1 solo(*program);
        const Shown soloAkira = ShownOn(solo);
        Click(solo.lblBack);
        EXPECT_EQ(ShownOn(solo), soloAkira);
        EXPECT_EQ(solo.selection().state().browsedId, 0);
    }

    // ゆう under ID 1 = nextPlayerId takes seat 0. A ≫ that stepped or read
    // again would run the same-player test and turn 決定 yellow.
    Click(window.lblNext);
    // Seating ゆう disables 決定 while ゆう is shown, and the text stays black.
    Click(window.lblSelect);
    const Shown seated = Player("1", "ゆう", kBlack, false);
    EXPECT_EQ(ShownOn(window), seated);
    // ≫ at ID 1, which equals nextPlayerId, must leave the labels and the browsed ID as they were.
    Click(window.lblNext);
    EXPECT_EQ(ShownOn(window), seated);
    EXPECT_EQ(window.selection().state().browsedId, 1);
}

TEST_F(PlayerSelectionTest, TheSeatedPlayerCannotTakeTheSecondSeat)
{
    registerFile(0, "あきら");
    registerFile(1, "ゆう");
    // ID 2 is left free, so the steps below also cross an ID with no player.
    registerFile(3, "ひかる"); // ID 2 is free
    // Set by hand because registerFile does not move it; 4 lets ≫ go past ID 3.
    settings().nextPlayerId = 4;
    frmSelect window(*program);

    Click(window.lblNext);
    Click(window.lblSelect); // ゆう is Player1
    EXPECT_EQ(window.selection().seats()[0].playerName, "ゆう");
    EXPECT_EQ(ShownOn(window), Player("1", "ゆう", kBlack, false));

    // Each step names a button by member pointer and gives what the window must show after it is
    // clicked.
    const struct {
        QLabel* SelectionWindow::*button;
        Shown shown;
    } steps[] = {
        {&SelectionWindow::lblBack, Player("0", "あきら", kBlack, true)},
        {&SelectionWindow::lblNext, Player("1", "ゆう", kYellow, false)}, // onto Player1 with ≫: yellow
        {&SelectionWindow::lblNext, NoPlayer("2", kYellow)},             // a free ID leaves the colour
        {&SelectionWindow::lblNext, Player("3", "ひかる", kBlack, true)},
        {&SelectionWindow::lblBack, NoPlayer("2", kBlack)},
        {&SelectionWindow::lblBack, Player("1", "ゆう", kBlack, false)}, // onto Player1 with ≪: black
    };
    for (const auto& step : steps) {
        // .* applies the member pointer to this window, picking lblBack or lblNext.
        Click(window.*step.button);
        EXPECT_EQ(ShownOn(window), step.shown);
    }

    // Disabled, 決定 takes no click.
    Click(window.lblSelect);
    EXPECT_EQ(window.selection().state().seatsFilled, 1);
    // A default-built record means the second seat is still empty.
    EXPECT_EQ(window.selection().seats()[1], PlayerRecord{});

    // A yellow left by ≫ stays until the next same-player test: a player
    // registered at the free ID after Player1 shows 決定 enabled in yellow.
    Click(window.lblBack);
    Click(window.lblNext);
    Click(window.lblNext);
    answerJoinupWith(QString::fromUtf8("みなみ"));
    Click(window.lblJoinup);
    // The new player at ID 2 has 決定 enabled but keeps the yellow, because no same-player test ran
    // on the way there.
    EXPECT_EQ(ShownOn(window), Player("2", "みなみ", kYellow, true));

    // Anybody else takes the second seat.
    Click(window.lblBack);
    Click(window.lblBack);
    EXPECT_EQ(ShownOn(window), Player("0", "あきら", kBlack, true));
}

TEST_F(PlayerSelectionTest, DisabledButtonsTakeNoClicks)
{
    frmSelect window(*program);
    // With nobody at ID 0, 決定 is disabled, so this click must not fill a seat.
    Click(window.lblSelect); // nobody under ID 0
    EXPECT_EQ(window.selection().state().seatsFilled, 0);
    EXPECT_EQ(window.selection().seats()[0].playerId, kNoPlayerSeatedId);

    // Written after the window opened; ≫ reads ID 1 when it gets there, and ID 1 equals
    // nextPlayerId.
    registerFile(1, "ゆう");
    Click(window.lblNext);
    Click(window.lblJoinup); // ID 1 holds a player
    // 登録 is disabled for an ID that holds a player, so no registration window opened.
    EXPECT_TRUE(modal.dialogsOpened.empty());
}

TEST_F(PlayerSelectionTest, APlayerRegisteredUnderId61CanBeSeatedAsPlayer1)
{
    registerFile(61, "ろくいち");
    settings().nextPlayerId = 62;
    frmSelect window(*program);
    // Sixty-one ≫ from ID 0 land on ID 61.
    for (int i = 0; i < 61; ++i)
        Click(window.lblNext);
    EXPECT_EQ(ShownOn(window), Player("61", "ろくいち", kBlack, true));

    Click(window.lblSelect);
    EXPECT_EQ(window.selection().state().seatsFilled, 1);
    EXPECT_EQ(window.selection().seats()[0].playerId, 61);
    // Seating the player also counts a versus game in the seat's record: 1 for a new player.
    EXPECT_EQ(window.selection().seats()[0].versusGames, 1);
    Click(window.lblBack);
    // Coming back to ID 61 with ≫ runs the same-player test: 決定 becomes disabled and yellow.
    Click(window.lblNext);
    EXPECT_EQ(ShownOn(window), Player("61", "ろくいち", kYellow, false)) << "now seated";
}

TEST_F(PlayerSelectionTest, TheOnePlayerWindowStopsAtId61)
{
    // nextPlayerId is set well past 61 so that the two windows' limits differ.
    settings().nextPlayerId = 70;
    for (GameKind mode : {GameKind::OnePlayer, GameKind::TwoPlayer}) {
        auto window = OpenWindow(*program, mode);
        // Eighty ≫ from ID 0 is more than either limit, so each window stops at its own highest
        // ID.
        for (int i = 0; i < 80; ++i)
            window->lblNext_Click();
        // The one-player window stops at 61; the two-player one stops at nextPlayerId, 70.
        EXPECT_EQ(ShownOn(*window), NoPlayer(mode == GameKind::OnePlayer ? "61" : "70"));
    }
}

TEST_F(PlayerSelectionTest, TheNameBoxRefusesADoubleQuoteTypedOrPasted)
{
    frmJoinup joinup(*program, 0);
    QLineEdit* box = joinup.txtName;
    // Cleared first so the checks do not depend on the box's starting text.
    box->clear();
    // A typed half-width double quote is dropped, and the letters around it stay.
    TypeKeys(box, QStringLiteral("ab\"c"));
    EXPECT_EQ(box->text(), QStringLiteral("abc"));

    // Pasted at position 1, after "a": "x yz" goes in and every half-width quote is dropped.
    QGuiApplication::clipboard()->setText(QStringLiteral("\"x y\"z\""));
    box->setCursorPosition(1);
    PressKey(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), QStringLiteral("ax yzbc"));
    TypeKeys(box, QStringLiteral("!"));
    // The "!" lands between "z" and "b", which shows the caret was left after the pasted text.
    EXPECT_EQ(box->text(), QStringLiteral("ax yz!bc")) << "the caret stays after the pasted text";

    // Committed as input-method text at the caret: the full-width ” stays, the half-width " goes.
    CommitText(box, QString::fromUtf8("”\"名"));
    EXPECT_EQ(box->text(), QString::fromUtf8("ax yz!”名bc")) << "only the half-width quote is refused";
}

TEST_F(PlayerSelectionTest, ANamePastedWithALineBreakAndATabIsRegisteredWithoutThem)
{
    frmSelect window(*program);
    QString boxAfterPaste;
    modal.dialogs["frmJoinup"].push_back([&](QDialog& dialog) {
        auto& joinup = static_cast<frmJoinup&>(dialog);
        // The clipboard holds a CRLF and a tab between the parts of the name.
        QGuiApplication::clipboard()->setText(QString::fromUtf8("山田\r\n太郎\t二世"));
        joinup.txtName->selectAll();
        PressKey(joinup.txtName, Qt::Key_V, Qt::ControlModifier);
        boxAfterPaste = joinup.txtName->text();
        Click(joinup.btnOK);
    });
    Click(window.lblJoinup);
    EXPECT_EQ(boxAfterPaste, QString::fromUtf8("山田太郎二世"));
    EXPECT_EQ(ShownOn(window), Player("0", "山田太郎二世"));

    // The player reads back by the ID, from a fresh look at the file.
    EXPECT_EQ(ReadPlayerRecord(program->dataFolder(), 0), NewPlayerRecord("山田太郎二世", 0));
    EXPECT_EQ(ReadFileBytes(playerFile(0)), NewPlayerLine("山田太郎二世", 0));
    // A second window reads the folder again and must show the same player.
    frmSelect again(*program);
    EXPECT_EQ(ShownOn(again), Player("0", "山田太郎二世"));
}

TEST_F(PlayerSelectionTest, TheNameBoxDropsControlCharactersHoweverTheyArrive)
{
    frmJoinup joinup(*program, 0);
    QLineEdit* box = joinup.txtName;
    box->clear();
    // A newline, a carriage return and a tab committed through the input method are all dropped.
    CommitText(box, QString::fromUtf8("一\n二\r三\t四"));
    EXPECT_EQ(box->text(), QString::fromUtf8("一二三四")) << "through the input method";
    // Typed control characters, 0x01, DEL and ESC, are all dropped, while "a" stays.
    TypeKeys(box, QString::fromUtf8("a\x01\x7f\x1b"));
    EXPECT_EQ(box->text(), QString::fromUtf8("一二三四a")) << "typed";
    // Pasted after "一": newlines, tab, DEL and half-width quotes are dropped, leaving "xy".
    QGuiApplication::clipboard()->setText(QString::fromUtf8("\n\"x\"\ty\x7f\n"));
    box->setCursorPosition(1);
    PressKey(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), QString::fromUtf8("一xy二三四a")) << "pasted";
    TypeKeys(box, QStringLiteral("!"));
    EXPECT_EQ(box->text(), QString::fromUtf8("一xy!二三四a")) << "the caret stays after the pasted text";
}

TEST_F(PlayerSelectionTest, RegistrationAtAnIdWhoseFileCannotBeReadKeepsTheOldBytesAside)
{
    // A line with an unclosed quote, which the reader cannot read.
    const std::string old = "\"壊れた\",0,1,2,\"x\r\n";
    WriteFileBytes(playerFile(0), old);
    // A copy already has the first set-aside name, so the old bytes must go to the name ending
    // ".2".
    WriteFileBytes(playerFile(0) + ".unreadable", "an earlier copy");
    frmSelect window(*program);
    // An unreadable file shows as a free ID with 登録 enabled.
    EXPECT_EQ(ShownOn(window), NoPlayer("0"));

    answerJoinupWith(QString::fromUtf8("あきら"));
    Click(window.lblJoinup);
    const std::string aside = playerFile(0) + ".unreadable.2";
    EXPECT_EQ(modal.messages(), std::vector<std::string>{
        "「" + playerFile(0) + "」は読めないファイルだったため、同じフォルダに「Flipstakes0.tsd.unreadable.2」という名前で残しました。"});
    EXPECT_EQ(ReadFileBytes(aside), old);
    // The earlier set-aside copy is left as it was.
    EXPECT_EQ(ReadFileBytes(playerFile(0) + ".unreadable"), "an earlier copy");
    EXPECT_EQ(ReadFileBytes(playerFile(0)), NewPlayerLine("あきら", 0));
    EXPECT_EQ(ShownOn(window), Player("0", "あきら"));
}

} // namespace

// A name is kept to kMaxNameCharacters characters, so that every player
// file the game writes reads back at the next start.
TEST_F(PlayerSelectionTest, AHundredThousandCharacterPasteRegistersAPlayerWhoReadsBackAfterARestart)
{
    QString pasted;
    // Cycles through 20000 code points from U+4E00 to build 100000 characters.
    for (int i = 0; i < 100000; ++i)
        pasted += QChar(0x4E00 + i % 20000); // kanji, three bytes each in UTF-8
    QString boxAfterPaste;
    {
        frmSelect window(*program);
        modal.dialogs["frmJoinup"].push_back([&](QDialog& dialog) {
            auto& joinup = static_cast<frmJoinup&>(dialog);
            QGuiApplication::clipboard()->setText(pasted);
            joinup.txtName->selectAll();
            PressKey(joinup.txtName, Qt::Key_V, Qt::ControlModifier);
            boxAfterPaste = joinup.txtName->text();
            Click(joinup.btnOK);
        });
        Click(window.lblJoinup);
        // A name this long still registers without any message.
        EXPECT_EQ(modal.messages(), std::vector<std::string>{});
    }
    // The box keeps only the first kMaxNameCharacters characters of the paste.
    const QString kept = pasted.left(kMaxNameCharacters);
    EXPECT_EQ(boxAfterPaste, kept) << "the box keeps the first characters of the paste";
    // Kept short enough for the reader's byte limit, so the file can be read at the next start.
    EXPECT_LE(ReadFileBytes(playerFile(0)).size(), kMaxReadBytes);

    // The next start: a new run on the same folder finds the player.
    restart();
    frmSelect window(*program);
    EXPECT_EQ(ShownOn(window), Player("0", kept.toStdString()));
    // Reloaded from the settings file: 1, as registering at ID 0 left it.
    EXPECT_EQ(settings().nextPlayerId, 1);
    Click(window.lblNext);
    EXPECT_EQ(ShownOn(window), NoPlayer("1")) << "the next ID is free, and nothing was set aside";
    // Had the file failed to read at the start, it would have been set aside under this name.
    EXPECT_FALSE(FileExists(playerFile(0) + ".unreadable"));
}

TEST_F(PlayerSelectionTest, TheNameBoxStopsAtTheLimitWithoutSplittingACharacter)
{
    frmJoinup joinup(*program, 0);
    QLineEdit* box = joinup.txtName;
    // One character made of a surrogate pair, so a cut by UTF-16 units could split it.
    const QString emoji = QString::fromUtf8("😀"); // two UTF-16 units, one character
    const struct {
        const char* what;
        QString before; // the box's text, the caret at its end
        QString pasted;
        QString after;
    } cases[] = {
        {"emoji past the limit", QString(), emoji.repeated(300), emoji.repeated(kMaxNameCharacters)},
        {"one unit short of room for an emoji", QString("a").repeated(kMaxNameCharacters - 1),
            QStringLiteral("b") + emoji + emoji, QString("a").repeated(kMaxNameCharacters - 1) + QStringLiteral("b")},
        {"room for one emoji", QString("a").repeated(kMaxNameCharacters - 1), emoji + QStringLiteral("bc"),
            QString("a").repeated(kMaxNameCharacters - 1) + emoji},
        {"a full box takes no more", QString("a").repeated(kMaxNameCharacters), QStringLiteral("z"),
            QString("a").repeated(kMaxNameCharacters)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        box->setText(c.before);
        // Puts the caret at the end without selecting, so the paste is appended.
        box->end(false);
        QGuiApplication::clipboard()->setText(c.pasted);
        PressKey(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), c.after);
        // cursorPosition counts UTF-16 units, so after an emoji it must equal the text's size, not
        // its character count.
        EXPECT_EQ(box->cursorPosition(), c.after.size()) << "the caret after the last character kept";
    }

    // Pasted in the middle: what came in last is cut, the text after the
    // caret stays.
    box->setText(QString("a").repeated(kMaxNameCharacters - 2) + QStringLiteral("YZ"));
    box->setCursorPosition(1);
    QGuiApplication::clipboard()->setText(QStringLiteral("1234"));
    PressKey(box, Qt::Key_V, Qt::ControlModifier);
    // The expected text equals what was there before: with the box full, all of "1234" is cut and
    // "YZ" stays after it.
    EXPECT_EQ(box->text(), QStringLiteral("a") + QString("a").repeated(kMaxNameCharacters - 3) + QStringLiteral("YZ"));
    // Nothing went in, so the caret stays at 1.
    EXPECT_EQ(box->cursorPosition(), 1);
}

TEST_F(PlayerSelectionTest, LineAndParagraphSeparatorsAreDroppedAsLineBreaksAre)
{
    frmSelect window(*program);
    QString boxAfterPaste;
    modal.dialogs["frmJoinup"].push_back([&](QDialog& dialog) {
        auto& joinup = static_cast<frmJoinup&>(dialog);
        // U+2028 and U+2029 are line and paragraph separators inside the pasted name.
        QGuiApplication::clipboard()->setText(QString::fromUtf8("山田\u2028太郎\u2029二世"));
        joinup.txtName->selectAll();
        PressKey(joinup.txtName, Qt::Key_V, Qt::ControlModifier);
        // Committed through the input method, the separators are dropped in the same way, and "三"
        // is appended.
        CommitText(joinup.txtName, QString::fromUtf8("\u2028三\u2029"));
        boxAfterPaste = joinup.txtName->text();
        Click(joinup.btnOK);
    });
    Click(window.lblJoinup);
    EXPECT_EQ(boxAfterPaste, QString::fromUtf8("山田太郎二世三"));
    EXPECT_EQ(ShownOn(window), Player("0", "山田太郎二世三"));
    // With the separators gone, the player name label shows the name on one line.
    EXPECT_EQ(window.lblPlayerName->text(), QString::fromUtf8("山田太郎二世三")) << "one line in the label";
    EXPECT_EQ(ReadFileBytes(playerFile(0)), NewPlayerLine("山田太郎二世三", 0));
}

TEST_F(PlayerSelectionTest, AStaleNextIdIsRepairedAtTheStartSoThatRegistrationGoesOn)
{
    // Players 0 to 3, and settings still saying 1: written by a copy of the
    // game that ended after another had registered, or left by a copy
    // killed between a registration's two writes.
    for (int id = 0; id <= 3; ++id)
        registerFile(id, "p" + std::to_string(id));
    // Settings that say the next ID is 1 while players 0 to 3 already exist.
    WriteFileBytes(settingsFile(), settingsLine(1));
    restart();
    // The restart corrects the next ID to 4, one past the highest player, and writes it to disk
    // straight away.
    EXPECT_EQ(ReadFileBytes(settingsFile()), settingsLine(4)) << "repaired on the disk at once";

    frmSelect window(*program);
    // Five ≫ from ID 0 reach 4, and the fifth stops there because 4 equals nextPlayerId.
    for (int i = 0; i < 5; ++i)
        Click(window.lblNext);
    EXPECT_EQ(ShownOn(window), NoPlayer("4")) << "≫ reaches the free ID past the players";
    answerJoinupWith(QString::fromUtf8("ゆう"));
    Click(window.lblJoinup);
    EXPECT_EQ(ShownOn(window), Player("4", "ゆう"));
    EXPECT_EQ(ReadFileBytes(playerFile(4)), NewPlayerLine("ゆう", 4));
    // Registering at 4 moves nextPlayerId on to 5.
    EXPECT_EQ(ReadFileBytes(settingsFile()), settingsLine(5));
    for (int id = 0; id <= 3; ++id)
        EXPECT_EQ(ReadFileBytes(playerFile(id)), NewPlayerLine("p" + std::to_string(id), id)) << "untouched";
}

TEST_F(PlayerSelectionTest, AFileThatReadsByTheTimeOfOkShowsItsPlayerInsteadOfBeingMovedAside)
{
    // The selection sees ID 0 cut short (another copy of the game writing
    // it, say); by the time ＯＫ is pressed the file holds that copy's player.
    WriteFileBytes(playerFile(0), "\"よ");
    frmSelect window(*program);
    EXPECT_EQ(ShownOn(window), NoPlayer("0"));
    // The other copy's player, whom the window must show with 3 wins, 1 loss, 0 draws and a high
    // score of 120.
    const std::string other = "\"よそ\",0,0,4,3,1,0,0,120,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
    modal.dialogs["frmJoinup"].push_back([&](QDialog& dialog) {
        auto& joinup = static_cast<frmJoinup&>(dialog);
        joinup.txtName->selectAll();
        CommitText(joinup.txtName, QString::fromUtf8("わたし"));
        // Written between typing and ＯＫ, so the file reads again before the registration is saved.
        WriteFileBytes(playerFile(0), other);
        Click(joinup.btnOK);
    });
    Click(window.lblJoinup);
    // The window shows the file's player, neither saving "わたし" over it nor setting it aside.
    EXPECT_EQ(modal.messages(), std::vector<std::string>{}) << "nothing moved aside, nothing to tell";
    EXPECT_EQ(ShownOn(window), Player("0", "よそ", kBlack, true, "3勝　1負　0分", "120"));
    EXPECT_EQ(ReadFileBytes(playerFile(0)), other);
    EXPECT_FALSE(FileExists(playerFile(0) + ".unreadable"));
    Click(window.lblSelect);
    // The player taken from the file can be seated like any other player.
    EXPECT_EQ(window.selection().seats()[0].playerName, "よそ") << "seated as any player shown";
}
