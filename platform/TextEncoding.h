#pragma once
// Text encodings of the files the game reads. The game writes UTF-8; files
// made on a Japanese Windows system hold Shift-JIS (code page 932) and are
// turned into UTF-8 when they are read.

#include <optional>
#include <string>
#include <string_view>

// True when every byte sequence in text is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);

// The Shift-JIS (CP932) bytes as UTF-8, or nothing when they are not CP932.
std::optional<std::string> ShiftJisToUtf8(std::string_view bytes);

// The EUC-JP bytes as UTF-8, or nothing when they are not EUC-JP: for the
// names of folders made under a Japanese locale of an older Linux system.
std::optional<std::string> EucJpToUtf8(std::string_view bytes);

// The bytes as UTF-8: kept when they already are valid UTF-8 (byte-order
// marks at the start are dropped), read as Shift-JIS otherwise. The files'
// readers pass the line they read, so that what follows it in the file does
// not decide how it is read.
std::optional<std::string> DecodeFileText(std::string_view bytes);

// A file or folder name as the player is shown it: UTF-8 as it is; other
// bytes read as EUC-JP (a folder made under a Japanese locale of an older
// Linux system) or as Shift-JIS (from a Windows archive) where they can be;
// failing both, as they are.
std::string ShownName(std::string_view name);

// A path as the player is shown it: each name in it as ShownName shows it,
// so that a folder named in Shift-JIS reads as its name wherever it lies.
std::string ShownPath(std::string_view path);
