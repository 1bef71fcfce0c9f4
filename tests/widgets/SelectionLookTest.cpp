// How the selection windows draw their buttons and captions, checked on the
// pixels they paint: the whole text of ≪ 決定 登録 ≫ inside its border, a
// yellow 決定 that stands out from the grey window, and an "ID" caption
// whose I does not read as 1.

#include "PointerAndKeys.h"
#include "WidgetTestSupport.h"

#include "players/PlayerRecordFile.h"
#include "windows/frmJoinup.h"
#include "windows/frmSelect.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// The part of a picture that is not the background.
struct Ink {
    int pixels = 0;
    QRect bounds;
};

bool IsInk(QRgb pixel, QColor background)
{
    const int difference = std::abs(qRed(pixel) - background.red()) + std::abs(qGreen(pixel) - background.green())
        + std::abs(qBlue(pixel) - background.blue());
    return difference > 48; // past the faint edge of antialiasing
}

Ink InkIn(const QImage& image, const QRect& area, QColor background)
{
    Ink ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (IsInk(image.pixel(x, y), background)) {
                ++ink.pixels;
                ink.bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

// What the label paints inside its border, on its window.
QImage Painted(const QLabel& label)
{
    return label.window()->grab(label.geometry()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The label's text as it looks with room all round: the same font, colours
// and state, unframed in a large box on the window's background.
Ink FreeInk(const QLabel& label)
{
    QWidget board;
    board.setPalette(label.window()->palette());
    board.setAutoFillBackground(true);
    board.resize(label.width() * 3, label.height() * 3);
    auto* free = new QLabel(label.text(), &board);
    free->setFont(label.font());
    free->setPalette(label.palette());
    free->setAlignment(Qt::AlignCenter);
    free->setEnabled(label.isEnabled());
    free->setGeometry(board.rect());
    const QImage image = board.grab().toImage().convertToFormat(QImage::Format_RGB32);
    return InkIn(image, image.rect(), label.window()->palette().color(QPalette::Window));
}

class SelectionLookTest : public WidgetFixture {
protected:
    SelectionLookTest() { program->mainMenu(); }

    void registerFile(int id, const char* name)
    {
        ASSERT_FALSE(WritePlayerRecord(program->dataFolder(), NewPlayerRecord(name, static_cast<std::int16_t>(id))));
    }
};

std::unique_ptr<SelectionWindow> OpenWindow(QtProgram& program, GameKind mode)
{
    if (mode == GameKind::TwoPlayer)
        return std::make_unique<frmSelect>(program);
    return std::make_unique<frmSelect1>(program);
}

TEST_F(SelectionLookTest, EveryButtonShowsItsWholeTextInsideItsBorderEnabledOrNot)
{
    registerFile(1, "ゆう"); // ID 0 free, ID 1 taken: 決定 and 登録 each seen both ways
    program->settings().nextPlayerId = 2;
    for (GameKind mode : {GameKind::TwoPlayer, GameKind::OnePlayer}) {
        auto window = OpenWindow(*program, mode);
        SCOPED_TRACE(window->metaObject()->className());
        for (int id : {0, 1}) {
            if (id == 1)
                Click(window->lblNext);
            const QColor background = window->palette().color(QPalette::Window);
            for (QLabel* button : {window->lblBack, window->lblSelect, window->lblJoinup, window->lblNext}) {
                SCOPED_TRACE(button->objectName().toStdString() + (button->isEnabled() ? " enabled" : " disabled")
                    + " at ID " + std::to_string(id));
                const Ink free = FreeInk(*button);
                ASSERT_GT(free.pixels, 50) << "the text is drawn at all";
                const Ink inside = InkIn(Painted(*button), button->contentsRect(), background);
                // Cut off at an edge or drawn over the border, the text loses
                // part of its strokes.
                EXPECT_NEAR(inside.bounds.width(), free.bounds.width(), 1);
                EXPECT_NEAR(inside.bounds.height(), free.bounds.height(), 1);
                EXPECT_GE(inside.pixels, free.pixels * 97 / 100);
                // Centred, as the record viewer's ≪ ≫ are.
                const QPoint offCentre = inside.bounds.center() - button->contentsRect().center();
                EXPECT_LE(std::abs(offCentre.x()), 3) << "left margin " << inside.bounds.left();
                EXPECT_LE(std::abs(offCentre.y()), 4) << "top margin " << inside.bounds.top();
            }
        }
    }
}

TEST_F(SelectionLookTest, AYellowKetteiKeepsItsColourRingedInBlackWithinABlackBorder)
{
    registerFile(0, "あきら");
    registerFile(1, "ゆう");
    program->settings().nextPlayerId = 2;
    frmSelect window(*program);
    Click(window.lblNext);
    Click(window.lblSelect); // ゆう is Player1
    Click(window.lblBack);
    Click(window.lblNext); // onto Player1 with ≫: yellow, disabled
    Click(window.lblNext); // a free ID keeps the yellow
    modal.dialogs["frmJoinup"].push_back([](QDialog& dialog) {
        auto& joinup = static_cast<frmJoinup&>(dialog);
        joinup.txtName->setText(QString::fromUtf8("みなみ"));
        Click(joinup.btnOK);
    });
    Click(window.lblJoinup);
    ASSERT_TRUE(window.lblSelect->isEnabled());
    ASSERT_EQ(window.lblSelect->palette().color(QPalette::Active, QPalette::WindowText), QColor(255, 255, 0));

    const QImage image = Painted(*window.lblSelect);
    const QColor grey = window.palette().color(QPalette::Window);
    auto isBackground = [&](QRgb pixel) { return !IsInk(pixel, grey); };
    auto isDark = [](QRgb pixel) { return qRed(pixel) < 64 && qGreen(pixel) < 64 && qBlue(pixel) < 64; };
    auto isYellow = [](QRgb pixel) { return qRed(pixel) > 230 && qGreen(pixel) > 230 && qBlue(pixel) < 60; };

    const QRect box = image.rect();
    for (int x = box.left(); x <= box.right(); ++x) {
        EXPECT_TRUE(isDark(image.pixel(x, box.top())) && isDark(image.pixel(x, box.bottom()))) << "border at x " << x;
    }
    for (int y = box.top(); y <= box.bottom(); ++y) {
        EXPECT_TRUE(isDark(image.pixel(box.left(), y)) && isDark(image.pixel(box.right(), y))) << "border at y " << y;
    }
    int yellow = 0;
    int yellowOnGrey = 0;
    const QRect inside = box.adjusted(1, 1, -1, -1);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (!isYellow(image.pixel(x, y)))
                continue;
            ++yellow;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if (isBackground(image.pixel(x + dx, y + dy)))
                        ++yellowOnGrey;
                }
            }
        }
    }
    EXPECT_GT(yellow, 50) << "the text keeps its yellow";
    EXPECT_EQ(yellowOnGrey, 0) << "yellow touches the grey window";

    // Back on another player, 決定 is black again and drawn as before.
    Click(window.lblBack);
    Click(window.lblBack);
    const Ink black = InkIn(Painted(*window.lblSelect), window.lblSelect->contentsRect(), grey);
    EXPECT_EQ(black.pixels, FreeInk(*window.lblSelect).pixels);
}

// How far the top of a glyph reaches out to the left of its stem more than
// to the right, as a share of its height: the flag of a 1.
double TopLeansLeft(QFont font, const QString& glyph)
{
    font.setPixelSize(200); // the shape, free of the pixel grid
    QImage image(300, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, glyph);
    painter.end();
    const QRect bounds = InkIn(image, image.rect(), Qt::white).bounds;
    const int h = bounds.height();
    const QRect stem = InkIn(image, QRect(0, bounds.top() + h * 2 / 5, 300, h / 5), Qt::white).bounds;
    const QRect top = InkIn(image, QRect(0, bounds.top(), 300, h / 6), Qt::white).bounds;
    const double centre = (stem.left() + stem.right()) / 2.0;
    return ((centre - top.left()) - (top.right() - centre)) / h;
}

TEST_F(SelectionLookTest, TheIdCaptionDrawsAnIThatDoesNotLookLikeA1)
{
    for (GameKind mode : {GameKind::TwoPlayer, GameKind::OnePlayer}) {
        auto window = OpenWindow(*program, mode);
        SCOPED_TRACE(window->metaObject()->className());
        const QFont font = window->Label1->font();
        // In the brush face I and 1 are the same upright stroke (the 1 leans
        // 0.03 more); a face that tells them apart gives the 1 a flag.
        EXPECT_GT(TopLeansLeft(font, QStringLiteral("1")) - TopLeansLeft(font, QStringLiteral("I")), 0.12);
        EXPECT_EQ(window->Label1->text(), QStringLiteral("ID"));
        EXPECT_EQ(font.pixelSize(), window->lblID->font().pixelSize()) << "the caption keeps its size";
    }
}

} // namespace
