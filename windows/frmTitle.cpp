#include "windows/frmTitle.h"

#include "qt/QtPictures.h"
#include "qt/QtWindowFrame.h"
#include "texts/Catalogue.h"
#include "windows/GameRun.h"
#include "windows/Tr.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>

frmTitle::frmTitle(GameRun& run) : QWidget(nullptr), run_(run)
{
    // No border and no title bar, and no entry in the task bar.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Form1"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(frmTitleLayout::Form.pixels().size());

    picMain = new QtFrameBox(this);
    picMain->setObjectName(QStringLiteral("picMain"));
    picMain->setGeometry(frmTitleLayout::picMain.pixels());
    QPalette palette = picMain->palette();
    palette.setColor(QPalette::Window, Qt::white); // the system's window colour
    picMain->setPalette(palette);
    connect(picMain, &QtFrameBox::clicked, this, &frmTitle::picMain_Click);
    // For a screen reader: the caption "Form1" is never seen, so the window
    // is named after the game, and the picture after the name it shows.
    setAccessibleName(QStringLiteral("Flipstakes"));
    setAccessibleDescription(Tr(Texts::PressAKey));
    picMain->setAccessibleName(QStringLiteral("Quillorne"));

    timMain = new QTimer(picMain);
    timMain->setInterval(frmTitleLayout::timMainInterval);
    connect(timMain, &QTimer::timeout, this, &frmTitle::timMain_Timer);

    Form_Load();
    timMain->start();
}

const QPixmap& frmTitle::picBase(int index)
{
    QPixmap& frame = frames_.at(static_cast<std::size_t>(index));
    if (frame.isNull())
        frame = LoadBuiltInPicture(QStringLiteral(":/assets/title/frame%1.gif").arg(index), devicePixelRatioF());
    return frame;
}

void frmTitle::Form_Load()
{
    // picMain takes the size of a frame box, and the window that of picMain.
    picMain->resize(frmTitleLayout::picBase.pixels().size());
    resize(picMain->size());
    CentreOnScreen(this);
}

void frmTitle::timMain_Timer()
{
    if (animation_.frameIndex + 1 >= kTitleFrameCount) { // the last frame stays
        timMain->stop();
        return;
    }
    const bool more = animation_.tick();
    CopyFrame(*picMain, picBase(animation_.frameIndex), 0);
    if (!more)
        timMain->stop();
}

void frmTitle::picMain_Click()
{
    close();
}

void frmTitle::keyPressEvent(QKeyEvent* event)
{
    // Any key but a modifier held alone does what the click does.
    switch (event->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        QWidget::keyPressEvent(event);
        return;
    default:
        event->accept();
        picMain_Click();
    }
}

void frmTitle::Form_Unload()
{
    timMain->stop();
    run_.openMainMenu();
}

void frmTitle::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}
