// Whole games through the real windows: from the title and ＳＴＡＲＴ through
// registration and seating to the stored results, and the one-player game
// from its hidden menu entry to its stored result.

#include "PointerAndKeys.h"
#include "WidgetTestSupport.h"

#include "windows/frmMain.h"
#include "windows/frmMain1.h"
#include "platform/ProgramFolder.h"
#include "windows/frmJoinup.h"
#include "windows/frmSelect.h"
#include "windows/frmBonus.h"
#include "windows/frmCopyRight.h"
#include "windows/frmTitle.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <set>

namespace {

constexpr int S = 1, H = 2, D = 3;
constexpr int A = 1, J = 11, Q = 12, K = 13;

// A player file's line: the name, then the 30 numbers.
std::string PlayerLine(const std::string& name, std::initializer_list<int> numbers)
{
    std::string line = "\"" + name + "\"";
    for (int n : numbers)
        line += "," + std::to_string(n);
    return line + "\r\n";
}

class WholeGameTest : public WidgetFixture {
protected:
    GameState& state() { return program->twoPlayerGame().state(); }

    // The next registration window: the name typed over "名前", then ＯＫ.
    void answerJoinupWith(const QString& name)
    {
        modal.dialogs["frmJoinup"].push_back([name](QDialog& dialog) {
            auto& joinup = static_cast<frmJoinup&>(dialog);
            joinup.txtName->selectAll();
            CommitText(joinup.txtName, name);
            Click(joinup.btnOK);
        });
    }

    std::string playerFile(int id) const
    {
        return ReadFileBytes(PlayerFilePath(folder.path(), static_cast<std::int16_t>(id)));
    }
};

TEST_F(WholeGameTest, ATwoPlayerGameFromTheTitleToBothStoredPlayerFiles)
{
    stride->set(1); // table position p holds deck card p
    program->start();
    Click(program->titleWindow()->picMain);
    frmCopyRight* menu = program->existingMainMenu();
    ASSERT_NE(menu, nullptr);

    // ＳＴＡＲＴ: two players registered under the free IDs 0 and 1, then seated.
    bool accepted = false;
    modal.dialogs["frmSelect"].push_back([&](QDialog& dialog) {
        auto& select = static_cast<frmSelect&>(dialog);
        answerJoinupWith(QString::fromUtf8("あきら"));
        Click(select.lblJoinup);
        Click(select.lblNext);
        answerJoinupWith(QString::fromUtf8("ゆう"));
        Click(select.lblJoinup);
        Click(select.lblBack);
        Click(select.lblSelect); // Player1
        EXPECT_TRUE(select.isVisible());
        Click(select.lblNext);
        Click(select.lblSelect); // Player2: the game starts
        accepted = !select.isVisible() && select.result() == QDialog::Accepted;
    });
    SendMouse(menu->lblBattle, QEvent::MouseButtonPress, Qt::LeftButton);
    EXPECT_TRUE(accepted);
    EXPECT_EQ(modal.dialogsOpened, (std::vector<std::string>{"frmSelect", "frmJoinup", "frmJoinup"}));

    frmMain* window = program->existingTwoPlayerWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(window->lblPlayer[0]->text(), QString::fromUtf8("あきら"));
    EXPECT_EQ(window->lblPlayer[1]->text(), QString::fromUtf8("ゆう"));
    EXPECT_EQ(program->settings().nextPlayerId, 2);

    // To keep the game short, every card the script does not play is taken
    // off the table in the game's state alone (its cell still shows a back,
    // but the script never clicks it).
    const std::set<int> played = {CardAt(S, 10), CardAt(S, 5), CardAt(D, 10), CardAt(D, 9), CardAt(D, 5),
        CardAt(S, A), CardAt(S, K)};
    for (int p = 1; p <= 52; ++p) {
        if (!played.count(p))
            state().board[p].onTable = false;
    }

    std::vector<std::string> panel;
    modal.dialogs["frmBonus"].push_back([&](QDialog& dialog) {
        auto& bonus = static_cast<frmBonus&>(dialog);
        for (QLabel* label : {bonus.lblBonusName, bonus.lblBonus, bonus.lblBonusLevel, bonus.lblBonusPoint,
                 bonus.lblGetCount, bonus.lblGetPoint, bonus.lblTotal})
            panel.push_back(label->text().toStdString());
        Click(bonus.lblTotal); // any click but on the card-count points closes it
    });
    auto turn = [&](std::initializer_list<int> positions) {
        for (int p : positions)
            window->Image1_Click(p);
    };

    turn({CardAt(S, 10), CardAt(S, 5)});
    window->imgEnd_Click(); // 15: 6 points to Player2, whose turn it is now
    turn({CardAt(D, 10), CardAt(D, 9), CardAt(D, 5)}); // 24: bust, 3 x 3 points to Player1
    turn({CardAt(S, A), CardAt(S, K)});                // 21: 10 + 80 for Player1
    EXPECT_EQ(panel, (std::vector<std::string>{"ブラックジャックフラッシュ", "5", "メンガン", "80", "2", "10", "90"}));
    EXPECT_EQ(window->lblScore1[0]->text(), QStringLiteral("99"));
    EXPECT_EQ(window->lblScore1[1]->text(), QStringLiteral("6"));
    turn({CardAt(D, 10), CardAt(D, 9)});
    window->imgEnd_Click(); // 19: 3 points, and the five of diamonds is left
    turn({CardAt(D, 5)});
    window->imgEnd_Click(); // the last card: 30 points, and the stop scores nothing

    EXPECT_EQ(modal.messages(),
        (std::vector<std::string>{"１５以下なので相手に6ポイントが入ります。", "２1を超えてしまいました",
            "おめでとう！２１になりました。", "１９なので3ポイントが入ります。",
            "最後の一枚をとったので３０ポイント入ります。", "プレイヤー１の勝ちです"}));
    EXPECT_EQ(state().scores, (std::array<std::int16_t, 2>{132, 6}));
    EXPECT_EQ(playerFile(0),
        PlayerLine("あきら", {0, 0, 1, 1, 0, 0, 0, 132, 0, 132, 0, 132, /* versusHands */ 1, 0, 0, 0, 0, 0, 1, 0, 0,
                                 /* soloHands */ 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(playerFile(1),
        PlayerLine("ゆう", {1, 0, 1, 0, 1, 0, 0, 6, 0, 6, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    // The game window is gone and the menu is back.
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(program->existingTwoPlayerWindow(), nullptr);
    EXPECT_EQ(programEnded, 0);
}

TEST_F(WholeGameTest, AOnePlayerGameFromItsHiddenEntryToTheStoredResult)
{
    stride->set(1);
    frmCopyRight& menu = program->mainMenu();
    menu.showCentred();
    modal.dialogs["frmSelect1"].push_back([&](QDialog& dialog) {
        auto& select = static_cast<frmSelect1&>(dialog);
        answerJoinupWith(QString::fromUtf8("ひかる"));
        Click(select.lblJoinup);
        Click(select.lblSelect);
    });
    menu.lblSingle_Click();

    frmMain1* window = program->existingOnePlayerWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(window->lblPlayer[0]->text(), QString::fromUtf8("ひかる"));
    EXPECT_EQ(window->lblLife->text(), QStringLiteral("5"));

    auto turn = [&](std::initializer_list<int> positions) {
        for (int p : positions)
            window->Image1_Click(p);
    };
    turn({CardAt(H, 10), CardAt(H, 8)});
    window->imgEnd_Click(); // 18: 2 points, the cards go back face down
    turn({CardAt(S, K), CardAt(S, Q), CardAt(S, 2)}); // 22: 1 x 3 points, 2 lives
    EXPECT_EQ(window->lblScore1->text(), QStringLiteral("5"));
    EXPECT_EQ(window->lblLife->text(), QStringLiteral("3"));
    turn({CardAt(S, J), CardAt(S, 10), CardAt(S, 3)}); // 23: 2 x 3 points, 1 life left
    turn({CardAt(S, 9), CardAt(S, 8), CardAt(S, 7)});  // 24: 3 x 3 points, -1 lives: the end

    EXPECT_EQ(modal.messages(),
        (std::vector<std::string>{"１８なので2ポイントが入ります。", "２1を超えてしまいました", "２1を超えてしまいました",
            "２1を超えてしまいました"}));
    // Against the new record: versusGames from the seat, and the high score.
    EXPECT_EQ(playerFile(0), PlayerLine("ひかる", {0, 0, 1, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                      0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(program->existingOnePlayerWindow(), nullptr);
    EXPECT_EQ(programEnded, 0);
}

} // namespace
