/*
 * Shows a cut of a larger picture: CopyFrame paints the box-sized block into a new pixmap,
 * setFrame stores it and repaints, and paintEvent draws it at the top left; mouse releases inside
 * the box also emit clicked.
 */
#include "qt/QtFrameBox.h"

#include <QMouseEvent>
#include <QPainter>

QtFrameBox::QtFrameBox(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
}

void QtFrameBox::setFrame(const QPixmap& frame)
{
    frame_ = frame;
    update();
}

void QtFrameBox::paintEvent(QPaintEvent*)
{
    if (frame_.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, frame_);
}

void QtFrameBox::mousePressEvent(QMouseEvent* event)
{
    emit mousePressed(event->button());
}

void QtFrameBox::mouseReleaseEvent(QMouseEvent* event)
{
    emit mouseReleased(event->button());
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

void CopyFrame(QtFrameBox& display, const QPixmap& source, int row)
{
    const qreal ratio = source.devicePixelRatio();
    const QSize size = display.size();
    QPixmap block(size * ratio);
    block.setDevicePixelRatio(ratio);
    // Filling first leaves the background wherever the source runs out.
    block.fill(display.palette().color(display.backgroundRole()));
    QPainter painter(&block);
    // Source coordinates are in the source's logical pixels.
    const QRectF from(0, row * ratio, size.width() * ratio, size.height() * ratio);
    const QRectF to(0, 0, size.width(), size.height());
    painter.drawPixmap(to, source, from);
    painter.end();
    display.setFrame(block);
}
