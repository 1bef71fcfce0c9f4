#include "windows/frmMain1.h"

#include "games/Game.h"
#include "games/PanelSpokenText.h"
#include "qt/QtAnnouncer.h"
#include "qt/QtText.h"
#include "texts/Catalogue.h"
#include "windows/Tr.h"

#include <QApplication>

frmMain1::frmMain1(GameRun& run, Game& game)
    : frmGameWindow(run, game,
          {.caption = Tr(Texts::OnePlayerCaption),
              .background = QColor(0, 128, 128), // teal
              .endCaption = Texts::OnePlayerMenuEnd,
              .tableTop = frmMain1Layout::tableTop})
{
    using L = frmMain1Layout;
    // The window keeps the default icon.
    placeTitle(L::Label1);
    lblPlayer[0] = placeLabel(L::lblPlayer0, QStringLiteral("Player1"), SmallFont(), Qt::AlignLeft);
    lblScore1 = placeLabel(L::lblScore1, QString(), LargeFont(), Qt::AlignRight);
    Label4 = placeLabel(L::Label4, Tr(Texts::LivesCaption), SmallFont(), Qt::AlignLeft);
    lblLife = placeLabel(L::lblLife, QString(), LargeFont(), Qt::AlignRight);
    placeFoot({L::Label2, L::lblPoint, Qt::AlignRight, L::imgEnd, L::Image2, L::Label3});

    SetTextColour(Label4, QColor(255, 128, 128));
    SetTextColour(lblPlayer[0], kPlayerToMove);

    // The keyboard reaches the name, the score and the lives after the card
    // total; the one player always has the move.
    for (QLabel* label : {lblPlayer[0], lblScore1, lblLife})
        makeReachable(label);
    setPanelFocusOrder({lblPlayer[0], lblScore1, lblLife});
    showSpokenNames();

    // Both lines in the colour of title-bar text.
    const QColor titleText = QApplication::palette().color(QPalette::BrightText);
    Line1 = placeLine(L::Line1From, L::Line1To, titleText);
    Line2 = placeLine(L::Line2From, L::Line2To, titleText);

    fitArea(L::outer);
    Form_Load();
    // The window's placeholder cells stand until the game's table is dealt.
    if (TableDealt(game.state().board))
        showGame();
}

void frmMain1::ShowOnePlayerScores(const TableView& view)
{
    showPoint(std::to_string(view.cardTotal));
    // A card turned without a bust, a stop or a 21 leaves the score and the
    // lives as they were: what a screen reader hears of them is made again
    // only when one has changed.
    const QString score = Text(std::to_string(view.scores[0]));
    const QString lives = Text(std::to_string(view.lives));
    if (lblScore1->text() == score && lblLife->text() == lives)
        return;
    lblScore1->setText(score);
    lblLife->setText(lives);
    showSpokenNames();
}

void frmMain1::showSpokenNames()
{
    const std::string name = lblPlayer[0]->text().toStdString();
    QtAnnouncer::setAccessibleName(lblPlayer[0], Text(OnePlayerSpokenName(name)));
    QtAnnouncer::setAccessibleName(lblScore1, Text(ScoreSpokenName(name, lblScore1->text().toStdString())));
    QtAnnouncer::setAccessibleName(lblLife, Text(LivesSpokenName(lblLife->text().toStdString())));
}

QString frmMain1::turnSpokenText() const
{
    return Text(OnePlayerSpokenText(lblPlayer[0]->text().toStdString(), lblScore1->text().toStdString(),
        lblLife->text().toStdString()));
}

void frmMain1::setPlayerName(int seat, const QString& name)
{
    if (seat == 0)
        lblPlayer[0]->setText(name);
    showSpokenNames();
}


QString frmMain1::resultSpokenText(const TableView& view) const
{
    return Text(OnePlayerResultSpokenText(lblPlayer[0]->text().toStdString(), std::to_string(view.scores[0])));
}
