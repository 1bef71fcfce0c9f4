#pragma once
// The frame that shows which control of a window has the keyboard's focus.
// A player who uses the mouse never sees it: it appears only once a key has
// been pressed in its window (a key of its own, not Alt, Ctrl or a menu's
// access key), and only around the controls the window names to it. It then
// follows the focus for as long as the window lives, and hides while the
// focus is elsewhere (on another window, on a control it does not frame).
//
// It is a QFocusFrame, which screen readers do not list among a window's
// controls: a frame, drawn in the thin margin around the control, in black
// and yellow so it shows on every background of the game.

#include <QFocusFrame>
#include <QPointer>
#include <QSet>

class QtKeyboardFocusFrame : public QFocusFrame {
    Q_OBJECT
public:
    explicit QtKeyboardFocusFrame(QWidget* window);
    ~QtKeyboardFocusFrame() override;

    // A control that gets the frame while it has the focus.
    void frame(QWidget* control);

    // Shows the frame around a control, whatever has the focus and whether
    // a key has been pressed or not, until followFocus(): where the computer
    // is about to play, for the player to watch.
    void showAround(QWidget* control);
    // The frame follows the focus again, as keys have it.
    void followFocus();

    // Whether a key has been pressed in the window yet.
    bool isArmed() const { return armed_; }
    // The control the frame stands around while shown, or nullptr.
    QWidget* framedControl() const { return isVisible() ? widget() : nullptr; }

    // The width of the frame around a control, in pixels.
    static constexpr int kWidth = 4;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    class KeyWatch;
    void keyPressed();
    void follow(QWidget* focus);

    QPointer<QWidget> window_;
    QSet<QWidget*> controls_;
    KeyWatch* keys_ = nullptr;
    bool armed_ = false;
    QPointer<QWidget> shownAround_;
};
