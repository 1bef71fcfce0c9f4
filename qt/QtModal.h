#pragma once
// Every modal message box and dialog of the game opens through here. A
// message box carries the title "Flipstakes" and no icon, in the box or on
// its buttons; a question has Yes and No and acts only on Yes. Tests install a ModalAnswerer that answers in
// the player's place, so that no test ever waits on a modal window.

#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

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
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const QString& text, MessageKind kind,
    const QString& spoken = {});
// Shows the dialog modally and returns QDialog::result() once it is closed.
int ExecModal(QDialog& dialog);

// A dialog that can stand in a ModalChain: it tells the chain as it is about
// to close, before it is hidden.
class QtChainedDialog : public QDialog {
public:
    using QDialog::QDialog;
    void done(int result) override;

private:
    friend class ModalChain;
    std::function<void()> closing_;
};

// The modal windows that one action opens over a window, one after the
// other: OK message boxes and dialogs. Each opens as the one before it
// closes, before that one is hidden, so the window beneath never takes the
// keyboard back in between, and a screen reader goes from one straight to
// the next without presenting the window beneath. Before each opens, its
// `showBehind` runs (what the window shows behind it).
class ModalChain {
public:
    explicit ModalChain(QWidget* opener);
    ~ModalChain();
    ModalChain(const ModalChain&) = delete;
    ModalChain& operator=(const ModalChain&) = delete;

    // An OK message box showing `text`, which a screen reader says as
    // `spoken` (when given).
    void addMessage(const QString& text, const QString& spoken, std::function<void()> showBehind = {});
    // A dialog, made as it opens.
    void addDialog(std::function<std::unique_ptr<QtChainedDialog>()> make, std::function<void()> showBehind = {});
    // Opens them in turn; returns once the last has closed, or as soon as
    // `goOn` says no more (the opener has gone, the program has ended).
    void run(const std::function<bool()>& goOn);

private:
    struct Entry {
        QString text;
        QString spoken;
        std::function<std::unique_ptr<QtChainedDialog>()> make;
        std::function<void()> showBehind;
    };
    // Runs the entry's showBehind and makes its window, modal, not shown.
    std::unique_ptr<QDialog> open(std::size_t index);

    QPointer<QWidget> opener_;
    std::vector<Entry> entries_;
};
