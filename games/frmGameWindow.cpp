#include "games/frmGameWindow.h"

#include "platform/QtFonts.h"
#include "platform/QtModal.h"
#include "platform/QtPictures.h"
#include "platform/QtProgram.h"
#include "rules/TurnRules.h"
#include "shell/frmStaff.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>

namespace {

// The table cells at the grid positions, empty and not clickable.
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

// The bounding box of the area's labels, pictures and cells.
QRect ControlsBounds(const QWidget* area)
{
    // The lines run to the window's edges and do not widen it.
    QRect bounds;
    for (const QLabel* label : area->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        bounds |= label->geometry();
    return bounds;
}

// Moves a top-level window to the middle of its screen.
void CentreOnScreen(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace

GameWindow::GameWindow(QtProgram& program, GameMode mode, const Frame& frame) : program_(program), mode_(mode)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(frame.caption);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    // The menu bar: 戻る with its two entries, and スタッフ as a command by itself.
    mnuBack = menuBar()->addMenu(QStringLiteral("戻る(&B)"));
    mnuTitle = mnuBack->addAction(QStringLiteral("タイトルに戻る(&T)"));
    mnuEnd = mnuBack->addAction(frame.endCaption);
    mnuStaff = menuBar()->addAction(QStringLiteral("スタッフ(&S)"));
    connect(mnuTitle, &QAction::triggered, this, [this] { mnuTitle_Click(); });
    connect(mnuEnd, &QAction::triggered, this, [this] { mnuEnd_Click(); });
    connect(mnuStaff, &QAction::triggered, this, [this] { mnuStaff_Click(); });

    // The area below the menu bar in the window's colour; controls stand at
    // fixed places and keep them when the window is resized.
    auto* area = new QWidget(this);
    QPalette palette = area->palette();
    palette.setColor(QPalette::Window, frame.background);
    area->setPalette(palette);
    area->setAutoFillBackground(true);
    setCentralWidget(area);

    PlaceTable(area, frame.tableTop, Image1);
    for (int position = 1; position <= 52; ++position)
        connect(Image1[position], &ClickableLabel::clicked, this, [this, position] { Image1_Click(position); });
}

QFont GameWindow::TitleFont()
{
    return GameFont(GameFace::HgSoeiKakuPop, 21.75);
}

QFont GameWindow::SmallFont()
{
    return GameFont(GameFace::MsPGothic, 12);
}

QFont GameWindow::LargeFont()
{
    return GameFont(GameFace::HgMaruGothic, 24);
}

QLabel* GameWindow::placeLabel(const TwipsBox& box, const QString& text, const QFont& font, Qt::Alignment alignment)
{
    auto* label = new QLabel(text, centralWidget());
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

void GameWindow::placeTitle(const TwipsBox& box)
{
    Label1 = placeLabel(box, QStringLiteral("Flipstakes"), TitleFont(), Qt::AlignLeft);
}

void GameWindow::placeFoot(const Foot& foot)
{
    QWidget* area = centralWidget();
    Label2 = placeLabel(foot.Label2, QStringLiteral("カードの合計"), SmallFont(), Qt::AlignLeft);
    lblPoint = placeLabel(foot.lblPoint, QStringLiteral("0"), LargeFont(), foot.pointAlignment);

    imgEnd = new ClickableLabel(area);
    imgEnd->setGeometry(foot.imgEnd.pixels());
    imgEnd->setFrameStyle(QFrame::Box | QFrame::Plain);
    imgEnd->setLineWidth(1);
    imgEnd->setScaledContents(true);
    imgEnd->setPixmap(LoadBuiltInPicture(QStringLiteral(":/assets/yameru.gif"), area->devicePixelRatioF()));
    connect(imgEnd, &ClickableLabel::clicked, this, [this] { imgEnd_Click(); });

    Image2 = new QLabel(area);
    Image2->setGeometry(foot.Image2.pixels());
    Image2->setScaledContents(true);
    Image2->setPixmap(LoadBuiltInPicture(QStringLiteral(":/assets/island.gif"), area->devicePixelRatioF()));

    Label3 = placeLabel(foot.Label3, QStringLiteral("Presented By Quillorne"), SmallFont(), Qt::AlignHCenter);
}

QFrame* GameWindow::placeLine(QPoint from, QPoint to, const QColor& colour)
{
    auto* line = new QFrame(centralWidget());
    line->setFrameShape(QFrame::NoFrame);
    const QRect box = QRect(from, to).normalized();
    line->setGeometry(box.left(), box.top(), std::max(box.width(), 1), std::max(box.height(), 1));
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    line->setAutoFillBackground(true);
    return line;
}

void GameWindow::SetTextColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

QSize GameWindow::InnerSize(QSize outer, const QRect& controls)
{
    const int width = std::max(outer.width() - kFrameWidth, controls.right() + 1 + kControlMargin);
    const int height = std::max(outer.height() - kFrameHeight - kMenuBarHeight, controls.bottom() + 1 + kControlMargin);
    return QSize(width, height);
}

void GameWindow::fitArea(QSize outer)
{
    const QSize inner = InnerSize(outer, ControlsBounds(centralWidget()));
    resize(inner.width(), inner.height() + menuBar()->sizeHint().height());
}

void GameWindow::Form_Load()
{
    // The deals of the window's game draw their strides from here.
    program_.random().seedFromClock();
}

void GameWindow::Form_Unload()
{
    if (!program_.hasEnded())
        program_.gameWindowUnloaded(mode_);
}

void GameWindow::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}

void GameWindow::showCell(int position, const CellPicture& picture, bool clickable)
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

void GameWindow::setCellClickable(int position, bool clickable)
{
    if (ClickableLabel* cell = Image1.at(position))
        cell->setClickable(clickable);
}

void GameWindow::showPoint(const QString& text)
{
    lblPoint->setText(text);
}

void GameWindow::showCentred()
{
    CentreOnScreen(this);
    show();
    raise();
    activateWindow();
}

void GameWindow::Image1_Click(int index)
{
    if (!Image1.at(index) || !Image1[index]->isClickable())
        return;
    // The turn may end the game, which closes this window: nothing here may
    // touch the window after the call.
    TurnCard(program_.game(), mode_, index);
}

void GameWindow::mnuStaff_Click()
{
    frmStaff staff(this);
    ExecModal(staff);
}
