// The computer as an opponent in the real windows: seated from プレイヤーセレクト
// by the mouse and by the keys, every control in its place; at its turn it
// shows where it goes with the focus frame, then plays through the game as a
// person does, while the table takes nothing from the person and the menu
// still works; a whole game against each level, stored in both records.

#include "PointerAndKeys.h"
#include "WidgetTestSupport.h"

#include "games/ComputerLevel.h"
#include "players/ComputerRecord.h"
#include "players/PlayerRecordFile.h"
#include "qt/QtKeyboardFocusFrame.h"
#include "windows/frmCopyRight.h"
#include "windows/frmMain.h"
#include "windows/frmSelect.h"
#include "windows/frmStaff.h"

#include <QTimer>

namespace {

// Drives the two-player window against the computer through the fixture's program, menu and modal
// hooks, checking each result against the shared state(). The constructor writes a person record
// for あきら at id 0, so the selection offers him next to the computer levels below id 0. A test
// either goes through ＳＴＡＲＴ with a callback that works the selection dialog (start), or seats the
// two players itself (startAgainst). The computer's turn is advanced by calling computerStep by
// hand, one pause at a time, and the person's moves are made with Image1_Click and imgEnd_Click.
class ComputerOpponentTest : public GameWindowFixture {
protected:
    ComputerOpponentTest()
    {
        // The write must return a false value for the fixture to go on; this id 0 record is the
        // person every test seats against the computer.
        EXPECT_FALSE(WritePlayerRecord(folder.path(), NewPlayerRecord("あきら", 0)));
        // Makes 1 the next id, so a player made later does not take the id just written.
        settings().nextPlayerId = 1;
    }

    // ＳＴＡＲＴ, with the selection handled by `choose`.
    frmMain* start(std::function<void(frmSelect&)> choose)
    {
        // Queued under "frmSelect", the callback runs when that dialog opens modally; the
        // static_cast relies on the dialog kept under that name being a frmSelect.
        modal.dialogs["frmSelect"].push_back([choose](QDialog& dialog) { choose(static_cast<frmSelect&>(dialog)); });
        // Stands for pressing ＳＴＡＲＴ, which opens the selection and runs the callback queued above.
        menu->lblBattle_MouseDown(Qt::LeftButton);
        // The result may be null, which the tests assert against before using it.
        return program->existingTwoPlayerWindow();
    }

    // A game with the computer at a level in seat `seat` and あきら in the
    // other, as the selection seats them, its window shown.
    frmMain& startAgainst(ComputerLevel level, int seat)
    {
        // Raises versusGames by one on each player as a game start does, so that after three games
        // the whole-game test can expect 1 on each computer record and 3 on the person's.
        PlayerRecord computer = ReadComputerRecord(folder.path(), level);
        AddCapped(computer.versusGames, 1);
        PlayerRecord person = *ReadPlayerRecord(folder.path(), 0);
        AddCapped(person.versusGames, 1);
        // `seat` is 0 or 1 and the person takes the other: for seat 1 the computer is in seats[1]
        // and あきら in seats[0].
        std::array<PlayerRecord, 2> seats;
        seats[seat] = computer;
        seats[1 - seat] = person;
        // Deals the table and then seats the players, skipping the selection dialog entirely.
        program->twoPlayerGame().DealTwoPlayerTable();
        program->twoPlayerGame().seatPlayers(seats);
        program->showTwoPlayerGame();
        frmMain& window = *program->existingTwoPlayerWindow();
        // Makes the window active so that key presses sent to it are handled there.
        QApplication::setActiveWindow(&window);
        return window;
    }

    // Returns the lowest position from 1 to 52 whose cell shows its back, or 0 when none does; the
    // whole-game test turns that card for the person.
    static int FaceDownCell(const GameState& state)
    {
        for (int p = 1; p <= 52; ++p) {
            if (CellShowsFor(state.board[p]) == CellShows::Back)
                return p;
        }
        return 0;
    }
};

TEST_F(ComputerOpponentTest, PagingBackFromIdZeroSeatsTheComputerByTheMouseAndTheControlsKeepTheirPlaces)
{
    frmMain* window = start([](frmSelect& select) {
        const QRect selectBox = select.lblSelect->geometry();
        const QString selectText = select.lblSelect->text();
        // Each Back steps one id down from あきら's 0, so three clicks reach -3, the strong level.
        for (int i = 0; i < 3; ++i)
            Click(select.lblBack);
        EXPECT_EQ(select.lblID->text().toStdString(), "-3");
        EXPECT_EQ(select.lblPlayerName->text().toStdString(), "COM（つよい）");
        EXPECT_EQ(select.lblBattle->text().toStdString(), "0勝　0負　0分");
        EXPECT_FALSE(select.lblJoinup->isEnabled());
        EXPECT_TRUE(select.lblSelect->isEnabled());
        EXPECT_EQ(select.lblSelect->geometry(), selectBox);
        EXPECT_EQ(select.lblSelect->text(), selectText);
        EXPECT_EQ(DescriptionOf(select.lblBack), "ID -3 COM（つよい） 0勝　0負　0分 最高得点 0");
        // Seats the strong level in seat 0; the selection then moves on to the second seat.
        Click(select.lblSelect);
        // Back up to あきら: the other levels cannot take the second seat.
        Click(select.lblNext);
        // With a computer already seated, a second level cannot be chosen, and the description
        // spoken for the button gives that reason.
        EXPECT_FALSE(select.lblSelect->isEnabled());
        EXPECT_EQ(DescriptionOf(select.lblNext),
            "ID -2 COM（ふつう） 0勝　0負　0分 最高得点 0。コンピューターどうしは対戦できないので決定できません");
        // Two clicks go from -2 to -1 and then to 0, あきら, whom the next Select seats second.
        Click(select.lblNext);
        Click(select.lblNext);
        Click(select.lblSelect);
    });
    ASSERT_TRUE(window);
    EXPECT_EQ(window->lblPlayer[0]->text().toStdString(), "COM（つよい）");
    EXPECT_EQ(window->lblPlayer[1]->text().toStdString(), "あきら");
    ASSERT_TRUE(window->computerAt(0));
    EXPECT_EQ(window->computerAt(0)->level(), ComputerLevel::Strong);
    EXPECT_FALSE(window->computerAt(1));
    // With the computer in seat 0, its timer is already running, at an interval of 700.
    EXPECT_TRUE(window->computerToMove()) << "the computer is Player1 and moves first";
    EXPECT_TRUE(window->computerTimer->isActive());
    EXPECT_EQ(window->computerTimer->interval(), 700);
}

TEST_F(ComputerOpponentTest, TheKeysSeatAPersonThenTheWeakestLevel)
{
    frmMain* window = start([](frmSelect& select) {
        QApplication::setActiveWindow(&select);
        // At id 0 the first Return seats あきら in seat 0.
        PressKeyIn(&select, Qt::Key_Return); // あきら in seat 0
        // Left goes one id down, from 0 to -1, the weak level.
        PressKeyIn(&select, Qt::Key_Left);
        EXPECT_EQ(select.lblPlayerName->text().toStdString(), "COM（よわい）");
        PressKeyIn(&select, Qt::Key_Return);
    });
    ASSERT_TRUE(window);
    EXPECT_EQ(window->lblPlayer[1]->text().toStdString(), "COM（よわい）");
    ASSERT_TRUE(window->computerAt(1));
    EXPECT_EQ(window->computerAt(1)->level(), ComputerLevel::Weak);
    EXPECT_FALSE(window->computerToMove()) << "the person is Player1";
    // The timer stays idle because the person in seat 0 moves first.
    EXPECT_FALSE(window->computerTimer->isActive());
}

TEST_F(ComputerOpponentTest, TheComputerShowsWhereItGoesThenPlaysAndTheTableTakesNothingFromThePerson)
{
    frmMain& window = startAgainst(ComputerLevel::Strong, 0);
    const GameState& game = state();
    ASSERT_TRUE(window.computerToMove());

    // First the frame goes to the card it chose; nothing is turned yet.
    window.computerStep();
    QWidget* framed = window.focusFrame->framedControl();
    const int chosen = window.positionOf(framed);
    ASSERT_NE(chosen, 0) << "the first move of a turn is a card";
    EXPECT_EQ(CellShowsFor(game.board[chosen]), CellShows::Back);
    EXPECT_EQ(game.turnCardCount, 0);
    EXPECT_TRUE(window.computerTimer->isActive());

    // The person's clicks and keys change nothing meanwhile.
    const GameState before = game;
    // Picks a cell that is not the computer's: 2 when it chose 1, otherwise 1.
    const int other = chosen == 1 ? 2 : 1;
    // Tries the mouse, the handlers called directly, a change of focus and a set of keys.
    Click(window.Image1[other]);
    window.Image1_Click(other);
    window.imgEnd_Click();
    window.Image1[other]->setFocus();
    for (int key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_S, Qt::Key_Right, Qt::Key_Tab})
        PressKeyIn(&window, key);
    // The whole GameState is compared, so any change made by the person's input fails here.
    EXPECT_EQ(game, before);
    EXPECT_EQ(window.focusFrame->framedControl(), framed) << "the frame stays where the computer goes";

    // Then the card turns.
    window.computerStep();
    EXPECT_EQ(CellShowsFor(game.board[chosen]), CellShows::Face);
    EXPECT_EQ(game.turnCardCount, 1);
    EXPECT_EQ(window.lblPoint->text().toStdString(), std::to_string(game.cardTotal));
    EXPECT_TRUE(window.computerTimer->isActive()) << "its turn goes on after the pause";
}

TEST_F(ComputerOpponentTest, TheMenuWorksDuringTheComputersTurnAndTheComputerWaitsForAnOpenWindow)
{
    frmMain& window = startAgainst(ComputerLevel::Normal, 0);
    const GameState before = state();
    bool staffShown = false;
    // This runs while the staff roll is open; two steps taken then must leave the state as it was
    // and keep the timer running.
    modal.dialogs["frmStaff"].push_back([&](QDialog&) {
        staffShown = true;
        window.computerStep();
        window.computerStep();
        EXPECT_EQ(state(), before) << "the computer waits while the staff roll is open";
        EXPECT_TRUE(window.computerTimer->isActive());
    });
    window.mnuStaff->trigger();
    EXPECT_TRUE(staffShown);
    // With the roll closed, the first step moves the frame and the second turns the card, giving a
    // turnCardCount of 1.
    window.computerStep();
    window.computerStep();
    EXPECT_EQ(state().turnCardCount, 1) << "then it plays on";

    // 戻る → タイトルに戻る leaves the game, the computer with it.
    modal.answers = {true};
    window.mnuTitle->trigger();
    // Deletes the closed window so that existingTwoPlayerWindow finds none.
    DeleteClosedWindows();
    EXPECT_FALSE(program->existingTwoPlayerWindow());
    EXPECT_TRUE(menu->isVisible());
}

TEST_F(ComputerOpponentTest, AWholeGameAgainstEachLevelIsStoredInBothRecords)
{
    int game = 0;
    for (ComputerLevel level : kComputerLevels) {
        SCOPED_TRACE(static_cast<int>(level));
        // The computer's seat alternates across the levels: 0, 1, 0.
        const int seat = game % 2;
        frmMain& window = startAgainst(level, seat);
        // The QPointer becomes null once the window is deleted, which ends the loop below.
        QPointer<frmMain> alive(&window);
        int steps = 0;
        // The 20000-step cap ends a game that never finishes; the ASSERT after the loop then
        // fails.
        while (alive && !state().gameOver && steps < 20000) {
            if (window.computerToMove()) {
                window.computerStep();
            } else if (state().turnCardCount == 0) {
                window.Image1_Click(FaceDownCell(state()));
            } else {
                window.imgEnd_Click();
            }
            ++steps;
        }
        ASSERT_TRUE(state().gameOver);
        DeleteClosedWindows();
        EXPECT_FALSE(program->existingTwoPlayerWindow()) << "the window closed at the end";
        const PlayerRecord computer = *ReadPlayerRecord(folder.path(), ComputerPlayerId(level));
        EXPECT_EQ(computer.versusGames, 1);
        EXPECT_EQ(computer.wins + computer.losses + computer.draws, 1);
        // The record stored on disk must equal the computer's record as the game state holds it at
        // the end.
        EXPECT_EQ(computer, state().seats[seat]);
        ++game;
    }
    const PlayerRecord person = *ReadPlayerRecord(folder.path(), 0);
    // One versus game was counted for each of the three levels.
    EXPECT_EQ(person.versusGames, 3);
    EXPECT_EQ(person.wins + person.losses + person.draws, 3);
}

} // namespace
