#pragma once
// Positions and sizes are laid out in twips, 15 to the pixel.

#include <QPoint>
#include <QRect>
#include <QSize>

constexpr int TwipsToPixels(int twips)
{
    return (twips + (twips >= 0 ? 7 : -7)) / 15;
}

// A control's box: left, top, width, height in twips.
struct TwipsBox {
    int left;
    int top;
    int width;
    int height;

    constexpr QRect pixels() const
    {
        return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
    }
};

constexpr QSize TwipsSize(int width, int height)
{
    return QSize(TwipsToPixels(width), TwipsToPixels(height));
}

constexpr QPoint TwipsPoint(int x, int y)
{
    return QPoint(TwipsToPixels(x), TwipsToPixels(y));
}
