#include "windows/frmGameWindow.h"

#include "games/Game.h"
#include "games/GameWords.h"
#include "games/PanelSpokenText.h"
#include "platform/ProgramFolder.h"
#include "platform/RandomSource.h"
#include "qt/QtAnnouncer.h"
#include "qt/QtCardSound.h"
#include "qt/QtFonts.h"
#include "qt/QtKeyboardFocusFrame.h"
#include "qt/QtKeys.h"
#include "qt/QtModal.h"
#include "qt/QtPictures.h"
#include "qt/QtText.h"
#include "qt/QtWindowFrame.h"
#include "shell/GameSession.h"
#include "shell/GameSettings.h"
#include "shell/SaveFailedMessage.h"
#include "shell/SettingsFile.h"
#include "texts/Catalogue.h"
#include "windows/GameRun.h"
#include "windows/Tr.h"
#include "windows/HelpKey.h"
#include "windows/frmBonus.h"
#include "windows/frmStaff.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

// The table cells at the grid positions, empty and not clickable; the
// keyboard reaches a cell only while it holds a card.
void PlaceTable(QWidget* area, int tableTop, std::array<QtClickableLabel*, 53>& cells)
{
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 8; ++column) {
            const int position = kTableGrid[row][column];
            if (position == 0)
                continue;
            auto* cell = new QtClickableLabel(area);
            cell->setGeometry(TableCellBox(column, row, tableTop).pixels());
            cell->setAlignment(Qt::AlignLeft | Qt::AlignTop); // the picture unscaled
            cell->setClickable(false);
            cell->setFocusPolicy(Qt::NoFocus);
            cell->setAccessibleName(Text(TableCellName(position, Card{})));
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

// The suit as the corner of a card shows it.
QString SuitSymbol(int suit)
{
    switch (suit) {
    case 1: return QStringLiteral("\u2660"); // spades
    case 2: return QStringLiteral("\u2665"); // hearts
    case 3: return QStringLiteral("\u2666"); // diamonds
    case 4: return QStringLiteral("\u2663"); // clubs
    default: return QStringLiteral("?");
    }
}

// What a table cell shows: the back, a face or nothing (a null pixmap), with
// the drawn stand-ins for missing pictures.
QPixmap CellPixmap(CellShows shows, const Card& card, const std::string& path, qreal devicePixelRatio)
{
    switch (shows) {
    case CellShows::Nothing:
        return {};
    case CellShows::Back: {
        QPixmap pixmap = LoadPictureFile(path, devicePixelRatio);
        return pixmap.isNull() ? DrawnCardBack(devicePixelRatio) : pixmap;
    }
    case CellShows::Face: {
        QPixmap pixmap = LoadPictureFile(path, devicePixelRatio);
        if (!pixmap.isNull())
            return pixmap;
        const bool dealt = card.imageNumber >= 1 && card.imageNumber <= 52;
        return DrawnCardFace(dealt ? Text(RankName(card)) : QStringLiteral("?"), SuitSymbol(card.suit),
            card.colour == 1, devicePixelRatio);
    }
    }
    return {};
}

} // namespace

frmGameWindow::frmGameWindow(GameRun& run, Game& game, const Frame& frame) : run_(run), game_(game)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(frame.caption);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    // The menu bar: 戻る with its two entries, and スタッフ and ヘルプ as
    // commands by themselves.
    mnuBack = menuBar()->addMenu(Tr(Texts::MenuBack));
    mnuTitle = mnuBack->addAction(Tr(Texts::MenuTitle));
    mnuEnd = mnuBack->addAction(Tr(frame.endCaption));
    mnuStaff = menuBar()->addAction(Tr(Texts::MenuStaff));
    mnuHelp = menuBar()->addAction(Tr(Texts::MenuHelp));
    connect(mnuTitle, &QAction::triggered, this, [this] { mnuTitle_Click(); });
    connect(mnuEnd, &QAction::triggered, this, [this] { mnuEnd_Click(); });
    connect(mnuStaff, &QAction::triggered, this, [this] { mnuStaff_Click(); });
    connect(mnuHelp, &QAction::triggered, this, [this] { mnuHelp_Click(); });

    // The area below the menu bar in the window's colour; controls stand at
    // fixed places and keep them when the window is resized.
    auto* area = new QWidget(this);
    QPalette palette = area->palette();
    palette.setColor(QPalette::Window, frame.background);
    area->setPalette(palette);
    area->setAutoFillBackground(true);
    setCentralWidget(area);

    PlaceTable(area, frame.tableTop, Image1);
    focusFrame = new QtKeyboardFocusFrame(this);
    for (int position = 1; position <= 52; ++position) {
        connect(Image1[position], &QtClickableLabel::clicked, this, [this, position] { Image1_Click(position); });
        focusFrame->frame(Image1[position]);
    }
    // The cell Tab comes back to.
    followsFocus_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (const int position = positionOf(now))
            lastFocusedPosition_ = position;
    });
}

frmGameWindow::~frmGameWindow()
{
    // The window moves the focus away as it closes, which happens in
    // QWidget's destructor, after this one: no longer a frmGameWindow then, it
    // must not be told.
    disconnect(followsFocus_);
}

int frmGameWindow::positionOf(const QWidget* widget) const
{
    if (!widget)
        return 0;
    for (int position = 1; position <= 52; ++position) {
        if (Image1[position] == widget)
            return position;
    }
    return 0;
}

QFont frmGameWindow::TitleFont()
{
    return GameFont(GameFace::HgSoeiKakuPop, 21.75);
}

QFont frmGameWindow::SmallFont()
{
    return GameFont(GameFace::MsPGothic, 12);
}

QFont frmGameWindow::LargeFont()
{
    return GameFont(GameFace::HgMaruGothic, 24);
}

QLabel* frmGameWindow::placeLabel(const TwipsBox& box, const QString& text, const QFont& font, Qt::Alignment alignment)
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

void frmGameWindow::placeTitle(const TwipsBox& box)
{
    Label1 = placeLabel(box, QStringLiteral("Flipstakes"), TitleFont(), Qt::AlignLeft);
}

void frmGameWindow::placeFoot(const Foot& foot)
{
    QWidget* area = centralWidget();
    Label2 = placeLabel(foot.Label2, Tr(Texts::CardTotalCaption), SmallFont(), Qt::AlignLeft);
    lblPoint = placeLabel(foot.lblPoint, QStringLiteral("0"), LargeFont(), foot.pointAlignment);

    imgEnd = new QtClickableLabel(area);
    imgEnd->setGeometry(foot.imgEnd.pixels());
    imgEnd->setFrameStyle(QFrame::Box | QFrame::Plain);
    imgEnd->setLineWidth(1);
    imgEnd->setScaledContents(true);
    imgEnd->setPixmap(LoadBuiltInPicture(QStringLiteral(":/assets/yameru.gif"), area->devicePixelRatioF()));
    connect(imgEnd, &QtClickableLabel::clicked, this, [this] { imgEnd_Click(); });
    imgEnd->setAccessibleName(Tr(Texts::StopName));
    imgEnd->setAccessibleDescription(Tr(Texts::StopDescription));
    imgEnd->setShortcutText(QStringLiteral("S"));
    imgEnd->setFocusPolicy(Qt::TabFocus);
    focusFrame->frame(imgEnd);
    lblPoint->setAccessibleName(Text(CardTotalSpokenName("0")));
    makeReachable(lblPoint);

    Image2 = new QLabel(area);
    Image2->setGeometry(foot.Image2.pixels());
    Image2->setScaledContents(true);
    Image2->setPixmap(LoadBuiltInPicture(QStringLiteral(":/assets/island.gif"), area->devicePixelRatioF()));
    Image2->setAccessibleName(Tr(Texts::IslandPicture));

    Label3 = placeLabel(foot.Label3, QStringLiteral("Presented By Quillorne"), SmallFont(), Qt::AlignHCenter);
}

QFrame* frmGameWindow::placeLine(QPoint from, QPoint to, const QColor& colour)
{
    auto* line = new QFrame(centralWidget());
    line->setFrameShape(QFrame::NoFrame);
    const QRect box = QRect(from, to).normalized();
    line->setGeometry(box.left(), box.top(), std::max(box.width(), 1), std::max(box.height(), 1));
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    line->setAutoFillBackground(true);
    line->setAccessibleName(Tr(Texts::DividingLine)); // a screen reader would call it a frame
    return line;
}

void frmGameWindow::SetTextColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

void frmGameWindow::fitArea(QSize outer)
{
    const QSize inner = WindowInnerSize(outer, ControlsBounds(centralWidget()), true);
    resize(inner.width(), inner.height() + menuBar()->sizeHint().height());
}

void frmGameWindow::Form_Load()
{
    // The deals of the window's game draw their strides from here.
    run_.random().seedFromClock();
}

void frmGameWindow::Form_Unload()
{
    if (!run_.hasEnded())
        run_.gameWindowClosed(game_);
}

void frmGameWindow::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}

void frmGameWindow::showGame()
{
    showView(ViewOf(game_.state()));
}

void frmGameWindow::showView(const TableView& view)
{
    for (int position = 1; position <= 52; ++position) {
        const Card& card = view.board[position];
        const Card& was = shown_[position];
        const CellShows shows = CellShowsFor(card);
        // A back looks the same whatever card lies under it.
        const bool same = viewShown_ && CellShowsFor(was) == shows
            && (shows != CellShows::Face || (was.imageNumber == card.imageNumber && was.suit == card.suit
                                                && was.value == card.value && was.faceName == card.faceName));
        if (!same)
            showCell(position, card);
    }
    viewShown_ = true;
    showPanel(view);
    // A card taken off under the focus: the focus moves on to a card once
    // the move has been shown whole (not while a message box is up, which a
    // screen reader would interrupt for a cell).
    if (!presenting_)
        keepFocusOnACard();
}

void frmGameWindow::showCell(int position, const Card& card)
{
    QtClickableLabel* cell = Image1.at(position);
    shown_[position] = card;
    if (!cell)
        return;
    const CellShows shows = CellShowsFor(card);
    std::string path;
    if (shows == CellShows::Back)
        path = run_.settings().cardBackPath;
    else if (shows == CellShows::Face)
        path = game_.facePath(card, run_.programFolder(), run_.settings().cardFolder);
    const QPixmap pixmap = CellPixmap(shows, card, path, devicePixelRatioF());
    if (pixmap.isNull())
        cell->clear();
    else
        cell->setPixmap(pixmap);
    // Only a card lying face down can be turned.
    cell->setClickable(shows == CellShows::Back);
    // A screen reader hears the new name at once when the cell has the
    // focus: a turned card speaks its face.
    QtAnnouncer::setAccessibleName(cell, Text(TableCellName(position, card)));
    const bool holdsCard = shows != CellShows::Nothing;
    cell->setFocusPolicy(holdsCard ? Qt::TabFocus : Qt::NoFocus);
}

void frmGameWindow::showPoint(const std::string& text)
{
    const QString shown = Text(text);
    if (lblPoint->text() == shown)
        return;
    lblPoint->setText(shown);
    QtAnnouncer::setAccessibleName(lblPoint, Text(CardTotalSpokenName(text)));
}

void frmGameWindow::play(Move move)
{
    const QPointer<frmGameWindow> self(this);
    const PlayedMove played = run_.session(game_).play(move);
    moved(played.outcome);
    present(played); // may close the window
    if (self && !run_.hasEnded() && !played.outcome.gameOver)
        presented();
}

void frmGameWindow::present(const PlayedMove& played)
{
    const Outcome& outcome = played.outcome;
    if (outcome.turned)
        run_.cardSound().play(CardSoundPath(run_.programFolder()));
    // The message boxes and the bonus panel of the move, one after the
    // other, each over the table as it stands at its step; each waits for
    // the player. A screen reader goes from one to the next without hearing
    // the table in between.
    ModalChain chain(this);
    // A card turned: the player hears the card's name (its cell's new name)
    // and then the one total that counts after it, the Aces recounted,
    // before the message box of a bust or a 21.
    const auto showTurnedCard = [this, turned = outcome.turned](const TableView& view) {
        showView(view);
        if (turned)
            // Its words are made only while a screen reader listens: made
            // on every card for nobody, they took a tenth of the turn.
            QtAnnouncer::announceNow(
                this, [total = view.cardTotal] { return Text(CardTotalSpokenText(std::to_string(total))); },
                kTurnTopic);
    };
    bool first = true;
    for (const OutcomeStep& step : outcome.steps) {
        const auto showBehind = [this, view = step.view, first, showTurnedCard] {
            if (first)
                showTurnedCard(view);
            else
                showView(view);
        };
        first = false;
        switch (step.notice.kind) {
        case Notice::Kind::None:
            break;
        case Notice::Kind::Message:
            chain.addMessage(Text(GameMessageText(step.notice.message)),
                Text(GameMessageSpokenText(step.notice.message)), showBehind);
            break;
        case Notice::Kind::BonusPanel: {
            const TwentyOneScore score = step.notice.score;
            chain.addDialog(
                [this, score] {
                    return std::make_unique<frmBonus>(BonusPanelTextsFor(score), Text(BonusPanelSpokenText(score)),
                        this);
                },
                showBehind);
            break;
        }
        }
    }
    // The game in progress is kept once the move's first table is drawn,
    // before anything opens over it: the card never waits for the disk.
    std::vector<FailedWrite> failedWrites = played.failedWrites;
    if (played.session && played.session->keepsGame() && !outcome.steps.empty()) {
        showView(outcome.steps.front().view);
        repaint();
        if (const auto failed = played.session->keep())
            failedWrites.push_back(*failed);
    }
    for (const FailedWrite& failed : failedWrites)
        chain.addMessage(Text(SaveFailedMessage(failed)), {}, [this, view = outcome.finalView()] { showView(view); });
    // The program may end while a message box waits (a logout): then
    // nothing more is shown.
    const QPointer<frmGameWindow> self(this);
    presenting_ = true;
    chain.run([this] { return !run_.hasEnded(); });
    if (!self || run_.hasEnded())
        return;
    presenting_ = false;
    if (outcome.gameOver) {
        // The main menu comes back; a screen reader hears how the game
        // ended, as the table showed it at its end.
        run_.sayOnMainMenu(resultSpokenText(outcome.finalView()).toStdString());
        closeWindow();
        return;
    }
    if (outcome.steps.size() == 1)
        showTurnedCard(outcome.finalView());
    else
        showView(outcome.finalView());
}

void frmGameWindow::closeWindow()
{
    close();
}

void frmGameWindow::showCentred()
{
    CentreOnScreen(this);
    show();
    raise();
    activateWindow();
}

void frmGameWindow::Image1_Click(int index)
{
    if (!Image1.at(index) || !Image1[index]->isClickable() || !personMayPlay())
        return;
    // The move may end the game, which closes this window: nothing here may
    // touch the window after the call.
    play(Move::turnCard(index));
}

void frmGameWindow::imgEnd_Click()
{
    if (!personMayPlay())
        return;
    play(Move::stop()); // may end the game and close the window
}

void frmGameWindow::mnuTitle_Click()
{
    // The game is left without storing anything, and is no longer kept.
    if (!AskYesNo(this, Tr(Texts::LeaveWithoutSaving)))
        return;
    run_.session(game_).abandon();
    closeWindow(); // its Unload closes the sound and shows the main menu
}

void frmGameWindow::mnuEnd_Click()
{
    if (!AskYesNo(this, Tr(Texts::QuitWithoutSaving)))
        return;
    run_.cardSound().close(CardSoundPath(run_.programFolder()));
    // The two-player window writes the settings as the main menu's ＥＸＩＴ
    // does; the game's result is not stored.
    if (game_.exitWritesSettings()) {
        if (const auto failed = SaveSettings(run_.dataFolder(), run_.settings()))
            ShowMessage(this, Text(SaveFailedMessage(*failed)));
    }
    run_.endProgram();
}

void frmGameWindow::makeReachable(QWidget* label)
{
    // The ring gives it the focus; a label that took it from Tab by itself
    // would draw its text in another way.
    focusFrame->frame(label);
}

void frmGameWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // The window opens, or a message box, the bonus panel or another window
    // over it has closed: whose turn it is now and the scores, as they stand
    // once the procedure that opened the message box has finished. A total
    // still waiting to be said is older than this.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    if (std::exchange(opened_, true))
        QtAnnouncer::announce(this, [this] { return turnSpokenText(); }, kTurnTopic);
    else
        QtAnnouncer::announce(this, [this] { return openingSpokenText(); }, kTurnTopic);
}

void frmGameWindow::setPanelFocusOrder(const QList<QWidget*>& labels)
{
    focusRing_ = QtFocusRing{};
    focusRing_.addGroup([this](const QWidget* widget) { return positionOf(widget) != 0; },
        [this] { return tableFocusCell(); });
    focusRing_.add(imgEnd);
    focusRing_.add(lblPoint);
    for (QWidget* label : labels)
        focusRing_.add(label);
}

QWidget* frmGameWindow::tableFocusCell() const
{
    const Board& board = shown_;
    if (HoldsCard(board, lastFocusedPosition_))
        return Image1[lastFocusedPosition_];
    const int position = lastFocusedPosition_ ? NearestCard(board, lastFocusedPosition_) : FirstCard(board);
    return position ? Image1[position] : nullptr;
}

void frmGameWindow::keepFocusOnACard()
{
    const int position = positionOf(focusWidget());
    const Board& board = shown_;
    if (!position || HoldsCard(board, position))
        return;
    const int nearest = NearestCard(board, position);
    QWidget* next = nearest ? static_cast<QWidget*>(Image1[nearest]) : imgEnd;
    next->setFocus(Qt::OtherFocusReason);
}

void frmGameWindow::keyPressEvent(QKeyEvent* event)
{
    // While the computer plays, the table takes no key; the menu's access
    // keys still reach the menu.
    if (!personMayPlay() && !(event->modifiers() & Qt::AltModifier)) {
        event->accept();
        return;
    }
    if (IsPlainKey(*event)) {
        FocusMove move{};
        bool arrow = true;
        switch (event->key()) {
        case Qt::Key_Left: move = FocusMove::Left; break;
        case Qt::Key_Right: move = FocusMove::Right; break;
        case Qt::Key_Up: move = FocusMove::Up; break;
        case Qt::Key_Down: move = FocusMove::Down; break;
        default: arrow = false; break;
        }
        if (arrow) {
            event->accept();
            if (const int from = positionOf(focusWidget())) {
                if (const int to = NearestCardThatWay(shown_, from, move))
                    Image1[to]->setFocus(Qt::OtherFocusReason);
                else
                    // The focus stays: a screen reader hears that the key
                    // was taken, and that no card lies that way.
                    QtAnnouncer::announceNow(this, Tr(Texts::NoCardThatWay));
            }
            return;
        }
    }
    // S presses やめる, with or without Shift.
    if (event->key() == Qt::Key_S
        && (IsPlainKey(*event) || (event->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier)) {
        event->accept();
        imgEnd_Click(); // may end the game and close the window
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool frmGameWindow::focusNextPrevChild(bool next)
{
    if (!personMayPlay())
        return true; // Tab moves nothing while the computer plays
    // Tab goes round the ring, the table counting as one stop.
    return focusRing_.move(focusWidget(), next) || QMainWindow::focusNextPrevChild(next);
}

void frmGameWindow::mnuStaff_Click()
{
    frmStaff staff(this);
    ExecModal(staff);
}

void frmGameWindow::mnuHelp_Click()
{
    HelpKey::OpenHelp(this);
}
