/*
 * Builds the two-player window on the shared GameWindow base, which sets up the frame, menu bar
 * and the empty table. The constructor then places the title, both players' name and score labels,
 * the foot and two lines at the fixed places of frmMainLayout, and ends with fitArea and
 * Form_Load. The show calls write text or colour into one seat's labels. The stop picture and the
 * 戻る menu entries go straight to the two-player procedures through program().game().
 */
#include "games/frmMain.h"

#include "games/TwoPlayerGame.h"
#include "platform/QtPictures.h"
#include "platform/QtProgram.h"
#include "rules/TurnRules.h"

#include <QApplication>

frmMain::frmMain(QtProgram& program)
    : GameWindow(program, GameMode::TwoPlayer,
          {.caption = QStringLiteral("Flipstakes"),
              .background = QColor(0, 128, 0), // dark green
              .endCaption = QStringLiteral("終了(&E)"),
              .tableTop = frmMainLayout::tableTop})
{
    using L = frmMainLayout;
    setWindowIcon(QIcon(LoadBuiltInPicture(QStringLiteral(":/assets/icon.gif"), devicePixelRatioF())));

    placeTitle(L::Label1);
    lblPlayer[0] = placeLabel(L::lblPlayer0, QStringLiteral("Player1"), SmallFont(), Qt::AlignLeft);
    lblScore1[0] = placeLabel(L::lblScore10, QStringLiteral("P"), LargeFont(), Qt::AlignRight);
    lblPlayer[1] = placeLabel(L::lblPlayer1, QStringLiteral("Player2"), SmallFont(), Qt::AlignLeft);
    lblScore1[1] = placeLabel(L::lblScore11, QStringLiteral("P"), LargeFont(), Qt::AlignRight);
    // The card total is centred here, and right-aligned in the one-player window.
    placeFoot({L::Label2, L::lblPoint, Qt::AlignHCenter, L::imgEnd, L::Image2, L::Label3});

    // Line1 in the highlighted-text colour, Line2 in the colour of title-bar
    // text (a light colour that stands out on a dark bar).
    const QPalette system = QApplication::palette();
    Line1 = placeLine(L::Line1From, L::Line1To, system.color(QPalette::HighlightedText));
    Line2 = placeLine(L::Line2From, L::Line2To, system.color(QPalette::BrightText));

    // Player1 moves first.
    showPlayerToMove(0);

    // fitArea comes only after every control is placed, because the area it sizes must cover all
    // their bounds; Form_Load runs last, on the finished window.
    fitArea(L::outer);
    Form_Load();
}

void frmMain::showScore(int seat, const QString& text)
{
    // at() throws std::out_of_range for a seat other than 0 or 1, rather than writing past the two
    // labels.
    lblScore1.at(seat)->setText(text);
}

void frmMain::showPlayerToMove(int seat)
{
    // Both name labels are repainted on each call, so the seat that moved before goes back to
    // kPlayerWaiting: seat 1 makes Player2 yellow and Player1 black, and a seat outside 0 and 1
    // leaves both black.
    for (int s = 0; s < 2; ++s)
        SetTextColour(lblPlayer[s], s == seat ? kPlayerToMove : kPlayerWaiting);
}

void frmMain::setPlayerName(int seat, const QString& name)
{
    lblPlayer.at(seat)->setText(name);
}

void frmMain::imgEnd_Click()
{
    TwoPlayerStop(program().game()); // may end the game and close the window
}

void frmMain::mnuTitle_Click()
{
    TwoPlayerMenuTitle(program().game());
}

void frmMain::mnuEnd_Click()
{
    TwoPlayerMenuEnd(program().game());
}
