// The game windows played from the keyboard and heard through a screen
// reader: the arrows, Enter, Space, S and Tab reach the same outcomes as the
// mouse; the focus frame shows only once a key has been used; each cell and
// panel label tells a screen reader what it shows, and says so when it
// changes.

#include "PointerAndKeys.h"
#include "WidgetTestSupport.h"

#include "games/TableGrid.h"
#include "windows/frmMain.h"
#include "windows/frmMain1.h"
#include "platform/ProgramFolder.h"
#include "qt/QtKeyboardFocusFrame.h"
#include "players/PlayerRecordFile.h"
#include "rules/TableDeal.h"
#include "windows/frmCopyRight.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QPointer>

#include <algorithm>

namespace {

// Drives the two-player and one-player game windows from the keyboard and through Qt's
// accessibility interfaces, checking that keys, arrows and accessible press actions reach the same
// totals, scores, messages and dialogs as clicks do. Each test starts a game through the fixture,
// which also makes the window active so that key events reach it. It then sends keys with
// PressKeyIn and reads back label text, the focus widget, the focus frame and accessible names.
// The fixture's modal recorder collects spoken messages and opened dialogs, so the table-driven
// test empties it after each start.
constexpr int S = 1, H = 2, D = 3, C = 4;
// A and K are rank arguments to CardAt, used beside plain ranks such as 10 and 9; S, H, D and C
// above are its suit arguments.
constexpr int A = 1, K = 13;

// Adds, on top of GameWindowFixture, active-window starts and an arrow-key walker; the modal
// recorder, menu, program and folder come from the base.
class GameWindowKeysTest : public GameWindowFixture {
protected:
    // The game windows, made the active window as the window system makes a
    // newly shown one, so that keys reach them.
    frmMain& startTwoPlayerGame()
    {
        // Qualified with the base name on purpose: an unqualified call would resolve to this
        // override and recurse.
        frmMain& window = GameWindowFixture::startTwoPlayerGame();
        MakeActiveWindow(&window);
        return window;
    }

    // The one-player counterpart, qualified for the same reason.
    frmMain1& startOnePlayerGame()
    {
        frmMain1& window = GameWindowFixture::startOnePlayerGame();
        MakeActiveWindow(&window);
        return window;
    }

    // Moves the focus to the cell of a table position with the arrows alone,
    // up or down to its row, then along it.
    static void ArrowTo(frmGameWindow& window, int position)
    {
        // GridPlaceOf turns a table position into its row and column; each press compares the
        // focused cell's place with this target.
        const GridPlace target = GridPlaceOf(position);
        // Thirty presses bound the walk, so a key that does not move the focus fails the test
        // instead of looping forever.
        for (int presses = 0; presses < 30; ++presses) {
            // positionOf returns 0 when the focus is not on a table cell, for example after a Tab
            // to the stop picture. An ASSERT in a void helper returns only from the helper, not
            // from the test.
            const int now = window.positionOf(window.focusWidget());
            ASSERT_NE(now, 0) << "the focus is not on the table";
            if (now == position)
                return;
            const GridPlace at = GridPlaceOf(now);
            // Row first, then column: from row 1 to row 5 this picks Down until the rows match.
            // Left is reached only when the rows match and the current column is past the target.
            const int key = at.row < target.row    ? Qt::Key_Down
                : at.row > target.row              ? Qt::Key_Up
                : at.column < target.column        ? Qt::Key_Right
                                                   : Qt::Key_Left;
            PressKeyIn(&window, key);
        }
        // Also ends only this helper; the failure is still recorded against the calling test.
        FAIL() << "the arrows did not reach position " << position;
    }
};

// ---------------------------------------------------------------------------
// Playing the two-player table

struct KeyStep {
    int position; // the cell the arrows go to first; 0: where the focus is
    int key;
};

// One row of the table-driven test: the keys to press, then the expected recorder contents and
// panel state.
struct TableKeysCase {
    const char* what;
    std::vector<KeyStep> steps;
    std::vector<std::string> messages;
    const char* point;    // lblPoint afterwards
    // Texts of seat 0's and seat 1's score labels.
    const char* scores[2];
    int playerToMove;     // the seat whose name is yellow
    // Dialog names the recorder saw opened, in order.
    std::vector<std::string> dialogs;
};

TEST_F(GameWindowKeysTest, KeysPlayTheTwoPlayerTableAsClicksDo)
{
    // Fetched once and reused by every case, each of which starts its own window.
    const int d10 = CardAt(D, 10), d9 = CardAt(D, 9), d5 = CardAt(D, 5);
    // Worked outcomes: 10 + 9 = 19 stops for 3 points to seat 0. A stop at 10 gives the opponent
    // 11 and the turn. 10 + 9 + 5 = 24 busts, giving the opponent 9 and the turn. A plus K reaches
    // 21 for 90 and opens frmBonus.
    const TableKeysCase cases[] = {
        {"Enter turns the focused card", {{d10, Qt::Key_Return}}, {}, "10", {"0", "0"}, 0, {}},
        {"Space turns it as well", {{d10, Qt::Key_Space}}, {}, "10", {"0", "0"}, 0, {}},
        {"Enter on the keypad as well", {{d10, Qt::Key_Enter}}, {}, "10", {"0", "0"}, 0, {}},
        {"a face-up card is not counted twice", {{d10, Qt::Key_Return}, {0, Qt::Key_Return}, {0, Qt::Key_Space}}, {},
            "10", {"0", "0"}, 0, {}},
        {"S stops at 19", {{d10, Qt::Key_Return}, {d9, Qt::Key_Return}, {0, Qt::Key_S}},
            {"１９なので3ポイントが入ります。"}, "0", {"3", "0"}, 0, {}},
        {"S stops from any control", {{d10, Qt::Key_Return}, {0, Qt::Key_Tab}, {0, Qt::Key_Tab}, {0, Qt::Key_S}},
            {"１５以下なので相手に11ポイントが入ります。"}, "0", {"0", "11"}, 1, {}},
        {"Space on the focused やめる stops", {{d10, Qt::Key_Return}, {d9, Qt::Key_Return}, {0, Qt::Key_Tab},
            {0, Qt::Key_Space}}, {"１９なので3ポイントが入ります。"}, "0", {"3", "0"}, 0, {}},
        {"a bust passes the turn", {{d10, Qt::Key_Return}, {d9, Qt::Key_Return}, {d5, Qt::Key_Return}},
            {"２1を超えてしまいました"}, "0", {"0", "9"}, 1, {}},
        {"a 21 shows the bonus panel", {{CardAt(S, A), Qt::Key_Return}, {CardAt(S, K), Qt::Key_Space}},
            {"おめでとう！２１になりました。"}, "0", {"90", "0"}, 0, {"frmBonus"}},
    };
    // Every case gets a fresh window, and the old one is closed and deleted at the end, so an
    // earlier case's window cannot hold the focus or feed the recorder.
    for (const TableKeysCase& c : cases) {
        SCOPED_TRACE(c.what);
        frmMain& window = startTwoPlayerGame();
        // Emptied after the start, so only what the keys cause is compared.
        modal.said.clear();
        modal.dialogsOpened.clear();
        for (const KeyStep& step : c.steps) {
            if (step.position)
                ArrowTo(window, step.position);
            // The key goes to the window, not to a cell, so it acts on whichever widget holds the
            // focus.
            PressKeyIn(&window, step.key);
        }
        EXPECT_EQ(modal.said, c.messages);
        EXPECT_EQ(modal.dialogsOpened, c.dialogs);
        EXPECT_EQ(window.lblPoint->text(), QString::fromUtf8(c.point));
        EXPECT_EQ(window.lblScore1[0]->text(), QString::fromUtf8(c.scores[0]));
        EXPECT_EQ(window.lblScore1[1]->text(), QString::fromUtf8(c.scores[1]));
        // Only the seat to move is checked for yellow; the other seat's colour is not compared
        // here.
        EXPECT_EQ(window.lblPlayer[c.playerToMove]->palette().color(QPalette::WindowText), QColor(255, 255, 0));
        window.close();
        // Closed windows are deleted on close through deferred deletion; this runs it before the
        // next case starts a window.
        DeleteClosedWindows();
    }
}

TEST_F(GameWindowKeysTest, TheLastCardTakenFromTheKeyboardEndsTheGameInsideTheKeyPress)
{
    frmMain& window = startTwoPlayerGame();
    // With two cards left, the Right arrow has to skip every taken cell to reach the other one.
    leaveOnlyOnTable({CardAt(S, A), CardAt(S, K)});
    // QPointer becomes null when the window is deleted, so it can show that the window is gone
    // without touching a dangling reference.
    QPointer<frmMain> watched(&window);
    window.Image1[CardAt(S, A)]->setFocus();
    PressKeyIn(&window, Qt::Key_Return);
    PressKeyIn(&window, Qt::Key_Right);
    EXPECT_EQ(window.positionOf(window.focusWidget()), CardAt(S, K)) << "the only other card, wherever it lies";
    PressKeyIn(&window, Qt::Key_Return); // 21, the last card: the window closes in here
    EXPECT_EQ(modal.messages(), (std::vector<std::string>{"おめでとう！２１になりました。",
                                    "最後の一枚をとったので３０ポイント入ります。", "プレイヤー１の勝ちです"}));
    // Inside that one key press, the program has dropped its window and the menu is shown again.
    EXPECT_EQ(program->existingTwoPlayerWindow(), nullptr);
    EXPECT_TRUE(menu->isVisible());
    // Ending the game writes seat 0's player file in the test folder.
    EXPECT_TRUE(FileExists(PlayerFilePath(folder.path(), 0)));
    DeleteClosedWindows();
    // Deletion waits for the deferred deletes run above, after the key event has returned.
    EXPECT_FALSE(watched);
}

TEST_F(GameWindowKeysTest, KeysPlayTheOnePlayerTableAsClicksDo)
{
    frmMain1& window = startOnePlayerGame();
    // 10 + 8 = 18, then S stops for 2 points, and the one-player stop puts the cards back face
    // down and clickable.
    ArrowTo(window, CardAt(D, 10));
    PressKeyIn(&window, Qt::Key_Return);
    ArrowTo(window, CardAt(D, 8));
    PressKeyIn(&window, Qt::Key_Space);
    EXPECT_EQ(window.lblPoint->text(), QStringLiteral("18"));
    PressKeyIn(&window, Qt::Key_S);
    EXPECT_EQ(modal.messages(), (std::vector<std::string>{"１８なので2ポイントが入ります。"}));
    EXPECT_EQ(window.lblScore1->text(), QStringLiteral("2"));
    EXPECT_TRUE(window.Image1[CardAt(D, 10)]->isClickable()) << "a one-player stop lays the cards back";
    // 10 + 9 + 5 = 24 busts: the score goes from 2 to 11, the lives label reads 3, and the turned
    // cells are left empty.
    for (int p : {CardAt(D, 10), CardAt(D, 9), CardAt(D, 5)}) {
        ArrowTo(window, p);
        PressKeyIn(&window, Qt::Key_Return);
    }
    EXPECT_EQ(window.lblLife->text(), QStringLiteral("3"));
    EXPECT_EQ(window.lblScore1->text(), QStringLiteral("11"));
    EXPECT_TRUE(window.Image1[CardAt(D, 5)]->pixmap().isNull()) << "a one-player bust takes the cards off";
}

// ---------------------------------------------------------------------------
// The focus

TEST_F(GameWindowKeysTest, TheFocusStartsOnTheFirstCardAndTheArrowsPassOverTakenCells)
{
    frmMain& window = startTwoPlayerGame();
    // The deal puts the focus on position 1.
    EXPECT_EQ(window.focusWidget(), window.Image1[1]) << "the top row's first card";
    // Up from the top row leaves the focus where it is rather than wrapping to the bottom.
    PressKeyIn(&window, Qt::Key_Up);
    EXPECT_EQ(window.focusWidget(), window.Image1[1]) << "nothing above the top row";
    PressKeyIn(&window, Qt::Key_Right);
    EXPECT_EQ(window.focusWidget(), window.Image1[14]);

    // A stop takes 14 (the 1 of hearts) and 27 (the Ace of diamonds) off the table.
    PressKeyIn(&window, Qt::Key_Return);
    PressKeyIn(&window, Qt::Key_Right);
    PressKeyIn(&window, Qt::Key_Return);
    EXPECT_EQ(window.focusWidget(), window.Image1[27]);
    PressKeyIn(&window, Qt::Key_S);
    QApplication::processEvents(); // the focus leaves the taken card once the stop is over
    // Neither left neighbour of 27 is available (14 is taken as well), so the focus lands on 23,
    // the card beside it on the other side.
    EXPECT_EQ(window.focusWidget(), window.Image1[23]) << "the nearest card left: beside it in its row";
    EXPECT_EQ(window.Image1[27]->focusPolicy(), Qt::NoFocus) << "a taken cell is out of the focus chain";
    PressKeyIn(&window, Qt::Key_Left);
    // A single Left from 23 reaches 1 because taken cells have no focus policy and are skipped.
    EXPECT_EQ(window.focusWidget(), window.Image1[1]) << "past both taken cells of the row";
}

TEST_F(GameWindowKeysTest, TabGoesRoundTheTableStopTotalNamesAndScoresAndBackToTheSameCard)
{
    frmMain& window = startTwoPlayerGame();
    ArrowTo(window, CardAt(H, 5));
    // Expected Tab order from a card: the stop picture, the total, each seat's name and score, and
    // then back to the card the focus left, not to position 1.
    const std::vector<QWidget*> ring = {window.imgEnd, window.lblPoint, window.lblPlayer[0], window.lblScore1[0],
        window.lblPlayer[1], window.lblScore1[1], window.Image1[CardAt(H, 5)]};
    for (QWidget* expected : ring) {
        PressKeyIn(&window, Qt::Key_Tab);
        EXPECT_EQ(window.focusWidget(), expected);
    }
    // Starting at rbegin() + 1 skips the card itself, so Backtab walks the ring back from the card
    // to the stop picture. The key is sent with Shift, as Qt delivers Backtab.
    for (auto it = ring.rbegin() + 1; it != ring.rend(); ++it) {
        PressKeyIn(&window, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(window.focusWidget(), *it);
    }

    frmMain1& one = startOnePlayerGame();
    // One score label plus the lives label. The ring ends at cell 1 because the focus starts there
    // in a fresh game.
    const std::vector<QWidget*> oneRing = {one.imgEnd, one.lblPoint, one.lblPlayer[0], one.lblScore1, one.lblLife,
        one.Image1[1]};
    for (QWidget* expected : oneRing) {
        PressKeyIn(&one, Qt::Key_Tab);
        EXPECT_EQ(one.focusWidget(), expected);
    }
}

TEST_F(GameWindowKeysTest, TheFocusFrameShowsOnlyOnceAKeyHasBeenUsedAndFollowsTheFocus)
{
    frmMain& window = startTwoPlayerGame();
    QtKeyboardFocusFrame* frame = window.focusFrame;
    // Taken before any input; the frame's corner pixel must not already be yellow here.
    const QImage before = window.grab().toImage();

    Click(window.Image1[CardAt(D, 10)]);
    Click(window.Image1[CardAt(D, 9)]);
    // A Ctrl command key and a bare Shift do not count as keyboard use.
    PressKeyIn(&window, Qt::Key_C, Qt::ControlModifier); // a command key
    PressKeyIn(&window, Qt::Key_Shift);
    EXPECT_FALSE(frame->isArmed());
    EXPECT_EQ(frame->framedControl(), nullptr);
    Click(window.imgEnd);
    EXPECT_EQ(frame->framedControl(), nullptr) << "a mouse player never sees it";

    // Right is the first key in this test that arms the frame, and the frame lands on the newly
    // focused cell.
    PressKeyIn(&window, Qt::Key_Right);
    EXPECT_TRUE(frame->isArmed());
    ASSERT_EQ(frame->framedControl(), window.Image1[14]);
    // The frame rectangle is the control's grown by kWidth on every side.
    const int w = QtKeyboardFocusFrame::kWidth;
    EXPECT_EQ(frame->geometry(), window.Image1[14]->geometry().adjusted(-w, -w, w, w));
    const QImage framed = window.grab().toImage();
    // The frame's geometry is in central-widget coordinates; it is mapped into window coordinates
    // to match the grab of the whole window. One pixel in from the corner falls on the yellow
    // stroke.
    const QPoint corner = window.centralWidget()->mapTo(&window, frame->geometry().topLeft());
    EXPECT_EQ(framed.pixelColor(corner + QPoint(1, 1)), QColor(255, 255, 0));
    EXPECT_NE(before.pixelColor(corner + QPoint(1, 1)), QColor(255, 255, 0));

    // Once armed, the frame follows the focus to non-cell controls as well.
    PressKeyIn(&window, Qt::Key_Tab);
    EXPECT_EQ(frame->framedControl(), window.imgEnd);
    PressKeyIn(&window, Qt::Key_Tab);
    EXPECT_EQ(frame->framedControl(), window.lblPoint);
}

// ---------------------------------------------------------------------------
// What a screen reader hears

TEST_F(GameWindowKeysTest, CellsAreNamedByPlaceAndWhatLiesThereFaceDownFaceUpAndTaken)
{
    frmMain& window = startTwoPlayerGame();
    Click(window.Image1[CardAt(H, K)]); // 5行3列
    Click(window.Image1[CardAt(D, A)]); // 1行4列
    Click(window.Image1[CardAt(S, 2)]); // 6行4列
    // Those four cards leave the table with the stop below, so their cells must read as empty.
    Click(window.Image1[CardAt(C, 4)]); // 6行8列: 10 + 11 + 2 + 4 = 27, counted 17
    Click(window.imgEnd);               // a stop at 17 takes the four cards off

    Click(window.Image1[CardAt(C, K)]); // 2行7列, face up in the running turn
    // A cell's position, its expected accessible name, and whether it stays focusable.
    struct Case {
        int position;
        const char* name;
        bool focusable;
    };
    // Untouched cells read as face down, the card turned in the running turn names its face, and
    // the four taken cells read as empty and leave the focus chain.
    const Case cases[] = {
        {1, "1行2列 裏", true},
        {CardAt(S, 5), "1行7列 裏", true},
        {CardAt(C, K), "2行7列 クラブのK", true},
        {CardAt(H, K), "5行3列 なし", false},
        {CardAt(D, A), "1行4列 なし", false},
        {CardAt(S, 2), "6行4列 なし", false},
        {CardAt(C, 4), "6行8列 なし", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Null would mean Qt has no accessible object for the cell; the ASSERT then ends this case
        // only.
        QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(window.Image1[c.position]);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name).toStdString(), c.name);
        // Every cell is a button to a screen reader, taken or not.
        EXPECT_EQ(cell->role(), QAccessible::Button);
        EXPECT_EQ(bool(cell->state().focusable), c.focusable);
    }
}

TEST_F(GameWindowKeysTest, ATurnedCardKeepsTheFocusAndTakesItsFaceAsItsName)
{
    frmMain& window = startTwoPlayerGame();
    PressKeyIn(&window, Qt::Key_Right);
    // Position 14, row 1 column 3, still face down.
    EXPECT_EQ(NameOf(window.focusWidget()), "1行3列 裏");
    PressKeyIn(&window, Qt::Key_Return);
    // Turning the card leaves the focus on it.
    EXPECT_EQ(window.focusWidget(), window.Image1[14]);
    EXPECT_EQ(NameOf(window.focusWidget()), "1行3列 ハートのA");
    // The total's accessible name follows its text, 11 after this one card.
    EXPECT_EQ(NameOf(window.lblPoint), "カードの合計 11");
}

TEST_F(GameWindowKeysTest, TheStopPictureIsAButtonThatAScreenReaderCanPress)
{
    frmMain& window = startTwoPlayerGame();
    // 10 + 9 = 19 before the press, so the stop should score 3.
    Click(window.Image1[CardAt(D, 10)]);
    Click(window.Image1[CardAt(D, 9)]);
    QAccessibleInterface* stop = QAccessible::queryAccessibleInterface(window.imgEnd);
    EXPECT_EQ(stop->role(), QAccessible::Button);
    EXPECT_EQ(stop->text(QAccessible::Name), QStringLiteral("やめる"));
    QAccessibleActionInterface* actions = stop->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The press action advertises S, the key that stops from any control.
    EXPECT_EQ(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()), QStringList{"S"});
    // Nothing is recorded straight after doAction; the stop runs at the next processEvents.
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(modal.said.empty()) << "the press waits until the reader has its answer";
    QApplication::processEvents();
    EXPECT_EQ(modal.said, (std::vector<std::string>{"１９なので3ポイントが入ります。"}));

    // A table cell is pressed the same way.
    QAccessible::queryAccessibleInterface(window.Image1[CardAt(D, 8)])
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QApplication::processEvents();
    // The stop cleared the total, so pressing the 8 cell leaves it at 8.
    EXPECT_EQ(window.lblPoint->text(), QStringLiteral("8"));
}

TEST_F(GameWindowKeysTest, ThePanelsLabelsSayWhatTheyShowAndWhoIsToMove)
{
    // Orca reads a label by its name alone: each name says what the label
    // is and what it shows, and the descriptions say nothing more.
    frmMain& window = startTwoPlayerGame();
    // At the deal, seat 0 is marked as the one to move, and every score and the total are 0.
    const std::vector<std::pair<QWidget*, std::string>> atStart = {
        {window.lblPlayer[0], "プレイヤー１ あきら 手番"},
        {window.lblScore1[0], "あきら 0点"},
        {window.lblPlayer[1], "プレイヤー２ ゆう"},
        {window.lblScore1[1], "ゆう 0点"},
        {window.lblPoint, "カードの合計 0"},
    };
    for (const auto& [label, name] : atStart) {
        EXPECT_EQ(NameOf(label), name);
        EXPECT_EQ(DescriptionOf(label), "");
    }

    // One card of rank 3, so the total's name reads 3.
    Click(window.Image1[CardAt(D, 3)]);
    EXPECT_EQ(NameOf(window.lblPoint), "カードの合計 3");
    Click(window.imgEnd); // a stop at 3: the turn passes, and ゆう gains 18
    EXPECT_EQ(NameOf(window.lblPlayer[0]), "プレイヤー１ あきら");
    EXPECT_EQ(NameOf(window.lblPlayer[1]), "プレイヤー２ ゆう 手番");
    EXPECT_EQ(NameOf(window.lblScore1[1]), "ゆう 18点");
    EXPECT_EQ(NameOf(window.lblPoint), "カードの合計 0");

    frmMain1& one = startOnePlayerGame();
    // One-player names drop the seat prefix; the lives name starts at 5.
    EXPECT_EQ(NameOf(one.lblPlayer[0]), "ひかる 手番");
    EXPECT_EQ(NameOf(one.lblScore1), "ひかる 0点");
    EXPECT_EQ(NameOf(one.lblLife), "残りライフ 5");
    // The names follow the score and the lives, which the cards turned
    // between them leave as they were.
    for (int p : {CardAt(D, 10), CardAt(D, 8)})
        Click(one.Image1[p]);
    EXPECT_EQ(NameOf(one.lblScore1), "ひかる 0点");
    Click(one.imgEnd); // a stop at 18 scores 2
    EXPECT_EQ(NameOf(one.lblScore1), "ひかる 2点");
    for (int p : {CardAt(D, 10), CardAt(D, 9), CardAt(D, 5)})
        Click(one.Image1[p]); // a bust
    // The bust adds 9 to the score, from 2 to 11, and leaves 3 lives.
    EXPECT_EQ(NameOf(one.lblScore1), "ひかる 11点");
    EXPECT_EQ(NameOf(one.lblLife), "残りライフ 3");
}

} // namespace
