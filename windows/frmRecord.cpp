/*
 * Builds and runs the record dialog. The constructor places every label from frmRecordLayout,
 * routes clicks on ≪ and ≫ through a click filter, fills the keyboard ring and the statistics
 * list, sizes the window and then calls Form_Load. Form_Load, lblBack_Click and lblNext_Click each
 * move the RecordViewer (load, back or next) and then call showView. showView copies the viewer's
 * RecordView into every value label, hidden columns included, and remakes what a screen reader
 * hears. The key handlers call the same click methods, so mouse and keyboard share one path.
 */
#include "windows/frmRecord.h"

#include "qt/QtAnnouncer.h"
#include "qt/QtButtonLabel.h"
#include "qt/QtClickFilter.h"
#include "qt/QtFonts.h"
#include "qt/QtKeyboardFocusFrame.h"
#include "qt/QtKeys.h"
#include "qt/QtText.h"
#include "qt/QtWindowFrame.h"
#include "texts/Catalogue.h"
#include "windows/GameRun.h"
#include "windows/Tr.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

const QColor kLightGrey{192, 192, 192};
const QColor kLineColour{0, 0, 0};

} // namespace

frmRecord::frmRecord(GameRun& run, QWidget* parent) : QDialog(parent), viewer_(run.dataFolder(), run.settings())
{
    namespace L = frmRecordLayout;
    setWindowTitle(Tr(Texts::RecordCaption));
    // A fixed single border without minimise and maximise boxes, on light grey.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Without auto-fill the Window colour set in the palette below would not be painted behind the
    // labels.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kLightGrey);
    setPalette(palette);

    const QFont top = GameFont(GameFace::MsPGothic, 14.25);
    const QFont table = GameFont(GameFace::MsPGothic, 11.25);
    const QFont arrow = GameFont(GameFace::MsPMincho, 26.25);
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignTop;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    // Named so that the calls below read as "hidden"; it is passed as makeLabel's visible
    // argument.
    const bool hidden = false;

    // Top rows.
    lblBack = makeLabel<QtButtonLabel>("lblBack", L::lblBack, QStringLiteral("≪"), arrow, Qt::AlignCenter);
    Label12 = makeLabel("Label12", L::Label12, QStringLiteral("ID"), top);
    lblID = makeLabel("lblID", L::lblID, QStringLiteral("0"), top, centred);
    lblPlayerName = makeLabel("lblPlayerName", L::lblPlayerName, Tr(Texts::RecordPlayerNameDesign), top);
    lblNext = makeLabel<QtButtonLabel>("lblNext", L::lblNext, QStringLiteral("≫"), arrow, Qt::AlignCenter);
    for (QLabel* label : {lblBack, lblNext}) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
    }
    // Each watched label runs the same method that Left, Right, Enter and Space reach in
    // keyPressEvent.
    auto* clicks = new QtClickFilter(this);
    clicks->watch(lblBack, [this] { lblBack_Click(); });
    clicks->watch(lblNext, [this] { lblNext_Click(); });
    // Hidden labels are still created and still filled by showView, so their text follows the page
    // even though it is never shown.
    Label21 = makeLabel("Label21", L::Label21, Tr(Texts::OnePlayer), top, left, hidden);
    lblCha1 = makeLabel("lblCha1", L::lblCha1, Tr(Texts::GamesDesign), top, right, hidden);
    Label22 = makeLabel("Label22", L::Label22, Tr(Texts::TwoPlayers), top);
    lblCha2 = makeLabel("lblCha2", L::lblCha2, Tr(Texts::GamesDesign), top, right);
    lblBattle = makeLabel("lblBattle", L::lblBattle, Tr(Texts::RecordBattleDesign), top);

    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setAccessibleName(Tr(Texts::DividingLine));
    Line1->setFrameShape(QFrame::NoFrame);
    Line1->setAutoFillBackground(true);
    QPalette linePalette = Line1->palette();
    linePalette.setColor(QPalette::Window, kLineColour);
    Line1->setPalette(linePalette);
    const QPoint from = TwipsPoint(L::LineLeft, L::LineTop);
    const QPoint to = TwipsPoint(L::LineRight, L::LineTop);
    // A one-pixel-high strip whose width counts both end points: ends at pixel 8 and pixel 504
    // give 504 − 8 + 1 = 497 pixels.
    Line1->setGeometry(QRect(from, QSize(to.x() - from.x() + 1, 1)));

    // Column headers.
    Label14 = makeLabel("Label14", L::Label14, Tr(Texts::ItemCaption), table);
    Label15 = makeLabel("Label15", L::Label15, Tr(Texts::OnePlayerColumn), table, left, hidden);
    Label16 = makeLabel("Label16", L::Label16, Tr(Texts::RecordColumn), table);
    Label13 = makeLabel("Label13", L::Label13, Tr(Texts::TwoPlayerColumn), table, left, hidden);

    // Row captions.
    auto caption = [&](const char* name, int top, const CatalogueText& text) {
        return makeLabel(name, TwipsBox{L::CaptionLeft, top, L::CaptionWidth, L::RowHeight}, Tr(text), table);
    };
    Label2 = caption("Label2", L::HiScoreTop, Texts::RecordHighScore);
    Label18 = caption("Label18", L::AverageTop, Texts::AverageScore);
    Label11 = caption("Label11", L::HandTotalTop, Texts::HandsMade);
    // Names and targets are in HandKind order, so caption k sits at FirstHandTop + 360·k; for k =
    // 2 that is 3480 + 720 = 4200 twips.
    const char* const handCaptionNames[kHandKindCount] = {
        "Label1", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9", "Label10"};
    QLabel** const handCaptionLabels[kHandKindCount] = {
        &Label1, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9, &Label10};
    for (int k = 0; k < kHandKindCount; ++k) {
        *handCaptionLabels[k] = caption(handCaptionNames[k], L::FirstHandTop + L::HandRowStep * k,
            RecordHandCaption(static_cast<HandKind>(k)));
    }

    // Values.
    auto score = [&](const char* name, int left, int top, bool visible) {
        return makeLabel(name, TwipsBox{left, top, L::ScoreWidth, L::RowHeight}, Tr(Texts::ScoreDesign), table, right,
            visible);
    };
    auto count = [&](const char* name, int left, int top, bool visible) {
        return makeLabel(name, TwipsBox{left, top, L::CountWidth, L::RowHeight}, QStringLiteral("0"), table, right,
            visible);
    };
    lblHiScore1 = score("lblHiScore1", L::SoloScoreLeft, L::HiScoreTop, hidden);
    lblHiScore2 = score("lblHiScore2", L::MiddleScoreLeft, L::HiScoreTop, true);
    lblAve1 = score("lblAve1", L::SoloScoreLeft, L::AverageTop, hidden);
    lblAve = score("lblAve", L::MiddleScoreLeft, L::AverageTop, true);
    lblAve2 = score("lblAve2", L::VersusScoreLeft, L::AverageTop, hidden);
    lblBonus1 = count("lblBonus1", L::SoloCountLeft, L::HandTotalTop, hidden);
    lblBonus = count("lblBonus", L::MiddleCountLeft, L::HandTotalTop, true);
    lblBonus2 = count("lblBonus2", L::VersusCountLeft, L::HandTotalTop, hidden);
    // These rows must stay in HandKind order, the same order that soloHandLabels, handLabels and
    // versusHandLabels return, or showView would write a hand's count into another hand's row.
    struct HandRowLabels {
        const char* name;
        QLabel** solo;
        QLabel** middle;
        QLabel** versus;
    };
    const HandRowLabels handRows[kHandKindCount] = {
        {"BJ", &lblBJ1, &lblBJ, &lblBJ2},
        {"Fr", &lblFr1, &lblFr, &lblFr2},
        {"HC", &lblHC1, &lblHC, &lblHC2},
        {"TS", &lblTS1, &lblTS, &lblTS2},
        {"SS", &lblSS1, &lblSS, &lblSS2},
        {"RS", &lblRS1, &lblRS, &lblRS2},
        {"Fl", &lblFl1, &lblFl, &lblFl2},
        {"FC", &lblFC1, &lblFC, &lblFC2},
        {"LS", &lblLS1, &lblLS, &lblLS2},
    };
    for (int k = 0; k < kHandKindCount; ++k) {
        // "BJ" gives the object names lblBJ1, lblBJ and lblBJ2 for the one-player, middle and
        // two-player columns.
        const std::string base = std::string("lbl") + handRows[k].name;
        *handRows[k].solo = makeLabel((base + "1").c_str(), L::HandRow(k, L::SoloCountLeft), QStringLiteral("0"),
            table, right, hidden);
        *handRows[k].middle = makeLabel(base.c_str(), L::HandRow(k, L::MiddleCountLeft), QStringLiteral("0"), table,
            right);
        *handRows[k].versus = makeLabel((base + "2").c_str(), L::HandRow(k, L::VersusCountLeft), QStringLiteral("0"),
            table, right, hidden);
    }

    // The keyboard: Tab goes to ≪ and ≫, then through the visible values;
    // a screen reader hears each value with its caption (see showView).
    focusFrame = new QtKeyboardFocusFrame(this);
    lblBack->setAccessibleName(Tr(Texts::RecordPreviousId));
    lblNext->setAccessibleName(Tr(Texts::RecordNextId));
    // Only visible values go in, each paired with the caption read with it; the row captions are
    // taken from the labels already placed, so the spoken caption matches the shown one.
    statistics_ = {{lblID, QStringLiteral("ID")}, {lblPlayerName, Tr(Texts::RecordPlayerNameDesign)},
        {lblCha2, Tr(Texts::TwoPlayers)}, {lblBattle, Tr(Texts::WinsAndLosses)},
        {lblHiScore2, Label2->text()}, {lblAve, Label18->text()}, {lblBonus, Label11->text()}};
    const auto middle = handLabels();
    for (int k = 0; k < kHandKindCount; ++k)
        statistics_.emplace_back(middle[k], Tr(RecordHandCaption(static_cast<HandKind>(k))));
    // The ring order is ≪, ≫ and then statistics_ in its order; each control in the ring also gets
    // the focus frame.
    for (QLabel* button : {lblBack, lblNext}) {
        focusRing_.add(button);
        focusFrame->frame(button);
    }
    // This must follow the filling of statistics_ so the hand rows join the ring after the summary
    // values.
    for (const auto& [label, caption] : statistics_) {
        focusRing_.add(label);
        focusFrame->frame(label);
    }
    // The dialog opens with ≪ focused, so Enter or Space pages back at once.
    lblBack->setFocus(Qt::OtherFocusReason);

    // The inner area: the outer size less a Windows frame, but never so
    // small that a visible control is cut off.
    QRect controls = Line1->geometry();
    // Labels hidden above report isHidden and are left out, so the hidden columns cannot push the
    // window size outwards.
    for (QLabel* label : findChildren<QLabel*>()) {
        if (!label->isHidden())
            controls |= label->geometry();
    }
    setFixedSize(WindowInnerSize(TwipsSize(L::OuterWidth, L::OuterHeight), controls));
    KeepFrameFixed(this);
    CentreOnScreen(this);

    Form_Load();
}

// The Label parameter lets ≪ and ≫ be made as QtButtonLabel while every caller gets a plain QLabel
// pointer back.
template <class Label>
QLabel* frmRecord::makeLabel(const char* name, const TwipsBox& box, const QString& text, const QFont& font,
    Qt::Alignment alignment, bool visible)
{
    auto* label = new Label(text, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(box.pixels());
    label->setFont(font);
    label->setAlignment(alignment);
    label->setVisible(visible);
    return label;
}

// The three lists follow the order of handRows in the constructor; a hand added there must be
// added here too.
std::array<QLabel*, kHandKindCount> frmRecord::soloHandLabels() const
{
    return {lblBJ1, lblFr1, lblHC1, lblTS1, lblSS1, lblRS1, lblFl1, lblFC1, lblLS1};
}

std::array<QLabel*, kHandKindCount> frmRecord::handLabels() const
{
    return {lblBJ, lblFr, lblHC, lblTS, lblSS, lblRS, lblFl, lblFC, lblLS};
}

std::array<QLabel*, kHandKindCount> frmRecord::versusHandLabels() const
{
    return {lblBJ2, lblFr2, lblHC2, lblTS2, lblSS2, lblRS2, lblFl2, lblFC2, lblLS2};
}

// Called at the end of the constructor, after statistics_ is filled, because showView names only
// the labels listed there.
void frmRecord::Form_Load()
{
    viewer_.load();
    showView();
}

// Whatever the viewer does at the first ID decides what is shown; this method only redraws
// afterwards.
void frmRecord::lblBack_Click()
{
    viewer_.back();
    showView();
}

void frmRecord::lblNext_Click()
{
    viewer_.next();
    showView();
}

void frmRecord::showView()
{
    // Taken by reference and read at once, before anything else can move the viewer.
    const RecordView& v = viewer_.view();
    lblID->setText(Text(v.id));
    lblPlayerName->setText(Text(v.playerName));
    lblCha1->setText(Text(v.soloGames));
    lblCha2->setText(Text(v.versusGames));
    lblBattle->setText(Text(v.battle));
    lblHiScore1->setText(Text(v.soloHighScore));
    lblHiScore2->setText(Text(v.versusHighScore));
    lblAve1->setText(Text(v.soloAverage));
    lblAve->setText(Text(v.average));
    lblAve2->setText(Text(v.versusAverage));
    lblBonus1->setText(Text(v.soloHandTotal));
    lblBonus->setText(Text(v.handTotal));
    lblBonus2->setText(Text(v.versusHandTotal));
    const auto solo = soloHandLabels();
    const auto middle = handLabels();
    const auto versus = versusHandLabels();
    for (int k = 0; k < kHandKindCount; ++k) {
        solo[k]->setText(Text(v.soloHands[k]));
        middle[k]->setText(Text(v.hands[k]));
        versus[k]->setText(Text(v.versusHands[k]));
    }
    // ≪ and ≫ tell the player shown with the statistics, so a screen reader
    // says them when a page turns under the focus; Orca says nothing of a
    // focused value's new name, so with a value focused they are announced.
    const QString shown = Text(RecordSpokenText(v));
    // Both buttons carry the same description of the whole page.
    QtAnnouncer::setAccessibleDescription(lblBack, shown);
    QtAnnouncer::setAccessibleDescription(lblNext, shown);
    // Names are rebuilt from each label's new text, so this must come after the setText calls
    // above.
    for (const auto& [label, caption] : statistics_)
        QtAnnouncer::setAccessibleName(label, Text(RecordStatisticSpokenName(caption.toStdString(),
            label->text().toStdString())));
    // With no widget focused, or with ≪ or ≫ focused, nothing is announced here; in the second
    // case the buttons' new descriptions carry the page.
    if (QWidget* focus = focusWidget(); focus && focus != lblBack && focus != lblNext)
        QtAnnouncer::announce(this, shown);
}

bool frmRecord::focusNextPrevChild(bool next)
{
    // The ring is tried first, and Qt's own Tab order is used only when the ring does not move the
    // focus.
    return focusRing_.move(focusWidget(), next) || QDialog::focusNextPrevChild(next);
}

void frmRecord::keyPressEvent(QKeyEvent* event)
{
    // Keys that IsPlainKey rejects go to QDialog untouched, so Left or Right with such a key does
    // not turn the page.
    if (!IsPlainKey(*event)) {
        QDialog::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    // Left and Right turn the page wherever the focus is, even on a value label.
    case Qt::Key_Left:
        lblBack_Click();
        break;
    case Qt::Key_Right:
        lblNext_Click();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // On a value label Enter and Space do nothing, yet they are still accepted below.
        if (focusWidget() == lblBack)
            lblBack_Click();
        else if (focusWidget() == lblNext)
            lblNext_Click();
        break;
    default:
        QDialog::keyPressEvent(event); // Escape closes the window as its close box does
        return;
    }
    // Accepting keeps a handled key from reaching the parent widget.
    event->accept();
}
