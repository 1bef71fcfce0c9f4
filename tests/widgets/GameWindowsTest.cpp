// The two game windows: their layout, what the table and the panel show
// after a deal and after each click, the menu entries, the close box, and a
// game that ends inside a click.

#include "PointerAndKeys.h"
#include "WidgetTestSupport.h"

#include "windows/frmMain.h"
#include "windows/frmMain1.h"
#include "platform/ProgramFolder.h"
#include "qt/QtPictures.h"
#include "players/PlayerRecordFile.h"
#include "rules/TableDeal.h"
#include "windows/frmCopyRight.h"
#include "windows/frmStaff.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPair>
#include <QPointer>
#include <QSet>

#include <algorithm>
#include <filesystem>

namespace {

// Checks the two game windows the program object builds: their frames, menus and twip-based
// layout, what the deal and each click put in the cells and the panel, and every way a game ends.
// A game can end through the menu, the close box, the last card or the last life, returning to the
// menu or ending the program. The fixture supplies the program, the menu window, a temporary
// folder for the settings and player files, the modal recorder with scripted answers and dialog
// callbacks, and a programEnded counter. Small helpers convert twip boxes to pixels, read label
// colours and sample a cell's picture. A separate test without the fixture counts the random
// seeding done per window.
constexpr int S = 1, D = 3;
constexpr int A = 1, K = 13;

// Layout numbers in these tests are twips as drawn; TwipsBox::pixels gives the pixel rectangle the
// widgets use. For example, a 615 by 900 twip card comes out at the 41 by 60 pixels checked in
// ExpectTableAt.
QRect Box(int left, int top, int width, int height)
{
    return TwipsBox{left, top, width, height}.pixels();
}

QColor TextColour(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}

// The background is the central widget's palette colour, not the main window's own.
QColor AreaColour(const QMainWindow& window)
{
    return window.centralWidget()->palette().color(QPalette::Window);
}

// Whether the cell shows exactly this picture, drawn as it is (not greyed).
bool ShowsPicture(QLabel* cell, const QPixmap& picture)
{
    // Both images are converted to RGB32 so their pixels compare as plain values whatever the
    // source format. Only the four fixed points are compared, and all of them lie inside a 41 by
    // 60 cell. Two pictures that agree at those points still pass.
    const QImage shown = cell->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expected = picture.toImage().convertToFormat(QImage::Format_RGB32);
    for (QPoint at : {QPoint(20, 30), QPoint(8, 12), QPoint(33, 48), QPoint(20, 5)}) {
        if (shown.pixel(at) != expected.pixel(at))
            return false;
    }
    return true;
}

class GameWindowsTest : public GameWindowFixture {
protected:
    QPixmap back(QWidget& window) const
    {
        // Loaded at the window's device pixel ratio so that it matches what a cell draws on this
        // screen.
        return LoadPictureFile(program->settings().cardBackPath, window.devicePixelRatioF());
    }
};

// The table and panel checks that both windows share, by window type.
template <typename Window>
void ExpectTableAt(Window& window, int tableTop)
{
    // A few cells at their grid places: position 1 in the top row, 52 at
    // the right of the second, 2 at row 5, column 3.
    EXPECT_EQ(window.Image1[1]->geometry(), Box(1080, tableTop, 615, 900));
    // Rows are 1080 twips apart: 52 sits one row below the top, while 2 and 43 are five rows down,
    // at the two ends of that row.
    EXPECT_EQ(window.Image1[52]->geometry(), Box(5280, tableTop + 1080, 615, 900));
    EXPECT_EQ(window.Image1[2]->geometry(), Box(2760, tableTop + 5 * 1080, 615, 900));
    EXPECT_EQ(window.Image1[43]->geometry(), Box(6120, tableTop + 5 * 1080, 615, 900));

    // 52 cells, no two in one place, none in the four corners.
    QSet<QPair<int, int>> places;
    // Every cell exists and measures 41 by 60. places keeps top-left corners, so a count of 52
    // means no two cells share a place.
    for (int p = 1; p <= 52; ++p) {
        ASSERT_NE(window.Image1[p], nullptr) << p;
        EXPECT_EQ(window.Image1[p]->size(), QSize(41, 60)) << p;
        places.insert({window.Image1[p]->x(), window.Image1[p]->y()});
    }
    EXPECT_EQ(places.size(), 52);
    // The outer columns, at 240 and 6120 twips, in the top row and six rows down. Neither a cell
    // nor any other child widget lies at those four corners.
    for (QRect corner : {Box(240, tableTop, 615, 900), Box(6120, tableTop, 615, 900),
             Box(240, tableTop + 6 * 1080, 615, 900), Box(6120, tableTop + 6 * 1080, 615, 900)}) {
        EXPECT_FALSE(places.contains({corner.x(), corner.y()})) << corner.x() << "," << corner.y();
        EXPECT_EQ(window.centralWidget()->childAt(corner.center()), nullptr);
    }
}

template <typename Window>
void ExpectWindowFrame(
    Window& window, const QString& caption, QColor background, const QString& endCaption, int outerHeight)
{
    EXPECT_EQ(window.windowTitle(), caption);
    EXPECT_EQ(AreaColour(window), background);
    // Minimise and close but no maximise. Delete-on-close is what lets the tests below watch a
    // closed window vanish with a QPointer.
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.testAttribute(Qt::WA_DeleteOnClose));

    // Shown, the area below the menu bar holds every label, picture and cell
    // whole, and is at least the outer size less a sizable frame.
    window.show();
    const QWidget* area = window.centralWidget();
    // 705 and outerHeight are outer sizes; the check allows 8 pixels across and 31 + 20 down for
    // the frame, the title and the menu bar.
    EXPECT_GE(area->width(), 705 - 8);
    EXPECT_GE(area->height(), outerHeight - 31 - 20);
    // Every label in the area must lie wholly inside it, whatever its text.
    for (const QLabel* label : area->findChildren<QLabel*>())
        EXPECT_TRUE(area->rect().contains(label->geometry())) << label->text().toStdString();

    // 戻る opens タイトルに戻る and 終了; スタッフ is a command on the bar itself.
    EXPECT_EQ(window.mnuBack->title(), QString::fromUtf8("戻る(&B)"));
    // Exactly these two entries, in this order.
    EXPECT_EQ(window.mnuBack->actions(), (QList<QAction*>{window.mnuTitle, window.mnuEnd}));
    EXPECT_EQ(window.mnuTitle->text(), QString::fromUtf8("タイトルに戻る(&T)"));
    EXPECT_EQ(window.mnuEnd->text(), endCaption);
    EXPECT_EQ(window.mnuStaff->text(), QString::fromUtf8("スタッフ(&S)"));
    // No submenu: スタッフ runs directly from the bar.
    EXPECT_EQ(window.mnuStaff->menu(), nullptr);
    EXPECT_TRUE(window.menuBar()->actions().contains(window.mnuStaff));

    // The stop and island pictures stretched to their boxes, the stop one in
    // a thin border.
    EXPECT_TRUE(window.imgEnd->hasScaledContents());
    EXPECT_EQ(window.imgEnd->frameShape(), QFrame::Box);
    EXPECT_EQ(window.imgEnd->lineWidth(), 1);
    EXPECT_FALSE(window.imgEnd->pixmap().isNull());
    EXPECT_TRUE(window.Image2->hasScaledContents());
    EXPECT_FALSE(window.Image2->pixmap().isNull());
}

TEST_F(GameWindowsTest, TheTwoPlayerWindowIsLaidOutAsDrawn)
{
    frmMain& window = program->twoPlayerWindow();
    // Green area, caption Flipstakes, and the table's top at 480 twips.
    ExpectWindowFrame(window, QStringLiteral("Flipstakes"), QColor(0, 128, 0), QString::fromUtf8("終了(&E)"), 560);
    ExpectTableAt(window, 480);
    EXPECT_FALSE(window.windowIcon().isNull());

    struct Case {
        QLabel* label;
        QRect box;
        const char* text;
        Qt::Alignment alignment;
        int pixelSize;
    };
    // Each label's twip box, starting text, horizontal alignment and pixel size; none paints its
    // own background, so the area's colour shows through.
    for (const Case& c : std::initializer_list<Case>{
             {window.lblPlayer[0], Box(7320, 1440, 2175, 255), "Player1", Qt::AlignLeft, 16},
             {window.lblScore1[0], Box(7680, 1920, 2415, 495), "P", Qt::AlignRight, 32},
             {window.lblPlayer[1], Box(7320, 2880, 2175, 255), "Player2", Qt::AlignLeft, 16},
             {window.lblScore1[1], Box(7680, 3480, 2415, 495), "P", Qt::AlignRight, 32},
             {window.Label2, Box(8280, 4680, 1335, 255), "カードの合計", Qt::AlignLeft, 16},
             {window.lblPoint, Box(8160, 5160, 1455, 495), "0", Qt::AlignHCenter, 32},
             {window.Label3, Box(7440, 7800, 2895, 255), "Presented By Quillorne", Qt::AlignHCenter, 16},
         }) {
        EXPECT_EQ(c.label->geometry(), c.box) << c.text;
        EXPECT_EQ(c.label->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(c.label->alignment() & Qt::AlignHorizontal_Mask, c.alignment) << c.text;
        EXPECT_EQ(c.label->font().pixelSize(), c.pixelSize) << c.text;
        EXPECT_FALSE(c.label->autoFillBackground()) << c.text;
    }
    EXPECT_EQ(window.Label1->geometry(), Box(7320, 360, 3135, 495));
    EXPECT_EQ(window.Label1->text(), QStringLiteral("Flipstakes"));
    EXPECT_EQ(window.imgEnd->geometry(), Box(8280, 5880, 1245, 765));
    EXPECT_EQ(window.Image2->geometry(), Box(7920, 6960, 1800, 600));
    // The rules are given in pixels: a vertical one at x 472 down the whole area, and a horizontal
    // one from there across 233 pixels to x 705.
    EXPECT_EQ(window.Line1->geometry(), QRect(472, 0, 1, 561));
    EXPECT_EQ(window.Line2->geometry(), QRect(472, 296, 233, 1));

    // Player1 moves first.
    EXPECT_EQ(TextColour(window.lblPlayer[0]), QColor(255, 255, 0));
    EXPECT_EQ(TextColour(window.lblPlayer[1]), QColor(0, 0, 0));
}

TEST_F(GameWindowsTest, TheOnePlayerWindowIsLaidOutAsDrawnWithItsTable120TwipsHigher)
{
    // Dealt before the window is fetched, so the labels already hold the dealt score and lives.
    program->onePlayerGame().DealOnePlayerTable();
    frmMain1& window = program->onePlayerWindow();
    ExpectWindowFrame(window, QString::fromUtf8("Flipstakes　一人用モード"), QColor(0, 128, 128),
        QString::fromUtf8("終了する(&E)"), 551);
    // The table's top is at 360 twips, 120 above the two-player window's 480.
    ExpectTableAt(window, 360);

    struct Case {
        QLabel* label;
        QRect box;
        Qt::Alignment alignment;
    };
    for (const Case& c : std::initializer_list<Case>{
             {window.lblPlayer[0], Box(7320, 1440, 2175, 255), Qt::AlignLeft},
             {window.lblScore1, Box(7680, 2040, 2415, 495), Qt::AlignRight},
             {window.Label4, Box(7320, 3120, 2895, 255), Qt::AlignLeft},
             {window.lblLife, Box(7680, 3720, 2415, 495), Qt::AlignRight},
             {window.Label2, Box(7320, 5280, 1335, 255), Qt::AlignLeft},
             {window.lblPoint, Box(8640, 5280, 1455, 495), Qt::AlignRight},
             {window.Label3, Box(7440, 7800, 2895, 255), Qt::AlignHCenter},
         }) {
        EXPECT_EQ(c.label->geometry(), c.box) << c.label->text().toStdString();
        EXPECT_EQ(c.label->alignment() & Qt::AlignHorizontal_Mask, c.alignment) << c.label->text().toStdString();
    }
    EXPECT_EQ(window.Label4->text(), QString::fromUtf8("残りライフ"));
    EXPECT_EQ(TextColour(window.Label4), QColor(255, 128, 128));
    EXPECT_EQ(TextColour(window.lblPlayer[0]), QColor(255, 255, 0));
    EXPECT_EQ(window.imgEnd->geometry(), Box(8280, 6120, 1245, 765));
    EXPECT_EQ(window.Image2->geometry(), Box(7440, 7080, 1800, 600));
    EXPECT_EQ(window.Line1->geometry(), QRect(472, 0, 1, 545));
    EXPECT_EQ(window.Line2->geometry(), QRect(472, 320, 225, 1));
    // The deal has filled the labels that start out empty.
    EXPECT_EQ(window.lblScore1->text(), QStringLiteral("0"));
    // The deal starts the one-player game with 5 lives.
    EXPECT_EQ(window.lblLife->text(), QStringLiteral("5"));
}

TEST_F(GameWindowsTest, ControlsKeepTheirPlacesWhenTheWindowIsResized)
{
    frmMain& window = startTwoPlayerGame();
    const QRect cell = window.Image1[2]->geometry();
    const QRect stop = window.imgEnd->geometry();
    // The controls have fixed geometry, so growing the window moves nothing.
    window.resize(window.width() + 200, window.height() + 100);
    EXPECT_EQ(window.Image1[2]->geometry(), cell);
    EXPECT_EQ(window.imgEnd->geometry(), stop);
    // Even shrinking below the content leaves every control where it was.
    window.resize(300, 200);
    EXPECT_EQ(window.Image1[2]->geometry(), cell);
}

TEST_F(GameWindowsTest, TheDealShowsABackInEveryCellAndTheNamesAndScoresInThePanel)
{
    frmMain& window = startTwoPlayerGame();
    EXPECT_TRUE(window.isVisible());
    // Starting the game hides the menu window.
    EXPECT_FALSE(menu->isVisible());
    const QPixmap backPicture = back(window);
    ASSERT_FALSE(backPicture.isNull());
    for (int p = 1; p <= 52; ++p) {
        EXPECT_TRUE(window.Image1[p]->isClickable()) << p;
        EXPECT_TRUE(ShowsPicture(window.Image1[p], backPicture)) << p;
    }
    EXPECT_EQ(window.lblPlayer[0]->text(), QString::fromUtf8("あきら"));
    EXPECT_EQ(window.lblPlayer[1]->text(), QString::fromUtf8("ゆう"));
    EXPECT_EQ(window.lblScore1[0]->text(), QStringLiteral("0"));
    EXPECT_EQ(window.lblScore1[1]->text(), QStringLiteral("0"));
    EXPECT_EQ(window.lblPoint->text(), QStringLiteral("0"));
}

TEST_F(GameWindowsTest, ADealDecodesTheBackPictureOnceNotFiftyTwoTimes)
{
    program->twoPlayerWindow(); // its own pictures are loaded with it
    // The window's own pictures are decoded when it is created, so the cache is cleared
    // afterwards. The count then covers only the deal and showGame: a single back picture for all
    // 52 cells.
    ClearPictureCache();
    program->twoPlayerGame().DealTwoPlayerTable();
    program->twoPlayerWindow().showGame();
    EXPECT_EQ(DecodedPictureCount(), 1);
}

TEST_F(GameWindowsTest, AClickedCellShowsItsFaceUngreyedTakesNoMoreClicksAndAddsToTheTotal)
{
    frmMain& window = startTwoPlayerGame();
    QtClickableLabel* cell = window.Image1[CardAt(D, 9)];
    Click(cell);
    // Faces are loaded from the card folder at the same device pixel ratio as the window.
    const QPixmap face = LoadPictureFile(TwoPlayerFacePath(settings().cardFolder, CardAt(D, 9)),
        window.devicePixelRatioF());
    ASSERT_FALSE(face.isNull());
    EXPECT_TRUE(ShowsPicture(cell, face));
    EXPECT_FALSE(cell->isClickable());
    EXPECT_EQ(window.lblPoint->text(), QStringLiteral("9"));

    Click(cell); // a face-up card is not counted twice
    EXPECT_EQ(window.lblPoint->text(), QStringLiteral("9"));
    // A second click on the same card adds no card to the turn.
    EXPECT_EQ(state().turnCardCount, 1);

    // Not a left click, not a click.
    Click(window.Image1[CardAt(D, 5)], Qt::RightButton);
    EXPECT_EQ(state().turnCardCount, 1);
    Click(window.Image1[CardAt(D, 5)]);
    // 9 + 5 = 14.
    EXPECT_EQ(window.lblPoint->text(), QStringLiteral("14"));
}

TEST_F(GameWindowsTest, ABustTellsSoLaysTheCardsBackAndTheOpponentTurnsYellow)
{
    frmMain& window = startTwoPlayerGame();
    // 10 + 9 + 5 = 24 busts: the opponent gets 9 and the turn, and the three cards go back face
    // down and clickable.
    for (int p : {CardAt(D, 10), CardAt(D, 9), CardAt(D, 5)})
        Click(window.Image1[p]);

    EXPECT_EQ(modal.messages(), (std::vector<std::string>{"２1を超えてしまいました"}));
    const QPixmap backPicture = back(window);
    for (int p : {CardAt(D, 10), CardAt(D, 9), CardAt(D, 5)}) {
        EXPECT_TRUE(window.Image1[p]->isClickable()) << p;
        EXPECT_TRUE(ShowsPicture(window.Image1[p], backPicture)) << p;
    }
    EXPECT_EQ(window.lblPoint->text(), QStringLiteral("0"));
    EXPECT_EQ(window.lblScore1[0]->text(), QStringLiteral("0"));
    EXPECT_EQ(window.lblScore1[1]->text(), QStringLiteral("9"));
    EXPECT_EQ(TextColour(window.lblPlayer[0]), QColor(0, 0, 0));
    EXPECT_EQ(TextColour(window.lblPlayer[1]), QColor(255, 255, 0));
}

TEST_F(GameWindowsTest, AStopTakesTheTurnedCardsOffAndTheirCellsShowNothing)
{
    frmMain& window = startTwoPlayerGame();
    // A stop at 10 + 9 = 19 scores 3 for seat 0. The turned cells are left with no picture and
    // take no clicks, and the total goes back to 0.
    Click(window.Image1[CardAt(D, 10)]);
    Click(window.Image1[CardAt(D, 9)]);
    Click(window.imgEnd);
    EXPECT_EQ(modal.messages(), (std::vector<std::string>{"１９なので3ポイントが入ります。"}));
    for (int p : {CardAt(D, 10), CardAt(D, 9)}) {
        EXPECT_TRUE(window.Image1[p]->pixmap().isNull()) << p;
        EXPECT_FALSE(window.Image1[p]->isClickable()) << p;
    }
    EXPECT_EQ(window.lblScore1[0]->text(), QStringLiteral("3"));
    EXPECT_EQ(window.lblPoint->text(), QStringLiteral("0"));
}

TEST_F(GameWindowsTest, ATwentyOneShowsTheBonusPanelOverTheWindow)
{
    frmMain& window = startTwoPlayerGame();
    QWidget* panelParent = nullptr;
    // The callback runs while the dialog is open and records its parent.
    modal.dialogs["frmBonus"].push_back([&](QDialog& panel) { panelParent = panel.parentWidget(); });
    Click(window.Image1[CardAt(S, A)]);
    Click(window.Image1[CardAt(S, K)]);
    EXPECT_EQ(modal.dialogsOpened, (std::vector<std::string>{"frmBonus"}));
    EXPECT_EQ(panelParent, &window);
    // A plus K makes 21, worth 90 to seat 0.
    EXPECT_EQ(window.lblScore1[0]->text(), QStringLiteral("90"));
}

TEST_F(GameWindowsTest, ATwentyOneThatTakesTheLastCardsEndsTheGameInsideTheClick)
{
    frmMain& window = startTwoPlayerGame();
    // Only these two cards stay on the table, so the 21 also takes the last card.
    leaveOnlyOnTable({CardAt(S, A), CardAt(S, K)});
    QPointer<frmMain> watched(&window);
    Click(window.Image1[CardAt(S, A)]);
    Click(window.Image1[CardAt(S, K)]); // 21, the last card: the window closes in here

    EXPECT_EQ(modal.messages(), (std::vector<std::string>{"おめでとう！２１になりました。",
                                    "最後の一枚をとったので３０ポイント入ります。", "プレイヤー１の勝ちです"}));
    EXPECT_EQ(program->existingTwoPlayerWindow(), nullptr);
    EXPECT_TRUE(menu->isVisible());
    // Still alive after the click: the close has only hidden it until the deferred deletes run.
    ASSERT_TRUE(watched);
    EXPECT_FALSE(watched->isVisible());
    DeleteClosedWindows();
    EXPECT_FALSE(watched) << "the closed window deletes itself once its event is over";
    EXPECT_TRUE(FileExists(PlayerFilePath(folder.path(), 0)));
    // Ending a game returns to the menu; it does not end the program.
    EXPECT_EQ(programEnded, 0);
}

TEST_F(GameWindowsTest, AStopThatTakesTheLastCardEndsTheGameAndShowsTheMenu)
{
    frmMain& window = startTwoPlayerGame();
    // One card left, so the stop that follows taking it ends the game.
    leaveOnlyOnTable({CardAt(D, 5)});
    QPointer<frmMain> watched(&window);
    Click(window.Image1[CardAt(D, 5)]);
    Click(window.imgEnd);
    EXPECT_EQ(modal.messages(),
        (std::vector<std::string>{"最後の一枚をとったので３０ポイント入ります。", "プレイヤー１の勝ちです"}));
    EXPECT_EQ(program->existingTwoPlayerWindow(), nullptr);
    EXPECT_TRUE(menu->isVisible());
    DeleteClosedWindows();
    EXPECT_FALSE(watched);
}

TEST_F(GameWindowsTest, AOnePlayerGameThatRunsOutOfLivesEndsInsideTheClick)
{
    frmMain1& window = startOnePlayerGame();
    // Lives set to 1 so that this one bust ends the game.
    onePlayerState().lives = 1;
    QPointer<frmMain1> watched(&window);
    for (int p : {CardAt(D, 10), CardAt(D, 9), CardAt(D, 5)})
        Click(window.Image1[p]); // a bust: -1 lives, and the check ends the game

    EXPECT_EQ(modal.messages(), (std::vector<std::string>{"２1を超えてしまいました"}));
    EXPECT_EQ(program->existingOnePlayerWindow(), nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(FileExists(PlayerFilePath(folder.path(), 0)));
    DeleteClosedWindows();
    EXPECT_FALSE(watched);
}

TEST_F(GameWindowsTest, TheOnePlayerPanelFollowsScoreLivesAndTotal)
{
    frmMain1& window = startOnePlayerGame();
    Click(window.Image1[CardAt(D, 10)]);
    Click(window.Image1[CardAt(D, 8)]);
    EXPECT_EQ(window.lblPoint->text(), QStringLiteral("18"));
    Click(window.imgEnd);
    EXPECT_EQ(window.lblScore1->text(), QStringLiteral("2"));
    EXPECT_EQ(window.lblPoint->text(), QStringLiteral("0"));
    EXPECT_TRUE(window.Image1[CardAt(D, 10)]->isClickable()) << "a one-player stop lays the cards back";
    for (int p : {CardAt(D, 10), CardAt(D, 9), CardAt(D, 5)})
        Click(window.Image1[p]);
    EXPECT_EQ(window.lblLife->text(), QStringLiteral("3"));
    EXPECT_EQ(window.lblScore1->text(), QStringLiteral("11"));
    EXPECT_TRUE(window.Image1[CardAt(D, 10)]->pixmap().isNull()) << "a one-player bust takes the cards off";
}

TEST_F(GameWindowsTest, MenuTitleAnsweredNoChangesNothingInEitherWindow)
{
    frmMain& two = startTwoPlayerGame();
    Click(two.Image1[CardAt(D, 10)]);
    // A snapshot of the game state, taken to show that answering no changes nothing.
    const GameState before = state();
    // No answer is queued, so the question is answered no.
    two.mnuTitle->trigger();
    EXPECT_EQ(modal.said, (std::vector<std::string>{"? 結果を保存せずに戻ります。よろしいですか？"}));
    EXPECT_EQ(state(), before);
    EXPECT_EQ(program->existingTwoPlayerWindow(), &two);
    EXPECT_TRUE(two.isVisible());
    EXPECT_FALSE(menu->isVisible());

    // Closed before the one-player game starts; its question is again answered no.
    two.close();
    frmMain1& one = startOnePlayerGame();
    const GameState beforeOne = onePlayerState();
    one.mnuTitle->trigger();
    EXPECT_EQ(onePlayerState(), beforeOne);
    EXPECT_TRUE(one.isVisible());
    EXPECT_FALSE(menu->isVisible());
}

TEST_F(GameWindowsTest, MenuTitleAnsweredYesClosesTheTwoPlayerWindowDealsAfreshAndShowsTheMenu)
{
    frmMain& window = startTwoPlayerGame();
    Click(window.Image1[CardAt(D, 10)]);
    QPointer<frmMain> watched(&window);
    // The next question the recorder sees is answered yes.
    modal.answers = {true};
    window.mnuTitle->trigger();

    DeleteClosedWindows();
    EXPECT_FALSE(watched);
    EXPECT_TRUE(menu->isVisible());
    // The next START's table is already laid; a new window shows it.
    EXPECT_EQ(program->existingTwoPlayerWindow(), nullptr);
    // The fresh deal has zeroed both scores.
    EXPECT_EQ(state().scores, (std::array<std::int16_t, 2>{0, 0}));
    // Creates a new window for the dealt table; it is not shown until START.
    frmMain& next = program->twoPlayerWindow();
    EXPECT_FALSE(next.isVisible());
    EXPECT_TRUE(next.Image1[CardAt(D, 10)]->isClickable());
    EXPECT_EQ(next.lblScore1[0]->text(), QStringLiteral("0"));
    // Going back to the title writes no player file.
    EXPECT_FALSE(FileExists(PlayerFilePath(folder.path(), 0)));
    EXPECT_EQ(programEnded, 0);
}

TEST_F(GameWindowsTest, MenuTitleAnsweredYesClosesTheOnePlayerWindowAndShowsTheMenu)
{
    frmMain1& window = startOnePlayerGame();
    QPointer<frmMain1> watched(&window);
    modal.answers = {true};
    window.mnuTitle->trigger();
    DeleteClosedWindows();
    EXPECT_FALSE(watched);
    EXPECT_EQ(program->existingOnePlayerWindow(), nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(FileExists(PlayerFilePath(folder.path(), 0)));
}

TEST_F(GameWindowsTest, MenuEndAnsweredNoGoesOnAndYesEndsTheTwoPlayerRunWritingTheSettings)
{
    frmMain& window = startTwoPlayerGame();
    // Removed first, so that only a write during the test can bring the file back.
    std::filesystem::remove(SettingsFilePath(folder.path()));
    // Answered no: the program runs on and no settings are written.
    window.mnuEnd->trigger();
    EXPECT_EQ(modal.said, (std::vector<std::string>{"? このゲーム結果は保存されませんがよろしいですか？"}));
    EXPECT_EQ(programEnded, 0);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(FileExists(SettingsFilePath(folder.path())));

    modal.answers = {true};
    window.mnuEnd->trigger();
    // A yes ends the program once and writes the settings file again.
    EXPECT_EQ(programEnded, 1);
    EXPECT_TRUE(FileExists(SettingsFilePath(folder.path())));
    EXPECT_FALSE(FileExists(PlayerFilePath(folder.path(), 0)));
    EXPECT_FALSE(menu->isVisible()) << "the run ends without showing the menu";
}

TEST_F(GameWindowsTest, MenuEndAnsweredYesEndsTheOnePlayerRunWithoutWritingTheSettings)
{
    frmMain1& window = startOnePlayerGame();
    // Removed so that the check below shows the one-player end writes no settings.
    std::filesystem::remove(SettingsFilePath(folder.path()));
    window.mnuEnd->trigger();
    EXPECT_EQ(programEnded, 0);
    modal.answers = {true};
    window.mnuEnd->trigger();
    EXPECT_EQ(programEnded, 1);
    EXPECT_FALSE(FileExists(SettingsFilePath(folder.path())));
    EXPECT_FALSE(FileExists(PlayerFilePath(folder.path(), 0)));
}

TEST_F(GameWindowsTest, TheCloseBoxAsksNothingWritesNothingAndShowsTheMenu)
{
    frmMain& window = startTwoPlayerGame();
    // The settings file's bytes before closing; they must be unchanged afterwards.
    const std::string settings = ReadFileBytes(SettingsFilePath(folder.path()));
    // The close box asks nothing and writes no player file.
    window.close();
    EXPECT_TRUE(modal.said.empty());
    EXPECT_EQ(program->existingTwoPlayerWindow(), nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(ReadFileBytes(SettingsFilePath(folder.path())), settings);
    EXPECT_FALSE(FileExists(PlayerFilePath(folder.path(), 0)));

    frmMain1& one = startOnePlayerGame();
    one.close();
    EXPECT_EQ(program->existingOnePlayerWindow(), nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(programEnded, 0);
}

TEST_F(GameWindowsTest, MenuStaffOpensTheStaffRollModallyOverEitherWindow)
{
    frmMain& two = startTwoPlayerGame();
    std::vector<QWidget*> parents;
    auto look = [&](QDialog& dialog) {
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.isModal());
        parents.push_back(dialog.parentWidget());
    };
    // Two callbacks queued, one for each opening. Each checks that the dialog is shown and modal
    // while it is open and records its parent.
    modal.dialogs["frmStaff"] = {look, look};
    two.mnuStaff->trigger();
    two.close();
    frmMain1& one = startOnePlayerGame();
    one.mnuStaff->trigger();
    EXPECT_EQ(modal.dialogsOpened, (std::vector<std::string>{"frmStaff", "frmStaff"}));
    // Each roll is parented to the window whose menu opened it.
    EXPECT_EQ(parents, (std::vector<QWidget*>{&two, &one}));
}

// Counts the seeding of the random numbers.
class CountingRandom : public RandomSource {
public:
    // Holds a reference to the caller's counter, which must outlive this object.
    explicit CountingRandom(int& seeds) : seeds_(seeds) {}
    void seedFromClock() override { ++seeds_; }
    // Every draw returns 0.0; only the seeding is being counted here.
    double nextUniform() override { return 0.0; }

private:
    int& seeds_;
};

TEST(GameWindowLoadTest, EachGameWindowSeedsTheRandomNumbersWhenItIsCreated)
{
    TempFolder folder;
    int seeds = 0;
    // A real program in a temporary folder, built around the counting random source.
    QtProgram program(folder.path(), std::make_unique<CountingRandom>(seeds));
    program.twoPlayerWindow();
    EXPECT_EQ(seeds, 1);
    // The program returns the same two-player window, so no second seed happens.
    program.twoPlayerWindow(); // the same window: no second Load
    EXPECT_EQ(seeds, 1);
    // A first one-player window seeds once more.
    program.onePlayerWindow();
    EXPECT_EQ(seeds, 2);
}

} // namespace
