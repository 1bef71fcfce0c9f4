#include "platform/QtModal.h"

#include <QDialog>
#include <QMessageBox>
#include <QPointer>

namespace {

ModalAnswerer* gAnswerer = nullptr;

const QString kTitle = QStringLiteral("Flipstakes");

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
}

bool AskYesNo(QWidget* parent, const QString& text)
{
    if (gAnswerer)
        return gAnswerer->question(text);
    QMessageBox box(QMessageBox::NoIcon, kTitle, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

int ExecModal(QDialog& dialog)
{
    if (!gAnswerer)
        return dialog.exec();
    QPointer<QDialog> guard(&dialog);
    dialog.setModal(true);
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    gAnswerer->dialog(dialog);
    if (guard && dialog.isVisible())
        dialog.reject();
    return guard ? dialog.result() : QDialog::Rejected;
}
