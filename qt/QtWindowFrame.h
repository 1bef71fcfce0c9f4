#pragma once
// The size and the place of the game's windows. Their outer sizes are laid
// out for a Windows frame; the area inside is that size less the frame of a
// sizable window (8 x 31 pixels) and its menu bar (20 pixels) where it has
// one, but never so small that a control is cut off: it reaches 8 pixels
// beyond the rightmost and the lowest control.

#include <QRect>
#include <QSize>

class QWidget;

struct WindowFrame {
    static constexpr int kWidth = 8;
    static constexpr int kHeight = 31;
    static constexpr int kMenuBarHeight = 20;
    static constexpr int kControlMargin = 8;
};

// The area inside a window of the outer size whose controls cover `controls`.
QSize WindowInnerSize(QSize outer, const QRect& controls, bool hasMenuBar = false);

// Moves a top-level window to the middle of its screen (the primary screen
// when it has none yet).
void CentreOnScreen(QWidget* window);

// Tells the window manager that a top-level window of a fixed size (its
// smallest and largest sizes equal) is neither resized nor given resize
// handles. Qt offers both in the window's _MOTIF_WM_HINTS whatever its
// flags say; each time the window is shown, this takes them out again and
// leaves the boxes and functions its flags give, which window managers that
// follow those hints show.
// (Openbox reads only resizing from them: it gives every window a minimise
// box, and beside it a maximise box, which cannot maximise a window that
// cannot be resized.)
// Does nothing outside X11.
void KeepFrameFixed(QWidget* window);
