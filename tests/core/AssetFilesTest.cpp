// The pictures, the sound and the card-set files that the game opens by name:
// each must be there, in its format and at its size, so that a missing or
// misnamed file is caught here rather than as an empty cell on the table.
// The files are read as plain bytes; no picture library is involved.

#include "platform/DelimitedTextFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The paths in the tables below are relative to this folder, the top folder of the repository.
const fs::path kRepo = FLIPSTAKES_SOURCE_DIR;

using Bytes = std::vector<unsigned char>;

// Reads the whole file; nullopt only when it cannot be opened, so an empty file gives an empty
// vector.
std::optional<Bytes> ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Little-endian, as GIF and WAVE store their numbers; the caller keeps at + 1 within the bytes.
// Bytes 0x29 0x00 give 41.
unsigned Le16(const Bytes& b, std::size_t at)
{
    return b[at] | (b[at + 1] << 8);
}

// Two little-endian halves, the low one first.
std::uint32_t Le32(const Bytes& b, std::size_t at)
{
    return Le16(b, at) | (std::uint32_t(Le16(b, at + 2)) << 16);
}

// Big-endian, as PNG stores the width and height in its IHDR chunk.
std::uint32_t Be32(const Bytes& b, std::size_t at)
{
    return (std::uint32_t(b[at]) << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3];
}

// The values as the file states them; nothing is checked against the decoded pixels.
struct Gif {
    unsigned screenWidth = 0, screenHeight = 0;
    unsigned imageLeft = 0, imageTop = 0, imageWidth = 0, imageHeight = 0;
    unsigned colourCount = 0; // entries of the global colour table, 0 without one
};

// The logical screen and the first image descriptor of a GIF file; an error
// text when the file is missing or not a GIF with an image.
std::optional<Gif> ReadGif(const fs::path& path, std::string& error)
{
    const auto bytes = ReadBytes(path);
    if (!bytes) {
        error = "missing";
        return std::nullopt;
    }
    const Bytes& b = *bytes;
    const std::string signature(b.begin(), b.begin() + std::min<std::size_t>(6, b.size()));
    // Six signature bytes and the seven of the logical screen descriptor, so bytes 6 to 12 read
    // below are within range.
    if (b.size() < 13 || (signature != "GIF87a" && signature != "GIF89a")) {
        error = "no GIF signature";
        return std::nullopt;
    }
    Gif gif;
    gif.screenWidth = Le16(b, 6);
    gif.screenHeight = Le16(b, 8);
    std::size_t at = 13;
    // The top bit of the packed byte says a global colour table follows; its low three bits n give
    // 2^(n+1) entries of 3 bytes each. With n = 3 that is 16 entries, 48 bytes, and the search for
    // the image starts at byte 61.
    if (b[10] & 0x80) {
        gif.colourCount = 1u << ((b[10] & 0x07) + 1);
        at += 3 * gif.colourCount;
    }
    // Extensions may stand before the first image: skip their data blocks.
    while (at < b.size() && b[at] == 0x21) {
        // Steps over the extension introducer and its label, then over sub-blocks, each led by its
        // length byte, up to the zero-length block that ends them; the ++at below steps past that
        // zero.
        at += 2;
        while (at < b.size() && b[at] != 0)
            at += b[at] + 1;
        ++at;
    }
    // The image descriptor is 10 bytes: the separator, then left, top, width and height as 16-bit
    // numbers.
    if (at + 10 > b.size() || b[at] != 0x2C) {
        error = "no image descriptor";
        return std::nullopt;
    }
    gif.imageLeft = Le16(b, at + 1);
    gif.imageTop = Le16(b, at + 3);
    gif.imageWidth = Le16(b, at + 5);
    gif.imageHeight = Le16(b, at + 7);
    return gif;
}

struct Picture {
    std::string path; // from the top folder of the repository
    unsigned width, height;
};

std::string Twin(const std::string& path)
{
    const auto dot = path.rfind('.');
    return path.substr(0, dot) + "@2x" + path.substr(dot);
}

// A card's size in pixels at the plain scale.
constexpr unsigned kCardWidth = 41, kCardHeight = 60;

struct CardFolder {
    std::string folder;
    int backs; // 0 for the one-player faces, which come without backs
};

// The "card" folder holds only the one-player faces, hence no backs.
const std::vector<CardFolder> kCardFolders = {
    {"card/standard", 7},
    {"card", 0},
    {"card/washi", 3},
};

// Every picture the game opens, at its own size.
std::vector<Picture> AllPictures()
{
    // Each folder gives card1 to card52 and ura0 up to its count of backs less one: 52 + 7, 52 and
    // 52 + 3 pictures.
    std::vector<Picture> pictures;
    for (const auto& set : kCardFolders) {
        for (int n = 1; n <= 52; ++n)
            pictures.push_back({set.folder + "/card" + std::to_string(n) + ".gif", kCardWidth, kCardHeight});
        for (int i = 0; i < set.backs; ++i)
            pictures.push_back({set.folder + "/ura" + std::to_string(i) + ".gif", kCardWidth, kCardHeight});
    }
    // The 28 title frames, frame0 to frame27.
    for (int f = 0; f <= 27; ++f)
        pictures.push_back({"assets/title/frame" + std::to_string(f) + ".gif", 380, 88});
    pictures.push_back({"assets/credits.gif", 200, 1185});
    pictures.push_back({"assets/yameru.gif", 81, 49});
    // The pictures that carry words, drawn again in English.
    pictures.push_back({"assets/en/credits.gif", 200, 1185});
    pictures.push_back({"assets/en/yameru.gif", 81, 49});
    pictures.push_back({"assets/island.gif", 120, 40});
    pictures.push_back({"assets/icon.gif", 32, 32});
    return pictures;
}

// The image must fill its logical screen exactly, from the top left corner. An ASSERT here returns
// from this helper only, so a loop that calls it goes on to the next picture.
void ExpectGifOfSize(const std::string& path, unsigned width, unsigned height)
{
    SCOPED_TRACE(path);
    std::string error;
    const auto gif = ReadGif(kRepo / path, error);
    ASSERT_TRUE(gif) << error;
    EXPECT_EQ(gif->screenWidth, width);
    EXPECT_EQ(gif->screenHeight, height);
    EXPECT_EQ(gif->imageLeft, 0u);
    EXPECT_EQ(gif->imageTop, 0u);
    EXPECT_EQ(gif->imageWidth, width);
    EXPECT_EQ(gif->imageHeight, height);
}

TEST(AssetFilesTest, EveryPictureTheGameOpensIsAGifOfItsSize)
{
    for (const auto& picture : AllPictures())
        ExpectGifOfSize(picture.path, picture.width, picture.height);
}

// The twins are read by Twin's path and must be exactly twice as wide and twice as high.
TEST(AssetFilesTest, EveryPictureHasATwinAtTwiceItsSizeForDenseScreens)
{
    for (const auto& picture : AllPictures())
        ExpectGifOfSize(Twin(picture.path), 2 * picture.width, 2 * picture.height);
}

TEST(AssetFilesTest, NoTwoPicturesOfOneSeriesAreTheSame)
{
    struct Series {
        std::string name;
        std::vector<std::string> paths;
    };
    std::vector<Series> series;
    for (const auto& set : kCardFolders) {
        Series faces{set.folder + " faces", {}};
        Series backs{set.folder + " backs", {}};
        for (int n = 1; n <= 52; ++n)
            faces.paths.push_back(set.folder + "/card" + std::to_string(n));
        for (int i = 0; i < set.backs; ++i)
            backs.paths.push_back(set.folder + "/ura" + std::to_string(i));
        series.push_back(faces);
        series.push_back(backs);
    }
    Series title{"title frames", {}};
    for (int f = 0; f <= 27; ++f)
        title.paths.push_back("assets/title/frame" + std::to_string(f));
    series.push_back(title);
    // Each picture that carries words says them in each language.
    series.push_back({"the credits in each language", {"assets/credits", "assets/en/credits"}});
    series.push_back({"the stop picture in each language", {"assets/yameru", "assets/en/yameru"}});

    for (const auto& s : series) {
        // The plain and the @2x pictures are compared apart; a plain picture and its own twin
        // always differ in size.
        for (const std::string suffix : {".gif", "@2x.gif"}) {
            SCOPED_TRACE(s.name + " " + suffix);
            std::map<Bytes, std::string> seen;
            for (const auto& path : s.paths) {
                const auto bytes = ReadBytes(kRepo / (path + suffix));
                // The first missing file ends the whole test, since the map would otherwise hold a
                // gap.
                ASSERT_TRUE(bytes) << path + suffix;
                // The key is the whole file; when the same bytes were seen before, emplace adds
                // nothing and it->second names the earlier path.
                const auto [it, added] = seen.emplace(*bytes, path + suffix);
                EXPECT_TRUE(added) << path + suffix << " is the same picture as " << it->second;
            }
        }
    }
}

TEST(AssetFilesTest, TheWindowIconHasNoMoreThanSixteenColours)
{
    for (const std::string path : {"assets/icon.gif", "assets/icon@2x.gif"}) {
        SCOPED_TRACE(path);
        std::string error;
        const auto gif = ReadGif(kRepo / path, error);
        ASSERT_TRUE(gif) << error;
        // A count above zero needs a global colour table; at most 16 means its low three bits are
        // at most 3.
        EXPECT_GT(gif->colourCount, 0u);
        EXPECT_LE(gif->colourCount, 16u);
    }
}

TEST(AssetFilesTest, TheLauncherIconsArePngsOfTheSizeTheirNameGives)
{
    // The eight-byte PNG signature. The IHDR chunk's length follows at 8, its type at 12 to 15,
    // the width at 16 and the height at 20, hence the 24 bytes at least.
    const Bytes signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (const unsigned size : {16u, 22u, 24u, 32u, 48u, 64u, 128u, 256u}) {
        const std::string path = "assets/desktop/flipstakes-" + std::to_string(size) + ".png";
        SCOPED_TRACE(path);
        const auto bytes = ReadBytes(kRepo / path);
        ASSERT_TRUE(bytes);
        ASSERT_GE(bytes->size(), 24u);
        EXPECT_TRUE(std::equal(signature.begin(), signature.end(), bytes->begin()));
        EXPECT_EQ(std::string(bytes->begin() + 12, bytes->begin() + 16), "IHDR");
        EXPECT_EQ(Be32(*bytes, 16), size);
        EXPECT_EQ(Be32(*bytes, 20), size);
    }
}

// A desktop draws the scalable icon with whatever SVG renderer it has, from
// wherever the icon was installed: it must be plain SVG 1.1 that scales by
// its viewBox and needs nothing beside it (no linked or embedded pictures, no
// fonts, no text to set).
TEST(AssetFilesTest, TheScalableLauncherIconIsSvgThatNeedsNothingBesideIt)
{
    const auto bytes = ReadBytes(kRepo / "assets/desktop/flipstakes.svg");
    ASSERT_TRUE(bytes);
    const std::string svg(bytes->begin(), bytes->end());
    // rfind from position 0 finds the text only at the very start, so the declaration must open
    // the file.
    EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
    EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\""),
              std::string::npos);
    EXPECT_NE(svg.find("viewBox=\"0 0 256 256\""), std::string::npos);
    EXPECT_NE(svg.find("<path "), std::string::npos) << "the name's letters as outlines";
    // Each of these draws on something outside the file: a link, a picture, a font or text to set,
    // a script or an entity.
    for (const std::string needsSomethingElse :
         {"href", "<image", "<text", "<font", "@font-face", "url(", "<script", "<!ENTITY"}) {
        EXPECT_EQ(svg.find(needsSomethingElse), std::string::npos) << needsSomethingElse;
    }
}

TEST(AssetFilesTest, TheCardSoundIsAShortSixteenBitPcmWaveThatStartsAndEndsInSilence)
{
    const auto bytes = ReadBytes(kRepo / "sound/card.wav");
    ASSERT_TRUE(bytes);
    const Bytes& b = *bytes;
    ASSERT_GE(b.size(), 12u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 12), "WAVE");

    unsigned format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0;
    std::size_t dataAt = 0, dataSize = 0;
    // RIFF chunks are a four-byte id and a little-endian size, with the data padded to an even
    // length, hence the size & 1: a chunk of size 5 is followed 14 bytes later.
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id(b.begin() + at, b.begin() + at + 4);
        const std::uint32_t size = Le32(b, at + 4);
        // From the chunk start, the format tag is at 8, the channel count at 10, the sample rate
        // at 12 and the bits per sample at 22.
        if (id == "fmt " && at + 24 <= b.size()) {
            format = Le16(b, at + 8);
            channels = Le16(b, at + 10);
            rate = Le32(b, at + 12);
            bits = Le16(b, at + 22);
        } else if (id == "data") {
            dataAt = at + 8;
            dataSize = size;
        }
        at += 8 + size + (size & 1);
    }
    EXPECT_EQ(format, 1u) << "PCM";
    EXPECT_EQ(bits, 16u);
    ASSERT_GE(channels, 1u);
    ASSERT_GT(rate, 0u);
    ASSERT_GT(dataSize, 0u);
    ASSERT_LE(dataAt + dataSize, b.size());

    // Each frame holds one 16-bit sample per channel. Mono at 22050 Hz with 4410 data bytes is
    // 4410 / (22050 × 2) = 0.1 s.
    const std::size_t frameBytes = channels * 2;
    const double seconds = double(dataSize) / (rate * frameBytes);
    EXPECT_GT(seconds, 0.02);
    EXPECT_LT(seconds, 0.2);

    // A sample far from zero at either end is heard as a click.
    const auto sample = [&](std::size_t frame) {
        // The first channel of the frame, read as a signed 16-bit value.
        return std::abs(int(std::int16_t(Le16(b, dataAt + frame * frameBytes))));
    };
    const std::size_t frames = dataSize / frameBytes;
    EXPECT_LE(sample(0), 64);
    EXPECT_LE(sample(frames - 1), 64);
}

struct SetFile {
    std::string path;
    std::int16_t count;
    std::string title;
};

TEST(AssetFilesTest, TheSetFilesReadBackAsTheirCountAndTitle)
{
    const std::vector<SetFile> sets = {
        {"card/standard/standard.ura", 7, "スタンダードセット"},
        {"card/standard/standard-classic.ura", 7, "クラシックセット"},
        {"card/washi/washi.ura", 3, "和紙セット"},
    };
    for (const auto& set : sets) {
        SCOPED_TRACE(set.path);
        // A set file is read as the game reads it: the count of backs, then the title.
        auto file = DelimitedTextFile::read((kRepo / set.path).string());
        ASSERT_TRUE(file);
        std::int16_t count = 0;
        std::string title;
        ASSERT_TRUE(file->readNumber(count));
        ASSERT_TRUE(file->readText(title));
        EXPECT_EQ(count, set.count);
        EXPECT_EQ(title, set.title);

        const auto bytes = ReadBytes(kRepo / set.path);
        ASSERT_TRUE(bytes);
        const std::string text(bytes->begin(), bytes->end());
        // The first CR LF lies two bytes before the end only when the file is a single line ending
        // in it.
        EXPECT_EQ(text.find("\r\n"), text.size() - 2) << "one line, ending in CR LF";
    }
}

TEST(AssetFilesTest, EverySetFileFindsItsBacksAndFacesBesideIt)
{
    std::set<fs::path> setFiles;
    // The set files are found by walking the card folder, so a set added later is checked too.
    for (const auto& entry : fs::recursive_directory_iterator(kRepo / "card"))
        if (entry.is_regular_file() && entry.path().extension() == ".ura")
            setFiles.insert(entry.path());
    EXPECT_GE(setFiles.size(), 3u);

    for (const auto& path : setFiles) {
        SCOPED_TRACE(path.string());
        auto file = DelimitedTextFile::read(path.string());
        ASSERT_TRUE(file);
        std::int16_t count = 0;
        std::string title;
        ASSERT_TRUE(file->readNumber(count) && file->readText(title));
        EXPECT_GE(count, 1);
        // A count over 7 would name backs the chooser cannot show.
        EXPECT_LE(count, 7) << "the chooser shows seven backs at most";
        EXPECT_FALSE(title.empty());

        // Made relative to the repository again, because ExpectGifOfSize joins its path to kRepo.
        const auto folder = fs::relative(path.parent_path(), kRepo).generic_string();
        for (int i = 0; i < count; ++i)
            ExpectGifOfSize(folder + "/ura" + std::to_string(i) + ".gif", kCardWidth, kCardHeight);
        for (int n = 1; n <= 52; ++n)
            ExpectGifOfSize(folder + "/card" + std::to_string(n) + ".gif", kCardWidth, kCardHeight);
    }
}

} // namespace
