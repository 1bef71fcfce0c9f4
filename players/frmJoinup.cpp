#include "players/frmJoinup.h"

#include "platform/DelimitedTextFile.h"
#include "platform/QtFonts.h"
#include "platform/QtKeys.h"
#include "platform/QtWindowFrame.h"
#include "players/PlayerRegistration.h"
#include "shell/GameRun.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

#include <algorithm>

namespace {

// Drops what the player file cannot hold (NameAsKept: the double quote and
// the control characters, line breaks and tabs among them) from what is
// typed, pasted or entered through an input method, and keeps the rest
// exactly as it came, the caret staying after the last character kept.
class NameValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override
    {
        const auto dropped = [](QChar c) {
            return c.unicode() < 0x80 && !DelimitedTextFile::canHold(static_cast<char>(c.unicode()));
        };
        const auto caret = input.begin() + std::clamp(pos, 0, static_cast<int>(input.size()));
        pos -= static_cast<int>(std::count_if(input.begin(), caret, dropped));
        input.removeIf(dropped);
        return Acceptable;
    }
};

} // namespace

frmJoinup::frmJoinup(GameRun& run, QWidget* parent) : QDialog(parent), run_(run)
{
    namespace L = frmJoinupLayout;
    setWindowTitle(QString::fromUtf8("プレイヤー登録"));
    // The default border: sizeable, with minimise, maximise and close boxes.
    setWindowFlags(Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);

    const QFont boxFont = GameFont(GameFace::MsPGothic, 9);

    Label1 = new QLabel(QString::fromUtf8("名前を書いてください"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(L::Label1.pixels());
    Label1->setFont(GameFont(GameFace::HgSeikaisho, 15.75));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    txtName = new QLineEdit(QString::fromUtf8("名前"), this);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setGeometry(L::txtName.pixels());
    txtName->setFont(boxFont);
    txtName->setValidator(new NameValidator(txtName));

    btnOK = new QPushButton(QString::fromUtf8("ＯＫ"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(L::btnOK.pixels());
    btnOK->setFont(boxFont);
    btnOK->setAutoDefault(false);
    connect(btnOK, &QPushButton::clicked, this, &frmJoinup::btnOK_Click);

    // The name is selected, so that typing replaces "名前"; the box has the
    // focus when the window opens. A screen reader hears what each is for.
    txtName->selectAll();
    txtName->setAccessibleName(QString::fromUtf8("名前"));
    txtName->setAccessibleDescription(QString::fromUtf8("名前を書いてください"));
    btnOK->setAccessibleDescription(QString::fromUtf8("この名前で登録する"));

    // The inner area: the outer size less a Windows frame, but never so
    // small that a control is cut off.
    const QRect controls = Label1->geometry() | txtName->geometry() | btnOK->geometry();
    resize(WindowInnerSize(TwipsSize(L::OuterWidth, L::OuterHeight), controls));
    CentreOnScreen(this);
}

void frmJoinup::btnOK_Click()
{
    // A failed write has been told to the player; the selection stays as it was.
    if (RegisterPlayer(run_.game(), txtName->text().toStdString()))
        accept();
    else
        reject();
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
