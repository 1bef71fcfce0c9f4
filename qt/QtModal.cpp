#include "qt/QtModal.h"

#include <QAbstractButton>
#include <QDialog>
#include <QIcon>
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

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const QString& text, MessageKind kind)
{
    const bool question = kind == MessageKind::Question;
    auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, kTitle, text,
        question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
    if (question)
        box->setDefaultButton(QMessageBox::Yes);
    // Text and buttons alone: no icon in the box and none on its buttons,
    // whatever the platform's theme asks for (outside a desktop, Qt's own
    // theme would put a tick on OK and discs on Yes and No).
    for (QAbstractButton* button : box->buttons())
        button->setIcon(QIcon());
    return box;
}

void ShowMessage(QWidget* parent, const QString& text)
{
    if (gAnswerer) {
        gAnswerer->message(text);
        return;
    }
    MakeMessageBox(parent, text, MessageKind::Message)->exec();
    GiveKeyboardBack(parent);
}

bool AskYesNo(QWidget* parent, const QString& text)
{
    if (gAnswerer)
        return gAnswerer->question(text);
    const bool yes = MakeMessageBox(parent, text, MessageKind::Question)->exec() == QMessageBox::Yes;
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
