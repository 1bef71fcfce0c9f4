#pragma once
// F1 in any window of the program opens the help (frmHelp) over it, modal
// like every other dialog of the game; F1 in the help itself does nothing
// more. Watches every key the application delivers.

#include <QObject>

class HelpKey : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Opens the help over a window and waits until it is closed.
    static void OpenHelp(QWidget* over);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
