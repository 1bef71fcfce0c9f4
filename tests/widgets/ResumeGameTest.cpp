// The game in progress through the real windows: closed with its close box,
// or cut off with the program, it is offered back by the next start's
// ＳＴＡＲＴ and opens exactly as it was, its turn included; finished, it
// writes the records once. Declining, leaving through タイトルに戻る, 終了
// and each kind of bad file, each with what is left on disk; the one-player
// entry likewise.

#include "WidgetTestSupport.h"

#include "platform/ProgramFolder.h"
#include "shell/SavedGameFile.h"
#include "windows/frmCopyRight.h"
#include "windows/frmMain.h"
#include "windows/frmMain1.h"

#include <QImage>
#include <QLabel>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace {

// Suit arguments given to CardAt.
constexpr int S = 1, H = 2;

// A player file's line: the name, then the 30 numbers.
std::string PlayerLine(const std::string& name, std::initializer_list<int> numbers)
{
    std::string line = "\"" + name + "\"";
    for (int n : numbers)
        line += "," + std::to_string(n);
    return line + "\r\n";
}

// What a window shows of the table and its panel.
struct Shown {
    // Positions 1 to 52 are read; index 0 of Image1 is not.
    std::vector<QImage> cells; // each cell's picture (a null image for none)
    std::vector<bool> clickable;
    // Each entry is the text, a slash and the text colour's name, so a colour change alone also
    // makes two Shown values differ.
    std::vector<QString> labels;

    // The defaulted comparison compares all three vectors element by element.
    bool operator==(const Shown&) const = default;
};

// A template so that frmMain and frmMain1, which both have Image1, can be compared the same way.
template <typename Window>
Shown ShownBy(Window& window, std::initializer_list<QLabel*> labels)
{
    Shown shown;
    for (int p = 1; p <= 52; ++p) {
        shown.cells.push_back(window.Image1[p]->pixmap().toImage());
        shown.clickable.push_back(window.Image1[p]->isClickable());
    }
    for (QLabel* label : labels)
        shown.labels.push_back(label->text() + "/" + label->palette().color(QPalette::WindowText).name());
    return shown;
}

// Registers two players at IDs 0 and 1 and keeps their bytes. This lets later checks prove the
// files stay unwritten until a game ends.
class ResumeGameTest : public GameWindowFixture {
protected:
    ResumeGameTest()
    {
        EXPECT_FALSE(WritePlayerRecord(folder.path(), NewPlayerRecord("あきら", 0)));
        EXPECT_FALSE(WritePlayerRecord(folder.path(), NewPlayerRecord("ゆう", 1)));
        registered = {ReadFileBytes(file("Flipstakes0.tsd")), ReadFileBytes(file("Flipstakes1.tsd"))};
    }

    // Player1 stops at 19 (3 points) and turns three cards of the next turn:
    // 2, 3 and 4 of hearts, a total of 9.
    frmMain& playThreeCardsOfATurn()
    {
        frmMain& window = startTwoPlayerGame();
        window.Image1_Click(CardAt(S, 10));
        window.Image1_Click(CardAt(S, 9));
        window.imgEnd_Click();
        for (int p : {CardAt(H, 2), CardAt(H, 3), CardAt(H, 4)})
            window.Image1_Click(p);
        EXPECT_EQ(window.lblPoint->text(), QStringLiteral("9"));
        return window;
    }

    // The program ends without a word (a crash, a kill), and starts again
    // on the same folder, with other random numbers: its main menu loaded.
    void restart()
    {
        // The end handler is replaced with a no-op before the old program is destroyed, so tearing
        // it down does not count in programEnded.
        program->setEndProgramHandler([] {});
        program.reset();
        // Windows the old program closed are deleted before the new program starts.
        DeleteClosedWindows();
        // stride keeps a raw pointer to the new random source, which the program owns after the
        // move.
        auto source = std::make_unique<FixedStride>(7);
        stride = source.get();
        program = std::make_unique<QtProgram>(folder.path(), std::move(source));
        program->setEndProgramHandler([this] { ++programEnded; });
        menu = &program->mainMenu();
        menu->showCentred();
        // Clears the script's record so that checks see only what the new run said and opened.
        modal.said.clear();
        modal.dialogsOpened.clear();
    }

    void pressStart() { menu->lblBattle_MouseDown(Qt::LeftButton); }

    // A game is kept exactly when the saved game file exists.
    bool kept() const { return FileExists(SavedGameFilePath(folder.path())); }
    bool playerFilesAsRegistered() const
    {
        return ReadFileBytes(file("Flipstakes0.tsd")) == registered[0]
            && ReadFileBytes(file("Flipstakes1.tsd")) == registered[1];
    }
    std::vector<std::string> filesOnDisk() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::array<std::string, 2> registered;
    // The offer names both players with their scores after playThreeCardsOfATurn: あきら has 3 points
    // and ゆう 0.
    const std::string question = "? 途中のゲームがあります（あきら 3点、ゆう 0点）。続きをしますか？";
};

TEST_F(ResumeGameTest, AGameCutOffOpensAgainExactlyAsItWasAndEndsWithTheRecordsWrittenOnce)
{
    frmMain& before = playThreeCardsOfATurn();
    // Copied before restart, because restart destroys the program that holds the state.
    const GameState beforeKill = state();
    const Shown shown = ShownBy(before, {before.lblPoint, before.lblPlayer[0], before.lblPlayer[1],
                                            before.lblScore1[0], before.lblScore1[1]});
    ASSERT_TRUE(kept());
    ASSERT_TRUE(playerFilesAsRegistered());

    restart();
    // A new program with another random source holds a different state, so an equal state later
    // can only come from the file.
    EXPECT_NE(state(), beforeKill) << "a new run knows nothing of the game but its file";
    modal.answers = {true};
    pressStart();
    EXPECT_EQ(modal.said, std::vector<std::string>{question});
    EXPECT_TRUE(modal.dialogsOpened.empty()) << "no player selection";
    frmMain* window = program->existingTwoPlayerWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(state(), beforeKill);
    EXPECT_EQ(ShownBy(*window, {window->lblPoint, window->lblPlayer[0], window->lblPlayer[1], window->lblScore1[0],
                                   window->lblScore1[1]}),
        shown);
    EXPECT_EQ(window->lblPoint->text(), QStringLiteral("9"));
    // Face up means the cell has a picture and can no longer be clicked.
    for (int p : {CardAt(H, 2), CardAt(H, 3), CardAt(H, 4)})
        EXPECT_FALSE(window->Image1[p]->pixmap().isNull() || window->Image1[p]->isClickable()) << "face up: " << p;

    // Played to its end: the stop takes the three cards (9: 12 points to
    // ゆう), ゆう turns the last card left and stops (30 points).
    leaveOnlyOnTable({CardAt(H, 2), CardAt(H, 3), CardAt(H, 4), CardAt(S, 5)});
    window->imgEnd_Click();
    window->Image1_Click(CardAt(S, 5));
    window->imgEnd_Click();
    // ゆう's 12 points plus 30 points make 42.
    EXPECT_EQ(state().scores, (std::array<std::int16_t, 2>{3, 42}));
    // The exact bytes show that each file was written once, with the outcome.
    EXPECT_EQ(ReadFileBytes(file("Flipstakes0.tsd")),
        PlayerLine("あきら", {0, 0, 1, 0, 1, 0, 0, 3, 0, 3, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ReadFileBytes(file("Flipstakes1.tsd")),
        PlayerLine("ゆう", {1, 0, 1, 1, 0, 0, 0, 42, 0, 42, 0, 42, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // The kept game is removed once it ends.
    EXPECT_FALSE(kept());
    EXPECT_TRUE(menu->isVisible());

    // The next ＳＴＡＲＴ is a new game.
    modal.said.clear();
    // With nothing kept, ＳＴＡＲＴ goes straight to player selection.
    pressStart();
    EXPECT_TRUE(modal.said.empty());
    EXPECT_EQ(modal.dialogsOpened, std::vector<std::string>{"frmSelect"});
}

// Answers as the script does, and reads the kept game whenever a message
// box opens.
class KeptAtEachMessage : public ModalScript {
public:
    explicit KeptAtEachMessage(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {}
    void message(const QString& text) override
    {
        // The file is read before the scripted answer is given, so the snapshot shows what was on
        // disk while the box was open.
        kept.push_back(ReadSavedGame(dataFolder_));
        ModalScript::message(text);
    }
    std::vector<SavedGameRead> kept;

private:
    std::string dataFolder_;
};

TEST_F(ResumeGameTest, TheGameIsKeptOnceTheMoveShowsAndBeforeAMessageOpensOverIt)
{
    frmMain& window = startTwoPlayerGame();
    KeptAtEachMessage answerer(folder.path());
    window.Image1_Click(CardAt(S, 10));
    // The file exists after the first card is turned, not only after a stop.
    EXPECT_TRUE(kept()) << "a card turned";
    EXPECT_EQ(ReadSavedGame(folder.path()).game.state, state());
    window.Image1_Click(CardAt(S, 9));
    // The comment's 24 is 10 + 9 + 5.
    window.Image1_Click(CardAt(S, 5)); // 24: a bust
    ASSERT_EQ(answerer.kept.size(), 1u);
    ASSERT_EQ(answerer.kept[0].kind, SavedGameRead::Kind::Read);
    // Exactly one message box opened, for the bust.
    EXPECT_EQ(answerer.kept[0].game.state, state()) << "the bust is kept before its message shows";
    // The turn had already passed to player 2 when the bust was kept.
    EXPECT_EQ(state().currentPlayer, 2);
    EXPECT_TRUE(playerFilesAsRegistered());
}

TEST_F(ResumeGameTest, TheCloseBoxAndTheMenusEndLeaveTheGameForTheNextStart)
{
    frmMain& window = playThreeCardsOfATurn();
    // close() stands in for the close box, which reaches the window the same way.
    window.close(); // the close box
    DeleteClosedWindows();
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(kept());
    modal.said.clear();
    modal.answers = {true};
    pressStart();
    EXPECT_EQ(modal.said, std::vector<std::string>{question});
    frmMain* again = program->existingTwoPlayerWindow();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->lblPoint->text(), QStringLiteral("9"));

    // 終了 answered はい ends the program; the game stays for the next start.
    modal.answers = {true};
    // Answered はい, 終了 ends the program once and leaves the kept game and both player files as they
    // were.
    again->mnuEnd_Click();
    EXPECT_EQ(programEnded, 1);
    EXPECT_TRUE(kept());
    EXPECT_TRUE(playerFilesAsRegistered());
    // After the program ends, a new start on the same folder still offers the game.
    restart();
    modal.answers = {true};
    pressStart();
    EXPECT_EQ(modal.said, std::vector<std::string>{question});
}

TEST_F(ResumeGameTest, DecliningDropsTheGameAndStartsANewOneWithNothingWritten)
{
    playThreeCardsOfATurn();
    restart();
    // The listing taken after the restart, so only Flipstakes.sav should disappear.
    const std::vector<std::string> before = filesOnDisk();
    modal.answers = {false};
    pressStart();
    EXPECT_EQ(modal.said, std::vector<std::string>{question});
    EXPECT_EQ(modal.dialogsOpened, std::vector<std::string>{"frmSelect"}) << "the new game's selection";
    EXPECT_FALSE(kept());
    EXPECT_TRUE(playerFilesAsRegistered());
    std::vector<std::string> left = before;
    // Declining removes the kept game and nothing else.
    left.erase(std::find(left.begin(), left.end(), "Flipstakes.sav"));
    EXPECT_EQ(filesOnDisk(), left);
}

TEST_F(ResumeGameTest, LeavingThroughTheMenuDropsTheGameAndAnsweringNoKeepsIt)
{
    frmMain& window = playThreeCardsOfATurn();
    modal.answers = {false};
    // Answered いいえ, the leave is cancelled and the game stays kept.
    window.mnuTitle_Click();
    EXPECT_TRUE(kept()) << "いいえ: the game goes on";
    modal.answers = {true};
    window.mnuTitle_Click();
    DeleteClosedWindows();
    EXPECT_FALSE(kept());
    EXPECT_TRUE(playerFilesAsRegistered());
    // After leaving, only the settings, the two player files and the two subfolders remain.
    EXPECT_EQ(filesOnDisk(),
        (std::vector<std::string>{"Flipstakes.tdf", "Flipstakes0.tsd", "Flipstakes1.tsd", "card", "sound"}));
    modal.said.clear();
    pressStart();
    EXPECT_TRUE(modal.said.empty()) << "nothing to offer";
}

TEST_F(ResumeGameTest, EachKindOfBadFileIsSetAsideWithAMessageAndANewGameStarts)
{
    playThreeCardsOfATurn();
    const std::string path = SavedGameFilePath(folder.path());
    // The good file's bytes, from which the first and third cases are made.
    const std::string good = ReadFileBytes(path);
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* says;
    };
    const Case cases[] = {
        {"damaged", [&] { WriteFileBytes(path, good.substr(0, good.size() - 40)); }, "読めないファイルだったため"},
        {"from a later version", [&] { WriteFileBytes(path, "\"Flipstakes saved game\",9\r\n"); },
            "新しい版の Flipstakes で保存されたため"},
        {"a player gone", [&] {
             // The saved file is intact, but the file of the player at ID 1 is removed.
             WriteFileBytes(path, good);
             std::filesystem::remove(file("Flipstakes1.tsd"));
         },
            "ID 1 のプレイヤーのファイルが読めないため"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        // Read after the bad file is made, to check that it is moved unchanged.
        const std::string bytes = ReadFileBytes(path);
        restart();
        pressStart();
        ASSERT_EQ(modal.said.size(), 1u);
        EXPECT_NE(modal.said[0].find(c.says), std::string::npos) << modal.said[0];
        EXPECT_EQ(modal.dialogsOpened, std::vector<std::string>{"frmSelect"}) << "the new game's selection";
        // The first file set aside is named .unreadable and later ones .unreadable.2 and
        // .unreadable.3, so earlier ones are not overwritten. n is incremented inside the
        // expression.
        const std::string movedTo = path + ".unreadable" + (++n == 1 ? "" : "." + std::to_string(n));
        EXPECT_EQ(ReadFileBytes(movedTo), bytes);
        EXPECT_FALSE(kept());
        // Player 0's file is compared only, since the third case removes player 1's file.
        EXPECT_EQ(ReadFileBytes(file("Flipstakes0.tsd")), registered[0]) << "nothing else is lost";
    }
    // Three set-aside files remain, and Flipstakes1.tsd is gone after the third case.
    EXPECT_EQ(filesOnDisk(), (std::vector<std::string>{"Flipstakes.sav.unreadable", "Flipstakes.sav.unreadable.2",
                                 "Flipstakes.sav.unreadable.3", "Flipstakes.tdf", "Flipstakes0.tsd", "card", "sound"}));
}

TEST_F(ResumeGameTest, AOnePlayerGameIsOfferedBackByTheOnePlayerEntryAndByStart)
{
    // Overwrites the file at ID 0 with a new player for the one-player game.
    ASSERT_FALSE(WritePlayerRecord(folder.path(), NewPlayerRecord("ひかる", 0)));
    frmMain1& window = startOnePlayerGame();
    window.Image1_Click(CardAt(H, 10));
    window.Image1_Click(CardAt(H, 8));
    window.imgEnd_Click(); // 18: 2 points
    window.Image1_Click(CardAt(S, 10));
    const GameState beforeKill = onePlayerState();
    const Shown shown = ShownBy(window, {window.lblPoint, window.lblScore1, window.lblLife});

    // Each entry point gets its own restart, and both must offer the same game and restore it
    // identically.
    for (bool fromStart : {false, true}) {
        SCOPED_TRACE(fromStart ? "ＳＴＡＲＴ" : "１人用モード");
        restart();
        modal.answers = {true};
        if (fromStart)
            pressStart();
        else
            menu->lblSingle_Click();
        // The one-player offer names the player, the points and the life left.
        EXPECT_EQ(modal.said,
            std::vector<std::string>{"? 途中の一人用のゲームがあります（ひかる 2点、残りライフ 5）。続きをしますか？"});
        // No selection dialog opens; the game opens directly.
        EXPECT_TRUE(modal.dialogsOpened.empty());
        frmMain1* again = program->existingOnePlayerWindow();
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(onePlayerState(), beforeKill);
        EXPECT_EQ(ShownBy(*again, {again->lblPoint, again->lblScore1, again->lblLife}), shown);
    }
}

} // namespace
