/*
 * Builds the one-player window directly on QMainWindow from the GameWindowParts pieces and the
 * fixed places of frmMain1Layout, and relays its events to the one-player procedures. The
 * constructor creates the menus, the teal area, the table with one click connection per position,
 * the panel and lines, then sizes the window and calls Form_Load. The game's procedures draw
 * through the show calls, which act on seat 0 only. Clicks on a clickable cell, on やめる or on a
 * menu entry go to TurnCard or the OnePlayer procedures, any of which may end the game and close
 * the window.
 */
#include "games/frmMain1.h"

#include "games/OnePlayerGame.h"
#include "platform/QtFonts.h"
#include "platform/QtModal.h"
#include "platform/QtPictures.h"
#include "platform/QtProgram.h"
#include "rules/TurnRules.h"
#include "shell/frmStaff.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>

using namespace GameWindowParts;

frmMain1::frmMain1(QtProgram& program) : program_(program)
{
    using L = frmMain1Layout;
    // Closing deletes the window, so no handler may use it after a call that can close it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Flipstakes　一人用モード"));
    // With CustomizeWindowHint, only the listed buttons appear, so the window offers minimise and
    // close but no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    mnuBack = menuBar()->addMenu(QStringLiteral("戻る(&B)"));
    mnuTitle = mnuBack->addAction(QStringLiteral("タイトルに戻る(&T)"));
    mnuEnd = mnuBack->addAction(QStringLiteral("終了する(&E)"));
    mnuStaff = menuBar()->addAction(QStringLiteral("スタッフ(&S)"));
    connect(mnuTitle, &QAction::triggered, this, [this] { mnuTitle_Click(); });
    connect(mnuEnd, &QAction::triggered, this, [this] { mnuEnd_Click(); });
    connect(mnuStaff, &QAction::triggered, this, [this] { mnuStaff_Click(); });

    // The area below the menu bar, teal.
    auto* area = new QWidget(this);
    QPalette palette = area->palette();
    palette.setColor(QPalette::Window, QColor(0, 128, 128));
    area->setPalette(palette);
    area->setAutoFillBackground(true);
    setCentralWidget(area);

    // PlaceTable fills slots 1 to 52 of Image1 from the grid; slot 0 stays null.
    PlaceTable(area, L::tableTop, Image1);
    // Each lambda captures its own position, so Image1_Click receives the table position, not the
    // grid place.
    for (int position = 1; position <= 52; ++position)
        connect(Image1[position], &ClickableLabel::clicked, this, [this, position] { Image1_Click(position); });

    const QFont title = GameFont(GameFace::HgSoeiKakuPop, 21.75);
    const QFont small = GameFont(GameFace::MsPGothic, 12);
    const QFont large = GameFont(GameFace::HgMaruGothic, 24);
    Label1 = PlaceLabel(area, L::Label1, QStringLiteral("Flipstakes"), title, Qt::AlignLeft);
    lblPlayer[0] = PlaceLabel(area, L::lblPlayer0, QStringLiteral("Player1"), small, Qt::AlignLeft);
    // The score and the lives start empty until showScore and showLives write them; the card total
    // starts at 0.
    lblScore1 = PlaceLabel(area, L::lblScore1, QString(), large, Qt::AlignRight);
    Label4 = PlaceLabel(area, L::Label4, QStringLiteral("残りライフ"), small, Qt::AlignLeft);
    lblLife = PlaceLabel(area, L::lblLife, QString(), large, Qt::AlignRight);
    Label2 = PlaceLabel(area, L::Label2, QStringLiteral("カードの合計"), small, Qt::AlignLeft);
    lblPoint = PlaceLabel(area, L::lblPoint, QStringLiteral("0"), large, Qt::AlignRight);
    imgEnd = PlaceStopPicture(area, L::imgEnd);
    connect(imgEnd, &ClickableLabel::clicked, this, [this] { imgEnd_Click(); });
    Image2 = PlaceIslandPicture(area, L::Image2);
    Label3 = PlaceLabel(area, L::Label3, QStringLiteral("Presented By Quillorne"), small, Qt::AlignHCenter);

    QPalette lifePalette = Label4->palette();
    lifePalette.setColor(QPalette::WindowText, QColor(255, 128, 128));
    Label4->setPalette(lifePalette);
    // The only player is shown as the one to move from the start.
    QPalette playerPalette = lblPlayer[0]->palette();
    playerPalette.setColor(QPalette::WindowText, kPlayerToMove);
    lblPlayer[0]->setPalette(playerPalette);

    // Both lines in the colour of title-bar text.
    const QColor titleText = QApplication::palette().color(QPalette::BrightText);
    Line1 = PlaceLine(area, L::Line1From, L::Line1To, titleText);
    Line2 = PlaceLine(area, L::Line2From, L::Line2To, titleText);

    // The inner size is the outer size less the frame and menu bar, but never smaller than the
    // controls' bounds plus a margin. resize covers the whole window, so the menu bar's height is
    // added back.
    const QSize inner = GameWindowInnerSize(L::outer, ControlsBounds(area));
    resize(inner.width(), inner.height() + menuBar()->sizeHint().height());

    Form_Load();
}

void frmMain1::Form_Load()
{
    // The deals of the game draw their strides from here.
    program_.random().seedFromClock();
}

void frmMain1::Form_Unload()
{
    // Once the run has ended, the program is not told of the unload; before that, it learns that
    // the one-player window is gone.
    if (!program_.hasEnded())
        program_.gameWindowUnloaded(GameMode::OnePlayer);
}

void frmMain1::closeEvent(QCloseEvent* event)
{
    // Every close, whether from the title bar or from the game, passes through Form_Unload before
    // it is accepted.
    Form_Unload();
    event->accept();
}

void frmMain1::showCell(int position, const CellPicture& picture, bool clickable)
{
    // at() throws for a position outside 0 to 52; slot 0 holds null and returns here.
    ClickableLabel* cell = Image1.at(position);
    if (!cell)
        return;
    const QPixmap pixmap = CellPixmap(picture, devicePixelRatioF());
    // A picture that gives no pixmap leaves the cell blank instead of showing the last card.
    if (pixmap.isNull())
        cell->clear();
    else
        cell->setPixmap(pixmap);
    cell->setClickable(clickable);
}

void frmMain1::setCellClickable(int position, bool clickable)
{
    if (ClickableLabel* cell = Image1.at(position))
        cell->setClickable(clickable);
}

void frmMain1::showPoint(const QString& text)
{
    lblPoint->setText(text);
}

void frmMain1::showScore(int seat, const QString& text)
{
    // Any seat but 0 is ignored, since the window has one player.
    if (seat == 0)
        lblScore1->setText(text);
}

void frmMain1::showLives(const QString& text)
{
    lblLife->setText(text);
}

void frmMain1::showPlayerToMove(int seat)
{
    // One seat: its player is always the one to move.
    if (seat != 0)
        return;
    QPalette palette = lblPlayer[0]->palette();
    palette.setColor(QPalette::WindowText, kPlayerToMove);
    lblPlayer[0]->setPalette(palette);
}

void frmMain1::setPlayerName(int seat, const QString& name)
{
    if (seat == 0)
        lblPlayer[0]->setText(name);
}

void frmMain1::showCentred()
{
    CentreOnScreen(this);
    show();
    raise();
    activateWindow();
}

void frmMain1::Image1_Click(int index)
{
    // A cell that is not clickable ignores the click, so only cells the game has made clickable
    // reach TurnCard.
    if (!Image1.at(index) || !Image1[index]->isClickable())
        return;
    // The turn may end the game, which closes this window: nothing here may
    // touch the window after the call.
    TurnCard(program_.game(), GameMode::OnePlayer, index);
}

void frmMain1::imgEnd_Click()
{
    OnePlayerStop(program_.game()); // may end the game and close the window
}

void frmMain1::mnuTitle_Click()
{
    OnePlayerMenuTitle(program_.game());
}

void frmMain1::mnuEnd_Click()
{
    OnePlayerMenuEnd(program_.game());
}

void frmMain1::mnuStaff_Click()
{
    // The staff dialog lives on the stack and is modal, so it is destroyed as soon as ExecModal
    // returns.
    frmStaff staff(this);
    ExecModal(staff);
}
