#include "platform/QtModal.h"

#include <QDialog>
#include <QMessageBox>
#include <QPointer>

namespace {

ModalAnswerer* gAnswerer = nullptr;

const QString kTitle = QStringLiteral("Flipstakes");

// Once a modal window has closed, the window that opened it takes the
// keyboard back, as a window manager would give it back; without one (a
// bare X server) the keys would otherwise reach no window at all.
void GiveKeyboardBack(QWidget* opener)
{
    if (!opener)
        return;
    QWidget* window = opener->window();
    if (window->isVisible())
        window->activateWindow();
}

} // namespace

void SetModalAnswerer(ModalAnswerer* answerer)
{
    gAnswerer = answerer;
}

ModalAnswerer* CurrentModalAnswerer()
{
    return gAnswerer;
}

void ShowMessage(QWidget* parent, const QString& text)
{
    if (gAnswerer) {
        gAnswerer->message(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, kTitle, text, QMessageBox::Ok, parent);
    box.exec();
    GiveKeyboardBack(parent);
}

bool AskYesNo(QWidget* parent, const QString& text)
{
    if (gAnswerer)
        return gAnswerer->question(text);
    QMessageBox box(QMessageBox::NoIcon, kTitle, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    const bool yes = box.exec() == QMessageBox::Yes;
    GiveKeyboardBack(parent);
    return yes;
}

int ExecModal(QDialog& dialog)
{
    if (!gAnswerer) {
        QPointer<QWidget> opener = dialog.parentWidget();
        const int result = dialog.exec();
        GiveKeyboardBack(opener);
        return result;
    }
    QPointer<QDialog> guard(&dialog);
    dialog.setModal(true);
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    gAnswerer->dialog(dialog);
    if (guard && dialog.isVisible())
        dialog.reject();
    return guard ? dialog.result() : QDialog::Rejected;
}
