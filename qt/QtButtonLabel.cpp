/*
 * Makes each QtButtonLabel look like a button to a screen reader. The first label constructed
 * installs an accessibility factory, which Qt then asks for the interface of every object. The
 * interface gives the label a name, a press action and that action's key, and pressing calls
 * pressForScreenReader. That call queues a left press and release over the label's centre, so the
 * label gets the same mouse events a real click would give it.
 */
#include "qt/QtButtonLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

namespace {

// What a screen reader sees of a QtButtonLabel: a button with the label's
// name, that can be pressed and, when it takes the focus, focused.
class ButtonLabelAccessible : public QAccessibleWidget {
public:
    explicit ButtonLabelAccessible(QtButtonLabel* label) : QAccessibleWidget(label, QAccessible::Button) {}

    QtButtonLabel* label() const { return static_cast<QtButtonLabel*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        // An empty accessible name falls back to the label's shown text. An explicit name always
        // wins.
        if (t == QAccessible::Name && label()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // Press is listed first and only while the label is enabled. doAction checks enablement
        // again because the reader may call it after the list was read.
        if (label()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction() && label()->isEnabled())
            label()->pressForScreenReader();
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        // The shortcut is offered only for the press action, and only when setShortcutText gave
        // one.
        if (action == pressAction() && !label()->shortcutText().isEmpty())
            return {label()->shortcutText()};
        return QAccessibleWidget::keyBindingsForAction(action);
    }
};

QAccessibleInterface* ButtonLabelFactory(const QString& className, QObject* object)
{
    // Other class names return nullptr, so Qt goes on to its other factories. The class-name match
    // is what makes the static_cast to QtButtonLabel sound.
    if (className == QLatin1String("QtButtonLabel") && object && object->isWidgetType())
        return new ButtonLabelAccessible(static_cast<QtButtonLabel*>(object));
    return nullptr;
}

void InstallFactoryOnce()
{
    // A function-local static runs its initialiser once, so later labels do not add the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(&ButtonLabelFactory);
        return true;
    }();
    (void)installed;
}

void SendMouse(QWidget* widget, QEvent::Type type)
{
    const QPointF at = QRectF(widget->rect()).center();
    // Only the press reports the left button as held. The release reports the left button as the
    // one that changed, with none held.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

QtButtonLabel::QtButtonLabel(QWidget* parent) : QLabel(parent)
{
    InstallFactoryOnce();
}

QtButtonLabel::QtButtonLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    InstallFactoryOnce();
}

void QtButtonLabel::pressForScreenReader()
{
    QTimer::singleShot(0, this, [self = QPointer<QtButtonLabel>(this)] {
        // The label may have been deleted before the event loop ran this.
        if (!self)
            return;
        SendMouse(self, QEvent::MouseButtonPress);
        // The press may have closed the window and deleted the label.
        if (self)
            SendMouse(self, QEvent::MouseButtonRelease);
    });
}
