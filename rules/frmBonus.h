#pragma once
// The bonus panel of a 21: the hands made, their han and grade, the
// card-count bonus and the total, on a borderless panel over the game
// window. A click anywhere on it closes it, except on the card-count points.

#include "rules/BonusScoring.h"

#include <QDialog>

class frmBonus : public QDialog {
    Q_OBJECT
public:
    frmBonus(const BonusPanelTexts& texts, QWidget* parent);
};
