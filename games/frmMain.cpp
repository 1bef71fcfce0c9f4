#include "games/frmMain.h"

#include "games/TwoPlayerGame.h"
#include "platform/QtFonts.h"
#include "platform/QtModal.h"
#include "platform/QtPictures.h"
#include "platform/QtProgram.h"
#include "rules/TurnRules.h"
#include "shell/frmStaff.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>

namespace GameWindowParts {

QSize GameWindowInnerSize(QSize outer, const QRect& controls)
{
    const int width = std::max(outer.width() - kFrameWidth, controls.right() + 1 + kControlMargin);
    const int height = std::max(outer.height() - kFrameHeight - kMenuBarHeight, controls.bottom() + 1 + kControlMargin);
    return QSize(width, height);
}

QLabel* PlaceLabel(QWidget* area, const TwipsBox& box, const QString& text, const QFont& font, Qt::Alignment alignment)
{
    auto* label = new QLabel(text, area);
    label->setGeometry(box.pixels());
    label->setFont(font);
    // Where the face that stands in for the named one has a taller line than
    // the box (the title's pop face, whose extra height is room above the
    // letters), the text sits on the box's foot, so the letters stand whole.
    const bool tallLine = QFontMetrics(font).height() > label->height();
    label->setAlignment(alignment | (tallLine ? Qt::AlignBottom : Qt::AlignTop));
    label->setAutoFillBackground(false);
    return label;
}

QFrame* PlaceLine(QWidget* area, QPoint from, QPoint to, const QColor& colour)
{
    auto* line = new QFrame(area);
    line->setFrameShape(QFrame::NoFrame);
    const QRect box = QRect(from, to).normalized();
    line->setGeometry(box.left(), box.top(), std::max(box.width(), 1), std::max(box.height(), 1));
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    line->setAutoFillBackground(true);
    return line;
}

void PlaceTable(QWidget* area, int tableTop, std::array<ClickableLabel*, 53>& cells)
{
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 8; ++column) {
            const int position = kTableGrid[row][column];
            if (position == 0)
                continue;
            auto* cell = new ClickableLabel(area);
            cell->setGeometry(TableCellBox(column, row, tableTop).pixels());
            cell->setAlignment(Qt::AlignLeft | Qt::AlignTop); // the picture unscaled
            cell->setClickable(false);
            cells[position] = cell;
        }
    }
}

ClickableLabel* PlaceStopPicture(QWidget* area, const TwipsBox& box)
{
    auto* picture = new ClickableLabel(area);
    picture->setGeometry(box.pixels());
    picture->setFrameStyle(QFrame::Box | QFrame::Plain);
    picture->setLineWidth(1);
    picture->setScaledContents(true);
    picture->setPixmap(LoadBuiltInPicture(QStringLiteral(":/assets/yameru.gif"), area->devicePixelRatioF()));
    return picture;
}

QLabel* PlaceIslandPicture(QWidget* area, const TwipsBox& box)
{
    auto* picture = new QLabel(area);
    picture->setGeometry(box.pixels());
    picture->setScaledContents(true);
    picture->setPixmap(LoadBuiltInPicture(QStringLiteral(":/assets/island.gif"), area->devicePixelRatioF()));
    return picture;
}

QRect ControlsBounds(const QWidget* area)
{
    // Labels, pictures and cells; the lines run to the window's edges and
    // do not widen it.
    QRect bounds;
    for (const QLabel* label : area->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        bounds |= label->geometry();
    return bounds;
}

void CentreOnScreen(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace GameWindowParts

using namespace GameWindowParts;

frmMain::frmMain(QtProgram& program) : program_(program)
{
    using L = frmMainLayout;
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Flipstakes"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(LoadBuiltInPicture(QStringLiteral(":/assets/icon.gif"), devicePixelRatioF())));

    // The menu bar: 戻る with its two entries, and スタッフ as a command by itself.
    mnuBack = menuBar()->addMenu(QStringLiteral("戻る(&B)"));
    mnuTitle = mnuBack->addAction(QStringLiteral("タイトルに戻る(&T)"));
    mnuEnd = mnuBack->addAction(QStringLiteral("終了(&E)"));
    mnuStaff = menuBar()->addAction(QStringLiteral("スタッフ(&S)"));
    connect(mnuTitle, &QAction::triggered, this, [this] { mnuTitle_Click(); });
    connect(mnuEnd, &QAction::triggered, this, [this] { mnuEnd_Click(); });
    connect(mnuStaff, &QAction::triggered, this, [this] { mnuStaff_Click(); });

    // The area below the menu bar, dark green; controls stand at fixed places
    // and keep them when the window is resized.
    auto* area = new QWidget(this);
    QPalette palette = area->palette();
    palette.setColor(QPalette::Window, QColor(0, 128, 0));
    area->setPalette(palette);
    area->setAutoFillBackground(true);
    setCentralWidget(area);

    PlaceTable(area, L::tableTop, Image1);
    for (int position = 1; position <= 52; ++position)
        connect(Image1[position], &ClickableLabel::clicked, this, [this, position] { Image1_Click(position); });

    const QFont title = GameFont(GameFace::HgSoeiKakuPop, 21.75);
    const QFont small = GameFont(GameFace::MsPGothic, 12);
    const QFont large = GameFont(GameFace::HgMaruGothic, 24);
    Label1 = PlaceLabel(area, L::Label1, QStringLiteral("Flipstakes"), title, Qt::AlignLeft);
    lblPlayer[0] = PlaceLabel(area, L::lblPlayer0, QStringLiteral("Player1"), small, Qt::AlignLeft);
    lblScore1[0] = PlaceLabel(area, L::lblScore10, QStringLiteral("P"), large, Qt::AlignRight);
    lblPlayer[1] = PlaceLabel(area, L::lblPlayer1, QStringLiteral("Player2"), small, Qt::AlignLeft);
    lblScore1[1] = PlaceLabel(area, L::lblScore11, QStringLiteral("P"), large, Qt::AlignRight);
    Label2 = PlaceLabel(area, L::Label2, QStringLiteral("カードの合計"), small, Qt::AlignLeft);
    lblPoint = PlaceLabel(area, L::lblPoint, QStringLiteral("0"), large, Qt::AlignHCenter);
    imgEnd = PlaceStopPicture(area, L::imgEnd);
    connect(imgEnd, &ClickableLabel::clicked, this, [this] { imgEnd_Click(); });
    Image2 = PlaceIslandPicture(area, L::Image2);
    Label3 = PlaceLabel(area, L::Label3, QStringLiteral("Presented By Quillorne"), small, Qt::AlignHCenter);

    // Line1 in the highlighted-text colour, Line2 in the colour of title-bar
    // text (a light colour that stands out on a dark bar).
    const QPalette system = QApplication::palette();
    Line1 = PlaceLine(area, L::Line1From, L::Line1To, system.color(QPalette::HighlightedText));
    Line2 = PlaceLine(area, L::Line2From, L::Line2To, system.color(QPalette::BrightText));

    // Player1 moves first.
    showPlayerToMove(0);

    const QSize inner = GameWindowInnerSize(L::outer, ControlsBounds(area));
    resize(inner.width(), inner.height() + menuBar()->sizeHint().height());

    Form_Load();
}

void frmMain::Form_Load()
{
    // The deal draws its stride from here.
    program_.random().seedFromClock();
}

void frmMain::Form_Unload()
{
    if (!program_.hasEnded())
        program_.gameWindowUnloaded(GameMode::TwoPlayer);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}

void frmMain::showCell(int position, const CellPicture& picture, bool clickable)
{
    ClickableLabel* cell = Image1.at(position);
    if (!cell)
        return;
    const QPixmap pixmap = CellPixmap(picture, devicePixelRatioF());
    if (pixmap.isNull())
        cell->clear();
    else
        cell->setPixmap(pixmap);
    cell->setClickable(clickable);
}

void frmMain::setCellClickable(int position, bool clickable)
{
    if (ClickableLabel* cell = Image1.at(position))
        cell->setClickable(clickable);
}

void frmMain::showPoint(const QString& text)
{
    lblPoint->setText(text);
}

void frmMain::showScore(int seat, const QString& text)
{
    lblScore1.at(seat)->setText(text);
}

void frmMain::showPlayerToMove(int seat)
{
    for (int s = 0; s < 2; ++s) {
        QPalette palette = lblPlayer[s]->palette();
        palette.setColor(QPalette::WindowText, s == seat ? kPlayerToMove : kPlayerWaiting);
        lblPlayer[s]->setPalette(palette);
    }
}

void frmMain::setPlayerName(int seat, const QString& name)
{
    lblPlayer.at(seat)->setText(name);
}

void frmMain::showCentred()
{
    CentreOnScreen(this);
    show();
    raise();
    activateWindow();
}

void frmMain::Image1_Click(int index)
{
    if (!Image1.at(index) || !Image1[index]->isClickable())
        return;
    // The turn may end the game, which closes this window: nothing here may
    // touch the window after the call.
    TurnCard(program_.game(), GameMode::TwoPlayer, index);
}

void frmMain::imgEnd_Click()
{
    TwoPlayerStop(program_.game()); // may end the game and close the window
}

void frmMain::mnuTitle_Click()
{
    TwoPlayerMenuTitle(program_.game());
}

void frmMain::mnuEnd_Click()
{
    TwoPlayerMenuEnd(program_.game());
}

void frmMain::mnuStaff_Click()
{
    frmStaff staff(this);
    ExecModal(staff);
}
