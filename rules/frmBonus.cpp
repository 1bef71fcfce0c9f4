/*
 * Constructs the panel as a dialog owned by the parent widget.
 */
#include "rules/frmBonus.h"

frmBonus::frmBonus(const BonusPanelTexts&, QWidget* parent) : QDialog(parent)
{
}
