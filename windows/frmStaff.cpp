#include "windows/frmStaff.h"

#include "qt/QtAnnouncer.h"
#include "qt/QtFrameBox.h"
#include "qt/QtKeys.h"
#include "qt/QtPictures.h"
#include "qt/QtWindowFrame.h"
#include "texts/Catalogue.h"
#include "windows/Tr.h"

#include <QKeyEvent>
#include <QTimer>

namespace {

MouseButton RollButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    default:
        return MouseButton::Middle; // any other button does nothing
    }
}

} // namespace

int frmStaff::picBaseInnerHeight()
{
    return frmStaffLayout::picBase.pixels().height() - 2 * frmStaffLayout::picBaseBorder;
}

frmStaff::frmStaff(QWidget* parent) : QDialog(parent)
{
    using L = frmStaffLayout;
    setWindowTitle(Tr(Texts::StaffCaption));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);

    // The window keeps its size: the outer size less its frame (a fixed
    // single border with a title bar), smaller than the display box, which
    // it shows from the top left.
    setFixedSize(L::outer.width() - WindowFrame::kWidth, L::outer.height() - WindowFrame::kHeight);
    KeepFrameFixed(this);

    picBase = LoadBuiltInPicture(QStringLiteral(":/assets/credits.gif"), devicePixelRatioF());

    picMain = new QtFrameBox(this);
    picMain->setGeometry(L::picMain.pixels());
    connect(picMain, &QtFrameBox::mousePressed, this, [this](Qt::MouseButton button) { picMain_MouseDown(button); });
    connect(picMain, &QtFrameBox::mouseReleased, this, [this](Qt::MouseButton button) { picMain_MouseUp(button); });

    // What the credits picture says, for a screen reader.
    picMain->setAccessibleName(Tr(Texts::StaffCaption));
    picMain->setAccessibleDescription(Tr(Texts::Credits));

    timPicture = new QTimer(picMain);
    timPicture->setInterval(L::timerInterval);
    connect(timPicture, &QTimer::timeout, this, [this] { timPicture_Timer(); });

    CentreOnScreen(this);

    // The window has no control to take the focus: a screen reader reads
    // the credits once the window is up.
    QtAnnouncer::announce(this, picMain->accessibleDescription());

    Form_Load();
    timPicture->start();
}

void frmStaff::Form_Load()
{
    roll = StaffRoll{};
}

void frmStaff::timPicture_Timer()
{
    const bool goesOn = roll.tick(picBaseInnerHeight());
    CopyFrame(*picMain, picBase, roll.scrollTop);
    if (!goesOn)
        timPicture->stop();
}

void frmStaff::picMain_MouseDown(Qt::MouseButton button)
{
    if (roll.mouseDown(RollButton(button)))
        close();
}

void frmStaff::picMain_MouseUp(Qt::MouseButton button)
{
    roll.mouseUp(RollButton(button));
}

void frmStaff::keyPressEvent(QKeyEvent* event)
{
    if (IsPlainKey(*event) && IsEnterKey(event->key())) {
        event->accept();
        close();
        return;
    }
    QDialog::keyPressEvent(event); // Escape closes the window as its close box does
}
