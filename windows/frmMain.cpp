#include "windows/frmMain.h"

#include "games/Game.h"
#include "games/PanelSpokenText.h"
#include "platform/RandomSource.h"
#include "qt/QtKeyboardFocusFrame.h"
#include "qt/QtAnnouncer.h"
#include "qt/QtPictures.h"
#include "qt/QtText.h"
#include "texts/Catalogue.h"
#include "windows/GameRun.h"
#include "windows/Tr.h"

#include <QApplication>
#include <QTimer>

#include <cmath>
#include <utility>

frmMain::frmMain(GameRun& run, Game& game)
    : frmGameWindow(run, game,
          {.caption = QStringLiteral("Flipstakes"),
              .background = QColor(0, 128, 0), // dark green
              .endCaption = Texts::MenuEnd,
              .tableTop = frmMainLayout::tableTop})
{
    using L = frmMainLayout;
    setWindowIcon(QIcon(LoadBuiltInPicture(QStringLiteral(":/assets/icon.gif"), devicePixelRatioF())));

    placeTitle(L::Label1);
    lblPlayer[0] = placeLabel(L::lblPlayer0, QStringLiteral("Player1"), SmallFont(), Qt::AlignLeft);
    lblScore1[0] = placeLabel(L::lblScore10, QStringLiteral("P"), LargeFont(), Qt::AlignRight);
    lblPlayer[1] = placeLabel(L::lblPlayer1, QStringLiteral("Player2"), SmallFont(), Qt::AlignLeft);
    lblScore1[1] = placeLabel(L::lblScore11, QStringLiteral("P"), LargeFont(), Qt::AlignRight);
    placeFoot({L::Label2, L::lblPoint, Qt::AlignHCenter, L::imgEnd, L::Image2, L::Label3});

    // Line1 in the highlighted-text colour, Line2 in the colour of title-bar
    // text (a light colour that stands out on a dark bar).
    const QPalette system = QApplication::palette();
    Line1 = placeLine(L::Line1From, L::Line1To, system.color(QPalette::HighlightedText));
    Line2 = placeLine(L::Line2From, L::Line2To, system.color(QPalette::BrightText));

    // The keyboard reaches the names and scores after the card total.
    for (QLabel* label : {lblPlayer[0], lblScore1[0], lblPlayer[1], lblScore1[1]})
        makeReachable(label);
    setPanelFocusOrder({lblPlayer[0], lblScore1[0], lblPlayer[1], lblScore1[1]});

    // Player1 moves first.
    showPlayerToMove(0);

    // The computer's pauses: one timer, restarted for each step.
    computerTimer = new QTimer(this);
    computerTimer->setSingleShot(true);
    connect(computerTimer, &QTimer::timeout, this, [this] { computerStep(); });

    fitArea(L::outer);
    Form_Load();
    // The window's placeholder cells stand until the game's table is dealt.
    if (TableDealt(game.state().board))
        showGame();
}

void frmMain::ShowScores(const TableView& view)
{
    showPoint(std::to_string(view.cardTotal));
    // A card turned without a bust or a 21 leaves both scores and the player
    // to move as they were: what a screen reader hears of the names and
    // scores is made again only when one of them has changed (making it on
    // every card took a third of the turn's procedure).
    bool scoresChanged = false;
    for (int seat = 0; seat < 2; ++seat) {
        const QString score = Text(std::to_string(view.scores[seat]));
        if (lblScore1[seat]->text() != score) {
            lblScore1[seat]->setText(score);
            scoresChanged = true;
        }
    }
    if (view.seatToMove != seatToMove_)
        showPlayerToMove(view.seatToMove); // says the names and scores again
    else if (scoresChanged)
        showSpokenNames();
}

void frmMain::showPlayerToMove(int seat)
{
    // The yellow name, said in words as well for a screen reader.
    for (int s = 0; s < 2; ++s)
        SetTextColour(lblPlayer[s], s == seat ? kPlayerToMove : kPlayerWaiting);
    seatToMove_ = seat;
    showSpokenNames();
}

void frmMain::setPlayerName(int seat, const QString& name)
{
    lblPlayer.at(seat)->setText(name);
    showSpokenNames();
}

void frmMain::showSpokenNames()
{
    for (int s = 0; s < 2; ++s) {
        const std::string name = lblPlayer[s]->text().toStdString();
        QtAnnouncer::setAccessibleName(lblPlayer[s], Text(PlayerSpokenName(s, name, s == seatToMove_)));
        QtAnnouncer::setAccessibleName(lblScore1[s], Text(ScoreSpokenName(name, lblScore1[s]->text().toStdString())));
    }
}

QString frmMain::turnSpokenText() const
{
    const std::array<std::string, 2> names = {lblPlayer[0]->text().toStdString(), lblPlayer[1]->text().toStdString()};
    const std::array<std::string, 2> scores
        = {lblScore1[0]->text().toStdString(), lblScore1[1]->text().toStdString()};
    return Text(TurnSpokenText(names, scores, seatToMove_));
}

QString frmMain::openingSpokenText() const
{
    const std::array<std::string, 2> names = {lblPlayer[0]->text().toStdString(), lblPlayer[1]->text().toStdString()};
    return Tr(Texts::SentenceEnd).prepend(Text(SeatsSpokenText(names))) + turnSpokenText();
}

QString frmMain::resultSpokenText(const TableView& view) const
{
    const std::array<std::string, 2> names = {lblPlayer[0]->text().toStdString(), lblPlayer[1]->text().toStdString()};
    return Text(GameResultSpokenText(names, view.scores));
}

void frmMain::beginPlay()
{
    // The levels of the computer among the seats, each with random numbers
    // of its own from the run's.
    for (int seat = 0; seat < 2; ++seat) {
        computers_[seat].reset();
        if (const auto level = ComputerLevelOfId(game().state().seats[seat].playerId)) {
            const auto seed = static_cast<std::uint64_t>(std::ldexp(run().random().nextUniform(), 53));
            computers_[seat].emplace(*level, seed * 2 + static_cast<std::uint64_t>(seat));
        }
    }
    computerMove_.reset();
    presented();
}

int frmMain::ComputerPauseMs()
{
    bool given = false;
    const int pause = qEnvironmentVariableIntValue("FLIPSTAKES_COMPUTER_PAUSE_MS", &given);
    return given && pause >= 0 && pause <= 5000 ? pause : kComputerPauseMs;
}

const ComputerPlayer* frmMain::computerAt(int seat) const
{
    const auto& computer = computers_.at(static_cast<std::size_t>(seat));
    return computer ? &*computer : nullptr;
}

bool frmMain::computerToMove() const
{
    const GameState& state = game().state();
    return !state.gameOver && computerAt(state.currentPlayer == 2 ? 1 : 0);
}

void frmMain::computerStep()
{
    computerTimer->stop();
    if (!computerToMove() || !isVisible() || run().hasEnded())
        return;
    // The computer waits while the person has a menu, a message box or
    // another window open over the table.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
        computerTimer->start(ComputerPauseMs());
        return;
    }
    const int seat = game().state().currentPlayer == 2 ? 1 : 0;
    if (!computerMove_) {
        // Where it goes, first.
        computerMove_ = computers_[seat]->decide(PublicTableOf(game().state()));
        const bool stop = computerMove_->kind == Move::Kind::Stop;
        focusFrame->showAround(stop ? static_cast<QWidget*>(imgEnd) : Image1.at(computerMove_->position));
        computerTimer->start(ComputerPauseMs());
        return;
    }
    const Move move = *std::exchange(computerMove_, std::nullopt);
    computerMoving_ = seat;
    play(move); // may end the game and close the window
}

void frmMain::moved(const Outcome& outcome)
{
    // Every seat at the table sees the card turned.
    if (const auto seen = SeenCardOf(outcome)) {
        for (auto& computer : computers_) {
            if (computer)
                computer->see(*seen);
        }
    }
    const int seat = std::exchange(computerMoving_, -1);
    if (seat < 0 || !computers_[seat])
        return;
    // What the computer did, before the total and any message box.
    QtAnnouncer::announceNow(this, Text(ComputerMoveSpokenText(computers_[seat]->level(), outcome)));
}

void frmMain::presented()
{
    // The computer's turn goes on after its pause; the person's turn gives
    // the frame back to the keyboard's focus.
    if (computerToMove()) {
        computerTimer->start(ComputerPauseMs());
    } else {
        computerTimer->stop();
        focusFrame->followFocus();
    }
}
