#pragma once
// The line format of every file the game keeps (settings, player files,
// card-set files): the fields of a record in a fixed order on one line,
// separated by commas. A text field stands in double quotes and is written
// unchanged (it has no escape for a double quote); a number is a 16-bit
// signed integer in plain decimal. The line ends with CR LF.
//
// Reading takes the first line of the file (CR LF or LF), splits it at the
// commas that stand outside double quotes and skips blanks in front of each
// field. A number that is not plain decimal or does not fit 16 bits makes the
// read of that field fail. Text is written as UTF-8; a line that is not valid
// UTF-8 is read as Shift-JIS, as written on a Japanese Windows system. What
// follows the first line is not read at all.
//
// A field that would not read back the same once written again is malformed:
// a quoted field without its closing quote (the line was cut), anything but
// blanks between a closing quote and the next comma, and a double quote in an
// unquoted field. The line's fields end before the first malformed one, so
// reading it fails like reading past the end of the line. A line that is
// empty, holds only blanks or comes to one empty unquoted field has no field,
// since such a field would be written back as an empty line.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct FileError;

class DelimitedTextFile {
public:
    // One field as it stands on the line.
    struct Field {
        std::string text;
        bool quoted = false;
        bool operator==(const Field&) const = default;
    };

    DelimitedTextFile() = default;

    // Writing: the fields in their order.
    DelimitedTextFile& addText(std::string_view value);
    DelimitedTextFile& addNumber(std::int16_t value);
    // The encoded line, CR LF included.
    std::string line() const;
    // Replaces the file at path with the line, safely (see AtomicFile.h).
    bool write(const std::string& path, FileError* error = nullptr) const;

    // Whether a text field can hold the character, or every character of
    // the text, and give it back unchanged: not the double quote, which has
    // no escape, nor a control character (C0 or DEL), of which a line break
    // would end the line. None of them belongs in a name or a path.
    static bool canHold(char c);
    static bool canHold(std::string_view text);

    // Reading: the fields of the first line of a file, or of a text.
    static std::optional<DelimitedTextFile> read(const std::string& path);
    // The fields of the first line as its bytes stand, not decoded: for
    // paths, which are the file system's bytes whatever their encoding.
    static std::optional<DelimitedTextFile> readBytes(const std::string& path);
    static DelimitedTextFile parse(std::string_view content);

    // The next field in order. False when no field is left or the field is
    // not of the asked type; the field is used up either way.
    bool readText(std::string& value);
    bool readNumber(std::int16_t& value);

    const std::vector<Field>& fields() const { return fields_; }

private:
    std::vector<Field> fields_;
    std::size_t next_ = 0;
};
