// The game's message boxes as a player sees them: the text and the buttons,
// no icon anywhere, whatever the platform's theme asks for.

#include "qt/QtModal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QProxyStyle>
#include <QStyleFactory>

#include <memory>

namespace {

// The application's style, made to put icons on dialog buttons as Qt's own
// theme does on a Linux machine without a desktop, for as long as it lives.
class StyleWithButtonIcons {
public:
    StyleWithButtonIcons() : previous_(QApplication::style()->name())
    {
        QApplication::setStyle(new ButtonIcons(QStyleFactory::create(previous_)));
    }
    ~StyleWithButtonIcons() { QApplication::setStyle(previous_); }

private:
    class ButtonIcons : public QProxyStyle {
    public:
        using QProxyStyle::QProxyStyle;
        int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
            QStyleHintReturn* returnData) const override
        {
            if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
                return 1;
            return QProxyStyle::styleHint(hint, option, widget, returnData);
        }
    };

    QString previous_;
};

TEST(MessageBoxTest, TheGamesMessageBoxesCarryNoIconInTheBoxOrOnTheButtons)
{
    const StyleWithButtonIcons style;
    {
        // Qt's own message box puts icons on its buttons under this style.
        QMessageBox plain(QMessageBox::NoIcon, QStringLiteral("Flipstakes"), QStringLiteral("text"),
            QMessageBox::Ok | QMessageBox::Yes | QMessageBox::No);
        for (QAbstractButton* button : plain.buttons())
            ASSERT_FALSE(button->icon().isNull()) << button->text().toStdString();
    }

    struct Case {
        MessageKind kind;
        QList<QMessageBox::StandardButton> buttons;
        QMessageBox::StandardButton defaultButton;
    };
    const Case cases[] = {
        {MessageKind::Message, {QMessageBox::Ok}, QMessageBox::NoButton},
        {MessageKind::Question, {QMessageBox::Yes, QMessageBox::No}, QMessageBox::Yes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const QString text = QString::fromUtf8("結果を保存せずに戻ります。よろしいですか？");
        const std::unique_ptr<QMessageBox> box = MakeMessageBox(nullptr, text, c.kind);
        box->show();
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Flipstakes"));
        EXPECT_EQ(box->text(), text);
        EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
        EXPECT_TRUE(box->iconPixmap().isNull());
        ASSERT_EQ(box->buttons().size(), c.buttons.size());
        for (QMessageBox::StandardButton which : c.buttons) {
            QAbstractButton* button = box->button(which);
            ASSERT_NE(button, nullptr) << which;
            EXPECT_TRUE(button->icon().isNull()) << button->text().toStdString();
        }
        if (c.defaultButton != QMessageBox::NoButton) {
            EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(c.defaultButton));
        }
        box->hide();
    }
}

} // namespace
