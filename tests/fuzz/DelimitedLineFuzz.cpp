// Fuzz target: one line of the game's file format. Every field of a line that
// reads (a number, or else a text) is written back the way the game writes
// such a value (a number plain, a text in double quotes), and the written
// line must read again to the same values, field for field.

#include "FuzzSupport.h"

#include "platform/DelimitedTextFile.h"

#include <optional>
#include <sstream>
#include <variant>
#include <vector>

namespace {

using Value = std::variant<std::int16_t, std::string>;

// The value of every field, or nothing when a field reads neither as a
// number nor as a text. Each read uses up one field whatever its result, so
// one copy of the line gives every field's number and another its text.
std::optional<std::vector<Value>> ReadValues(const DelimitedTextFile& line)
{
    DelimitedTextFile asNumbers = line;
    DelimitedTextFile asTexts = line;
    std::vector<Value> values;
    for (std::size_t i = 0; i < line.fields().size(); ++i) {
        std::int16_t number = 0;
        std::string text;
        const bool isNumber = asNumbers.readNumber(number);
        const bool isText = asTexts.readText(text);
        if (isNumber)
            values.emplace_back(number);
        else if (isText)
            values.emplace_back(std::move(text));
        else
            return std::nullopt;
    }
    return values;
}

std::string Describe(const std::vector<Value>& values)
{
    std::ostringstream out;
    for (const Value& value : values) {
        if (const auto* number = std::get_if<std::int16_t>(&value))
            out << ' ' << *number;
        else
            out << ' ' << Quoted(std::get<std::string>(value));
    }
    return out.str();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input = Bytes(data, size);
    const auto values = ReadValues(DelimitedTextFile::parse(input));
    if (!values)
        return 0;

    DelimitedTextFile written;
    for (const Value& value : *values) {
        if (const auto* number = std::get_if<std::int16_t>(&value))
            written.addNumber(*number);
        else
            written.addText(std::get<std::string>(value));
    }
    const std::string line = written.line();
    const auto again = ReadValues(DelimitedTextFile::parse(line));
    Require(again.has_value(), "the written line " + Quoted(line) + " does not read", input);
    Require(*again == *values,
        "the line read as" + Describe(*values) + ", was written as " + Quoted(line) + " and read again as"
            + Describe(*again),
        input);
    return 0;
}
