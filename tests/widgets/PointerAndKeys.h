#pragma once
// The player's hand in widget tests: mouse presses, releases, clicks and
// moves, keys and input-method text, sent as the window system would send
// them, so they pass through each window's own event handling.

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

inline void SendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button)
{
    const QPointF at = QRectF(widget->rect()).center();
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Press and release over the middle of the widget.
inline void Click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton)
{
    SendMouse(widget, QEvent::MouseButtonPress, button);
    SendMouse(widget, QEvent::MouseButtonRelease, button);
}

// A move with no button pressed, as the pointer passes over the widget.
inline void MovePointerOver(QWidget* widget, QPointF at)
{
    QMouseEvent event(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void MovePointerOver(QWidget* widget)
{
    MovePointerOver(widget, QRectF(widget->rect()).center());
}

inline void PressKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

// Half-width characters typed one key at a time.
inline void TypeKeys(QWidget* widget, const QString& text)
{
    for (QChar c : text) {
        const int key = c.unicode() < 128 ? c.toUpper().unicode() : int(Qt::Key_unknown);
        PressKey(widget, key, Qt::NoModifier, QString(c));
    }
}

// Text committed by the input method, as Japanese is typed.
inline void CommitText(QWidget* widget, const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(widget, &event);
}

// A key pressed while the window is in front: it goes to the window's focus
// widget (the window itself when none has the focus) and, when that widget
// leaves it, on to its parents, as the window system delivers keys.
inline void PressKeyIn(QWidget* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
    const QString& text = QString())
{
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    PressKey(target, key, modifiers, text);
}
