#pragma once
// A display box that shows a block copied from a taller or wider picture:
// CopyFrame copies the display box's size from the source picture's top left
// corner, at the given row, into the box (the title animation copies whole
// frames, the staff roll a window onto the scrolling credits). Until the
// first copy the box shows its plain background.

#include <QPixmap>
#include <QWidget>

class QtFrameBox : public QWidget {
    Q_OBJECT
public:
    explicit QtFrameBox(QWidget* parent = nullptr);

    void setFrame(const QPixmap& frame);
    const QPixmap& frame() const { return frame_; }

signals:
    void clicked();
    void mousePressed(Qt::MouseButton button);
    void mouseReleased(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap frame_;
};

// Copies a block of the display box's size from source, at column 0 and the
// given row (in the source's logical pixels), into display. Rows beyond the
// source's bottom edge show the box's background.
void CopyFrame(QtFrameBox& display, const QPixmap& source, int row);
