#pragma once
// Says a short text through the screen reader without showing anything: what
// a player learns by looking (the card just turned and the new total, whose
// turn it is, the player a window now shows), and the accessible names and
// descriptions that change while a window is open.
//
// Qt 6.4 has no announcement event, and the name and description changes it
// sends over AT-SPI carry the object in place of the new text, which Orca 43
// cannot speak ("bad content sent to speak()", then "Could not process
// object:property-change:accessible-name"). So a text is sent as AT-SPI means
// a description change, with the text, over the program's own accessibility
// connection, on the object Orca has as its focus: the focused item of a
// list, the focused control, or the window. Orca speaks a description change
// of its focus at once, without cutting off what it is saying, and reads the
// object's real description again the next time it presents the object.
// Qt 6.8 and later have an announcement event of their own
// (QAccessibleAnnouncementEvent): built with them, a text goes out as that
// event, from the focused control, after waiting and in the order that
// announce() describes.
//
// Every call does nothing but set the name or description while no screen
// reader listens (QAccessible::isActive()).

#include <QString>

#include <functional>

class QWidget;

class QtAnnouncer {
public:
    // Says `text` in `where`'s window, from the event loop, once that window
    // is the active one with no message box or dialog over it: a text said
    // while a message box opens waits for it to close, and is then said after
    // the window and its focused control. A text waiting with the same
    // non-empty `topic` is replaced (the newest turn); a text equal to one
    // already waiting is dropped.
    static void announce(QWidget* where, const QString& text, const QString& topic = {});
    // The same, with the text made when it is said: what a window shows once
    // the procedure that opened a message box over it has finished.
    static void announce(QWidget* where, const std::function<QString()>& text, const QString& topic);
    // Says `text` at once when `where`'s window is ready, before whatever the
    // caller opens next (Orca reads a message box after it); otherwise as
    // announce() does.
    static void announceNow(QWidget* where, const QString& text, const QString& topic = {});
    // The same, with the text made at once, and only while a screen reader
    // listens: a text made on every card turned is then not made for nobody.
    static void announceNow(QWidget* where, const std::function<QString()>& text, const QString& topic);

    // Set a control's accessible name or description and tell the screen
    // reader the new text, which Orca speaks when the control has its focus
    // and keeps for when it next presents the control.
    static void setAccessibleName(QWidget* control, const QString& name);
    static void setAccessibleDescription(QWidget* control, const QString& description);
    // Sets the description without telling: Orca reads it the next time it
    // presents the control, and not now (something else is about to say it).
    static void setAccessibleDescriptionQuietly(QWidget* control, const QString& description);
};
