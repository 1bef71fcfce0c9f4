/*
 * Checks and converts the byte encodings of file text and names: a hand-written UTF-8 check, then
 * iconv for Shift-JIS (CP932) and EUC-JP. Every converter returns nothing rather than part of a
 * text, so callers can try one encoding after another, as ShownName does.
 */
#include "platform/TextEncoding.h"

#include <cerrno>
#include <iconv.h>

bool IsValidUtf8(std::string_view text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t length;
        char32_t code;
        // Lead bytes 0xC0 and 0xC1 could only start overlong two-byte forms, and 0x80 to 0xBF are
        // continuation bytes, so they fall to the else.
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            code = c & 0x07;
        } else {
            return false;
        }
        if (i + length > n)
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto d = static_cast<unsigned char>(text[i + k]);
            if ((d & 0xC0) != 0x80)
                return false;
            // Six bits from each continuation byte: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
            code = (code << 6) | (d & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000)
            || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return false;
        i += length;
    }
    return true;
}

namespace {

// The bytes in the encoding as UTF-8, or nothing when they are not.
std::optional<std::string> ToUtf8(std::string_view bytes, const char* encoding)
{
    iconv_t converter = iconv_open("UTF-8", encoding);
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::string out;
    // One call converts everything; output larger than this buffer makes iconv fail, and the
    // function then returns nothing.
    out.resize(bytes.size() * 3 + 4);
    // iconv's signature takes char**; it only moves the pointer through the input.
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    const std::size_t result = iconv(converter, &in, &inLeft, &outPtr, &outLeft);
    iconv_close(converter);
    // A trailing partial character stops the conversion with input left over.
    if (result == static_cast<std::size_t>(-1) || inLeft != 0)
        return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}

} // namespace

std::optional<std::string> ShiftJisToUtf8(std::string_view bytes)
{
    return ToUtf8(bytes, "CP932");
}

std::optional<std::string> EucJpToUtf8(std::string_view bytes)
{
    // The converter takes the bytes 0x80 to 0xA0 alone as control
    // characters; in EUC-JP as written they are no part of a character.
    const auto inRow = [](unsigned char c) { return c >= 0xA1 && c <= 0xFE; };
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80)
            continue;
        const auto next = [&](std::size_t k) { return i + k < bytes.size() ? static_cast<unsigned char>(bytes[i + k]) : 0; };
        // 8E B1 is one character and steps past one more byte; 8E followed by 0x41 returns
        // nothing.
        if (c == 0x8E && next(1) >= 0xA1 && next(1) <= 0xDF) // half-width katakana
            i += 1;
        else if (c == 0x8F && inRow(next(1)) && inRow(next(2))) // JIS X 0212
            i += 2;
        else if (inRow(c) && inRow(next(1)))
            i += 1;
        else
            return std::nullopt;
    }
    return ToUtf8(bytes, "EUC-JP");
}

std::optional<std::string> DecodeFileText(std::string_view bytes)
{
    if (IsValidUtf8(bytes)) {
        // Every mark, so that the text never begins with one and reads the
        // same when it is written and read again.
        while (bytes.substr(0, 3) == "\xEF\xBB\xBF")
            bytes.remove_prefix(3);
        return std::string(bytes);
    }
    // Text that is neither valid UTF-8 nor CP932 gives nothing.
    return ShiftJisToUtf8(bytes);
}

std::string ShownName(std::string_view name)
{
    if (IsValidUtf8(name))
        return std::string(name);
    if (const auto text = EucJpToUtf8(name))
        return *text;
    if (const auto text = ShiftJisToUtf8(name))
        return *text;
    return std::string(name);
}

std::string ShownPath(std::string_view path)
{
    if (IsValidUtf8(path))
        return std::string(path);
    std::string shown;
    // Each slash-separated name is shown on its own: "a/" becomes "a", "/" and an empty last name,
    // so the slashes stay where they were.
    for (std::size_t start = 0;;) {
        const std::size_t slash = path.find('/', start);
        shown += ShownName(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos)
            return shown;
        shown += '/';
        start = slash + 1;
    }
}
