#pragma once
// What the windows take as the player's keys.

#include <QKeyEvent>

// A key pressed alone, without Shift, Ctrl, Alt or Meta. The keys of the
// number pad count as plain, so that its Enter and arrows do what the main
// ones do.
inline bool IsPlainKey(const QKeyEvent& event)
{
    return (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Enter, on the main keys or on the number pad.
inline bool IsEnterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}
