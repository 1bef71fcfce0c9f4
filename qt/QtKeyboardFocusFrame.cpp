#include "qt/QtKeyboardFocusFrame.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>

namespace {

// Makes the frame as wide as QtKeyboardFocusFrame::kWidth, whatever the style.
class FrameWidth : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin)
            return QtKeyboardFocusFrame::kWidth;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

bool IsModifierOnly(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta
        || key == Qt::Key_AltGr || key == Qt::Key_Super_L || key == Qt::Key_Super_R || key == Qt::Key_CapsLock
        || key == Qt::Key_NumLock || key == Qt::Key_unknown;
}

} // namespace

// Watches the key presses of the whole program for those that reach a
// widget of the frame's window.
class QtKeyboardFocusFrame::KeyWatch : public QObject {
public:
    explicit KeyWatch(QtKeyboardFocusFrame* frame) : QObject(frame), frame_(frame) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && watched->isWidgetType() && !frame_->armed_) {
            auto* key = static_cast<QKeyEvent*>(event);
            const bool withCommand = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
            if (!withCommand && !IsModifierOnly(key->key())
                && static_cast<QWidget*>(watched)->window() == frame_->window_.data())
                frame_->keyPressed();
        }
        return false;
    }

private:
    QtKeyboardFocusFrame* frame_;
};

QtKeyboardFocusFrame::QtKeyboardFocusFrame(QWidget* window) : QFocusFrame(window), window_(window)
{
    setObjectName(QStringLiteral("keyboardFocusFrame"));
    // One style for every frame, kept by the application: a widget must not
    // outlive the style it was given.
    static FrameWidth* const style = [] {
        auto* made = new FrameWidth;
        made->setParent(qApp);
        return made;
    }();
    setStyle(style);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    keys_ = new KeyWatch(this);
    qApp->installEventFilter(keys_);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
}

QtKeyboardFocusFrame::~QtKeyboardFocusFrame()
{
    qApp->removeEventFilter(keys_);
}

void QtKeyboardFocusFrame::frame(QWidget* control)
{
    controls_.insert(control);
}

void QtKeyboardFocusFrame::keyPressed()
{
    armed_ = true;
    follow(QApplication::focusWidget());
}

void QtKeyboardFocusFrame::showAround(QWidget* control)
{
    shownAround_ = control;
    setWidget(control);
    show();
    raise();
}

void QtKeyboardFocusFrame::followFocus()
{
    shownAround_ = nullptr;
    follow(QApplication::focusWidget());
}

void QtKeyboardFocusFrame::follow(QWidget* focus)
{
    if (shownAround_)
        return; // stays where it was shown until told to follow again
    if (armed_ && focus && controls_.contains(focus) && focus->window() == window_.data()) {
        setWidget(focus);
        show();
    } else {
        setWidget(nullptr);
        hide();
    }
}

void QtKeyboardFocusFrame::paintEvent(QPaintEvent*)
{
    // Only the margin around the control is painted (the frame's mask): a
    // black line outside, two lines of yellow, a black line inside.
    QPainter painter(this);
    const QRect box = rect();
    painter.fillRect(box, Qt::black);
    painter.fillRect(box.adjusted(1, 1, -1, -1), QColor(255, 255, 0));
    painter.fillRect(box.adjusted(kWidth - 1, kWidth - 1, 1 - kWidth, 1 - kWidth), Qt::black);
}
