/*
 * Builds the borderless bonus panel from texts worked out beforehand: labels at fixed twips boxes,
 * units sized for the interface language, a dividing line in the text colour, and an accessible
 * name and description. A click on the panel or on a label with a handler, or Enter, Space or
 * Escape, accepts the dialog. When shown, the panel centres itself over its opener's window.
 */
#include "windows/frmBonus.h"

#include "qt/QtClickFilter.h"
#include "qt/QtFonts.h"
#include "qt/QtInterfaceLanguage.h"
#include "qt/QtKeys.h"
#include "qt/QtText.h"
#include "texts/Catalogue.h"
#include "windows/Tr.h"

#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QShowEvent>

// Delegates to the full constructor, deriving the spoken description from the same texts through
// BonusPanelSpokenText.
frmBonus::frmBonus(const BonusPanelTexts& texts, QWidget* parent)
    : frmBonus(texts, Text(BonusPanelSpokenText(texts)), parent)
{
}

frmBonus::frmBonus(const BonusPanelTexts& texts, const QString& spoken, QWidget* parent)
    : QtChainedDialog(parent), clicks_(new QtClickFilter(this))
{
    using L = frmBonusLayout;
    // Borderless, and as a dialog of the game window it stays out of the task
    // bar.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Form1"));
    setFixedSize(L::size);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(128, 128, 255));
    setPalette(palette);
    setAutoFillBackground(true);

    // Size 20.25 serves most labels; 21.75 is only the Japanese cards unit; the bold face is only
    // for the level name.
    const QFont font = GameFont(GameFace::HgSeikaisho, 20.25, false, true);
    const QFont larger = GameFont(GameFace::HgSeikaisho, 21.75, false, true);
    const QFont bold = GameFont(GameFace::HgSeikaisho, 20.25, true, true);
    const Qt::Alignment left = Qt::AlignLeft;
    const Qt::Alignment centre = Qt::AlignHCenter;
    // The boxes of the units were drawn for one kanji each (役, 点, 枚); the
    // English words for them are set smaller, to fit those boxes.
    const bool japanese = InterfaceIsJapanese();
    // In English the hand and points units drop to 16.5 and the cards unit to 9.75, so the words
    // fit boxes laid out for one kanji.
    const QFont unit = japanese ? font : GameFont(GameFace::HgSeikaisho, 16.5, false, true);
    const QFont cardsUnit = japanese ? larger : GameFont(GameFace::HgSeikaisho, 9.75, false, true);

    lblBonusName = placeLabel(L::lblBonusName, Text(texts.handNames), left, font, &frmBonus::lblBonusName_Click);
    lblBonus = placeLabel(L::lblBonus, Text(texts.han), centre, font, &frmBonus::lblBonus_Click);
    Label3 = placeLabel(L::Label3, Tr(Texts::HanUnit), left, unit, &frmBonus::Label3_Click);
    lblBonusLevel = placeLabel(L::lblBonusLevel, Text(texts.levelName), centre, bold, &frmBonus::lblBonusLevel_Click);
    lblBonusPoint = placeLabel(L::lblBonusPoint, Text(texts.bonusPoints), centre, font, &frmBonus::lblBonusPoint_Click);
    Label6 = placeLabel(L::Label6, Tr(Texts::PointsUnit), left, unit, &frmBonus::Label6_Click);
    lblGetCount = placeLabel(L::lblGetCount, Text(texts.cardCount), centre, font, &frmBonus::lblGetCount_Click);
    Label5 = placeLabel(L::Label5, Tr(Texts::CardsUnit), left, cardsUnit, &frmBonus::Label5_Click);
    Label1 = placeLabel(L::Label1, Tr(Texts::CardCountBonus), left, font, &frmBonus::Label1_Click);
    lblGetPoint = placeLabel(L::lblGetPoint, Text(texts.cardPoints), centre, font, nullptr);
    Label2 = placeLabel(L::Label2, Tr(Texts::PointsUnit), left, unit, &frmBonus::Label2_Click);
    Label7 = placeLabel(L::Label7, Tr(Texts::TotalCaption), Qt::AlignRight, font, &frmBonus::Label7_Click);
    lblTotal = placeLabel(L::lblTotal, Text(texts.total), centre, font, &frmBonus::lblTotal_Click);
    Label4 = placeLabel(L::Label4, Tr(Texts::PointsUnit), left, unit, &frmBonus::Label4_Click);

    // The smaller English units stand on the line the numbers beside them
    // stand on.
    if (!japanese) {
        // The top margin is the number font's ascent minus the unit font's ascent, which lowers
        // the top-aligned unit until the baselines match; for example, ascents of 27 and 22 give a
        // 5-pixel margin.
        for (QLabel* label : {Label3, Label6, Label5, Label2, Label4})
            label->setContentsMargins(0, QFontMetrics(font).ascent() - QFontMetrics(label->font()).ascent(), 0, 0);
    }

    Line1 = new QFrame(this);
    Line1->setFrameShape(QFrame::NoFrame);
    Line1->setGeometry(QRect(L::Line1From, L::Line1To));
    QPalette linePalette = Line1->palette();
    // With no frame shape, only the filled background shows, so the line is drawn as a solid bar
    // in the panel's text colour.
    linePalette.setColor(QPalette::Window, palette.color(QPalette::WindowText));
    Line1->setPalette(linePalette);
    Line1->setAutoFillBackground(true);
    Line1->setAccessibleName(Tr(Texts::DividingLine));

    // A click on the panel itself, outside its labels, closes it too.
    clicks_->watch(this, [this] { Form_Click(); });

    setAccessibleName(Tr(Texts::PanelName));
    setAccessibleDescription(spoken);
}

QLabel* frmBonus::placeLabel(const TwipsBox& box, const QString& text, Qt::Alignment alignment, const QFont& font,
    Handler click)
{
    auto* label = new QLabel(text, this);
    // Top alignment is always added, because the unit labels' baseline margin is measured from the
    // top of the box.
    label->setGeometry(box.pixels());
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignTop);
    // The member pointer is wrapped in a lambda bound to this panel; a label given no handler is
    // registered with nullptr.
    clicks_->watch(label, click ? QtClickFilter::Handler([this, click] { (this->*click)(); }) : nullptr);
    return label;
}

void frmBonus::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Only unmodified keys count. Escape closes by accept, the same as a click, rather than going
    // on to the base class.
    if (IsPlainKey(*event) && (IsEnterKey(key) || key == Qt::Key_Space || key == Qt::Key_Escape)) {
        event->accept();
        Form_Click();
        return;
    }
    QtChainedDialog::keyPressEvent(event);
}

void frmBonus::showEvent(QShowEvent* event)
{
    // Centred over the window that opens it.
    if (QWidget* opener = parentWidget()) {
        // The panel's frame rectangle is centred on the frame of the opener's top-level window,
        // and the move happens before the base class shows it.
        QRect place = frameGeometry();
        place.moveCenter(opener->window()->frameGeometry().center());
        move(place.topLeft());
    }
    QtChainedDialog::showEvent(event);
}

// Every click handler accepts, so each way of closing the panel gives the caller the same result.
void frmBonus::Form_Click() { accept(); }
void frmBonus::lblBonusName_Click() { accept(); }
void frmBonus::lblBonus_Click() { accept(); }
void frmBonus::Label3_Click() { accept(); }
void frmBonus::lblBonusLevel_Click() { accept(); }
void frmBonus::lblBonusPoint_Click() { accept(); }
void frmBonus::Label6_Click() { accept(); }
void frmBonus::lblGetCount_Click() { accept(); }
void frmBonus::Label5_Click() { accept(); }
void frmBonus::Label1_Click() { accept(); }
void frmBonus::Label2_Click() { accept(); }
void frmBonus::Label7_Click() { accept(); }
void frmBonus::lblTotal_Click() { accept(); }
void frmBonus::Label4_Click() { accept(); }
