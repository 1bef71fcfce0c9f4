#pragma once
// The bonus panel of a 21: the hands made, their han, grade and bonus
// points, the card-count bonus (枚数ボーナス) and the total, on a borderless
// panel centred over the game window. A click on the panel or on any of its
// labels closes it, except a click on the card-count points; Enter, Space or
// Escape close it as a click does. A screen reader hears a dialog whose
// description is the panel's text in the order the eye reads it.

#include "qt/QtTwips.h"
#include "games/GameWords.h"
#include "qt/QtModal.h"

#include <QDialog>

class QFrame;
class QLabel;
class QtClickFilter;

// The fixed places of frmBonus, in twips.
struct frmBonusLayout {
    static constexpr QSize size = TwipsSize(7710, 3855);
    static constexpr TwipsBox lblBonusName{120, 240, 7455, 495};
    static constexpr TwipsBox lblBonus{720, 1080, 735, 495};
    static constexpr TwipsBox Label3{1560, 1080, 495, 495};
    static constexpr TwipsBox lblBonusLevel{2520, 1080, 2295, 495};
    static constexpr TwipsBox lblBonusPoint{4920, 1080, 1575, 495};
    static constexpr TwipsBox Label6{6720, 1080, 495, 495};
    static constexpr TwipsBox lblGetCount{720, 1920, 735, 495};
    static constexpr TwipsBox Label5{1560, 1920, 495, 495};
    static constexpr TwipsBox Label1{2280, 1920, 2535, 495};
    static constexpr TwipsBox lblGetPoint{4920, 1920, 1575, 495};
    static constexpr TwipsBox Label2{6720, 1920, 495, 495};
    static constexpr TwipsBox Label7{1680, 3000, 3255, 495};
    static constexpr TwipsBox lblTotal{4920, 3000, 1575, 495};
    static constexpr TwipsBox Label4{6720, 3000, 495, 495};
    // Line1 between the card-count row and the total row.
    static constexpr QPoint Line1From = TwipsPoint(120, 2760);
    static constexpr QPoint Line1To = TwipsPoint(7560, 2760);
};

class frmBonus : public QtChainedDialog {
    Q_OBJECT
public:
    frmBonus(const BonusPanelTexts& texts, QWidget* parent);
    // With what a screen reader says of the panel (BonusPanelSpokenText of
    // the 21), in place of the labels' texts read in their order.
    frmBonus(const BonusPanelTexts& texts, const QString& spoken, QWidget* parent);

    // Events: every click closes the panel; lblGetPoint has none.
    void Form_Click();
    void lblBonusName_Click();
    void lblBonus_Click();
    void Label3_Click();
    void lblBonusLevel_Click();
    void lblBonusPoint_Click();
    void Label6_Click();
    void lblGetCount_Click();
    void Label5_Click();
    void Label1_Click();
    void Label2_Click();
    void Label7_Click();
    void lblTotal_Click();
    void Label4_Click();

    // Controls.
    QLabel* lblBonusName = nullptr;
    QLabel* lblBonus = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* lblBonusLevel = nullptr;
    QLabel* lblBonusPoint = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* lblGetCount = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblGetPoint = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* lblTotal = nullptr;
    QLabel* Label4 = nullptr;
    QFrame* Line1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    using Handler = void (frmBonus::*)();
    // A label with its Click handler (none for lblGetPoint): a label takes
    // its own clicks, so none reaches the panel beneath it.
    QLabel* placeLabel(const TwipsBox& box, const QString& text, Qt::Alignment alignment, const QFont& font,
        Handler click);

    QtClickFilter* clicks_ = nullptr;
};
