#include "qt/QtAnnouncer.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>
#include <QWidget>
#include <QtGlobal>

#include <utility>

namespace {

// Qt's own connection to the accessibility bus, opened by its AT-SPI bridge
// under this name: Orca takes an event about one of the program's objects
// only from the connection that serves the object.
const QString kQtAccessibilityConnection = QStringLiteral("a11y");

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// The objects that Orca may have as its focus in `window`: the current item
// of a focused list (once the player has moved in it), the focused control,
// the window itself. Orca speaks a description change of its focus only, so
// one of them is heard.
QList<QAccessibleInterface*> FocusCandidates(QWidget* window)
{
    QList<QAccessibleInterface*> objects;
    QWidget* focus = window->focusWidget();
    if (focus) {
        if (QAccessibleInterface* control = QAccessible::queryAccessibleInterface(focus)) {
            if (qobject_cast<QAbstractItemView*>(focus)) {
                if (QAccessibleInterface* item = control->focusChild())
                    objects.append(item);
            }
            objects.append(control);
        }
    }
    if (focus != window) {
        if (QAccessibleInterface* whole = QAccessible::queryAccessibleInterface(window))
            objects.append(whole);
    }
    return objects;
}
#endif

// Sends "the accessible name (or description) of `object` is now `text`" as
// AT-SPI means it: with the text, which Qt 6.4 leaves out.
void SendPropertyChange(QAccessibleInterface* object, const QString& property, const QString& text)
{
    QDBusConnection bus(kQtAccessibilityConnection);
    if (!object || !bus.isConnected())
        return;
    const QString path = QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(object));
    QDBusMessage change = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"),
        QStringLiteral("PropertyChange"));
    change << property << 0 << 0 << QVariant::fromValue(QDBusVariant(text)) << QVariantMap();
    bus.send(change);
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// Qt sends an announcement to the screen reader as an event of its own,
// from the control that has the focus (or the window).
void Speak(QWidget* window, const QString& text)
{
    QWidget* focus = window->focusWidget();
    QAccessibleAnnouncementEvent event(focus ? focus : window, text);
    QAccessible::updateAccessibility(&event);
}
#else
void Speak(QWidget* window, const QString& text)
{
    const QString description = QStringLiteral("accessible-description");
    for (QAccessibleInterface* object : FocusCandidates(window)) {
        // Orca skips a description equal to the last one it had for the
        // object: an empty one first (not spoken) lets a text be said twice.
        SendPropertyChange(object, description, QString());
        SendPropertyChange(object, description, text);
    }
}
#endif

// Whether `window` is the active one with no message box or dialog over it.
// Orca cuts off what it is saying when another window becomes active.
bool IsReady(QWidget* window)
{
    QWidget* modal = QApplication::activeModalWidget();
    return window->isActiveWindow() && (!modal || modal == window);
}

// The texts a window has still to say, in order, kept until the window is
// ready.
class PendingTexts : public QObject {
public:
    explicit PendingTexts(QWidget* window) : QObject(window), window_(window)
    {
        setObjectName(QStringLiteral("QtAnnouncerPendingTexts"));
        // Once the window is active again (a message box over it has
        // closed), Qt tells the screen reader which control has the focus;
        // the texts follow that.
        window->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this] { retry(); });
    }

    // The texts `window` has waiting, if any. (The class has no meta-object
    // of its own, so it is told from the window's other children by its
    // type; newer Qt refuses findChild for such a class.)
    static PendingTexts* find(QWidget* window)
    {
        for (QObject* child : window->children()) {
            if (auto* pending = dynamic_cast<PendingTexts*>(child))
                return pending;
        }
        return nullptr;
    }

    static PendingTexts* of(QWidget* window)
    {
        PendingTexts* pending = find(window);
        return pending ? pending : new PendingTexts(window);
    }

    bool isEmpty() const { return texts_.isEmpty(); }

    // A text (`fixed`, or made by `make` when it is said).
    void add(const QString& fixed, const std::function<QString()>& make, const QString& topic)
    {
        for (qsizetype i = 0; i < texts_.size(); ++i) {
            if (!make && !texts_[i].make && texts_[i].fixed == fixed)
                return;
            if (!topic.isEmpty() && texts_[i].topic == topic) {
                texts_.removeAt(i);
                break;
            }
        }
        texts_.append({fixed, make, topic});
        // From the event loop: a message box that the caller opens next is
        // then up, and the texts wait for it to close instead of being cut
        // off by it.
        retry();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::WindowActivate)
            retry();
        return false;
    }

private:
    struct Text {
        QString fixed;
        std::function<QString()> make;
        QString topic;
    };

    // Tries to say the texts from the event loop.
    void retry()
    {
        if (texts_.isEmpty() || scheduled_)
            return;
        scheduled_ = true;
        QTimer::singleShot(0, this, [this] { flush(); });
    }

    void flush()
    {
        scheduled_ = false;
        if (texts_.isEmpty() || !IsReady(window_))
            return;
        const QList<Text> texts = std::exchange(texts_, {});
        for (const Text& text : texts) {
            const QString spoken = text.make ? text.make() : text.fixed;
            if (!spoken.isEmpty())
                Speak(window_, spoken);
        }
    }

    QWidget* window_;
    QList<Text> texts_;
    bool scheduled_ = false;
};

// The window that has just taken the focus from another window (it opened,
// or a dialog over it closed), until the event loop turns. Orca presents its
// focused control then, with the name and description it has by that time:
// a change made in the same turn is not sent as well, or Orca would say it
// twice.
QPointer<QWidget> justActivated;

void WatchActivations()
{
    static const bool watching = [] {
        QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget* before, QWidget* now) {
            if (!now || (before && before->window() == now->window()))
                return;
            justActivated = now->window();
            QTimer::singleShot(0, qApp, [] { justActivated = nullptr; });
        });
        return true;
    }();
    (void)watching;
}

// Whether a change of `control`'s name or description is to be sent.
bool TellChange(QWidget* control)
{
    WatchActivations();
    QWidget* window = control->window();
    return IsReady(window) && window != justActivated;
}

// Installed only while a name or description is set, when Qt's change event,
// the malformed one, is the one event sent: drops it.
void DropEvent(QAccessibleEvent*)
{
}

} // namespace

void QtAnnouncer::announce(QWidget* where, const QString& text, const QString& topic)
{
    if (!where || text.isEmpty() || !QAccessible::isActive())
        return;
    WatchActivations();
    PendingTexts::of(where->window())->add(text, {}, topic);
}

void QtAnnouncer::announce(QWidget* where, const std::function<QString()>& text, const QString& topic)
{
    if (!where || !text || !QAccessible::isActive())
        return;
    WatchActivations();
    PendingTexts::of(where->window())->add({}, text, topic);
}

void QtAnnouncer::announceNow(QWidget* where, const QString& text, const QString& topic)
{
    if (!where || text.isEmpty() || !QAccessible::isActive())
        return;
    WatchActivations();
    QWidget* window = where->window();
    PendingTexts* pending = PendingTexts::find(window);
    // Said at once only where it keeps its order: nothing is waiting, and
    // Orca is not about to present the window that has just become active.
    if (IsReady(window) && window != justActivated && (!pending || pending->isEmpty())) {
        Speak(window, text);
        return;
    }
    announce(where, text, topic);
}

void QtAnnouncer::announceNow(QWidget* where, const std::function<QString()>& text, const QString& topic)
{
    if (!where || !text || !QAccessible::isActive())
        return;
    announceNow(where, text(), topic);
}

void QtAnnouncer::setAccessibleName(QWidget* control, const QString& name)
{
    if (!control || control->accessibleName() == name)
        return;
    if (!QAccessible::isActive()) {
        control->setAccessibleName(name);
        return;
    }
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(&DropEvent);
    control->setAccessibleName(name);
    QAccessible::installUpdateHandler(previous);
    if (TellChange(control))
        SendPropertyChange(QAccessible::queryAccessibleInterface(control), QStringLiteral("accessible-name"), name);
}

void QtAnnouncer::setAccessibleDescription(QWidget* control, const QString& description)
{
    if (!control || control->accessibleDescription() == description)
        return;
    if (!QAccessible::isActive()) {
        control->setAccessibleDescription(description);
        return;
    }
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(&DropEvent);
    control->setAccessibleDescription(description);
    QAccessible::installUpdateHandler(previous);
    if (TellChange(control))
        SendPropertyChange(QAccessible::queryAccessibleInterface(control), QStringLiteral("accessible-description"),
            description);
}

void QtAnnouncer::setAccessibleDescriptionQuietly(QWidget* control, const QString& description)
{
    if (!control || control->accessibleDescription() == description)
        return;
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(&DropEvent);
    control->setAccessibleDescription(description);
    QAccessible::installUpdateHandler(previous);
}
