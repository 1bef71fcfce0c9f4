#include "qt/QtWindowFrame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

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

namespace {

#if QT_CONFIG(xcb)
// The Motif window manager hints: flags, functions, decorations, input
// mode, status; the bits of the functions and decorations that tell resizing.
constexpr uint32_t kMwmHintsFunctions = 1u << 0;
constexpr uint32_t kMwmFunctionResize = 1u << 1;
constexpr uint32_t kMwmHintsDecorations = 1u << 1;
constexpr uint32_t kMwmDecorationResizeHandles = 1u << 2;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Takes resizing and the resize handles out of the hints Qt wrote for
// `window`.
void ClearResizeFromMotifHints(QWidget* window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const xcb_atom_t atom = Atom(connection, "_MOTIF_WM_HINTS");
    if (atom == XCB_ATOM_NONE)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, id, atom, atom, 0, 5), nullptr);
    std::array<uint32_t, 5> hints{};
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == int(sizeof hints)) {
        const auto* value = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        std::copy(value, value + hints.size(), hints.begin());
    }
    std::free(reply);
    // Without Qt's functions the window manager would allow all of them.
    if (!(hints[0] & kMwmHintsFunctions))
        return;
    hints[1] &= ~kMwmFunctionResize;
    if (hints[0] & kMwmHintsDecorations)
        hints[2] &= ~kMwmDecorationResizeHandles;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom, atom, 32, hints.size(), hints.data());
    xcb_flush(connection);
}
#endif

// Puts the hints right each time the window is shown: Qt writes them when
// it makes the native window, which the window manager reads when it is
// mapped, after this event.
class FixedFrameKeeper : public QObject {
public:
    explicit FixedFrameKeeper(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
#if QT_CONFIG(xcb)
        if (watched == window_ && event->type() == QEvent::Show && window_->isWindow()
            && window_->minimumSize() == window_->maximumSize()
            && QGuiApplication::platformName() == QLatin1String("xcb"))
            ClearResizeFromMotifHints(window_);
#else
        (void)watched;
        (void)event;
#endif
        return false;
    }

private:
    QWidget* window_;
};

} // namespace

void KeepFrameFixed(QWidget* window)
{
    new FixedFrameKeeper(window);
}
