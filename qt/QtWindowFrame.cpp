#include "qt/QtWindowFrame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

QSize WindowInnerSize(QSize outer, const QRect& controls, bool hasMenuBar)
{
    const int frameHeight = WindowFrame::kHeight + (hasMenuBar ? WindowFrame::kMenuBarHeight : 0);
    return QSize(std::max(outer.width() - WindowFrame::kWidth, controls.right() + 1 + WindowFrame::kControlMargin),
        std::max(outer.height() - frameHeight, controls.bottom() + 1 + WindowFrame::kControlMargin));
}

void CentreOnScreen(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}
