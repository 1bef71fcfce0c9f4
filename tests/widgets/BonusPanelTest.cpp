// The bonus panel of a 21: its layout, the texts of a known 21 read while it
// is open over the game window, and which clicks close it.

#include "PointerAndKeys.h"
#include "WidgetTestSupport.h"

#include "windows/frmMain.h"
#include "players/PlayerRecordFile.h"
#include "rules/TableDeal.h"
#include "windows/frmBonus.h"
#include "windows/frmCopyRight.h"

#include <QFrame>
#include <QLabel>

namespace {

// Values passed to CardAt as (S, A) and (S, K), the two cards the in-game test turns to make a 21.
// S and A are both 1 and K is 13.
constexpr int S = 1;
constexpr int A = 1, K = 13;

// Turns a twips rectangle into the pixel rectangle that a label's geometry is compared against.
QRect Box(int left, int top, int width, int height)
{
    return TwipsBox{left, top, width, height}.pixels();
}

// The seven panel texts of one known 21, in the order PanelTexts reads the seven filled labels.
// The in-game test expects the same seven strings from a real deal.
const BonusPanelTexts kBlackjackFlush{"ブラックジャックフラッシュ", "5", "メンガン", "80", "2", "10", "90"};

// Reads only the labels filled from the 21, in the same order as kBlackjackFlush, so one vector
// comparison checks every filled text at once.
std::vector<std::string> PanelTexts(const frmBonus& panel)
{
    std::vector<std::string> texts;
    for (QLabel* label : {panel.lblBonusName, panel.lblBonus, panel.lblBonusLevel, panel.lblBonusPoint,
             panel.lblGetCount, panel.lblGetPoint, panel.lblTotal})
        texts.push_back(label->text().toStdString());
    return texts;
}

TEST(BonusPanelTest, IsABorderlessPanelWithEveryLabelAtItsPlace)
{
    frmBonus panel(kBlackjackFlush, nullptr);
    EXPECT_TRUE(panel.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(panel.size(), QSize(514, 257));
    EXPECT_EQ(panel.palette().color(QPalette::Window), QColor(128, 128, 255));
    EXPECT_EQ(panel.Line1->geometry(), QRect(8, 184, 497, 1));

    // One row per label: its pixel box, its fixed text when it has one, and its horizontal
    // alignment.
    struct Case {
        QLabel* label;
        QRect box;
        const char* text; // nullptr: filled from the 21
        Qt::Alignment alignment;
    };
    for (const Case& c : std::initializer_list<Case>{
             {panel.lblBonusName, Box(120, 240, 7455, 495), nullptr, Qt::AlignLeft},
             {panel.lblBonus, Box(720, 1080, 735, 495), nullptr, Qt::AlignHCenter},
             {panel.Label3, Box(1560, 1080, 495, 495), "役", Qt::AlignLeft},
             {panel.lblBonusLevel, Box(2520, 1080, 2295, 495), nullptr, Qt::AlignHCenter},
             {panel.lblBonusPoint, Box(4920, 1080, 1575, 495), nullptr, Qt::AlignHCenter},
             {panel.Label6, Box(6720, 1080, 495, 495), "点", Qt::AlignLeft},
             {panel.lblGetCount, Box(720, 1920, 735, 495), nullptr, Qt::AlignHCenter},
             {panel.Label5, Box(1560, 1920, 495, 495), "枚", Qt::AlignLeft},
             {panel.Label1, Box(2280, 1920, 2535, 495), "枚数ボーナス", Qt::AlignLeft},
             {panel.lblGetPoint, Box(4920, 1920, 1575, 495), nullptr, Qt::AlignHCenter},
             {panel.Label2, Box(6720, 1920, 495, 495), "点", Qt::AlignLeft},
             {panel.Label7, Box(1680, 3000, 3255, 495), "合計　", Qt::AlignRight},
             {panel.lblTotal, Box(4920, 3000, 1575, 495), nullptr, Qt::AlignHCenter},
             {panel.Label4, Box(6720, 3000, 495, 495), "点", Qt::AlignLeft},
         }) {
        // Each expectation is tagged with the label's own text, since the loop gives no other way
        // to tell which row failed.
        const std::string name = c.label->text().toStdString();
        EXPECT_EQ(c.label->geometry(), c.box) << name;
        if (c.text) {
            EXPECT_EQ(c.label->text(), QString::fromUtf8(c.text));
        }
        // Only the horizontal bits are compared, so any vertical alignment set on the label does
        // not affect the check.
        EXPECT_EQ(c.label->alignment() & Qt::AlignHorizontal_Mask, c.alignment) << name;
        EXPECT_FALSE(c.label->autoFillBackground()) << name;
        EXPECT_TRUE(c.label->font().italic()) << name;
        // 20.25 point everywhere but 枚 at 21.75; only the grade is bold.
        EXPECT_EQ(c.label->font().pixelSize(), c.label == panel.Label5 ? 29 : 27) << name;
        // lblBonusLevel must be bold, and every other label checked here must not be.
        EXPECT_EQ(c.label->font().bold(), c.label == panel.lblBonusLevel) << name;
    }
}

class BonusPanelInGameTest : public WidgetFixture {
protected:
    // Runs the main menu first, then deals, seats two players and shows the table. It returns the
    // window that showTwoPlayerGame opened, so the test can click cards on it.
    frmMain& startTwoPlayerGame()
    {
        program->mainMenu(); // the settings
        program->twoPlayerGame().DealTwoPlayerTable();
        program->twoPlayerGame().seatPlayers({SeatedPlayer("あきら", 0), SeatedPlayer("ゆう", 1)});
        program->showTwoPlayerGame();
        return *program->existingTwoPlayerWindow();
    }
};

TEST_F(BonusPanelInGameTest, ShowsTheAceAndKingOfSpadesOverTheGameWindowUntilAClickOffTheCardPoints)
{
    frmMain& window = startTwoPlayerGame();
    std::vector<std::string> texts;
    bool openAfterCardPoints = false;
    bool closedByLabel = false;
    QPoint panelCentre;
    // This handler runs while frmBonus is shown modally, so everything about the open panel is
    // captured inside it. Checking after the clicks return would only find a closed panel.
    modal.dialogs["frmBonus"].push_back([&](QDialog& dialog) {
        auto& panel = static_cast<frmBonus&>(dialog);
        texts = PanelTexts(panel);
        panelCentre = panel.geometry().center();
        // A click on lblGetPoint must leave the panel open, and a click on Label3 must then close
        // it with Accepted. Both outcomes are recorded here and checked after the modal call
        // returns.
        Click(panel.lblGetPoint);
        openAfterCardPoints = panel.isVisible();
        Click(panel.Label3);
        closedByLabel = !panel.isVisible() && panel.result() == QDialog::Accepted;
    });
    // Turning (S, A) and then (S, K) makes the 21. The panel opens during these clicks, and the
    // handler above runs inside them.
    window.Image1_Click(CardAt(S, A));
    window.Image1_Click(CardAt(S, K));

    EXPECT_EQ(texts, (std::vector<std::string>{"ブラックジャックフラッシュ", "5", "メンガン", "80", "2", "10", "90"}));
    EXPECT_TRUE(openAfterCardPoints) << "a click on the card-count points does nothing";
    EXPECT_TRUE(closedByLabel);
    // The panel's centre may sit one pixel from the window's centre, which allows for rounding
    // when an odd size is halved.
    EXPECT_LE((panelCentre - window.frameGeometry().center()).manhattanLength(), 1) << "centred over the game window";
    // After the panel closes, the total of 90 appears in the first player's score label.
    EXPECT_EQ(window.lblScore1[0]->text(), QStringLiteral("90"));
}

TEST(BonusPanelClickTest, AClickOnThePanelOrAnyLabelButTheCardPointsClosesIt)
{
    auto labels = [](frmBonus& panel) {
        return std::vector<QLabel*>{panel.lblBonusName, panel.lblBonus, panel.Label3, panel.lblBonusLevel,
            panel.lblBonusPoint, panel.Label6, panel.lblGetCount, panel.Label5, panel.Label1, panel.Label2,
            panel.Label7, panel.lblTotal, panel.Label4};
    };
    // 13 is the number of labels in the list, and each one gets a fresh panel because a left click
    // closes the panel.
    for (int i = 0; i < 13; ++i) {
        frmBonus panel(kBlackjackFlush, nullptr);
        panel.show();
        QLabel* label = labels(panel)[i];
        // A right click first shows that it does not count as a click, before the left click
        // closes the panel.
        Click(label, Qt::RightButton);
        EXPECT_TRUE(panel.isVisible()) << "a right click is no click: " << label->text().toStdString();
        Click(label);
        EXPECT_FALSE(panel.isVisible()) << label->text().toStdString();
        EXPECT_EQ(panel.result(), QDialog::Accepted);
    }

    // lblGetPoint is left out of the list above because it is the one label that keeps the panel
    // open. A click on the panel itself must still close it.
    frmBonus panel(kBlackjackFlush, nullptr);
    panel.show();
    Click(panel.lblGetPoint);
    EXPECT_TRUE(panel.isVisible());
    Click(&panel);
    EXPECT_FALSE(panel.isVisible()) << "a click on the panel itself closes it";
}

TEST(BonusPanelClickTest, APressOnOneLabelReleasedOnAnotherIsNoClick)
{
    frmBonus panel(kBlackjackFlush, nullptr);
    panel.show();
    // The press and the release go to different labels, so neither label sees a whole click and
    // the panel must stay open.
    SendMouse(panel.lblGetPoint, QEvent::MouseButtonPress, Qt::LeftButton);
    SendMouse(panel.lblTotal, QEvent::MouseButtonRelease, Qt::LeftButton);
    EXPECT_TRUE(panel.isVisible());
}

} // namespace
