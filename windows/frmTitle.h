#pragma once
// The title window: a borderless strip in the middle of the screen in which
// the maker's name Quillorne turns into view, one frame every 50 ms. A click
// or any key closes it (but F1, which opens the help over it, as in every
// window), and its closing shows the main menu.

#include "qt/QtFrameBox.h"
#include "qt/QtTwips.h"
#include "shell/TitleAnimation.h"

#include <QPixmap>
#include <QWidget>

#include <array>

class QTimer;
class GameRun;

// Places and sizes of frmTitle, in twips.
namespace frmTitleLayout {
// The window as drawn, before Form_Load fits it to one frame box.
constexpr TwipsBox Form{0, 0, 5745, 1470};
// picMain as drawn: the display box that carries the timer.
constexpr TwipsBox picMain{0, 0, 5775, 1455};
// One frame box picBase(i): a 380 x 88 frame inside a 2-pixel sunken border.
constexpr TwipsBox picBase{0, 1560, 5760, 1380};
constexpr int timMainInterval = 50; // ms
} // namespace frmTitleLayout

class frmTitle : public QWidget {
    Q_OBJECT
public:
    explicit frmTitle(GameRun& run);

    // The frame pictures 0 to 27, decoded the first time a tick asks for
    // them, so the title shows at once.
    const QPixmap& picBase(int index);

    QtFrameBox* picMain = nullptr;
    QTimer* timMain = nullptr;

    int frameIndex() const { return animation_.frameIndex; }

    void Form_Load();
    void timMain_Timer();
    void picMain_Click();
    void Form_Unload();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    GameRun& run_;
    TitleAnimation animation_;
    std::array<QPixmap, kTitleFrameCount> frames_;
};
