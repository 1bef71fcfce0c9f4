#include "windows/frmJoinup.h"

#include "qt/QtFonts.h"
#include "qt/QtKeys.h"
#include "qt/QtWindowFrame.h"
#include "players/PlayerRegistration.h"
#include "qt/QtModal.h"
#include "qt/QtText.h"
#include "texts/Catalogue.h"
#include "windows/GameRun.h"
#include "windows/Tr.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

#include <algorithm>

namespace {

// Drops what a name cannot hold (IsDroppedFromNames: the double quote, the
// control characters, line breaks and tabs among them, and the line and
// paragraph separators) from what is typed, pasted or entered through an
// input method, and keeps the rest exactly as it came, the caret staying
// after the last character kept. A name longer than kMaxNameCharacters
// characters loses what came in last, just before the caret, as a box that
// is full takes no more: a long paste is cut to the characters that fit.
class NameValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override
    {
        const auto dropped = [](QChar c) { return IsDroppedFromNames(c.unicode()); };
        const auto caret = input.begin() + std::clamp(pos, 0, static_cast<int>(input.size()));
        pos -= static_cast<int>(std::count_if(input.begin(), caret, dropped));
        input.removeIf(dropped);

        // Characters, not UTF-16 units: a pair of surrogates is one.
        qsizetype characters = input.size();
        for (qsizetype i = 0; i + 1 < input.size(); ++i) {
            if (input[i].isHighSurrogate() && input[i + 1].isLowSurrogate())
                --characters;
        }
        while (characters > kMaxNameCharacters) {
            // The character before the caret, or the last one.
            qsizetype end = pos > 0 ? pos : input.size();
            const qsizetype length = end >= 2 && input[end - 1].isLowSurrogate() && input[end - 2].isHighSurrogate() ? 2 : 1;
            input.remove(end - length, length);
            if (pos > 0)
                pos -= static_cast<int>(length);
            --characters;
        }
        return Acceptable;
    }
};

} // namespace

frmJoinup::frmJoinup(GameRun& run, std::int16_t id, QWidget* parent) : QDialog(parent), run_(run), id_(id)
{
    namespace L = frmJoinupLayout;
    setWindowTitle(Tr(Texts::RegistrationCaption));
    // The default border: sizeable, with minimise, maximise and close boxes.
    setWindowFlags(Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);

    const QFont boxFont = GameFont(GameFace::MsPGothic, 9);

    Label1 = new QLabel(Tr(Texts::WriteName), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(L::Label1.pixels());
    Label1->setFont(GameFont(GameFace::HgSeikaisho, 15.75));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    txtName = new QLineEdit(Tr(Texts::NameDesign), this);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setGeometry(L::txtName.pixels());
    txtName->setFont(boxFont);
    txtName->setValidator(new NameValidator(txtName));
    // Every character is at most two UTF-16 units: the box never holds
    // more than the name can keep, and the validator cuts it to the count.
    txtName->setMaxLength(2 * kMaxNameCharacters);

    btnOK = new QPushButton(Tr(Texts::Ok), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(L::btnOK.pixels());
    btnOK->setFont(boxFont);
    btnOK->setAutoDefault(false);
    connect(btnOK, &QPushButton::clicked, this, &frmJoinup::btnOK_Click);

    // The name is selected, so that typing replaces "名前"; the box has the
    // focus when the window opens. A screen reader hears what each is for.
    txtName->selectAll();
    txtName->setAccessibleName(Tr(Texts::NameDesign));
    txtName->setAccessibleDescription(Tr(Texts::WriteName));
    btnOK->setAccessibleDescription(Tr(Texts::RegisterThisName));

    // The inner area: the outer size less a Windows frame, but never so
    // small that a control is cut off.
    const QRect controls = Label1->geometry() | txtName->geometry() | btnOK->geometry();
    resize(WindowInnerSize(TwipsSize(L::OuterWidth, L::OuterHeight), controls));
    CentreOnScreen(this);
}

void frmJoinup::btnOK_Click()
{
    const Registration registration
        = RegisterPlayer(run_.dataFolder(), run_.settings(), id_, txtName->text().toStdString());
    for (const std::string& message : registration.messages)
        ShowMessage(this, Text(message));
    // After a failed write the selection stays as it was.
    if (registration.result == Registration::Result::Stopped) {
        reject();
        return;
    }
    registered_ = registration.record;
    accept();
}

void frmJoinup::keyPressEvent(QKeyEvent* event)
{
    if (IsPlainKey(*event) && IsEnterKey(event->key())) {
        event->accept();
        btnOK_Click();
        return;
    }
    QDialog::keyPressEvent(event); // Escape closes the window as its close box does
}
