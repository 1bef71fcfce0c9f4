/*
 * Tests the comma-separated line that files are read and written through. Writing quotes each
 * text, leaves numbers bare and ends with CR LF. Parsing reads the first line only, splits it at
 * commas outside quotes and stops before the first field that would not write back the same.
 * Fields are then taken in order, as text or as 16-bit numbers, and a round-trip test ties writing
 * and parsing together.
 */
#include "TestSupport.h"

#include "platform/DelimitedTextFile.h"
#include "platform/TextEncoding.h"

#include <variant>

namespace {

using Field = DelimitedTextFile::Field;

TEST(DelimitedTextFileTest, WritesQuotedTextPlainNumbersAndCrLf)
{
    DelimitedTextFile line;
    // Each add returns the line, so calls chain; the empty text is still written as a pair of
    // quotes, and the comma in the first text stays inside its quotes.
    line.addText("カード, 裏").addNumber(-7).addNumber(32767).addText("");
    EXPECT_EQ(line.line(), "\"カード, 裏\",-7,32767,\"\"\r\n");
}

TEST(DelimitedTextFileTest, SplitsTheFirstLineAtCommasOutsideQuotes)
{
    // Each expected Field pairs the text with whether it was quoted. Blanks around a field are
    // trimmed, and an empty field between or after commas is kept unquoted. A line that begins
    // with its break, or holds only blanks, gives no fields.
    const std::vector<std::pair<std::string, std::vector<Field>>> cases = {
        {"\"a,b\",12\r\nignored", {{"a,b", true}, {"12", false}}},
        {"  \"x\",   -3  ,7\n", {{"x", true}, {"-3", false}, {"7", false}}},
        {"plain text,\"\"", {{"plain text", false}, {"", true}}},
        {"\"a\"  ,5\t", {{"a", true}, {"5", false}}},
        {"1,,2,", {{"1", false}, {"", false}, {"2", false}, {"", false}}},
        {"\r\n\"second line\"", {}},
        {"", {}},
        {" \t \r\n", {}},
    };
    for (const auto& [text, fields] : cases)
        EXPECT_EQ(DelimitedTextFile::parse(text).fields(), fields) << text;
}

TEST(DelimitedTextFileTest, TheLineEndsBeforeAFieldThatWouldNotReadBackTheSame)
{
    // Parsing keeps the fields before the first bad one and drops that one and all after it, so a
    // bad first field leaves none.
    const std::vector<std::pair<std::string, std::vector<Field>>> cases = {
        // Written back as "a"b" it would read as a.
        {"a\"b,1,0", {}},
        {"\"名前\",3,x\",4", {{"名前", true}, {"3", false}}},
        // A line cut inside a quoted text: what followed is lost.
        {"\"open quote", {}},
        {"5,\"open, quote\r\n\"rest\"", {{"5", false}}},
        // Text after the closing quote would be dropped.
        {"\"a\"junk,5", {}},
        {"\"a\" \"b\",5", {}},
        {"\"a\"\"b\",5", {}},
        {"7,\"title\"x", {{"7", false}}},
        // The one empty field before it would be written back as an empty line.
        {" ,\"cut", {}},
    };
    for (const auto& [text, fields] : cases)
        EXPECT_EQ(DelimitedTextFile::parse(text).fields(), fields) << text;

    auto line = DelimitedTextFile::parse("a\"b,1");
    std::string text;
    // No field is kept, so readText has nothing to take and returns false.
    EXPECT_FALSE(line.readText(text)) << "reading the malformed field fails";
}

TEST(DelimitedTextFileTest, ReadsNumbersOnlyWhenTheyFitSixteenBits)
{
    // Accepted: -32768 to 32767, a leading plus and leading zeros. Refused: anything outside that
    // range, a quoted field, extra characters, a lone sign and a decimal point.
    const std::vector<std::pair<std::string, std::optional<int>>> cases = {
        {"0", 0}, {"-32768", -32768}, {"32767", 32767}, {"+12", 12}, {"007", 7},
        {"32768", std::nullopt}, {"-32769", std::nullopt}, {"99999999999", std::nullopt}, {"", std::nullopt},
        {"\"5\"", std::nullopt}, {"5x", std::nullopt}, {"1 2", std::nullopt}, {"+-5", std::nullopt},
        {"-", std::nullopt}, {"1.5", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        auto line = DelimitedTextFile::parse(text);
        // 99 only marks the start; the value is compared only when the read succeeds.
        std::int16_t value = 99;
        const bool ok = line.readNumber(value);
        EXPECT_EQ(ok, expected.has_value()) << text;
        if (expected) {
            EXPECT_EQ(value, *expected) << text;
        }
    }
}

TEST(DelimitedTextFileTest, FieldsAreTakenInOrderUntilNoneIsLeft)
{
    auto line = DelimitedTextFile::parse("\"name\",4");
    std::string text;
    std::int16_t number = 0;
    EXPECT_TRUE(line.readText(text));
    EXPECT_EQ(text, "name");
    EXPECT_TRUE(line.readNumber(number));
    EXPECT_EQ(number, 4);
    // Both fields have been taken, so a read of either kind now fails.
    EXPECT_FALSE(line.readText(text));
    EXPECT_FALSE(line.readNumber(number));
}

TEST(DelimitedTextFileTest, ReadsBackWhatItWrote)
{
    TempFolder folder;
    const std::string path = folder.path() + "/set.ura";
    DelimitedTextFile out;
    out.addNumber(7).addText("スタンダードセット");
    ASSERT_TRUE(out.write(path));
    // On disk the line is exactly what line() gives, CR LF included.
    EXPECT_EQ(ReadFileBytes(path), "7,\"スタンダードセット\"\r\n");
    auto in = DelimitedTextFile::read(path);
    ASSERT_TRUE(in);
    EXPECT_EQ(in->fields(), out.fields());
    EXPECT_FALSE(DelimitedTextFile::read(folder.path() + "/none.ura"));
}

// The values a reader takes from a line: a number where the field reads as
// one, its text otherwise.
using Value = std::variant<std::int16_t, std::string>;
std::vector<Value> ValuesOf(DelimitedTextFile line)
{
    std::vector<Value> values;
    for (std::size_t i = 0; i < line.fields().size(); ++i) {
        std::int16_t number = 0;
        std::string text;
        // The number is read from a copy, and the copy replaces line only on success, so a field
        // that is not a number is still there for readText. For example 007 becomes the number 7,
        // while plain text is taken as text.
        if (DelimitedTextFile probe = line; probe.readNumber(number)) {
            values.emplace_back(number);
            line = probe;
        } else {
            EXPECT_TRUE(line.readText(text));
            values.emplace_back(text);
        }
    }
    return values;
}

// The reverse of ValuesOf: numbers are added bare, strings as quoted text.
DelimitedTextFile LineOf(const std::vector<Value>& values)
{
    DelimitedTextFile line;
    for (const Value& value : values) {
        if (const auto* number = std::get_if<std::int16_t>(&value))
            line.addNumber(*number);
        else
            line.addText(std::get<std::string>(value));
    }
    return line;
}

TEST(DelimitedTextFileTest, WhatReadsAsValidWritesBackAndReadsAgainTheSame)
{
    // Lines with a byte-order mark, lone CRs inside fields, trailing commas and fields that end
    // the parse early; each must survive both round trips below.
    const std::vector<std::string> lines = {
        "\"名前\",3,0,-7\r\n",
        "  plain text ,  +12 ,007,\"  spaced  \"\n",
        "1,,2,",
        "\"a,b\"\t,\"\"",
        "a\rb,\"c\rd\",e\r\r\n",
        "\"名前\",3,x\",4",
        "\xEF\xBB\xBF" "bom,1",
        " ",
        " ,\"\tcut",
        ",",
    };
    for (const std::string& text : lines) {
        SCOPED_TRACE(text);
        const DelimitedTextFile first = DelimitedTextFile::parse(text);
        EXPECT_EQ(DelimitedTextFile::parse(first.line()).fields(), first.fields()) << "as fields";
        const std::vector<Value> values = ValuesOf(first);
        // Written from values, 007 becomes 7 and plain text gains quotes, so here only the values
        // read back are compared.
        EXPECT_EQ(ValuesOf(DelimitedTextFile::parse(LineOf(values).line())), values) << "as values";
    }
}

TEST(TextEncodingTest, KeepsUtf8AndConvertsShiftJis)
{
    EXPECT_EQ(DecodeFileText("名前, abc"), "名前, abc");
    EXPECT_EQ(DecodeFileText("\xEF\xBB\xBF\"x\""), "\"x\"") << "a byte-order mark is dropped";
    EXPECT_EQ(DecodeFileText("\xEF\xBB\xBF\xEF\xBB\xBFx"), "x") << "so are two, which would not read back the same";
    EXPECT_EQ(DecodeFileText("\"\x83\x4A\x81\x5B\x83\x68\""), "\"カード\"");
    EXPECT_FALSE(DecodeFileText("\x82")) << "a cut Shift-JIS character is not text";
    EXPECT_TRUE(IsValidUtf8("ｶﾞ全角　"));
    EXPECT_FALSE(IsValidUtf8("\xC0\xAF")) << "an overlong form";
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80")) << "a surrogate";
}

} // namespace
