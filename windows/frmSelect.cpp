#include "windows/frmSelect.h"

#include "qt/QtAnnouncer.h"
#include "qt/QtButtonLabel.h"
#include "qt/QtClickFilter.h"
#include "qt/QtFonts.h"
#include "qt/QtKeyboardFocusFrame.h"
#include "qt/QtKeys.h"
#include "qt/QtModal.h"
#include "qt/QtOutlinedLabel.h"
#include "qt/QtText.h"
#include "qt/QtWindowFrame.h"
#include "games/Game.h"
#include "games/OnePlayerGame.h"
#include "games/TwoPlayerGame.h"
#include "texts/Catalogue.h"
#include "windows/GameRun.h"
#include "windows/Tr.h"
#include "windows/frmJoinup.h"

#include <QKeyEvent>
#include <QLabel>

#include <algorithm>
#include <utility>

SelectionWindow::SelectionWindow(GameRun& run, Game& game, const Look& look, QWidget* parent)
    : QDialog(parent)
    , run_(run)
    , game_(game)
    , selection_(run.dataFolder(), run.settings(), game.seatCount(), game.firstSelectableId(), game.lastSelectableId())
{
    namespace L = frmSelectLayout;
    setWindowTitle(Tr(Texts::SelectionCaption));
    if (look.fixedGreyFrame) {
        // A fixed single border without minimise and maximise boxes, on light grey.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, QColor(192, 192, 192));
        setPalette(palette);
    } else {
        // The default border: sizeable, with minimise, maximise and close boxes.
        setWindowFlags(Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    }

    const int shift = look.leftShift;
    auto place = [shift](const TwipsBox& box) { return TwipsBox{box.left - shift, box.top, box.width, box.height}; };
    const QFont button = GameFont(GameFace::HgSeikaisho, 27.75);
    const QFont arrow = GameFont(GameFace::MsPMincho, 27.75);
    const QFont text = GameFont(GameFace::HgSeikaisho, 15.75);
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    // The brush face draws I and 1 alike, so "ID" reads as "1D"; its two
    // letters come from the Mincho face, whose I has serifs.
    QFont idCaption = text;
    idCaption.setFamilies(QStringList{QStringLiteral("IPAPMincho")} + GameFontFamilies(GameFace::HgSeikaisho));

    // The four buttons centre their text: a framed label would otherwise
    // indent it by half a letter and cut it off at the right and the bottom.
    lblBack = makeLabel<QtButtonLabel>("lblBack", place(L::lblBack), QStringLiteral("≪"), arrow, Qt::AlignCenter);
    lblSelect = makeLabel<QtOutlinedLabel>("lblSelect", place(L::lblSelect), Tr(Texts::Select), button,
        Qt::AlignCenter);
    lblJoinup = makeLabel<QtButtonLabel>("lblJoinup", place(L::lblJoinup), Tr(Texts::Register), button, Qt::AlignCenter);
    lblNext = makeLabel<QtButtonLabel>("lblNext", place(L::lblNext), QStringLiteral("≫"), arrow, Qt::AlignCenter);
    for (QLabel* label : {lblBack, lblSelect, lblJoinup, lblNext}) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
    }
    // A disabled 決定 or 登録 is drawn in dark grey, etched in white, so it
    // reads as disabled on the grey window as well as on the default one.
    for (QLabel* label : {lblSelect, lblJoinup}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
        palette.setColor(QPalette::Disabled, QPalette::Light, QColor(255, 255, 255));
        label->setPalette(palette);
    }
    // The keyboard reaches the four buttons in their row; a screen reader
    // hears them by what they do.
    focusFrame = new QtKeyboardFocusFrame(this);
    const std::pair<QLabel*, const CatalogueText&> buttons[] = {
        {lblBack, Texts::PreviousId}, {lblSelect, Texts::Select}, {lblJoinup, Texts::Register}, {lblNext, Texts::NextId}};
    auto* clicks = new QtClickFilter(this);
    for (const auto& [label, name] : buttons) {
        clicks->watch(label, [this, label = label] { press(label); });
        focusRing_.add(label);
        label->setAccessibleName(Tr(name));
        focusFrame->frame(label);
    }
    lblBack->setFocus(Qt::OtherFocusReason);

    Label1 = makeLabel("Label1", place(L::Label1), QStringLiteral("ID"), idCaption, centred);
    lblID = makeLabel("lblID", place(L::lblID), Tr(Texts::IdDesign), text, centred);
    lblPlayerName = makeLabel("lblPlayerName", place(L::lblPlayerName), Tr(Texts::PlayerNameDesign), text);
    lblBattle = makeLabel("lblBattle", place(L::lblBattle), Tr(Texts::BattleDesign), text, centred);
    Label2 = makeLabel("Label2", place(L::Label2), Tr(Texts::HighScoreCaption), text);
    lblHiScore = makeLabel("lblHiScore", place(L::lblHiScore), Tr(Texts::HighScoreDesign), text,
        Qt::AlignRight | Qt::AlignTop);

    // The inner area: the outer size less a Windows frame, but never so
    // small that a control is cut off.
    QRect controls;
    for (QLabel* label : findChildren<QLabel*>())
        controls |= label->geometry();
    const QSize inner = WindowInnerSize(look.outer, controls);
    if (look.fixedGreyFrame) {
        setFixedSize(inner);
        KeepFrameFixed(this);
    } else {
        resize(inner);
    }
    CentreOnScreen(this);

    Form_Load();
}

template <class Label>
QLabel* SelectionWindow::makeLabel(const char* name, const TwipsBox& box, const QString& text, const QFont& font,
    Qt::Alignment alignment)
{
    auto* label = new Label(text, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(box.pixels());
    label->setFont(font);
    label->setAlignment(alignment);
    return label;
}

void SelectionWindow::Form_Load()
{
    selection_.load();
    showSelection();
    // Said once the window is up, after the focused button and the player shown.
    QtAnnouncer::announce(this, Text(SeatPromptSpokenText(selection_.seatToFill(), selection_.seatCount())));
}

void SelectionWindow::lblBack_Click()
{
    selection_.back();
    showSelection();
}

void SelectionWindow::lblNext_Click()
{
    selection_.next();
    showSelection();
}

void SelectionWindow::lblSelect_Click()
{
    const int seat = selection_.seatToFill();
    const bool start = selection_.select();
    if (!start) {
        // Who took the seat is said next: the buttons' new description (why
        // the player shown cannot be seated again) is read with the button
        // the focus goes to, and not said on its own as well.
        showSelection(false);
        // The screen reader hears who took the seat and which seat is next.
        if (selection_.seatToFill() != seat) {
            const std::string& name = selection_.seats()[seat].playerName;
            QtAnnouncer::announce(this, Text(SeatTakenThenPromptSpokenText(seat, selection_.seatCount(), name)));
        }
        return;
    }
    // The game takes its players (the one-player game deals its table now).
    game_.seatPlayers(selection_.seats());
    // Closed first, so that a screen reader is not told that the player just
    // seated cannot be seated; the game window says who sits where.
    accept();
    showSelection();
    run_.openGameWindow(game_);
}

void SelectionWindow::lblJoinup_Click()
{
    if (!selection_.view().joinupEnabled)
        return;
    frmJoinup joinup(run_, selection_.state().browsedId, this);
    if (ExecModal(joinup) != QDialog::Accepted)
        return;
    selection_.showRegisteredPlayer(joinup.registered());
    showSelection();
}

void SelectionWindow::showSelection(bool tell)
{
    const SelectionView& view = selection_.view();
    // Each button tells the player shown, so a screen reader says who it is
    // when a page turns under the focus. A focused button about to be
    // disabled gives the focus to the next one, which a screen reader then
    // presents with the new description: set before, and not said twice.
    const QWidget* focused = focusWidget();
    const bool focusMoves = (focused == lblSelect && !view.selectEnabled)
        || (focused == lblJoinup && !view.joinupEnabled);
    const QString shown = Text(SelectionSpokenText(view));
    for (QLabel* button : {lblBack, lblSelect, lblJoinup, lblNext}) {
        if (tell && !focusMoves)
            QtAnnouncer::setAccessibleDescription(button, shown);
        else
            QtAnnouncer::setAccessibleDescriptionQuietly(button, shown);
    }
    lblID->setText(Text(view.id));
    lblPlayerName->setText(Text(view.playerName));
    lblBattle->setText(Text(view.battle));
    lblHiScore->setText(Text(view.hiScore));
    lblSelect->setEnabled(view.selectEnabled);
    lblJoinup->setEnabled(view.joinupEnabled);
    // 決定's colour shows while it is enabled; disabled it is drawn greyed.
    // Yellow is ringed in black, in a black border, to read on the grey.
    QPalette palette = lblSelect->palette();
    const QColor colour = view.selectYellow ? QColor(255, 255, 0) : QColor(0, 0, 0);
    palette.setColor(QPalette::Active, QPalette::WindowText, colour);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    lblSelect->setPalette(palette);
    static_cast<QtOutlinedLabel*>(lblSelect)->setOutline(view.selectYellow ? QColor(0, 0, 0) : QColor());
}

void SelectionWindow::press(QLabel* button)
{
    if (!button->isEnabled())
        return;
    if (button == lblBack)
        lblBack_Click();
    else if (button == lblNext)
        lblNext_Click();
    else if (button == lblSelect)
        lblSelect_Click();
    else if (button == lblJoinup)
        lblJoinup_Click();
}

bool SelectionWindow::focusNextPrevChild(bool next)
{
    return focusRing_.move(focusWidget(), next) || QDialog::focusNextPrevChild(next);
}

void SelectionWindow::keyPressEvent(QKeyEvent* event)
{
    if (!IsPlainKey(*event)) {
        QDialog::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        lblBack_Click();
        break;
    case Qt::Key_Right:
        lblNext_Click();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A key held down seats nobody twice and opens no registration.
        if (!event->isAutoRepeat())
            press(lblSelect->isEnabled() ? lblSelect : lblJoinup);
        break;
    case Qt::Key_Space:
        if (auto* focused = qobject_cast<QLabel*>(focusWidget()); !event->isAutoRepeat()
            && (focused == lblBack || focused == lblSelect || focused == lblJoinup || focused == lblNext))
            press(focused);
        break;
    default:
        QDialog::keyPressEvent(event); // Escape closes the window as its close box does
        return;
    }
    event->accept();
}

frmSelect::frmSelect(GameRun& run, QWidget* parent)
    : SelectionWindow(run, run.twoPlayerGame(),
          {.fixedGreyFrame = true,
              .leftShift = 0,
              .outer = TwipsSize(frmSelectLayout::OuterWidth, frmSelectLayout::OuterHeight)},
          parent)
{
}

frmSelect1::frmSelect1(GameRun& run, QWidget* parent)
    : SelectionWindow(run, run.onePlayerGame(),
          {.fixedGreyFrame = false,
              .leftShift = frmSelectLayout::SelectOneLeftShift,
              .outer = TwipsSize(frmSelectLayout::SelectOneOuterWidth, frmSelectLayout::SelectOneOuterHeight)},
          parent)
{
}
