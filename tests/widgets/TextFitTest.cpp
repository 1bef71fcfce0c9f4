// Every text of every window fits its box whole, in each language, with the
// fonts the game uses, at the scale the test runs at (1x, and 2x under
// QT_SCALE_FACTOR=2, which CTest runs as a test of its own): each label's
// text is drawn where the label draws it, in its font, on a canvas larger
// than the label, and its ink must lie inside the label's box (inside its
// frame, where it has one) and clear of every other text and control of the
// window. The menu bars keep every entry on the bar, and the registration's
// button and name box hold their texts. The windows keep their fixed
// places and sizes in every language. A text that does not fit is named
// with its window, its language and where its ink runs.
//
// Each window is measured as the player sees it: the main menu with each
// entry in bold in turn, the selection at a player with results and at a
// free ID, the two-player selection at each of the computer's levels, the
// bonus panel of every set of hands a 21 can make, the game windows
// mid-game (the two-player one against each level too), the record viewer
// at a player, at a free ID and at each level, and the chooser with each
// card set that comes with the game.

#include "WidgetTestSupport.h"

#include "app/QtLanguage.h"
#include "games/ComputerLevel.h"
#include "games/GameWords.h"
#include "players/PlayerRecordFile.h"
#include "qt/QtOutlinedLabel.h"
#include "rules/BonusScoring.h"
#include "shell/SettingsFile.h"
#include "windows/frmBonus.h"
#include "windows/frmCopyRight.h"
#include "windows/frmJoinup.h"
#include "windows/frmMain.h"
#include "windows/frmMain1.h"
#include "windows/frmRecord.h"
#include "windows/frmSelect.h"
#include "windows/frmUra.h"
#include "windows/Tr.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

#include <map>
#include <sstream>

namespace {

const char* Code(Language language)
{
    return LanguageCode(language);
}

QString Scale()
{
    return QStringLiteral("%1x").arg(qApp->devicePixelRatio());
}

// The rectangle a QLabel draws its plain text in: its contents less its
// margin, and less its indent on the sides the text is aligned to (half an
// "x" where it has a frame and no indent of its own), as QLabel lays it out.
QRect TextRect(const QLabel* label)
{
    QRect rect = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - label->margin();
    if (indent > 0) {
        const Qt::Alignment align = label->alignment();
        if (align & Qt::AlignLeft)
            rect.setLeft(rect.left() + indent);
        if (align & Qt::AlignRight)
            rect.setRight(rect.right() - indent);
        if (align & Qt::AlignTop)
            rect.setTop(rect.top() + indent);
        if (align & Qt::AlignBottom)
            rect.setBottom(rect.bottom() - indent);
    }
    return rect;
}

// The ink of a label's text in the label's coordinates, in logical pixels
// (the device pixels it covers, divided by the scale); empty when it draws
// none. A pixel is ink when it is at least a fifth opaque: the faintest
// fringe of anti-aliasing (a capital T of IPA P Gothic reaches a pixel to
// its left at 8 %) is no part of a letter the eye misses. A disabled label
// is drawn etched, a pixel lower and to the right; an outlined one a pixel
// further all round.
QRectF TextInk(const QLabel* label)
{
    const qreal ratio = label->devicePixelRatioF();
    constexpr int kPad = 80;
    QImage canvas(QSize(label->width() + 2 * kPad, label->height() + 2 * kPad) * ratio,
        QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.translate(kPad, kPad);
        painter.setFont(label->font());
        painter.setPen(Qt::black);
        const int flags = static_cast<int>(label->alignment()) | Qt::TextDontClip
            | (label->wordWrap() ? Qt::TextWordWrap : 0);
        painter.drawText(TextRect(label), flags, label->text());
    }
    int left = canvas.width(), top = canvas.height(), right = -1, bottom = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            if (qAlpha(line[x]) <= 51)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {};
    QRectF ink(left / ratio - kPad, top / ratio - kPad, (right + 1 - left) / ratio, (bottom + 1 - top) / ratio);
    if (!label->isEnabled())
        ink.adjust(0, 0, 1, 1);
    if (const auto* outlined = qobject_cast<const QtOutlinedLabel*>(label); outlined && label->isEnabled())
        ink.adjust(-1, -1, 1, 1);
    return ink;
}

std::string Describe(const QRectF& r)
{
    std::ostringstream out;
    out << "x " << r.left() << ".." << r.right() << ", y " << r.top() << ".." << r.bottom();
    return out.str();
}

// The widgets of a window that the player sees, the window itself aside.
QList<QWidget*> ShownWidgets(QWidget* window)
{
    QList<QWidget*> shown;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->isVisibleTo(window) && widget->window() == window)
            shown.push_back(widget);
    }
    return shown;
}

bool IsTextLabel(const QWidget* widget)
{
    const auto* label = qobject_cast<const QLabel*>(widget);
    return label && !label->text().isEmpty() && label->pixmap().isNull();
}

// A widget that shows something of its own (a picture, a card cell, a
// line, a list, a box, a button): text must not run into it. Containers (the
// game windows' area, the lists' viewports) are not.
bool IsControl(const QWidget* widget)
{
    if (qobject_cast<const QLabel*>(widget))
        return !IsTextLabel(widget);
    return widget->metaObject() == &QFrame::staticMetaObject || qobject_cast<const QAbstractItemView*>(widget)
        || qobject_cast<const QComboBox*>(widget) || qobject_cast<const QLineEdit*>(widget)
        || qobject_cast<const QPushButton*>(widget);
}

// The one text that does not fit as the game was drawn, kept so in Japanese
// pixel for pixel: the main menu's title "Flipstakes", whose pop face is set
// on the foot of a box lower than its letters, loses the tops of its tallest
// ones. The other languages set it whole.
bool KeptAsDrawn(Language language, const QWidget* window, const QLabel* label)
{
    return language == Language::Japanese && qobject_cast<const frmCopyRight*>(window)
        && label->objectName() == QLatin1String("Label2");
}

class Findings {
public:
    void fail(const std::string& where, const std::string& what) { failures_.push_back(where + ": " + what); }
    const std::vector<std::string>& failures() const { return failures_; }
    // The texts kept as drawn that were found not to fit.
    const std::vector<std::string>& kept() const { return kept_; }

    // Every text of the window, as shown now.
    void measure(QWidget* window, const std::string& name, Language language)
    {
        window->show();
        QApplication::processEvents();
        const std::string where = name + " (" + Code(language) + ", " + Scale().toStdString() + ")";
        const QList<QWidget*> shown = ShownWidgets(window);
        std::vector<std::pair<const QLabel*, QRectF>> inks;
        for (QWidget* widget : shown) {
            if (!IsTextLabel(widget))
                continue;
            const auto* label = static_cast<const QLabel*>(widget);
            const QRectF ink = TextInk(label);
            const QString text = label->text();
            const std::string which
                = where + " " + label->objectName().toStdString() + " \"" + text.toStdString() + "\"";
            if (ink.isEmpty()) {
                fail(which, "draws no ink");
                continue;
            }
            const QRectF box = label->contentsRect();
            if (!box.contains(ink)) {
                const std::string what = "ink at " + Describe(ink) + " runs out of its box, " + Describe(box);
                if (KeptAsDrawn(language, window, label))
                    kept_.push_back(which + ": " + what);
                else
                    fail(which, what);
            }
            inks.emplace_back(label, ink.translated(label->mapTo(window, QPoint(0, 0))));
        }
        // Texts clear of each other and of the other controls.
        for (std::size_t i = 0; i < inks.size(); ++i) {
            for (std::size_t j = i + 1; j < inks.size(); ++j) {
                if (inks[i].second.intersects(inks[j].second))
                    fail(where + " \"" + inks[i].first->text().toStdString() + "\"",
                        "runs into \"" + inks[j].first->text().toStdString() + "\"");
            }
            for (QWidget* control : shown) {
                if (control == inks[i].first || control->isAncestorOf(inks[i].first) || !IsControl(control))
                    continue;
                const QRectF place(control->mapTo(window, QPoint(0, 0)), QSizeF(control->size()));
                if (inks[i].second.intersects(place))
                    fail(where + " \"" + inks[i].first->text().toStdString() + "\"",
                        "runs into " + std::string(control->metaObject()->className()) + " "
                            + control->objectName().toStdString() + " at " + Describe(place));
            }
        }
        // A menu bar shows every entry on the bar, none in its overflow.
        if (auto* main = qobject_cast<QMainWindow*>(window)) {
            QMenuBar* bar = main->menuBar();
            for (QAction* action : bar->actions()) {
                const QRect place = bar->actionGeometry(action);
                if (place.isEmpty() || !bar->rect().contains(place))
                    fail(where + " menu \"" + action->text().toStdString() + "\"", "is not on the menu bar");
            }
        }
        // Buttons and boxes hold their texts.
        for (QWidget* widget : shown) {
            if (auto* button = qobject_cast<QPushButton*>(widget)) {
                QStyleOptionButton option;
                option.initFrom(button);
                const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
                const int needed = button->fontMetrics().horizontalAdvance(QString(button->text()).remove(QLatin1Char('&')));
                if (needed > room.width())
                    fail(where + " button \"" + button->text().toStdString() + "\"",
                        "needs " + std::to_string(needed) + " pixels of " + std::to_string(room.width()));
            } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
                QStyleOptionFrame option;
                option.initFrom(box);
                option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
                const QRect room = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
                const int needed = box->fontMetrics().horizontalAdvance(box->text()) + 4; // QLineEdit's margins
                if (needed > room.width())
                    fail(where + " box \"" + box->text().toStdString() + "\"",
                        "needs " + std::to_string(needed) + " pixels of " + std::to_string(room.width()));
            }
        }
    }

    // Where every widget of the window stands, by the order they were made.
    static std::vector<QRect> Places(QWidget* window)
    {
        std::vector<QRect> places{QRect(QPoint(), window->size())};
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (widget->window() == window && !widget->inherits("QMenu"))
                places.push_back(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()));
        }
        return places;
    }

private:
    std::vector<std::string> failures_;
    std::vector<std::string> kept_;
};

// A 21 that brings the hands named, with its han and bonus, of that many cards.
TwentyOneScore ScoreOf(std::initializer_list<HandKind> hands, int cardCount)
{
    TwentyOneScore score;
    for (HandKind kind : hands) {
        score.hands.add(kind);
        score.han = static_cast<std::int16_t>(score.han + HandHan(kind));
    }
    score.level = BonusLevelFor(score.han);
    score.cardCount = static_cast<std::int16_t>(cardCount);
    score.cardCountBonus = CardCountBonus(cardCount);
    return score;
}

// Every set of hands a 21 can bring, each with the most cards it can take.
std::vector<TwentyOneScore> EveryBonusPanel()
{
    using enum HandKind;
    std::vector<TwentyOneScore> scores = {ScoreOf({}, 7), ScoreOf({Flush}, 11), ScoreOf({ColourFlush}, 11)};
    const std::pair<HandKind, int> hands[] = {
        {Blackjack, 2}, {ThreeSeven, 3}, {ShortStraight, 3}, {RoyalShortStraight, 3}, {FourCard, 5}, {HighCard, 5},
        {LongStraight, 6}};
    for (const auto& [hand, cards] : hands) {
        scores.push_back(ScoreOf({hand}, cards));
        scores.push_back(ScoreOf({hand, Flush}, cards));
        scores.push_back(ScoreOf({hand, ColourFlush}, cards));
    }
    return scores;
}

// A player with results of several digits in each statistic.
PlayerRecord PlayerWithResults(const std::string& name)
{
    PlayerRecord record = NewPlayerRecord(name, 0);
    record.versusGames = 136;
    record.wins = 102;
    record.losses = 27;
    record.draws = 7;
    record.versusHighScore = 348;
    record.versusTotalScore = 16543;
    record.versusAverage = 121;
    record.versusHands = {38, 21, 46, 3, 12, 4, 27, 2, 1};
    return record;
}

class TextFitTest : public GameWindowFixture {
protected:
    // Every window of the game in one language, as the player sees it; the
    // places of each window's widgets by window.
    std::map<std::string, std::vector<QRect>> measureEveryWindow(Language language, Findings& findings)
    {
        const QtLanguage shown(language);
        const bool english = language == Language::English;
        std::map<std::string, std::vector<QRect>> places;
        auto measure = [&](QWidget* window, const std::string& name) {
            findings.measure(window, name, language);
            places.emplace(name, Findings::Places(window));
        };
        WritePlayerRecord(program->dataFolder(), PlayerWithResults(english ? "Akira" : "あきら"));
        GameSettings settings = DefaultSettings(program->programFolder());
        settings.nextPlayerId = 1;
        SaveSettings(program->dataFolder(), settings);
        program->settings() = settings;

        {
            frmCopyRight menu(*program);
            measure(&menu, "frmCopyRight");
            for (auto entry : {&frmCopyRight::lblBattle_MouseMove, &frmCopyRight::lblRecord_MouseMove,
                     &frmCopyRight::lblConfig_MouseMove, &frmCopyRight::lblEnd_MouseMove}) {
                (menu.*entry)();
                findings.measure(&menu, "frmCopyRight with an entry in bold", language);
            }
            menu.hide();
        }
        for (bool two : {true, false}) {
            std::unique_ptr<SelectionWindow> select;
            if (two)
                select = std::make_unique<frmSelect>(*program, nullptr);
            else
                select = std::make_unique<frmSelect1>(*program, nullptr);
            const std::string name = two ? "frmSelect" : "frmSelect1";
            measure(select.get(), name + " at a player");
            select->lblSelect_Click();
            findings.measure(select.get(), name + " at the seated player", language);
            select->lblNext_Click();
            findings.measure(select.get(), name + " at a free ID", language);
            if (two) {
                // Back past the seated player to the computer's levels.
                select->lblBack_Click();
                for (ComputerLevel level : kComputerLevels) {
                    select->lblBack_Click();
                    EXPECT_EQ(select->lblPlayerName->text(), Tr(ComputerName(level)));
                    findings.measure(select.get(), name + " at " + Say(ComputerName(level)), language);
                }
            }
            select->hide();
        }
        {
            frmJoinup joinup(*program, 1);
            measure(&joinup, "frmJoinup");
        }
        for (const TwentyOneScore& score : EveryBonusPanel()) {
            frmBonus panel(BonusPanelTextsFor(score), nullptr);
            findings.measure(&panel, "frmBonus", language);
            places.emplace("frmBonus", Findings::Places(&panel));
        }
        {
            auto* two = new frmMain(*program, program->twoPlayerGame());
            two->setPlayerName(0, english ? QStringLiteral("Akira") : QString::fromUtf8("あきら"));
            two->setPlayerName(1, english ? QStringLiteral("Yu") : QString::fromUtf8("ゆう"));
            TableView view = ViewOf(program->twoPlayerGame().state());
            view.cardTotal = 21;
            view.scores = {348, -57};
            two->ShowScores(view);
            measure(two, "frmMain");
            for (ComputerLevel level : kComputerLevels) {
                two->setPlayerName(1, Tr(ComputerName(level)));
                findings.measure(two, "frmMain against " + Say(ComputerName(level)), language);
            }
            delete two;
        }
        {
            auto* one = new frmMain1(*program, program->onePlayerGame());
            one->setPlayerName(0, english ? QStringLiteral("Akira") : QString::fromUtf8("あきら"));
            TableView view = ViewOf(program->onePlayerGame().state());
            view.cardTotal = 21;
            view.scores = {348, 0};
            view.lives = 12;
            one->ShowOnePlayerScores(view);
            measure(one, "frmMain1");
            delete one;
        }
        {
            frmRecord record(*program);
            measure(&record, "frmRecord at a player");
            record.lblNext_Click();
            findings.measure(&record, "frmRecord at a free ID", language);
            record.lblBack_Click();
            for (ComputerLevel level : kComputerLevels) {
                record.lblBack_Click();
                EXPECT_EQ(record.lblPlayerName->text(), Tr(ComputerName(level)));
                findings.measure(&record, "frmRecord at " + Say(ComputerName(level)), language);
            }
        }
        const QString workingFolder = QDir::currentPath();
        {
            CardBackChooserState state;
            frmUra chooser(*program, state);
            measure(&chooser, "frmUra");
            chooser.Dir1->setPath(QString::fromStdString(folder.path()) + QStringLiteral("/card/standard"));
            for (const char* set : {"standard.ura", "standard-classic.ura"}) {
                EXPECT_TRUE(chooser.File1->pickFile(QString::fromLatin1(set)));
                findings.measure(&chooser, std::string("frmUra with ") + set, language);
            }
            chooser.Dir1->setPath(QString::fromStdString(folder.path()) + QStringLiteral("/card/washi"));
            EXPECT_TRUE(chooser.File1->pickFile(QStringLiteral("washi.ura")));
            findings.measure(&chooser, "frmUra with washi.ura", language);
        }
        QDir::setCurrent(workingFolder); // the chooser follows its folder list
        DeleteClosedWindows();
        return places;
    }
};

TEST_F(TextFitTest, EveryTextOfEveryWindowFitsItsBoxInEachLanguage)
{
    Findings findings;
    const auto japanese = measureEveryWindow(Language::Japanese, findings);
    const auto english = measureEveryWindow(Language::English, findings);
    for (const std::string& failure : findings.failures())
        ADD_FAILURE() << failure;
    // The text kept as drawn in Japanese still does not fit there (else it
    // need not be kept): once in the menu as it opens, once for each entry
    // in bold.
    EXPECT_EQ(findings.kept().size(), 5u);
    for (const std::string& kept : findings.kept())
        std::printf("kept as drawn: %s\n", kept.c_str());

    // The same places and sizes in both languages.
    ASSERT_EQ(japanese.size(), english.size());
    for (const auto& [window, places] : japanese) {
        ASSERT_TRUE(english.count(window)) << window;
        EXPECT_EQ(english.at(window), places) << window << " is laid out otherwise in English";
    }
}

} // namespace
