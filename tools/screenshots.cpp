// Saves a PNG of every window of the game in a typical state, so the look can
// be reviewed side by side: the title at a middle and at its last frame, the
// main menu with ＳＴＡＲＴ in bold, the player selection with a player shown,
// the registration window, the bonus panel of a 21, the staff roll part-way,
// the two-player table mid-game, the one-player table mid-game, the record
// viewer with a player who has statistics, the card-back chooser with a
// set picked, the two-player table again with the keyboard's focus frame
// on a card, the chooser again with the focus frame on its folder list, a
// question and a message box, and the computer as an opponent: the selection
// paged below ID 0 to its strongest level, a game against it with the focus
// frame on the card it is about to turn, and the record viewer showing the
// level's record; and the help.
//
//   flipstakes_screenshots [--language ja|en] OUTDIR
//
// The windows are in Japanese, the game's own language, or in the language
// given (the players then have names in that language's letters).
//
// The run plays in a program folder of its own under /tmp (the card pictures
// and the sound linked from the source tree), with a fixed deal and an
// answerer at every message box and modal window, so nothing waits on the
// player. Windows are drawn with QWidget::grab() on the platform the tool
// runs on: offscreen unless QT_QPA_PLATFORM says otherwise.

#include "ScratchProgramFolder.h"
#include "app/QtLanguage.h"
#include "windows/frmHelp.h"
#include "windows/frmMain.h"
#include "windows/frmMain1.h"
#include "qt/QtMessageFilter.h"
#include "qt/QtModal.h"
#include "app/QtProgram.h"
#include "games/ComputerLevel.h"
#include "platform/RandomSource.h"
#include "qt/QtKeyboardFocusFrame.h"
#include "players/PlayerRecordFile.h"
#include "windows/frmJoinup.h"
#include "windows/frmRecord.h"
#include "windows/frmSelect.h"
#include "shell/SettingsFile.h"
#include "windows/frmCopyRight.h"
#include "windows/frmStaff.h"
#include "windows/frmTitle.h"
#include "windows/frmUra.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Deals with one stride every time: with stride 1 the table position p holds
// deck card p, that is suit s and rank r at 13 (s - 1) + r.
class FixedStride : public RandomSource {
public:
    explicit FixedStride(int stride) : stride_(stride) {}
    void seedFromClock() override {}
    double nextUniform() override { return (stride_ - 0.5) / 51.0; }

private:
    int stride_;
};

constexpr int CardAt(int suit, int rank)
{
    return 13 * (suit - 1) + rank;
}
constexpr int Spades = 1;
constexpr int Hearts = 2;

// Takes the player's place: messages are noted, questions answered Yes (the
// only ones asked here leave a game), and each modal window is handed to the
// step that waits for it, by class name, once.
class Answers : public ModalAnswerer {
public:
    std::map<std::string, std::function<void(QDialog&)>> dialogs;
    std::vector<std::string> opened;
    std::vector<std::string> said;

    void message(const QString& text) override { said.push_back(text.toStdString()); }
    bool question(const QString& text) override
    {
        said.push_back("? " + text.toStdString());
        return true;
    }
    void dialog(QDialog& dialog) override
    {
        const std::string name = dialog.metaObject()->className();
        opened.push_back(name);
        auto found = dialogs.find(name);
        if (found == dialogs.end())
            return; // closed as by its close box
        auto step = std::move(found->second);
        dialogs.erase(found);
        step(dialog);
    }
    bool wasOpened(const std::string& name) const
    {
        return std::find(opened.begin(), opened.end(), name) != opened.end();
    }
};

// A key pressed in a window, delivered to its focus widget as the window
// system would deliver it.
void PressKey(QWidget* window, int key)
{
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

class Shots {
public:
    explicit Shots(QString folder) : folder_(std::move(folder)) {}

    void save(QWidget* window, const char* name)
    {
        const QString path = folder_ + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png");
        const QPixmap picture = window->grab();
        if (picture.isNull() || !picture.save(path, "PNG")) {
            fail(std::string("could not save ") + path.toStdString());
            return;
        }
        std::printf("%s  %dx%d\n", path.toLocal8Bit().constData(), picture.width(), picture.height());
        ++saved_;
    }

    void fail(const std::string& what)
    {
        std::fprintf(stderr, "flipstakes_screenshots: %s\n", what.c_str());
        ++failures_;
    }
    void expect(bool condition, const std::string& what)
    {
        if (!condition)
            fail("not as expected: " + what);
    }

    int saved() const { return saved_; }
    int failures() const { return failures_; }

private:
    QString folder_;
    int saved_ = 0;
    int failures_ = 0;
};

// A player with statistics worth showing in the selection and the viewer.
PlayerRecord SeasonedPlayer(const std::string& name)
{
    PlayerRecord record = NewPlayerRecord(name, 0);
    record.versusGames = 6;
    record.wins = 3;
    record.losses = 2;
    record.draws = 1;
    record.versusHighScore = 214;
    record.versusTotalScore = 731;
    record.versusAverage = 121;
    record.versusHands = {2, 1, 4, 0, 3, 1, 2, 0, 1};
    record.soloHighScore = 88;
    return record;
}

// The strongest level of the computer after a few games.
PlayerRecord SeasonedComputer()
{
    PlayerRecord record = NewPlayerRecord("COM（つよい）", ComputerPlayerId(ComputerLevel::Strong));
    record.versusGames = 5;
    record.wins = 4;
    record.losses = 1;
    record.versusHighScore = 262;
    record.versusTotalScore = 901;
    record.versusAverage = 180;
    record.versusHands = {3, 2, 1, 0, 1, 0, 2, 0, 0};
    return record;
}

} // namespace

int main(int argc, char* argv[])
{
    std::optional<Language> language = Language::Japanese;
    if (argc == 4 && std::string(argv[1]) == "--language")
        language = LanguageNamed(argv[2]);
    if ((argc != 2 && argc != 4) || !language) {
        std::fprintf(stderr, "usage: %s [--language ja|en] OUTDIR\n", argv[0]);
        return 2;
    }
    const char* outArgument = argv[argc - 1];
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    SilenceHarmlessPlatformMessages();
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    const QtLanguage shownLanguage(*language);
    if (!shownLanguage.hasGameTexts()) {
        std::fprintf(stderr, "flipstakes_screenshots: the game's texts in %s are not built in\n", argv[2]);
        return 1;
    }
    const bool english = *language == Language::English;
    const std::string firstPlayer = english ? "Akira" : "あきら";
    const QString secondPlayer = english ? QStringLiteral("Yu") : QString::fromUtf8("ゆう");

    const QString outFolder = QDir(QString::fromLocal8Bit(outArgument)).absolutePath();
    if (!QDir().mkpath(outFolder)) {
        std::fprintf(stderr, "flipstakes_screenshots: cannot make %s\n", outArgument);
        return 1;
    }

    // The program folder, with the game's card pictures and sound beside it.
    const ScratchProgramFolder scratch(QStringLiteral("flipstakes-screenshots"));
    if (!scratch.isValid()) {
        std::fprintf(stderr, "flipstakes_screenshots: %s\n", qPrintable(scratch.error()));
        return 1;
    }
    const QString folder = scratch.path();
    const QString workingFolder = QDir::currentPath();

    Shots shots(outFolder);
    Answers answers;
    SetModalAnswerer(&answers);
    {
        QtProgram program(folder.toStdString(), std::make_unique<FixedStride>(1));
        program.setEndProgramHandler([] {});

        // One registered player with statistics; ID 1 is free and reachable.
        GameSettings settings = DefaultSettings(program.programFolder());
        settings.nextPlayerId = 1;
        SaveSettings(program.dataFolder(), settings);
        WritePlayerRecord(program.dataFolder(), SeasonedPlayer(firstPlayer));

        // The title: the timer's ticks are run here, one by one.
        program.start();
        frmTitle* title = program.titleWindow();
        title->timMain->stop();
        for (int tick = 0; tick < 14; ++tick)
            title->timMain_Timer();
        shots.expect(title->frameIndex() == 14, "the title at frame 14");
        shots.save(title, "01-title-frame14");
        while (title->frameIndex() < 27)
            title->timMain_Timer();
        shots.save(title, "02-title-frame27");

        // The main menu, the pointer over ＳＴＡＲＴ.
        title->picMain_Click();
        frmCopyRight& menu = program.mainMenu();
        menu.lblBattle_MouseMove();
        shots.expect(menu.lblBattle->font().bold(), "ＳＴＡＲＴ in bold");
        shots.save(&menu, "03-menu");

        // ＳＴＡＲＴ: the selection shows あきら; 決定 seats her, ≫ goes to the
        // free ID 1, 登録 registers ゆう there, 決定 starts the game.
        answers.dialogs["frmSelect"] = [&](QDialog& dialog) {
            auto& select = static_cast<frmSelect&>(dialog);
            shots.save(&select, "04-select");
            select.lblSelect_Click();
            select.lblNext_Click();
            answers.dialogs["frmJoinup"] = [&](QDialog& joinup) {
                auto& registration = static_cast<frmJoinup&>(joinup);
                registration.txtName->setText(secondPlayer);
                shots.save(&registration, "05-joinup");
                registration.btnOK_Click();
            };
            select.lblJoinup_Click();
            select.lblSelect_Click();
        };
        menu.lblBattle_MouseDown(Qt::LeftButton);
        frmMain* two = program.existingTwoPlayerWindow();
        shots.expect(two && two->isVisible(), "the two-player game after the selection");
        if (two) {
            // Player1 turns Q, K and A of spades: 21, and the bonus panel.
            answers.dialogs["frmBonus"] = [&](QDialog& panel) { shots.save(&panel, "06-bonus"); };
            for (int rank : {12, 13, 1})
                two->Image1_Click(CardAt(Spades, rank));
            shots.expect(answers.wasOpened("frmBonus"), "the bonus panel of the 21");
            // Then the 2 of spades and a stop at 2: Player2 gains 19 and moves.
            two->Image1_Click(CardAt(Spades, 2));
            two->imgEnd_Click();
            // Player2 turns the King and the 5 of hearts, and thinks.
            two->Image1_Click(CardAt(Hearts, 13));
            two->Image1_Click(CardAt(Hearts, 5));
            const GameState& state = program.twoPlayerGame().state();
            shots.expect(state.scores[0] > 0 && state.scores[1] > 0, "both scores above 0");
            shots.expect(state.turnCardCount == 2, "two cards turned in the running turn");

            // The staff roll from the menu, part-way through its scroll.
            answers.dialogs["frmStaff"] = [&](QDialog& dialog) {
                auto& staff = static_cast<frmStaff&>(dialog);
                for (int tick = 0; tick < 120; ++tick)
                    staff.timPicture_Timer();
                shots.save(&staff, "07-staff");
            };
            two->mnuStaff_Click();
            shots.save(two, "08-game-two-players");

            // The same table played from the keyboard: from the King of
            // hearts just turned, the right arrow brings the focus frame to
            // the 6 of hearts beside it.
            QApplication::setActiveWindow(two);
            two->Image1[CardAt(Hearts, 13)]->setFocus();
            PressKey(two, Qt::Key_Right);
            shots.expect(two->focusWidget() == two->Image1[CardAt(Hearts, 6)], "the focus on the 6 of hearts");
            shots.save(two, "12-game-keyboard-focus");
            two->mnuTitle_Click(); // answered Yes: back to the menu, nothing stored
        }

        // The one-player game through its hidden entry: あきら, a stop at 18
        // and two cards of the next turn.
        answers.dialogs["frmSelect1"] = [&](QDialog& dialog) { static_cast<frmSelect1&>(dialog).lblSelect_Click(); };
        menu.lblSingle_Click();
        frmMain1* one = program.existingOnePlayerWindow();
        shots.expect(one && one->isVisible(), "the one-player game after the selection");
        if (one) {
            one->Image1_Click(CardAt(Spades, 10));
            one->Image1_Click(CardAt(Spades, 8));
            one->imgEnd_Click();
            one->Image1_Click(CardAt(Hearts, 9));
            one->Image1_Click(CardAt(Hearts, 4));
            shots.expect(program.onePlayerGame().state().scores[0] > 0, "the one-player score above 0");
            shots.save(one, "09-game-one-player");
            one->mnuTitle_Click();
        }

        // The record viewer at あきら.
        answers.dialogs["frmRecord"] = [&](QDialog& dialog) { shots.save(&dialog, "10-record"); };
        menu.lblRecord_Click();

        // The card-back chooser with the standard set picked.
        answers.dialogs["frmUra"] = [&](QDialog& dialog) {
            auto& chooser = static_cast<frmUra&>(dialog);
            chooser.Dir1->setPath(folder + QStringLiteral("/card/standard"));
            shots.expect(chooser.File1->pickFile(QStringLiteral("standard.ura")), "standard.ura in the file list");
            shots.save(&chooser, "11-card-backs");

            // The same chooser from the keyboard: a Tab from the drive box
            // brings the focus frame to the folder list.
            QApplication::setActiveWindow(&chooser);
            chooser.Drive1->setFocus();
            PressKey(&chooser, Qt::Key_Tab);
            shots.expect(chooser.focusWidget() == chooser.Dir1, "the focus on the folder list");
            shots.save(&chooser, "13-card-backs-keyboard-focus");
        };
        menu.lblConfig_Click();

        // The two kinds of message box, with texts the run showed: the
        // question on leaving a game and a message.
        const auto firstSaid = [&](bool question) {
            for (const std::string& text : answers.said) {
                if ((text.rfind("? ", 0) == 0) == question)
                    return QString::fromStdString(question ? text.substr(2) : text);
            }
            shots.fail(question ? "no question was asked" : "no message was shown");
            return QString();
        };
        for (const auto& [kind, name] : {std::pair{MessageKind::Question, "14-question"},
                 std::pair{MessageKind::Message, "15-message"}}) {
            const std::unique_ptr<QMessageBox> box
                = MakeMessageBox(&menu, firstSaid(kind == MessageKind::Question), kind);
            box->show();
            shots.save(box.get(), name);
            box->hide();
        }

        // The computer as an opponent, with a record of some games: ≪ from
        // ID 0 reaches its strongest level at ID -3, seated as Player2
        // against あきら.
        WritePlayerRecord(program.dataFolder(), SeasonedComputer());
        answers.dialogs["frmSelect"] = [&](QDialog& dialog) {
            auto& select = static_cast<frmSelect&>(dialog);
            select.lblSelect_Click();
            for (int i = 0; i < 3; ++i)
                select.lblBack_Click();
            shots.expect(select.lblID->text() == QStringLiteral("-3"), "the strongest level at ID -3");
            shots.save(&select, "16-select-computer");
            select.lblSelect_Click();
        };
        menu.lblBattle_MouseDown(Qt::LeftButton);
        frmMain* versus = program.existingTwoPlayerWindow();
        shots.expect(versus && versus->computerAt(1), "a game against the computer");
        if (versus) {
            // あきら turns the 9 and the 5 of clubs and stops at 14: the
            // computer gains 7 and moves; it turns three cards, and the
            // frame stands on the one it turns next.
            versus->Image1_Click(CardAt(4, 9));
            versus->Image1_Click(CardAt(4, 5));
            versus->imgEnd_Click();
            for (int step = 0; step < 7 && versus->computerToMove(); ++step)
                versus->computerStep();
            const GameState& state = program.twoPlayerGame().state();
            shots.expect(state.currentPlayer == 2 && state.turnCardCount >= 1, "the computer's turn under way");
            shots.expect(versus->focusFrame->framedControl() != nullptr, "the frame where the computer goes");
            shots.save(versus, "17-game-against-computer");
            versus->mnuTitle_Click();
        }

        // The record viewer at the strongest level's record.
        answers.dialogs["frmRecord"] = [&](QDialog& dialog) {
            auto& record = static_cast<frmRecord&>(dialog);
            for (int i = 0; i < 3; ++i)
                record.lblBack_Click();
            shots.save(&record, "18-record-computer");
        };
        menu.lblRecord_Click();

        // How to play, opened by F1 over the main menu.
        answers.dialogs["frmHelp"] = [&](QDialog& dialog) { shots.save(&dialog, "19-help"); };
        PressKey(&menu, Qt::Key_F1);

        for (const char* window :
            {"frmSelect", "frmJoinup", "frmBonus", "frmStaff", "frmSelect1", "frmRecord", "frmUra", "frmHelp"})
            shots.expect(answers.wasOpened(window), std::string(window) + " opened");
    }
    SetModalAnswerer(nullptr);
    QDir::setCurrent(workingFolder); // the chooser moved the working folder
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    std::printf("%d pictures in %s\n", shots.saved(), outFolder.toLocal8Bit().constData());
    return shots.failures() == 0 ? 0 : 1;
}
