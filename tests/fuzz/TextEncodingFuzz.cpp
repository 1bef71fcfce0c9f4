// Fuzz target: the decoding of a file's bytes. Whatever decodes is valid
// UTF-8, and the game writes text as UTF-8 unchanged, so decoded text must
// decode again to itself.

#include "FuzzSupport.h"

#include "platform/TextEncoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input = Bytes(data, size);
    if (const auto sjis = ShiftJisToUtf8(input))
        Require(IsValidUtf8(*sjis), "Shift-JIS turned into " + Quoted(*sjis) + ", which is not UTF-8", input);

    const auto text = DecodeFileText(input);
    if (!text)
        return 0;
    Require(IsValidUtf8(*text), "decoded into " + Quoted(*text) + ", which is not UTF-8", input);
    const auto again = DecodeFileText(*text);
    Require(again && *again == *text,
        "decoded into " + Quoted(*text) + ", which decodes again into " + (again ? Quoted(*again) : "nothing"),
        input);
    return 0;
}
