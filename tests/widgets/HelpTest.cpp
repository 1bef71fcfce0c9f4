// How to play inside the game: F1 opens the help over whichever window has
// the keys, ヘルプ in the game windows' menu bar opens it too, it says the
// rules in the language of the run, the keyboard reads it (the arrows move a
// caret line by line, the Page keys a page) and Escape closes it; a screen
// reader reads it as text.

#include "PointerAndKeys.h"
#include "WidgetTestSupport.h"

#include "app/QtLanguage.h"
#include "games/ComputerLevel.h"
#include "games/GameWords.h"
#include "rules/BonusScoring.h"
#include "rules/HandKind.h"
#include "texts/Catalogue.h"
#include "windows/Tr.h"
#include "windows/frmCopyRight.h"
#include "windows/frmHelp.h"
#include "windows/frmJoinup.h"
#include "windows/frmMain.h"
#include "windows/frmMain1.h"
#include "windows/frmRecord.h"
#include "windows/frmSelect.h"
#include "windows/frmTitle.h"
#include "windows/frmUra.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QAction>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>

namespace {

class HelpTest : public GameWindowFixture {
protected:
    // Presses F1 in a window, where the keys go; the help that opens notes
    // the window it stands over and closes again.
    void pressF1In(QWidget* window)
    {
        modal.dialogs["frmHelp"].push_back([this](QDialog& help) {
            helpOver.push_back(help.parentWidget() ? help.parentWidget()->metaObject()->className() : "no window");
        });
        QWidget* target = window->focusWidget() ? window->focusWidget() : window;
        PressKey(target, Qt::Key_F1, Qt::NoModifier);
    }

    std::vector<std::string> helpOver; // the class of each window a help opened over
};

TEST_F(HelpTest, F1OpensTheHelpOverEveryWindow)
{
    program->start();
    frmTitle* title = program->titleWindow();
    pressF1In(title);
    EXPECT_TRUE(title->isVisible()) << "F1 is no key that goes on from the title";
    pressF1In(menu);

    // Modal windows: F1 there opens the help over them.
    for (const char* name : {"frmRecord", "frmUra"})
        modal.dialogs[name].push_back([this](QDialog& dialog) { pressF1In(&dialog); });
    modal.dialogs["frmSelect"].push_back([this](QDialog& dialog) {
        pressF1In(&dialog);
        auto& select = static_cast<frmSelect&>(dialog);
        select.lblNext_Click();
        modal.dialogs["frmJoinup"].push_back([this](QDialog& joinup) { pressF1In(&joinup); });
        select.lblJoinup_Click();
    });
    menu->lblBattle_MouseDown(Qt::LeftButton);
    menu->lblRecord_Click();
    menu->lblConfig_Click();

    frmMain& two = startTwoPlayerGame();
    pressF1In(&two);
    frmMain1& one = startOnePlayerGame();
    pressF1In(&one);

    const std::vector<std::string> windows = {"frmTitle", "frmCopyRight", "frmSelect", "frmJoinup", "frmRecord",
        "frmUra", "frmMain", "frmMain1"};
    EXPECT_EQ(helpOver, windows);
}

TEST_F(HelpTest, TheGameWindowsHelpEntryOpensItAndF1InTheHelpOpensNoSecond)
{
    frmMain& game = startTwoPlayerGame();
    EXPECT_EQ(game.mnuHelp->text(), QString::fromUtf8("ヘルプ(&H)"));
    EXPECT_EQ(game.menuBar()->actions().back(), game.mnuHelp) << "after スタッフ";
    modal.dialogs["frmHelp"].push_back([](QDialog& help) {
        EXPECT_EQ(help.windowTitle(), QString::fromUtf8("遊び方"));
        auto* text = static_cast<frmHelp&>(help).txtHelp;
        PressKey(text, Qt::Key_F1, Qt::NoModifier);
    });
    game.mnuHelp->trigger();
    EXPECT_EQ(modal.dialogsOpened, std::vector<std::string>{"frmHelp"});
}

TEST_F(HelpTest, TheKeyboardReadsItLineByLineAndPageByPageAndEscapeClosesIt)
{
    frmHelp help(nullptr);
    help.show();
    QApplication::setActiveWindow(&help);
    QTextEdit* text = help.txtHelp;
    EXPECT_EQ(help.focusWidget(), text);
    EXPECT_EQ(text->textCursor().position(), 0);
    EXPECT_EQ(text->textCursor().block().text(), QString::fromUtf8("二人の席"));

    // Down moves the caret to the next line.
    PressKey(text, Qt::Key_Down, Qt::NoModifier);
    EXPECT_GT(text->textCursor().position(), 0);
    EXPECT_NE(text->textCursor().block().text(), QString::fromUtf8("二人の席"));

    // The Page keys scroll a page at a time, and back.
    QScrollBar* bar = text->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the help is longer than its window";
    const int before = bar->value();
    PressKey(text, Qt::Key_PageDown, Qt::NoModifier);
    PressKey(text, Qt::Key_PageDown, Qt::NoModifier);
    EXPECT_GT(bar->value(), before + bar->pageStep());
    PressKey(text, Qt::Key_PageUp, Qt::NoModifier);
    PressKey(text, Qt::Key_PageUp, Qt::NoModifier);
    EXPECT_LE(bar->value(), before + 1);

    // A screen reader reads the text by its lines.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(text);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8("遊び方"));
    EXPECT_EQ(accessible->role(), QAccessible::EditableText) << "a text with a caret, not a label read whole";
    EXPECT_TRUE(accessible->state().readOnly);
    ASSERT_NE(accessible->textInterface(), nullptr);
    EXPECT_GT(accessible->textInterface()->characterCount(), 1000);

    PressKey(text, Qt::Key_Escape, Qt::NoModifier);
    EXPECT_FALSE(help.isVisible());
    EXPECT_EQ(help.result(), QDialog::Rejected);
}

// The rules the help says, in each language: every section, the nine hands
// with their han, each bonus with its grade, the card bonus of 2 to 11
// cards, and nothing of the other language.
TEST_F(HelpTest, ItSaysTheRulesInTheLanguageOfTheRunWithTheRulesNumbers)
{
    struct Case {
        Language language;
        const char* hand;  // a hand's line, %1 its name and %2 its han
        const char* grade; // the 6 or 7 han line
        const char* cards; // the line of 11 cards
    };
    const Case cases[] = {
        {Language::Japanese, "%1（%2翻）：", "6〜7翻：120点（跳ねメン）", "11枚：320点"},
        {Language::English, "%1 (%2 han): ", "6 or 7 han: 120 points (Hanemen)", "11 cards: 320 points"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(LanguageCode(c.language));
        const QtLanguage shown(c.language);
        frmHelp help(nullptr);
        const QString text = help.txtHelp->toPlainText();
        for (const CatalogueText* heading : {&Texts::HelpSeatingHeading, &Texts::HelpCardValuesHeading,
                 &Texts::HelpTurnHeading, &Texts::HelpTwentyOneHeading, &Texts::HelpBustHeading, &Texts::HelpStopHeading,
                 &Texts::HelpHandsHeading, &Texts::HelpBonusHeading, &Texts::HelpCardCountHeading,
                 &Texts::HelpEndHeading, &Texts::HelpStatisticsHeading, &Texts::HelpComputerHeading,
                 &Texts::HelpSavedGameHeading, &Texts::HelpKeysHeading})
            EXPECT_TRUE(text.contains(Tr(*heading))) << Say(*heading);
        for (ComputerLevel level : kComputerLevels)
            EXPECT_TRUE(text.contains(Tr(ComputerName(level)))) << Say(ComputerName(level));
        for (int k = 0; k < kHandKindCount; ++k) {
            const HandKind kind = static_cast<HandKind>(k);
            const QString line = QString::fromUtf8(c.hand).arg(Tr(HandName(kind))).arg(HandHan(kind));
            EXPECT_TRUE(text.contains(line)) << line.toStdString();
        }
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.grade))) << c.grade;
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.cards))) << c.cards;
        EXPECT_TRUE(text.contains(QStringLiteral("F1")));
        static const QRegularExpression japanese(QStringLiteral("[\u3000-\u30ff\u3400-\u9fff\uff00-\uffef]"));
        if (c.language == Language::English) {
            EXPECT_FALSE(text.contains(japanese)) << text.toStdString();
        }
    }
}

} // namespace
