/*
 * Builds and reads one-line comma-separated records. addText and addNumber append fields, line()
 * joins them, and write hands the line to the atomic writer. read decodes the first line from
 * UTF-8 or Shift-JIS before parse, while readBytes parses the raw bytes. parse fills fields_ once.
 * readText and readNumber then walk it with the cursor next_, each call using up one field whether
 * it succeeds or not.
 */
#include "platform/DelimitedTextFile.h"

#include "platform/AtomicFile.h"
#include "platform/TextEncoding.h"

#include <charconv>

namespace {

// Only space and tab count as blanks; any other whitespace stays part of a field.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

DelimitedTextFile& DelimitedTextFile::addText(std::string_view value)
{
    fields_.push_back({std::string(value), true});
    return *this;
}

DelimitedTextFile& DelimitedTextFile::addNumber(std::int16_t value)
{
    fields_.push_back({std::to_string(value), false});
    return *this;
}

// Text goes between quotes exactly as it stands, so only text that passes canHold reads back the
// same. For example, addText("Ann").addNumber(-3) gives "Ann" in quotes, a comma, -3, then CR LF.
std::string DelimitedTextFile::line() const
{
    std::string out;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (i > 0)
            out += ',';
        if (fields_[i].quoted)
            out += '"' + fields_[i].text + '"';
        else
            out += fields_[i].text;
    }
    out += "\r\n";
    return out;
}

bool DelimitedTextFile::write(const std::string& path, FileError* error) const
{
    return WriteFileAtomically(path, line(), error);
}

bool DelimitedTextFile::canHold(char c)
{
    // The cast makes bytes 0x80 and above compare as large values, not negative ones, so the lead
    // and trail bytes of UTF-8 or Shift-JIS characters pass.
    const auto byte = static_cast<unsigned char>(c);
    return c != '"' && byte >= 0x20 && byte != 0x7F;
}

bool DelimitedTextFile::canHold(std::string_view text)
{
    for (char c : text) {
        if (!canHold(c))
            return false;
    }
    return true;
}

std::optional<DelimitedTextFile> DelimitedTextFile::read(const std::string& path)
{
    std::string bytes;
    if (!ReadWholeFile(path, bytes))
        return std::nullopt;
    // The encoding is judged on the line that is read. A line break is the
    // same byte in UTF-8 and in Shift-JIS, and never part of a character.
    const auto text = DecodeFileText(std::string_view(bytes).substr(0, bytes.find('\n')));
    if (!text)
        return std::nullopt;
    return parse(*text);
}

// No decoding: parse itself cuts the text at the first LF and drops a CR before it.
std::optional<DelimitedTextFile> DelimitedTextFile::readBytes(const std::string& path)
{
    std::string bytes;
    if (!ReadWholeFile(path, bytes))
        return std::nullopt;
    return parse(bytes);
}

// Trace of ` "a" , 5`: the leading blank is skipped, the quoted a is taken, the blank before the
// comma is skipped, and the unquoted 5 runs to the end, giving a quoted "a" and an unquoted "5".
DelimitedTextFile DelimitedTextFile::parse(std::string_view content)
{
    DelimitedTextFile file;
    const auto lineEnd = content.find('\n');
    std::string_view line = content.substr(0, lineEnd);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);

    std::size_t i = 0;
    while (true) {
        while (i < line.size() && IsBlank(line[i]))
            ++i;
        Field field;
        if (i < line.size() && line[i] == '"') {
            // With no escape, the first quote after the opening one closes the field.
            const auto close = line.find('"', i + 1);
            if (close == std::string_view::npos)
                break; // no closing quote
            field.text = std::string(line.substr(i + 1, close - i - 1));
            field.quoted = true;
            i = close + 1;
            while (i < line.size() && IsBlank(line[i]))
                ++i;
            if (i < line.size() && line[i] != ',')
                break; // more text after the closing quote
        } else {
            // An unquoted field runs to the next comma; blanks in front were skipped above, and
            // trailing blanks are trimmed here.
            const auto comma = line.find(',', i);
            const auto end = comma == std::string_view::npos ? line.size() : comma;
            auto raw = line.substr(i, end - i);
            while (!raw.empty() && IsBlank(raw.back()))
                raw.remove_suffix(1);
            if (raw.find('"') != std::string_view::npos)
                break; // a double quote in an unquoted field
            field.text = std::string(raw);
            i = end;
        }
        file.fields_.push_back(std::move(field));
        // After a trailing comma, i equals the size, and the next pass pushes one empty unquoted
        // field. So "1," gives the fields "1" and "".
        if (i >= line.size())
            break;
        ++i; // the comma
    }
    // One empty unquoted field is what an empty line would be written as.
    if (file.fields_.size() == 1 && !file.fields_[0].quoted && file.fields_[0].text.empty())
        file.fields_.clear();
    return file;
}

// Any field is taken as text, quoted or not, so a number field also reads as text.
bool DelimitedTextFile::readText(std::string& value)
{
    if (next_ >= fields_.size())
        return false;
    value = fields_[next_++].text;
    return true;
}

bool DelimitedTextFile::readNumber(std::int16_t& value)
{
    if (next_ >= fields_.size())
        return false;
    const Field& field = fields_[next_++];
    if (field.quoted || field.text.empty())
        return false;
    const char* first = field.text.data();
    const char* last = first + field.text.size();
    // from_chars takes no leading '+', so one is skipped here. A lone "+" or "+-3" keeps its '+'
    // and fails.
    if (*first == '+' && first + 1 != last && first[1] != '-')
        ++first;
    std::int16_t parsed = 0;
    const auto [end, error] = std::from_chars(first, last, parsed);
    // Out-of-range text such as "40000" fails with an error, and trailing text such as "12a" fails
    // because end stops short of last.
    if (error != std::errc() || end != last || first == last)
        return false;
    value = parsed;
    return true;
}
