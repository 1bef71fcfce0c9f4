/*
 * Turns an unmodified F1 press on any widget into frmHelp shown modally over that widget's window;
 * a flag stops a second help opening while one is up.
 */
#include "windows/HelpKey.h"

#include "qt/QtKeys.h"
#include "qt/QtModal.h"
#include "windows/frmHelp.h"

#include <QKeyEvent>
#include <QWidget>

namespace {

bool gHelpOpen = false;

} // namespace

void HelpKey::OpenHelp(QWidget* over)
{
    if (gHelpOpen)
        return;
    gHelpOpen = true;
    frmHelp help(over);
    ExecModal(help);
    gHelpOpen = false;
}

bool HelpKey::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || !IsPlainKey(*key))
        return QObject::eventFilter(watched, event);
    // Over the window that has the keys.
    if (!key->isAutoRepeat())
        OpenHelp(static_cast<QWidget*>(watched)->window());
    // Every plain F1 is swallowed, auto-repeats and presses inside the open help included.
    return true;
}
