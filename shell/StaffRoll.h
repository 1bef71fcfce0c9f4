#pragma once
// The staff roll frmStaff scrolls the credits picture up through its display
// box, 3 pixels every 100 ms, or 9 while the right mouse button is held. It
// stops once the top row is within 200 rows of the picture's end; a press of
// the left button closes the window.

#include <cstdint>

enum class MouseButton { Left, Right, Middle };

struct StaffRoll {
    std::int16_t scrollTop = 0;  // the picture row at the top of the display box
    std::int16_t scrollStep = 3; // rows per tick

    // One timer tick. Returns false when the scroll has reached its end and
    // the timer stops.
    bool tick(int pictureHeight)
    {
        scrollTop = static_cast<std::int16_t>(scrollTop + scrollStep);
        return scrollTop < pictureHeight - 200;
    }

    // A press on the display box: true when it closes the window.
    bool mouseDown(MouseButton button)
    {
        if (button == MouseButton::Right)
            scrollStep = 9;
        return button == MouseButton::Left;
    }

    void mouseUp(MouseButton button)
    {
        if (button == MouseButton::Right)
            scrollStep = 3;
    }
};
