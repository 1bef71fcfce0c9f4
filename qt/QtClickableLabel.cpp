#include "qt/QtClickableLabel.h"

#include "qt/QtClickFilter.h"
#include "qt/QtKeys.h"

#include <QKeyEvent>

QtClickableLabel::QtClickableLabel(QWidget* parent) : QtButtonLabel(parent), clicks_(new QtClickFilter(this))
{
    // A click is a press and a release on the cell. The handler may end the
    // game and close the window; the cell is deleted later, not here.
    clicks_->watch(this, [this] { emit clicked(); }, [this] { return clickable_; });
}

void QtClickableLabel::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (!IsPlainKey(*event) || !(IsEnterKey(key) || key == Qt::Key_Space)) {
        QtButtonLabel::keyPressEvent(event);
        return;
    }
    event->accept();
    // As the click: the handler may end the game and close the window.
    if (clickable_)
        emit clicked();
}
