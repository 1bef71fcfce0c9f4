/*
 * Turns a left press then release on a watched widget into one call of its handler: watch stores
 * the handler and test and installs the filter; eventFilter swallows a taken press, notes it in
 * pressed_, and judges the click on the matching release.
 */
#include "qt/QtClickFilter.h"

#include <QMouseEvent>
#include <QWidget>

void QtClickFilter::watch(QWidget* control, Handler handler, TakesClicks takesClicks)
{
    watched_.insert(control, {std::move(handler), std::move(takesClicks)});
    // Clearing a deleted control's entry and press keeps a new widget at the same address from
    // inheriting them.
    connect(control, &QObject::destroyed, this, [this](QObject* gone) {
        watched_.remove(gone);
        if (pressed_ == gone)
            pressed_ = nullptr;
    });
    control->installEventFilter(this);
}

bool QtClickFilter::eventFilter(QObject* watched, QEvent* event)
{
    const auto found = watched_.constFind(watched);
    if (found == watched_.constEnd())
        return QObject::eventFilter(watched, event);
    auto* control = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const bool takes = control->isEnabled() && (!found->takesClicks || found->takesClicks());
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton || !takes)
            return QObject::eventFilter(watched, event);
        pressed_ = watched;
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || pressed_ != watched)
            return QObject::eventFilter(watched, event);
        pressed_ = nullptr;
        // Checked again at release: a press dragged off the control still swallows the release but
        // calls nothing.
        const bool click = control->isEnabled() && (!found->takesClicks || found->takesClicks())
            && control->rect().contains(mouse->position().toPoint());
        // The handler may close the window and delete the control: nothing
        // here touches either after it.
        const Handler handler = found->handler;
        if (click && handler)
            handler();
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}
