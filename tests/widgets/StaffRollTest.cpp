// The staff roll: its window, where the scroll stops at either speed, what
// the display box shows, and what each mouse button does.

#include "PointerAndKeys.h"
#include "WidgetTestSupport.h"

#include "qt/QtFrameBox.h"
#include "qt/QtPictures.h"
#include "windows/frmStaff.h"

#include <QTimer>

namespace {

// Runs the timer's ticks, as the timer would, until it stops; returns how
// many there were.
int TicksUntilStopped(frmStaff& staff)
{
    int ticks = 0;
    while (staff.timPicture->isActive() && ticks < 2000) {
        staff.timPicture_Timer();
        ++ticks;
    }
    return ticks;
}

TEST(StaffRollTest, IsASmallBlackWindowShowingTheTopLeftOfItsLargerDisplayBox)
{
    frmStaff staff(nullptr);
    EXPECT_EQ(staff.windowTitle(), QString::fromUtf8("スタッフロール"));
    EXPECT_EQ(staff.palette().color(QPalette::Window), QColor(Qt::black));
    const Qt::WindowFlags flags = staff.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    // The outer 189 x 202 less the frame, fixed.
    EXPECT_EQ(staff.size(), QSize(181, 171));
    EXPECT_EQ(staff.minimumSize(), staff.maximumSize());
    EXPECT_EQ(staff.picMain->geometry(), QRect(0, 0, 199, 209));
    EXPECT_EQ(frmStaff::picBaseInnerHeight(), 1185);
    EXPECT_EQ(staff.picBase.deviceIndependentSize().toSize(), QSize(200, 1185));

    // The scroll starts at row 0, 3 rows a tick, every 100 ms from the start;
    // until the first tick the box shows only its background.
    EXPECT_EQ(staff.roll.scrollTop, 0);
    EXPECT_EQ(staff.roll.scrollStep, 3);
    EXPECT_TRUE(staff.timPicture->isActive());
    EXPECT_EQ(staff.timPicture->interval(), 100);
    EXPECT_TRUE(staff.picMain->frame().isNull());
}

TEST(StaffRollTest, AtNormalSpeedStopsAfter329TicksAtRow987ShowingThatRowOnTop)
{
    frmStaff staff(nullptr);
    EXPECT_EQ(TicksUntilStopped(staff), 329);
    EXPECT_EQ(staff.roll.scrollTop, 987);
    EXPECT_FALSE(staff.timPicture->isActive());

    // The display box shows the credits from row 987, 199 x 209.
    const QImage shown = staff.picMain->frame().toImage();
    const QImage credits = staff.picBase.toImage();
    const qreal ratio = staff.picBase.devicePixelRatio();
    EXPECT_EQ(staff.picMain->frame().deviceIndependentSize().toSize(), QSize(199, 209));
    int differing = 0;
    for (int y = 0; y < 198; y += 3) {
        for (int x = 0; x < 199; x += 3) {
            if (shown.pixel(QPoint(x, y) * ratio) != credits.pixel(QPoint(x, 987 + y) * ratio))
                ++differing;
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST(StaffRollTest, WithTheRightButtonHeldFromTheStartStopsAfter110TicksAtRow990)
{
    frmStaff staff(nullptr);
    SendMouse(staff.picMain, QEvent::MouseButtonPress, Qt::RightButton);
    EXPECT_EQ(staff.roll.scrollStep, 9);
    EXPECT_EQ(TicksUntilStopped(staff), 110);
    EXPECT_EQ(staff.roll.scrollTop, 990);
}

TEST(StaffRollTest, ReleasingTheRightButtonGoesBackToThreeRowsFromTheCurrentRow)
{
    frmStaff staff(nullptr);
    SendMouse(staff.picMain, QEvent::MouseButtonPress, Qt::RightButton);
    staff.timPicture_Timer();
    staff.timPicture_Timer();
    EXPECT_EQ(staff.roll.scrollTop, 18);
    SendMouse(staff.picMain, QEvent::MouseButtonRelease, Qt::RightButton);
    EXPECT_EQ(staff.roll.scrollStep, 3);
    staff.timPicture_Timer();
    EXPECT_EQ(staff.roll.scrollTop, 21);

    // Other buttons' releases change nothing.
    SendMouse(staff.picMain, QEvent::MouseButtonPress, Qt::RightButton);
    SendMouse(staff.picMain, QEvent::MouseButtonRelease, Qt::LeftButton);
    SendMouse(staff.picMain, QEvent::MouseButtonRelease, Qt::MiddleButton);
    EXPECT_EQ(staff.roll.scrollStep, 9);
}

class StaffRollWindowTest : public WidgetFixture {
protected:
    // Opens the staff roll modally, as the game windows' menu does, and
    // runs the action on it while it is open.
    void openStaffRoll(std::function<void(frmStaff&)> action)
    {
        modal.dialogs["frmStaff"].push_back([action](QDialog& dialog) { action(static_cast<frmStaff&>(dialog)); });
        frmStaff staff(nullptr);
        ExecModal(staff);
    }
};

TEST_F(StaffRollWindowTest, ALeftPressClosesItAtOnceAlsoMidScroll)
{
    bool closed = false;
    openStaffRoll([&](frmStaff& staff) {
        for (int tick = 0; tick < 50; ++tick)
            staff.timPicture_Timer();
        SendMouse(staff.picMain, QEvent::MouseButtonPress, Qt::LeftButton);
        closed = !staff.isVisible();
    });
    EXPECT_TRUE(closed);
}

TEST_F(StaffRollWindowTest, AMiddlePressChangesNothing)
{
    bool open = false;
    std::int16_t step = 0;
    openStaffRoll([&](frmStaff& staff) {
        SendMouse(staff.picMain, QEvent::MouseButtonPress, Qt::MiddleButton);
        SendMouse(staff.picMain, QEvent::MouseButtonRelease, Qt::MiddleButton);
        open = staff.isVisible();
        step = staff.roll.scrollStep;
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(step, 3);
}

} // namespace
