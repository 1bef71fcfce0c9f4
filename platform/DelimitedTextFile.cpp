#include "platform/DelimitedTextFile.h"

#include "platform/AtomicFile.h"
#include "platform/TextEncoding.h"

#include <charconv>

namespace {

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

bool DelimitedTextFile::write(const std::string& path, std::string* error) const
{
    return WriteFileAtomically(path, line(), error);
}

std::optional<DelimitedTextFile> DelimitedTextFile::read(const std::string& path)
{
    std::string bytes;
    if (!ReadWholeFile(path, bytes))
        return std::nullopt;
    const auto text = DecodeFileText(bytes);
    if (!text)
        return std::nullopt;
    return parse(*text);
}

DelimitedTextFile DelimitedTextFile::parse(std::string_view content)
{
    DelimitedTextFile file;
    const auto lineEnd = content.find('\n');
    std::string_view line = content.substr(0, lineEnd);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    if (line.empty())
        return file;

    std::size_t i = 0;
    while (true) {
        while (i < line.size() && IsBlank(line[i]))
            ++i;
        Field field;
        if (i < line.size() && line[i] == '"') {
            const auto close = line.find('"', i + 1);
            const auto end = close == std::string_view::npos ? line.size() : close;
            field.text = std::string(line.substr(i + 1, end - i - 1));
            field.quoted = true;
            i = end == line.size() ? end : end + 1;
            // Anything between the closing quote and the comma is dropped.
            while (i < line.size() && line[i] != ',')
                ++i;
        } else {
            const auto comma = line.find(',', i);
            const auto end = comma == std::string_view::npos ? line.size() : comma;
            auto raw = line.substr(i, end - i);
            while (!raw.empty() && IsBlank(raw.back()))
                raw.remove_suffix(1);
            field.text = std::string(raw);
            i = end;
        }
        file.fields_.push_back(std::move(field));
        if (i >= line.size())
            break;
        ++i; // the comma
    }
    return file;
}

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
    if (*first == '+' && first + 1 != last && first[1] != '-')
        ++first;
    std::int16_t parsed = 0;
    const auto [end, error] = std::from_chars(first, last, parsed);
    if (error != std::errc() || end != last || first == last)
        return false;
    value = parsed;
    return true;
}
