#pragma once
// A label whose text can be drawn ringed in a second colour, for a light
// text colour on a light window: the text keeps its colour, and a one-pixel
// outline and the border in the outline colour make it stand out. Without an
// outline, or while disabled, it is drawn as any label. It serves as a
// button (the selection's 決定), and a screen reader hears it as one.

#include "qt/QtButtonLabel.h"

#include <QColor>

class QtOutlinedLabel : public QtButtonLabel {
    Q_OBJECT
public:
    QtOutlinedLabel(const QString& text, QWidget* parent);

    // An invalid colour draws no outline.
    void setOutline(const QColor& colour);
    QColor outline() const { return outline_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor outline_;
};
