#pragma once
// The order in which Tab and Shift+Tab move the keyboard's focus round a
// window's controls, going round from the last to the first. A stop is one
// control, or a group of controls that counts as one stop (the game table's
// cells, the chooser's backs), entered at the control the group names.
//
// The ring sets the focus itself, so its controls need not take the focus
// from Tab by their focus policy. A label in the ring keeps drawing its text
// as a label when it has the focus: QLabel lays its text out anew for a
// caret when it takes the focus or may take it, which shifts some letters
// by a pixel, and a mouse player would see that where a window starts with
// the focus on a label. Hidden and disabled controls are passed over.

#include <QList>
#include <QWidget>

#include <functional>

class QtFocusRing {
public:
    // A single control.
    void add(QWidget* control);
    // A group: which controls belong to it, and the one the focus enters
    // it at (nullptr when none can take the focus now).
    void addGroup(std::function<bool(const QWidget*)> contains, std::function<QWidget*()> entry);

    // Moves the focus from `now` to the next stop (or the previous one);
    // from a control outside the ring, to the first stop (or the last).
    // False when no stop can take the focus.
    bool move(const QWidget* now, bool next) const;

    // The first stop that can take the focus, or nullptr.
    QWidget* first() const;

private:
    struct Stop {
        QWidget* control = nullptr;
        std::function<bool(const QWidget*)> contains;
        std::function<QWidget*()> entry;
    };
    QWidget* target(const Stop& stop) const;

    QList<Stop> stops_;
};
