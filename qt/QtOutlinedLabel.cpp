#include "qt/QtOutlinedLabel.h"

#include <QPainter>

QtOutlinedLabel::QtOutlinedLabel(const QString& text, QWidget* parent) : QtButtonLabel(text, parent)
{
}

void QtOutlinedLabel::setOutline(const QColor& colour)
{
    if (colour == outline_)
        return;
    outline_ = colour;
    update();
}

void QtOutlinedLabel::paintEvent(QPaintEvent* event)
{
    if (!outline_.isValid() || !isEnabled()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // The border, as a plain box of the frame's width, in the outline colour.
    painter.setPen(Qt::NoPen);
    painter.setBrush(outline_);
    const QRect box = rect();
    const int width = frameShape() == QFrame::NoFrame ? 0 : frameWidth();
    if (width > 0) {
        painter.drawRect(box.left(), box.top(), box.width(), width);
        painter.drawRect(box.left(), box.bottom() + 1 - width, box.width(), width);
        painter.drawRect(box.left(), box.top(), width, box.height());
        painter.drawRect(box.right() + 1 - width, box.top(), width, box.height());
    }
    // The text drawn where the label draws it, first shifted one pixel in
    // each of the eight directions in the outline colour, then on top in its
    // own colour.
    painter.setFont(font());
    const QRect area = contentsRect();
    painter.setPen(outline_);
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx != 0 || dy != 0)
                painter.drawText(area.translated(dx, dy), static_cast<int>(alignment()), text());
        }
    }
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(area, static_cast<int>(alignment()), text());
}
