#include "platform/QtClickableLabel.h"

#include "platform/QtKeys.h"

#include <QKeyEvent>
#include <QMouseEvent>

ClickableLabel::ClickableLabel(QWidget* parent) : ButtonLabel(parent)
{
}

void ClickableLabel::mousePressEvent(QMouseEvent* event)
{
    if (!clickable_ || event->button() != Qt::LeftButton) {
        ButtonLabel::mousePressEvent(event);
        return;
    }
    pressed_ = true;
    event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressed_ || event->button() != Qt::LeftButton) {
        ButtonLabel::mouseReleaseEvent(event);
        return;
    }
    pressed_ = false;
    event->accept();
    // A click is a press and a release on the cell. The handler may end the
    // game and close the window; the cell is deleted later, not here.
    if (clickable_ && rect().contains(event->position().toPoint()))
        emit clicked();
}

void ClickableLabel::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (!IsPlainKey(*event) || !(IsEnterKey(key) || key == Qt::Key_Space)) {
        ButtonLabel::keyPressEvent(event);
        return;
    }
    event->accept();
    // As the click: the handler may end the game and close the window.
    if (clickable_)
        emit clicked();
}
