#pragma once
// Every modal message box and dialog of the game opens through here. A
// message box carries the title "Flipstakes" and no icon, in the box or on
// its buttons; a question has Yes and No and acts only on Yes. Tests install a ModalAnswerer that answers in
// the player's place, so that no test ever waits on a modal window.

#include <QString>

#include <functional>
#include <memory>

class QDialog;
class QMessageBox;
class QWidget;

class ModalAnswerer {
public:
    virtual ~ModalAnswerer() = default;
    // An OK message box.
    virtual void message(const QString& text) = 0;
    // A Yes/No question: true for Yes.
    virtual bool question(const QString& text) = 0;
    // A modal dialog, shown and ready: act on it as the player would and close
    // it (a dialog still open afterwards is closed as by its close box).
    virtual void dialog(QDialog& dialog) = 0;
};

// Installs the answerer for tests; nullptr goes back to real modal windows.
void SetModalAnswerer(ModalAnswerer* answerer);
ModalAnswerer* CurrentModalAnswerer();

void ShowMessage(QWidget* parent, const QString& text);
bool AskYesNo(QWidget* parent, const QString& text);

// The message box ShowMessage (an OK message) or AskYesNo (a question, Yes
// the default) opens, made but not shown, so that its look can be checked
// without waiting on it.
enum class MessageKind { Message, Question };
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const QString& text, MessageKind kind);
// Shows the dialog modally and returns QDialog::result() once it is closed.
int ExecModal(QDialog& dialog);
