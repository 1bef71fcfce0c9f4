#pragma once
// Whole files, written safely and read with a bound.
//
// Writing: the bytes go to a temporary file beside the file (its name and a
// dot and six letters or digits), which is flushed to the disk and then
// renamed over the old file. A crash or a full disk leaves either the old
// file or the new one, never a mixture. While it is written, the temporary
// file is locked; a temporary file that nobody holds locked was left by a
// program that died while saving.
//
// Reading: only a regular file is opened, so a FIFO, a device or a folder in
// a file's place never blocks the game or feeds it without end, and only up
// to kMaxReadBytes: every file the game reads is one short line, so anything
// longer is not one of its files.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

constexpr std::size_t kMaxReadBytes = 64 * 1024;

// Replaces the file at path with bytes. On failure the old file is left as it
// was, no temporary file is left behind, and error (when given) says why.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error = nullptr);

// The whole file, or false when it is not a regular file, cannot be opened
// or read, or is longer than kMaxReadBytes.
bool ReadWholeFile(const std::string& path, std::string& bytes);

// The name of the file that a temporary file of this name would replace
// ("Flipstakes3.tsd" for "Flipstakes3.tsd.a8Zq0c"), or nothing when the
// name is not that of a temporary file.
std::optional<std::string> TemporaryFileTarget(std::string_view fileName);

// Removes a temporary file that a dead writer left behind: only a regular
// file that no live writer holds locked. True when it was removed.
bool RemoveAbandonedTemporaryFile(const std::string& path);
