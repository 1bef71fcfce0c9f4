// The game in English: the language of a run put in place (app/QtLanguage)
// turns the catalogue's texts, Qt's own buttons and the pictures that carry
// words to English, and going back to Japanese turns them all back. A game
// played in English shows and speaks English.

#include "PointerAndKeys.h"
#include "WidgetTestSupport.h"

#include "app/QtLanguage.h"
#include "games/ComputerLevel.h"
#include "games/Outcome.h"
#include "players/PlayerRecordFile.h"
#include "qt/QtInterfaceLanguage.h"
#include "qt/QtPictures.h"
#include "texts/Catalogue.h"
#include "windows/Tr.h"
#include "windows/frmCopyRight.h"
#include "windows/frmMain.h"
#include "windows/frmMain1.h"
#include "qt/QtFrameBox.h"
#include "windows/frmSelect.h"
#include "windows/frmStaff.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>

#include <memory>

namespace {

// Checks the change of language that a QtLanguage object makes for as long as it lives: the texts
// from Tr, the button texts of message boxes built by MakeMessageBox, and the pictures that
// LoadBuiltInPicture takes from under :/assets/en. The first test compares these before, inside
// and after a scoped QtLanguage. EnglishGameTest holds one as a member, so each of its tests runs
// wholly in English. ExpectNoJapanese walks a window and all of its children and fails on any
// Japanese character in what they show or say, leaving out the players' names.
constexpr int S = 1;
// Ranks run from A = 1 to K = 13; with suit S = 1, CardAt gives the spades positions 1 to 13.
constexpr int A = 1, K = 13;

// Lays out 13 positions per suit: CardAt(1, 1) is 1, CardAt(1, 13) is 13 and CardAt(2, 1) is 14.
int CardAt(int suit, int rank)
{
    return 13 * (suit - 1) + rank;
}

// Converts to RGB32 so that two pictures compare by their pixels alone, whatever format each was
// loaded in.
QImage Rgb(const QPixmap& picture)
{
    return picture.toImage().convertToFormat(QImage::Format_RGB32);
}

// Builds a message box of the given kind and returns its button texts sorted, so the order of the
// buttons plays no part; a question gives "&No", "&Yes" in English.
QStringList ButtonTexts(MessageKind kind)
{
    const std::unique_ptr<QMessageBox> box = MakeMessageBox(nullptr, QStringLiteral("?"), kind);
    QStringList texts;
    for (QAbstractButton* button : box->buttons())
        texts << button->text();
    texts.sort();
    return texts;
}

TEST(LanguageOfTheRunTest, EnglishTurnsTheTextsQtsButtonsAndThePicturesAndJapaneseComesBack)
{
    // Loaded before English is in place, to show later that English changes the picture and that
    // leaving English restores it.
    const QImage japaneseStop = Rgb(LoadBuiltInPicture(QStringLiteral(":/assets/yameru.gif"), 1.0));
    const QImage japaneseCredits = Rgb(LoadBuiltInPicture(QStringLiteral(":/assets/credits.gif"), 1.0));
    EXPECT_EQ(Tr(Texts::Start), QString::fromUtf8("ＳＴＡＲＴ"));
    EXPECT_EQ(ButtonTexts(MessageKind::Question), (QStringList{QString::fromUtf8("いいえ(&N)"), QString::fromUtf8("はい(&Y)")}));
    {
        // English holds only inside this block; leaving it destroys the object, and the checks
        // after the block expect Japanese again.
        const QtLanguage english(Language::English);
        ASSERT_TRUE(english.hasGameTexts()) << "flipstakes_en.qm is built into the program";
        EXPECT_EQ(InterfaceLanguage(), QStringLiteral("en"));
        EXPECT_EQ(Tr(Texts::Start), QStringLiteral("START"));
        EXPECT_EQ(Tr(Texts::StopSeventeen, {"1"}), QStringLiteral("17: you gain 1 point."));
        // The nested Say supplies the face-down wording, which CellName fills in as its third
        // argument.
        EXPECT_EQ(Tr(Texts::CellName, {"3", "5", Say(Texts::CellBack)}), QStringLiteral("Row 3 column 5, face down"));
        EXPECT_EQ(ButtonTexts(MessageKind::Question), (QStringList{QStringLiteral("&No"), QStringLiteral("&Yes")}));
        EXPECT_EQ(ButtonTexts(MessageKind::Message), QStringList{QStringLiteral("OK")});
        for (const char* name : {"yameru", "credits"}) {
            SCOPED_TRACE(name);
            const QString path = QStringLiteral(":/assets/%1.gif").arg(QLatin1String(name));
            const QImage english = Rgb(LoadBuiltInPicture(path, 1.0));
            EXPECT_EQ(english, QImage(QStringLiteral(":/assets/en/%1.gif").arg(QLatin1String(name))).convertToFormat(QImage::Format_RGB32));
            // Chooses the Japanese picture that matches the name, so each English picture is
            // compared with its own original.
            EXPECT_NE(english, name == std::string("yameru") ? japaneseStop : japaneseCredits);
            // The twice-size twin, in English as well.
            const QPixmap twin = LoadBuiltInPicture(path, 2.0);
            EXPECT_EQ(twin.devicePixelRatio(), 2.0);
            EXPECT_EQ(twin.toImage().convertToFormat(QImage::Format_RGB32),
                QImage(QStringLiteral(":/assets/en/%1@2x.gif").arg(QLatin1String(name))).convertToFormat(QImage::Format_RGB32));
        }
    }
    EXPECT_EQ(InterfaceLanguage(), QStringLiteral("ja"));
    EXPECT_EQ(Tr(Texts::Start), QString::fromUtf8("ＳＴＡＲＴ"));
    EXPECT_EQ(ButtonTexts(MessageKind::Question), (QStringList{QString::fromUtf8("いいえ(&N)"), QString::fromUtf8("はい(&Y)")}));
    EXPECT_EQ(Rgb(LoadBuiltInPicture(QStringLiteral(":/assets/yameru.gif"), 1.0)), japaneseStop);
}

class EnglishGameTest : public GameWindowFixture {
protected:
    // As a member it is constructed after the GameWindowFixture base, so every window a test opens
    // is made while English is in place.
    const QtLanguage english{Language::English};
};

// Nothing Japanese in what the window shows or a screen reader hears of it,
// but the players' names.
void ExpectNoJapanese(QWidget* window)
{
    // Matches the Unicode blocks from CJK punctuation through hiragana and katakana, the CJK
    // ideographs, and the fullwidth and halfwidth forms.
    static const QRegularExpression japanese(QStringLiteral("[\u3000-\u30ff\u3400-\u9fff\uff00-\uffef]"));
    // findChildren searches recursively, so the window and every widget nested in it are checked.
    std::vector<QWidget*> widgets{window};
    for (QWidget* child : window->findChildren<QWidget*>())
        widgets.push_back(child);
    for (QWidget* widget : widgets) {
        QStringList texts{widget->windowTitle(), widget->accessibleName(), widget->accessibleDescription()};
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << label->text();
        for (QAction* action : widget->actions())
            texts << action->text();
        // Each text is taken by copy, so removing the names leaves the widgets untouched.
        for (QString text : texts) {
            // The players' names are theirs, in any language.
            for (const char* name : {"あきら", "ゆう", "ひかる"})
                text.remove(QString::fromUtf8(name));
            EXPECT_FALSE(text.contains(japanese)) << widget->metaObject()->className() << " says " << text.toStdString();
        }
    }
}

TEST_F(EnglishGameTest, TheTwoPlayerTableShowsAndSaysEnglish)
{
    frmMain& game = startTwoPlayerGame();
    ExpectNoJapanese(&game);
    EXPECT_EQ(game.mnuBack->title(), QStringLiteral("&Back"));
    EXPECT_EQ(game.mnuTitle->text(), QStringLiteral("Back to the &title"));
    EXPECT_EQ(game.mnuStaff->text(), QStringLiteral("&Staff"));
    EXPECT_EQ(game.mnuHelp->text(), QStringLiteral("&Help"));
    EXPECT_EQ(game.Label2->text(), QStringLiteral("Card total"));
    EXPECT_EQ(Rgb(game.imgEnd->pixmap()), QImage(QStringLiteral(":/assets/en/yameru.gif")).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(NameOf(game.imgEnd), "Stop");

    // The Ace and the King of spades: a 21, its message and the panel.
    const int ace = CardAt(S, A);
    EXPECT_EQ(NameOf(game.Image1[ace]), "Row 1 column 2, face down");
    modal.dialogs["frmBonus"].push_back([](QDialog& panel) {
        EXPECT_EQ(NameOf(&panel), "Hands and points");
        EXPECT_EQ(DescriptionOf(&panel), "Blackjack, Flush\n5 han Mengan 80 pts\n2 cards Card bonus 10 pts\nTotal 90 pts");
        ExpectNoJapanese(panel.window());
    });
    // Turning the Ace makes the card total 11; the King then brings it to 21, which opens the
    // message and the bonus panel.
    game.Image1_Click(ace);
    EXPECT_EQ(NameOf(game.Image1[ace]), "Row 1 column 2, Ace of spades");
    EXPECT_EQ(NameOf(game.lblPoint), "Card total 11");
    game.Image1_Click(CardAt(S, K));
    EXPECT_EQ(modal.messages(), std::vector<std::string>{"Congratulations! Exactly 21."});
    EXPECT_EQ(modal.dialogsOpened, std::vector<std::string>{"frmBonus"});
    // Only the player's name stays Japanese in an otherwise English name.
    EXPECT_EQ(NameOf(game.lblPlayer[0]), "Player 1 あきら, to move") << "the names are the players' own";

    // A stop at 0, in English too.
    game.imgEnd_Click();
    // Stopping at 0 hands the opponent 21 points.
    EXPECT_EQ(modal.messages().back(), "15 or less: your opponent gains 21 points.");
}

// The computer in English: its levels by their English names at the
// selection and at the table, what a screen reader hears of its moves, and
// a game against it cut off and offered back in English.
TEST_F(EnglishGameTest, TheComputerIsNamedAndHeardInEnglishAndAGameCutOffIsOfferedBackInEnglish)
{
    ASSERT_FALSE(WritePlayerRecord(folder.path(), NewPlayerRecord("あきら", 0)));
    settings().nextPlayerId = 1;
    modal.dialogs["frmSelect"].push_back([](QDialog& dialog) {
        auto& select = static_cast<frmSelect&>(dialog);
        // Seats あきら, then three Back clicks go to -1, -2 and -3, naming each level in English.
        select.lblSelect_Click(); // あきら
        for (const char* level : {"COM (weak)", "COM (normal)", "COM (hard)"}) {
            select.lblBack_Click();
            EXPECT_EQ(select.lblPlayerName->text().toStdString(), level);
        }
        EXPECT_EQ(DescriptionOf(select.lblBack), "ID -3 COM (hard) 0 won  0 lost  0 drawn best score 0");
        ExpectNoJapanese(&select);
        select.lblSelect_Click();
    });
    menu->lblBattle_MouseDown(Qt::LeftButton);
    frmMain* game = program->existingTwoPlayerWindow();
    ASSERT_TRUE(game && game->computerAt(1));
    EXPECT_EQ(game->lblPlayer[1]->text(), QStringLiteral("COM (hard)"));
    ExpectNoJapanese(game);

    // あきら stops at 0; the computer turns a card.
    game->imgEnd_Click();
    ASSERT_TRUE(game->computerToMove());
    // The first step moves the frame and the second turns the card; stopping the timer keeps the
    // computer from playing on by itself.
    game->computerStep();
    game->computerStep();
    game->computerTimer->stop();
    const GameState& state = program->twoPlayerGame().state();
    ASSERT_EQ(state.turnCardCount, 1);
    Outcome turned;
    turned.turned = CardTurned{};
    // Only one card has been turned in this game, so the face-up cell found here is the computer's
    // card.
    for (int p = 1; p <= 52; ++p) {
        if (CellShowsFor(state.board[p]) == CellShows::Face)
            turned.turned = CardTurned{p, state.board[p]};
    }
    const std::string cell = NameOf(game->Image1[turned.turned->position]);
    // An rfind at 0 that returns 0 means the name begins with "Row ".
    EXPECT_EQ(cell.rfind("Row ", 0), 0u) << cell;
    EXPECT_EQ(ComputerMoveSpokenText(ComputerLevel::Strong, turned), "COM (hard) turned " + cell + ".");
    // An Outcome with no card turned is spoken as a stop.
    EXPECT_EQ(ComputerMoveSpokenText(ComputerLevel::Strong, Outcome{}), "COM (hard) stopped.");

    // Closed with its close box, the game is offered back by START.
    game->close();
    DeleteClosedWindows();
    modal.said.clear();
    // Clears what was said so that only the offer is checked, and answers it yes.
    modal.answers = {true};
    menu->lblBattle_MouseDown(Qt::LeftButton);
    EXPECT_EQ(modal.said, std::vector<std::string>{
        "? There is an unfinished game (あきら 0 points, COM (hard) 21 points). Continue it?"});
    frmMain* again = program->existingTwoPlayerWindow();
    ASSERT_TRUE(again && again->computerAt(1));
    EXPECT_EQ(again->lblPlayer[1]->text(), QStringLiteral("COM (hard)"));
    // Stops the timer so the resumed computer does not move by itself after the test ends.
    again->computerTimer->stop();
}

TEST_F(EnglishGameTest, TheOnePlayerTableAndTheStaffRollAreEnglish)
{
    frmMain1& game = startOnePlayerGame();
    EXPECT_EQ(game.windowTitle(), QStringLiteral("Flipstakes - one player"));
    EXPECT_EQ(game.Label4->text(), QStringLiteral("Lives left"));
    EXPECT_EQ(game.mnuEnd->text(), QStringLiteral("&Exit"));
    modal.dialogs["frmStaff"].push_back([](QDialog& dialog) {
        auto& staff = static_cast<frmStaff&>(dialog);
        EXPECT_EQ(staff.windowTitle(), QStringLiteral("Staff roll"));
        EXPECT_EQ(Rgb(staff.picBase), QImage(QStringLiteral(":/assets/en/credits.gif")).convertToFormat(QImage::Format_RGB32));
        // Checks that the staff text begins with these two lines.
        EXPECT_EQ(DescriptionOf(staff.picMain).rfind("Flipstakes staff\nProgram Quillorne\n", 0), 0u);
    });
    game.mnuStaff_Click();
    EXPECT_EQ(modal.dialogsOpened, std::vector<std::string>{"frmStaff"});
}

} // namespace
