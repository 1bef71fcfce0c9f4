/*
 * Keeps the Tab order as a list of stops, single controls or groups judged by contains and entry;
 * move finds the focus's stop and walks on, wrapping, to the first shown, enabled target; added
 * labels get a filter swallowing their focus events.
 */
#include "qt/QtFocusRing.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>

namespace {

// Keeps the focus events from a label's own handlers, which would switch it
// to a text layout with a caret; the focus itself is set all the same.
class LabelFocusEvents : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut
            ? true
            : QObject::eventFilter(watched, event);
    }
};

void KeepLabelDrawing(QWidget* control)
{
    if (!qobject_cast<QLabel*>(control))
        return;
    // One filter, owned by the application, serves every label.
    static LabelFocusEvents* filter = new LabelFocusEvents(qApp);
    control->installEventFilter(filter);
}

} // namespace

void QtFocusRing::add(QWidget* control)
{
    KeepLabelDrawing(control);
    stops_.append({control, {}, {}});
}

void QtFocusRing::addGroup(std::function<bool(const QWidget*)> contains, std::function<QWidget*()> entry)
{
    // A null control marks a group stop.
    stops_.append({nullptr, std::move(contains), std::move(entry)});
}

QWidget* QtFocusRing::target(const Stop& stop) const
{
    QWidget* control = stop.control ? stop.control : stop.entry();
    if (!control || control->isHidden() || !control->isEnabled())
        return nullptr;
    return control;
}

bool QtFocusRing::move(const QWidget* now, bool next) const
{
    const int count = static_cast<int>(stops_.size());
    int at = -1;
    for (int i = 0; i < count && now; ++i) {
        const Stop& stop = stops_[i];
        if (stop.control ? stop.control == now : stop.contains(now))
            at = i;
    }
    if (at < 0)
        at = next ? count - 1 : 0; // from outside: the first stop, or the last
    // Step count brings the walk back to the current stop itself, tried last.
    for (int step = 1; step <= count; ++step) {
        if (QWidget* control = target(stops_[(at + (next ? step : count - step)) % count])) {
            control->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

QWidget* QtFocusRing::first() const
{
    for (const Stop& stop : stops_) {
        if (QWidget* control = target(stop))
            return control;
    }
    return nullptr;
}
