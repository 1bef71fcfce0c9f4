#include "qt/QtModal.h"

#include "qt/QtAnnouncer.h"

#include <QAbstractButton>
#include <QDialog>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>

#include <utility>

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

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const QString& text, MessageKind kind,
    const QString& spoken)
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
    // A screen reader reads an alert by its text label's name.
    if (!spoken.isEmpty()) {
        if (QLabel* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            QtAnnouncer::setAccessibleName(label, spoken);
    }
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

void QtChainedDialog::done(int result)
{
    if (closing_)
        std::exchange(closing_, nullptr)();
    QDialog::done(result);
}

ModalChain::ModalChain(QWidget* opener) : opener_(opener) {}

ModalChain::~ModalChain() = default;

void ModalChain::addMessage(const QString& text, const QString& spoken, std::function<void()> showBehind)
{
    entries_.push_back({text, spoken, {}, std::move(showBehind)});
}

void ModalChain::addDialog(std::function<std::unique_ptr<QtChainedDialog>()> make, std::function<void()> showBehind)
{
    entries_.push_back({{}, {}, std::move(make), std::move(showBehind)});
}

std::unique_ptr<QDialog> ModalChain::open(std::size_t index)
{
    const Entry& entry = entries_[index];
    if (entry.showBehind)
        entry.showBehind();
    if (entry.make)
        return entry.make();
    return MakeMessageBox(opener_, entry.text, MessageKind::Message, entry.spoken);
}

void ModalChain::run(const std::function<bool()>& goOn)
{
    const auto going = [&] { return opener_ && (!goOn || goOn()); };
    if (gAnswerer) {
        // A test answers each in turn.
        for (std::size_t i = 0; i < entries_.size() && going(); ++i) {
            if (entries_[i].make) {
                ExecModal(*open(i));
            } else {
                if (entries_[i].showBehind)
                    entries_[i].showBehind();
                gAnswerer->message(entries_[i].text);
            }
        }
        return;
    }
    std::unique_ptr<QDialog> current;
    if (!entries_.empty() && going())
        current = open(0);
    for (std::size_t i = 0; current; ++i) {
        std::unique_ptr<QDialog> next;
        // The next window opens as this one closes, while it is still up.
        const auto openNext = [&] {
            if (i + 1 < entries_.size() && going()) {
                next = open(i + 1);
                next->setWindowModality(Qt::ApplicationModal);
                next->show();
            }
        };
        if (auto* box = qobject_cast<QMessageBox*>(current.get()))
            QObject::connect(box, &QMessageBox::buttonClicked, box, openNext);
        else if (auto* chained = dynamic_cast<QtChainedDialog*>(current.get()))
            chained->closing_ = openNext;
        current->setWindowModality(Qt::ApplicationModal);
        current->exec();
        current = std::move(next);
    }
    GiveKeyboardBack(opener_);
}
