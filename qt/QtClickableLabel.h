#pragma once
// A picture or label that answers a left-button click (press and release on
// it) while it is clickable, and, while it has the keyboard's focus, Enter
// or Space as that click. A cell that is not clickable still shows its
// picture as it is, never greyed out. Screen readers hear it as a button.

#include "qt/QtButtonLabel.h"

class QKeyEvent;
class QtClickFilter;

class QtClickableLabel : public QtButtonLabel {
    Q_OBJECT
public:
    explicit QtClickableLabel(QWidget* parent);

    void setClickable(bool clickable) { clickable_ = clickable; }
    bool isClickable() const { return clickable_; }

signals:
    void clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool clickable_ = true;
    QtClickFilter* clicks_ = nullptr;
};
