#pragma once
// A label that the player uses as a button: a picture or a word in a box
// that answers a click. It looks and acts exactly as a label; what it adds
// is for screen readers, which hear it as a button: its accessible name
// (the label's text unless a name is set) and a "press" action that clicks
// it with the left button, as the player's pointer would.

#include <QLabel>
#include <QString>

class QtButtonLabel : public QLabel {
    Q_OBJECT
public:
    explicit QtButtonLabel(QWidget* parent);
    QtButtonLabel(const QString& text, QWidget* parent);

    // The key that presses it from anywhere in its window, as a screen
    // reader names it ("S"); empty when there is none.
    void setShortcutText(const QString& key) { shortcut_ = key; }
    QString shortcutText() const { return shortcut_; }

    // The screen reader's press: a left-button press and release over the
    // middle of the label, sent from the event loop once the reader's
    // request has been answered, so a window that opens modally on the
    // click does not hold the reader up.
    void pressForScreenReader();

private:
    QString shortcut_;
};
