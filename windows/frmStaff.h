#pragma once
// The staff roll: the credits picture scrolls up through a display box, 3
// rows every 100 ms, 9 while the right mouse button is held on it; a press
// of the left button, Enter or Escape closes the window. Opened modally from
// a game window's menu スタッフ. A screen reader reads the credits as text.

#include "qt/QtTwips.h"
#include "shell/StaffRoll.h"

#include <QDialog>
#include <QPixmap>

class QTimer;
class QtFrameBox;

// The fixed places of frmStaff, in twips.
struct frmStaffLayout {
    static constexpr QSize outer = TwipsSize(2835, 3030);
    // The credits box, outside the visible area; its picture sits inside a
    // sunken border of 2 pixels.
    static constexpr TwipsBox picBase{3480, -120, 3060, 17835};
    static constexpr int picBaseBorder = 2;
    // The display box, larger than the window's area: the window shows its
    // top left part.
    static constexpr TwipsBox picMain{0, 0, 2985, 3135};
    static constexpr int timerInterval = 100; // ms
};

class frmStaff : public QDialog {
    Q_OBJECT
public:
    explicit frmStaff(QWidget* parent);

    // Events.
    void Form_Load();
    void timPicture_Timer();
    void picMain_MouseDown(Qt::MouseButton button);
    void picMain_MouseUp(Qt::MouseButton button);

    // The height of the credits box's picture area, in pixels: the scroll
    // stops 200 rows before it.
    static int picBaseInnerHeight();

    // Controls. picBase keeps the credits picture without showing it.
    QPixmap picBase;
    QtFrameBox* picMain = nullptr;
    QTimer* timPicture = nullptr;

    // The scroll: the row at the top of the display box and the rows per tick.
    StaffRoll roll;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
