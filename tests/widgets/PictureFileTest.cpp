// Card pictures as the game loads them: a picture that fits a cell is drawn
// exactly as it is; a huge one is decoded at the size of a cell, so that a
// card set of huge pictures costs no more memory than any other; what is kept
// for the run is bounded; a FIFO, a device or a folder where a picture
// should be is a missing picture, drawn as the stand-in, at once; and so is
// a picture of far more pixels than a card needs, which is never decoded.
// These tests put FIFOs where the game reads pictures, so they have a
// timeout.

#include "PointerAndKeys.h"
#include "WidgetTestSupport.h"

#include "windows/frmMain.h"
#include "qt/QtPictures.h"
#include "shell/MainMenu.h"
#include "windows/frmCopyRight.h"
#include "windows/frmUra.h"

#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QPainter>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// The picture at path as a plain reader decodes it, with no scaling: how
// the game drew every picture before huge ones were decoded small.
QImage AsItIs(const std::string& path)
{
    QImageReader reader(QString::fromStdString(path));
    return reader.read();
}

// A picture of the given size, as a PNG (whatever its name says: the reader
// looks at the content): a colour with a white band across its top quarter.
void WritePicture(const std::string& path, QSize size, QColor colour)
{
    QImage image(size, QImage::Format_Indexed8);
    image.setColorTable({colour.rgb(), qRgb(255, 255, 255)});
    image.fill(0);
    for (int y = 0; y < size.height() / 4; ++y)
        std::memset(image.scanLine(y), 1, static_cast<std::size_t>(size.width()));
    QImageWriter writer(QString::fromStdString(path), "png");
    writer.setCompression(1);
    ASSERT_TRUE(writer.write(image)) << path;
}

// The CRC-32 of PNG chunks, continued from crc (0 to begin).
std::uint32_t Crc32(std::uint32_t crc, std::string_view bytes)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t {};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (const char byte : bytes)
        crc = table[(crc ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

std::string BigEndian(std::uint32_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
        static_cast<char>(value)};
}

// The bits of a deflate stream, first bit lowest.
class DeflateBits {
public:
    void put(std::uint32_t value, int bits)
    {
        for (int i = 0; i < bits; ++i) {
            byte_ |= ((value >> i) & 1u) << count_;
            if (++count_ == 8)
                flush();
        }
    }
    // A code of the fixed Huffman table, highest bit first.
    void code(std::uint32_t value, int bits)
    {
        for (int i = bits - 1; i >= 0; --i)
            put((value >> i) & 1u, 1);
    }
    // A run of 258 bytes copied from one byte back.
    void run258()
    {
        code(0xC5, 8); // length symbol 285: 258
        code(0, 5);    // distance symbol 0: 1
    }
    std::string finish()
    {
        if (count_ > 0)
            flush();
        return std::move(bytes_);
    }

private:
    void flush()
    {
        bytes_.push_back(static_cast<char>(byte_));
        byte_ = 0;
        count_ = 0;
    }
    std::string bytes_;
    std::uint32_t byte_ = 0;
    int count_ = 0;
};

// A black RGB PNG of 30000 x 30000 pixels (2.7 GB of pixels), as a valid
// file of 17 MB that any reader decodes. Its 2.7 GB of zero bytes are
// written as runs of 258 in one block of the fixed code, so the file is
// made in a moment where compressing them would take seconds.
const std::string& HugePng()
{
    static const std::string png = [] {
        constexpr std::uint64_t side = 30000;
        constexpr std::uint64_t total = side * (1 + side * 3); // each row: its filter byte and its pixels
        DeflateBits start;
        start.put(1, 1);    // the last block
        start.put(1, 2);    // of the fixed code
        start.code(0x30, 8); // the literal 0
        start.run258();      // 24 bits: the stream is at a byte's start again
        std::uint64_t runs = (total - 1) / 258;
        const std::uint64_t literals = (total - 1) % 258;
        DeflateBits eight;
        for (int i = 0; i < 8; ++i)
            eight.run258(); // 104 bits: 13 whole bytes
        const std::string group = eight.finish();
        std::string stream = "\x78\x01" + start.finish();
        --runs;
        stream.reserve(stream.size() + (runs / 8) * group.size() + 300);
        for (std::uint64_t g = 0; g < runs / 8; ++g)
            stream += group;
        DeflateBits tail;
        for (std::uint64_t i = 0; i < runs % 8; ++i)
            tail.run258();
        for (std::uint64_t i = 0; i < literals; ++i)
            tail.code(0x30, 8);
        tail.code(0, 7); // the end of the block
        stream += tail.finish();
        // Adler-32 of zeros: a stays 1, b adds it up once per byte.
        stream += BigEndian(static_cast<std::uint32_t>((total % 65521) << 16 | 1));

        const auto chunk = [](const std::string& type, const std::string& data) {
            return BigEndian(static_cast<std::uint32_t>(data.size())) + type + data
                + BigEndian(Crc32(Crc32(0, type), data));
        };
        const std::string header = BigEndian(side) + BigEndian(side) + std::string("\x08\x02\x00\x00\x00", 5);
        return "\x89PNG\r\n\x1a\n" + chunk("IHDR", header) + chunk("IDAT", stream) + chunk("IEND", "");
    }();
    return png;
}

QRgb PixelAt(const QPixmap& pixmap, QPointF logical)
{
    const QImage image = pixmap.toImage();
    const QPoint at = (logical * pixmap.devicePixelRatio()).toPoint();
    return image.pixel(at);
}

// Every card picture shipped with the game, 1x and twice-size twins.
std::vector<std::string> ShippedPictures()
{
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(FLIPSTAKES_SOURCE_DIR) / "card")) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.ends_with(".gif") && name.find("@2x") == std::string::npos)
            paths.push_back(entry.path().string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::string TwinOf(const std::string& path)
{
    return path.substr(0, path.size() - 4) + "@2x.gif";
}

class PictureFileTest : public GameWindowFixture {
protected:
    PictureFileTest() { ClearPictureCache(); }
    ~PictureFileTest() override { ClearPictureCache(); }
};

TEST_F(PictureFileTest, PicturesThatFitACellAreDrawnExactlyAsTheyAre)
{
    const std::vector<std::string> pictures = ShippedPictures();
    ASSERT_GE(pictures.size(), 52u + 52u + 10u);
    for (const std::string& path : pictures) {
        SCOPED_TRACE(path);
        const QPixmap plain = LoadPictureFile(path, 1.0);
        EXPECT_EQ(plain.devicePixelRatio(), 1.0);
        EXPECT_EQ(plain.toImage(), QPixmap::fromImage(AsItIs(path)).toImage());
        const QPixmap dense = LoadPictureFile(path, 2.0);
        EXPECT_EQ(dense.devicePixelRatio(), 2.0);
        EXPECT_EQ(dense.toImage(), QPixmap::fromImage(AsItIs(TwinOf(path))).toImage()) << "from its twin";
    }
}

TEST_F(PictureFileTest, AHugeFaceAndBackAreDecodedAtTheSizeOfACell)
{
    const std::string set = file("huge/");
    fs::create_directories(set);
    // A back and the face of the card at position 1 (the ace of spades with
    // stride 1), 5000 x 5000 pixels: 100 MB each, decoded whole.
    WritePicture(set + "ura1.gif", QSize(5000, 5000), QColor(20, 40, 160));
    WritePicture(set + "card1.gif", QSize(5000, 5000), QColor(200, 30, 30));
    // A tall picture, larger than a cell in one direction only.
    WritePicture(set + "tall.gif", QSize(41, 600), QColor(30, 160, 30));
    settings().cardBackPath = set + "ura1.gif";
    settings().cardFolder = set;

    frmMain& window = startTwoPlayerGame();
    const QPixmap back = window.Image1[2]->pixmap();
    EXPECT_EQ(back.deviceIndependentSize(), QSizeF(41, 41)) << "the square fitted into the cell";
    EXPECT_EQ(back.size(), QSize(41, 41));
    EXPECT_EQ(PixelAt(back, {20, 3}), qRgb(255, 255, 255)) << "the picture, scaled, not a stand-in";
    EXPECT_EQ(PixelAt(back, {20, 30}), QColor(20, 40, 160).rgb());
    Click(window.Image1[1]);
    const QPixmap face = window.Image1[1]->pixmap();
    EXPECT_EQ(face.size(), QSize(41, 41));
    EXPECT_EQ(PixelAt(face, {20, 30}), QColor(200, 30, 30).rgb());
    EXPECT_LE(CachedPictureBytes(), 2u * 41 * 41 * 4 + 1024) << "the two pictures kept small";

    // On a high-density screen: twice the cell's pixels, never more than
    // the picture's own.
    const struct {
        const char* what;
        std::string path;
        QSize pixels;
        qreal ratio;
    } dense[] = {
        {"huge, without a twin", set + "ura1.gif", {82, 82}, 2.0},
        {"tall", set + "tall.gif", {8, 120}, 2.0},
    };
    for (const auto& d : dense) {
        SCOPED_TRACE(d.what);
        const QPixmap pixmap = LoadPictureFile(d.path, 2.0);
        EXPECT_EQ(pixmap.size(), d.pixels);
        EXPECT_NEAR(pixmap.devicePixelRatio(), d.ratio, 0.01);
        EXPECT_LE(pixmap.deviceIndependentSize().width(), 41.01);
        EXPECT_LE(pixmap.deviceIndependentSize().height(), 60.01);
    }

    // A huge twin is fitted into twice the cell's pixels.
    WritePicture(set + "card2@2x.gif", QSize(5000, 5000), QColor(200, 30, 30));
    WritePicture(set + "card2.gif", QSize(41, 60), QColor(200, 30, 30));
    const QPixmap twin = LoadPictureFile(set + "card2.gif", 2.0);
    EXPECT_EQ(twin.size(), QSize(82, 82));
    EXPECT_EQ(twin.devicePixelRatio(), 2.0);
}

TEST_F(PictureFileTest, WhatIsKeptForTheRunIsBounded)
{
    // More pictures than the bound holds, each twice a cell's pixels.
    const int count = static_cast<int>(kPictureCacheBytes / (82 * 120 * 4)) + 40;
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i) {
        paths.push_back(file("p" + std::to_string(i) + ".png"));
        WritePicture(paths.back(), QSize(82, 120), QColor(i % 256, 10, 10));
    }
    for (const std::string& path : paths) {
        ASSERT_FALSE(LoadPictureFile(path, 2.0).isNull());
        EXPECT_LE(CachedPictureBytes(), kPictureCacheBytes);
    }
    EXPECT_EQ(DecodedPictureCount(), count);
    // The latest are still kept; the earliest made room for them.
    LoadPictureFile(paths.back(), 2.0);
    EXPECT_EQ(DecodedPictureCount(), count);
    EXPECT_EQ(PixelAt(LoadPictureFile(paths.front(), 2.0), {20, 40}), QColor(0, 10, 10).rgb());
    EXPECT_EQ(DecodedPictureCount(), count + 1) << "decoded again";
}

// What can stand where a picture should be, that is no picture file.
struct NotAFile {
    const char* what;
    std::function<void(const std::string& path)> make;
};

const std::vector<NotAFile>& NotFiles()
{
    static const std::vector<NotAFile> kinds = {
        {"a FIFO", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"a link to a FIFO",
            [](const std::string& path) {
                ASSERT_EQ(mkfifo((path + ".fifo").c_str(), 0600), 0);
                fs::create_symlink(path + ".fifo", path);
            }},
        {"a link to /dev/zero", [](const std::string& path) { fs::create_symlink("/dev/zero", path); }},
        {"a folder", [](const std::string& path) { fs::create_directory(path); }},
    };
    return kinds;
}

// Every step a player takes here is quick, well under a second even on a
// busy machine; a picture that blocked would hang the test until its timeout.
constexpr auto kQuick = std::chrono::seconds(2);

TEST_F(PictureFileTest, AFifoDeviceOrFolderAsTheBackIsDrawnAsTheStandInAndStartOpensTheSelection)
{
    for (const NotAFile& kind : NotFiles()) {
        SCOPED_TRACE(kind.what);
        const std::string set = file(std::string("back-") + std::to_string(&kind - NotFiles().data()) + "/");
        fs::create_directories(set);
        kind.make(set + "ura1.gif");
        ClearPictureCache();
        settings().cardBackPath = set + "ura1.gif";
        modal.dialogsOpened.clear();
        const auto start = std::chrono::steady_clock::now();
        SendMouse(menu->lblBattle, QEvent::MouseButtonPress, Qt::LeftButton); // ＳＴＡＲＴ
        EXPECT_EQ(modal.dialogsOpened, std::vector<std::string>{"frmSelect"});
        frmMain& window = program->twoPlayerWindow();
        EXPECT_EQ(window.Image1[5]->pixmap().toImage(), DrawnCardBack(window.devicePixelRatioF()).toImage());
        EXPECT_LT(std::chrono::steady_clock::now() - start, kQuick);
    }
}

TEST_F(PictureFileTest, AFifoDeviceOrFolderAsAFaceIsDrawnAsTheStandIn)
{
    const std::string standard = std::string(FLIPSTAKES_SOURCE_DIR) + "/card/standard/";
    for (const NotAFile& kind : NotFiles()) {
        SCOPED_TRACE(kind.what);
        const std::string set = file(std::string("faces-") + std::to_string(&kind - NotFiles().data()) + "/");
        fs::create_directories(set);
        for (int n = 2; n <= 52; ++n)
            fs::create_symlink(standard + "card" + std::to_string(n) + ".gif", set + "card" + std::to_string(n) + ".gif");
        kind.make(set + "card1.gif");
        ClearPictureCache();
        settings().cardFolder = set;
        const auto start = std::chrono::steady_clock::now();
        frmMain& window = startTwoPlayerGame();
        Click(window.Image1[1]); // the ace of spades with stride 1
        Click(window.Image1[2]);
        const qreal ratio = window.devicePixelRatioF();
        EXPECT_EQ(window.Image1[1]->pixmap().toImage(),
            DrawnCardFace(QStringLiteral("A"), QStringLiteral("\u2660"), false, ratio).toImage());
        EXPECT_EQ(window.Image1[2]->pixmap().toImage(), LoadPictureFile(standard + "card2.gif", ratio).toImage())
            << "the other faces as they are";
        EXPECT_LT(std::chrono::steady_clock::now() - start, kQuick);
        window.close();
        DeleteClosedWindows();
    }
}

TEST_F(PictureFileTest, AFifoDeviceOrFolderAsUra0IsDrawnAsTheStandInWhenTheSetIsPicked)
{
    const std::string washi = std::string(FLIPSTAKES_SOURCE_DIR) + "/card/washi/";
    for (const NotAFile& kind : NotFiles()) {
        SCOPED_TRACE(kind.what);
        const std::string set = file(std::string("set-") + std::to_string(&kind - NotFiles().data()));
        fs::create_directories(set);
        WriteFileBytes(set + "/odd.ura", "3,\"よそのセット\"\r\n");
        kind.make(set + "/ura0.gif");
        for (int n : {1, 2})
            fs::create_symlink(washi + "ura" + std::to_string(n) + ".gif", set + "/ura" + std::to_string(n) + ".gif");
        ClearPictureCache();
        const auto start = std::chrono::steady_clock::now();
        frmUra chooser(*program);
        ASSERT_TRUE(chooser.Dir1->setPath(QString::fromStdString(set)));
        ASSERT_TRUE(chooser.File1->pickFile(QStringLiteral("odd.ura")));
        EXPECT_EQ(chooser.lblTitle->text(), QString::fromUtf8("よそのセット"));
        const qreal ratio = chooser.devicePixelRatioF();
        EXPECT_EQ(chooser.imgUra[0]->pixmap().toImage(), DrawnCardBack(ratio).toImage());
        EXPECT_EQ(chooser.imgUra[1]->pixmap().toImage(), LoadPictureFile(washi + "ura1.gif", ratio).toImage());
        EXPECT_LT(std::chrono::steady_clock::now() - start, kQuick);
        // The missing back cannot be taken.
        chooser.imgUra_Click(0);
        EXPECT_NE(settings().cardBackPath, set + "/ura0.gif");
    }
}

TEST_F(PictureFileTest, APictureOfThirtyThousandPixelsSquareIsNeverDecodedAndItsCardIsDrawnAtOnce)
{
    // Decoding it to a card's size would visit 900 million pixels: seconds
    // at every run's first deal, and seven times over in the chooser.
    const std::string set = file("huge/");
    fs::create_directories(set);
    WriteFileBytes(set + "ura1.gif", HugePng());
    QImageReader reader(QString::fromStdString(set + "ura1.gif"));
    ASSERT_EQ(reader.size(), QSize(30000, 30000)) << "a picture of that size, as its header says";
    for (int n = 0; n <= 6; ++n) {
        if (n != 1)
            fs::create_hard_link(set + "ura1.gif", set + "ura" + std::to_string(n) + ".gif");
    }
    WriteFileBytes(set + "huge.ura", "7,\"大きなセット\"\r\n");
    const std::string standard = std::string(FLIPSTAKES_SOURCE_DIR) + "/card/standard/";
    for (int n = 2; n <= 52; ++n)
        fs::create_symlink(standard + "card" + std::to_string(n) + ".gif", set + "card" + std::to_string(n) + ".gif");
    fs::create_hard_link(set + "ura1.gif", set + "card1.gif");

    // ＳＴＡＲＴ with it as the back, then the game with it as a face.
    settings().cardBackPath = set + "ura1.gif";
    settings().cardFolder = set;
    auto start = std::chrono::steady_clock::now();
    SendMouse(menu->lblBattle, QEvent::MouseButtonPress, Qt::LeftButton); // ＳＴＡＲＴ
    EXPECT_EQ(modal.dialogsOpened, std::vector<std::string>{"frmSelect"});
    frmMain& window = program->twoPlayerWindow();
    const qreal ratio = window.devicePixelRatioF();
    EXPECT_EQ(window.Image1[5]->pixmap().toImage(), DrawnCardBack(ratio).toImage());
    EXPECT_LT(std::chrono::steady_clock::now() - start, kQuick);
    window.close();
    DeleteClosedWindows();
    ClearPictureCache();
    start = std::chrono::steady_clock::now();
    frmMain& game = startTwoPlayerGame();
    Click(game.Image1[1]); // the ace of spades with stride 1
    EXPECT_EQ(game.Image1[1]->pixmap().toImage(),
        DrawnCardFace(QStringLiteral("A"), QStringLiteral("\u2660"), false, ratio).toImage());
    EXPECT_LT(std::chrono::steady_clock::now() - start, kQuick);
    game.close();
    DeleteClosedWindows();

    // The chooser showing the set's seven backs.
    ClearPictureCache();
    start = std::chrono::steady_clock::now();
    frmUra chooser(*program);
    ASSERT_TRUE(chooser.Dir1->setPath(QString::fromStdString(set)));
    ASSERT_TRUE(chooser.File1->pickFile(QStringLiteral("huge.ura")));
    for (int n = 0; n <= 6; ++n)
        EXPECT_EQ(chooser.imgUra[n]->pixmap().toImage(), DrawnCardBack(chooser.devicePixelRatioF()).toImage()) << n;
    EXPECT_LT(std::chrono::steady_clock::now() - start, kQuick);
    EXPECT_EQ(DecodedPictureCount(), 0) << "not one of them decoded";
}

TEST_F(PictureFileTest, APictureOfAtMostFiveThousandPixelsSquareIsStillShown)
{
    // The bound lies far above any card picture: 5000 x 5000 is shown, one
    // pixel more is drawn as the stand-in.
    WritePicture(file("at.png"), QSize(5000, 5000), QColor(20, 40, 160));
    WritePicture(file("past.png"), QSize(5001, 5000), QColor(20, 40, 160));
    EXPECT_FALSE(LoadPictureFile(file("at.png"), 1.0).isNull());
    EXPECT_TRUE(LoadPictureFile(file("past.png"), 1.0).isNull());
}

} // namespace
