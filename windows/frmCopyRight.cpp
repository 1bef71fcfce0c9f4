#include "windows/frmCopyRight.h"

#include "qt/QtAnnouncer.h"
#include "qt/QtButtonLabel.h"
#include "qt/QtClickFilter.h"
#include "qt/QtFonts.h"
#include "qt/QtInterfaceLanguage.h"
#include "qt/QtKeys.h"
#include "qt/QtModal.h"
#include "qt/QtPictures.h"
#include "qt/QtWindowFrame.h"
#include "games/OnePlayerGame.h"
#include "games/TwoPlayerGame.h"
#include "platform/ProgramFolder.h"
#include "platform/RandomSource.h"
#include "qt/QtCardSound.h"
#include "qt/QtText.h"
#include "shell/SaveFailedMessage.h"
#include "shell/SavedGameOffer.h"
#include "texts/Catalogue.h"
#include "windows/GameRun.h"
#include "windows/Tr.h"
#include "windows/frmRecord.h"
#include "windows/frmSelect.h"
#include "windows/frmUra.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>
#include <utility>

namespace {

constexpr double kEntryPoints = 20.25;

QFont EntryFont(bool bold)
{
    return GameFont(GameFace::HgSeikaisho, kEntryPoints, bold);
}

// The title's pop face here has a taller line than its box, mostly empty
// room above the letters: set on the box's foot, the letters stand whole in
// the box instead of being cut off at their feet. Even so the box cuts the
// tops of the tallest letters by a few pixels, as the Japanese windows keep
// it; in the other languages the title is set a size smaller, whole.
QFont TitleFont()
{
    return GameFont(GameFace::HgSoeiKakuPop, InterfaceIsJapanese() ? 36 : 33);
}

void FitLineInBox(QLabel* label)
{
    if (QFontMetrics(label->font()).height() > label->height())
        label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
}

} // namespace

frmCopyRight::frmCopyRight(GameRun& run) : QWidget(nullptr), run_(run)
{
    namespace L = frmCopyRightLayout;
    setWindowTitle(QStringLiteral("Flipstakes"));
    // A fixed single border with a close box only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(128, 128, 255));
    setPalette(palette);
    setMouseTracking(true);

    Label2 = makeLabel("Label2", L::Label2, QStringLiteral("Flipstakes"), TitleFont());
    FitLineInBox(Label2);
    lblBattle = makeLabel("lblBattle", L::lblBattle, Tr(Texts::Start), EntryFont(false), true);
    lblRecord = makeLabel("lblRecord", L::lblRecord, Tr(Texts::Record), EntryFont(false), true);
    lblConfig = makeLabel("lblConfig", L::lblConfig, Tr(Texts::Option), EntryFont(false), true);
    lblEnd = makeLabel("lblEnd", L::lblEnd, Tr(Texts::Exit), EntryFont(false), true);
    Label1 = makeLabel("Label1", L::Label1, Tr(Texts::PresentedBy),
        GameFont(GameFace::HgSeikaisho, 18));
    Label1->setWordWrap(true);
    Picture1 = makeLabel("Picture1", L::Picture1, QString(), QFont());
    Picture1->setPixmap(LoadBuiltInPicture(QStringLiteral(":/assets/island.gif"), devicePixelRatioF()));
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblSingle = makeLabel("lblSingle", L::lblSingle, Tr(Texts::OnePlayerMode), EntryFont(false), true);
    lblSingle->hide(); // the one-player entry is never shown

    // The keyboard reaches the entries, top to bottom, from ＳＴＡＲＴ; a
    // screen reader hears each as a button that says what it opens.
    const std::pair<QLabel*, const CatalogueText&> entries[] = {
        {lblBattle, Texts::StartDescription},
        {lblRecord, Texts::RecordDescription},
        {lblConfig, Texts::OptionDescription},
        {lblEnd, Texts::ExitDescription},
        {lblSingle, Texts::OnePlayerDescription},
    };
    for (const auto& [label, description] : entries) {
        focusRing_.add(label); // the hidden one is passed over
        label->setAccessibleDescription(Tr(description));
    }
    // ＳＴＡＲＴ acts on its press (see eventFilter), the others on a click.
    auto* clicks = new QtClickFilter(this);
    for (MenuEntry which : {MenuEntry::Record, MenuEntry::Config, MenuEntry::End, MenuEntry::Single})
        clicks->watch(entry(which), [this, which] { open(which); });
    lblBattle->setFocus(Qt::OtherFocusReason);
    Picture1->setAccessibleName(Tr(Texts::MenuIslandPicture));

    // The inner area: the outer size less a Windows frame, but never so
    // small that a visible control is cut off.
    QRect controls;
    for (QLabel* label : {Label2, lblBattle, lblRecord, lblConfig, lblEnd, Label1, Picture1})
        controls |= label->geometry();
    setFixedSize(WindowInnerSize(TwipsSize(L::OuterWidth, L::OuterHeight), controls));
    KeepFrameFixed(this);

    Form_Load();
}

QLabel* frmCopyRight::makeLabel(const char* name, const TwipsBox& box, const QString& text, const QFont& font,
    bool button)
{
    QLabel* label = button ? new QtButtonLabel(text, this) : new QLabel(text, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(box.pixels());
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Moves without a button pressed reach the labels, so the entry under the
    // pointer can be shown in bold.
    label->setMouseTracking(true);
    label->installEventFilter(this);
    return label;
}

void frmCopyRight::showCentred()
{
    CentreOnScreen(this);
    show();
    raise();
    activateWindow();
}

QLabel* frmCopyRight::entry(MenuEntry which) const
{
    switch (which) {
    case MenuEntry::Battle: return lblBattle;
    case MenuEntry::Record: return lblRecord;
    case MenuEntry::Config: return lblConfig;
    case MenuEntry::End: return lblEnd;
    case MenuEntry::Single: return lblSingle;
    case MenuEntry::None: break;
    }
    return nullptr;
}

void frmCopyRight::Form_Load()
{
    const LoadedSettings loaded = MainMenuLoad(run_.programFolder(), run_.dataFolder());
    run_.settings() = loaded.settings;
    if (loaded.failedWrite)
        ShowMessage(this, Text(SaveFailedMessage(*loaded.failedWrite)));
    // The deck stands built; the card sound opens, and the deals draw from a
    // generator seeded from the clock.
    run_.cardSound().open(CardSoundPath(run_.programFolder()));
    run_.random().seedFromClock();
}

void frmCopyRight::Form_Unload()
{
    if (run_.hasEnded())
        return;
    run_.cardSound().close(CardSoundPath(run_.programFolder()));
    if (const auto failed = MainMenuUnload(run_.dataFolder(), run_.settings()))
        ShowMessage(this, Text(SaveFailedMessage(*failed)));
    run_.endProgram();
}

void frmCopyRight::showEmphasis(MenuEntry underPointer)
{
    emphasis_ = underPointer;
    const std::array<bool, 5> bold = MenuEmphasis(underPointer);
    for (int i = 0; i < 5; ++i) {
        QLabel* label = entry(static_cast<MenuEntry>(i));
        if (label->font().bold() != bold[static_cast<std::size_t>(i)])
            label->setFont(EntryFont(bold[static_cast<std::size_t>(i)]));
    }
}

void frmCopyRight::Form_MouseMove() { showEmphasis(MenuEntry::None); }
void frmCopyRight::lblBattle_MouseMove() { showEmphasis(MenuEntry::Battle); }
void frmCopyRight::lblRecord_MouseMove() { showEmphasis(MenuEntry::Record); }
void frmCopyRight::lblConfig_MouseMove() { showEmphasis(MenuEntry::Config); }
void frmCopyRight::lblEnd_MouseMove() { showEmphasis(MenuEntry::End); }
void frmCopyRight::lblSingle_MouseMove() { showEmphasis(MenuEntry::Single); }

void frmCopyRight::lblBattle_MouseDown(Qt::MouseButton button)
{
    if (button != Qt::LeftButton)
        return;
    if (offerSavedGame())
        return;
    run_.twoPlayerGame().DealTwoPlayerTable();
    frmSelect select(run_, this);
    ExecModal(select);
}

void frmCopyRight::lblRecord_Click()
{
    frmRecord record(run_, this);
    ExecModal(record);
}

void frmCopyRight::lblConfig_Click()
{
    frmUra chooser(run_, this);
    ExecModal(chooser);
}

void frmCopyRight::lblEnd_Click()
{
    if (AskYesNo(this, Tr(Texts::QuitGame)))
        Form_Unload();
}

void frmCopyRight::lblSingle_Click()
{
    if (offerSavedGame())
        return;
    frmSelect1 select(run_, this);
    ExecModal(select);
}

bool frmCopyRight::offerSavedGame()
{
    const SavedGameOffer offer = LookForSavedGame(run_.dataFolder());
    if (offer.kind == SavedGameOffer::Kind::SetAside)
        ShowMessage(this, Text(offer.message));
    if (offer.kind != SavedGameOffer::Kind::Offer)
        return false;
    if (!AskYesNo(this, Text(ResumeQuestion(offer.game)))) {
        DeclineSavedGame(run_.dataFolder());
        return false;
    }
    // The game that was kept, whichever entry offered it.
    Game& game = offer.game.seatCount == 1 ? static_cast<Game&>(run_.onePlayerGame()) : run_.twoPlayerGame();
    if (const auto failed = ResumeSavedGame(offer.game, game, run_.settings(), run_.dataFolder()))
        ShowMessage(this, Text(SaveFailedMessage(*failed)));
    run_.openGameWindow(game);
    return true;
}

MenuEntry frmCopyRight::entryOf(const QObject* widget) const
{
    for (int i = 0; i < 5; ++i) {
        if (widget && entry(static_cast<MenuEntry>(i)) == widget)
            return static_cast<MenuEntry>(i);
    }
    return MenuEntry::None;
}

void frmCopyRight::open(MenuEntry which)
{
    switch (which) {
    case MenuEntry::Battle: lblBattle_MouseDown(Qt::LeftButton); break;
    case MenuEntry::Record: lblRecord_Click(); break;
    case MenuEntry::Config: lblConfig_Click(); break;
    case MenuEntry::End: lblEnd_Click(); break;
    case MenuEntry::Single: lblSingle_Click(); break;
    case MenuEntry::None: break;
    }
}

void frmCopyRight::keyPressEvent(QKeyEvent* event)
{
    if (!IsPlainKey(*event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    const MenuEntry focused = entryOf(focusWidget());
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // The first key shows the emphasis where the focus is; the next ones
        // move it, and the focus with it.
        const MenuEntry from = emphasis_ != MenuEntry::None ? emphasis_ : focused;
        const MenuEntry to = emphasis_ == MenuEntry::None && focused != MenuEntry::None
            ? focused
            : NextMenuEntry(from, event->key() == Qt::Key_Down);
        entry(to)->setFocus(Qt::OtherFocusReason);
        showEmphasis(to);
        // Where the focus stays, a screen reader has nothing new to read:
        // it hears the entry now in bold.
        if (to == focused) {
            const QLabel* label = entry(to);
            QtAnnouncer::announce(this, label->text() + QLatin1Char(' ') + label->accessibleDescription());
        }
        break;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // A key held down since the title or a closed window opens nothing.
        if (!event->isAutoRepeat())
            open(emphasis_ != MenuEntry::None ? emphasis_ : focused);
        break;
    case Qt::Key_Escape:
        lblEnd_Click();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

bool frmCopyRight::focusNextPrevChild(bool next)
{
    // Tab moves the emphasis with the focus.
    if (!focusRing_.move(focusWidget(), next))
        return QWidget::focusNextPrevChild(next);
    showEmphasis(entryOf(focusWidget()));
    return true;
}

bool frmCopyRight::eventFilter(QObject* watched, QEvent* event)
{
    auto* label = qobject_cast<QLabel*>(watched);
    if (!label || label->parent() != this)
        return QWidget::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::MouseMove: {
        // The entry under the pointer is shown in bold; Label1, Label2 and
        // Picture1 keep the emphasis as it is.
        const MenuEntry which = entryOf(label);
        if (which != MenuEntry::None)
            showEmphasis(which);
        return true;
    }
    case QEvent::MouseButtonPress:
        if (label != lblBattle)
            return QWidget::eventFilter(watched, event);
        lblBattle_MouseDown(static_cast<QMouseEvent*>(event)->button());
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void frmCopyRight::mouseMoveEvent(QMouseEvent* event)
{
    Form_MouseMove();
    event->accept();
}

void frmCopyRight::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}
