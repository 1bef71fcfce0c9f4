#pragma once
// Writing a whole file so that it is never left half written: the bytes go
// to a temporary file in the same folder, which is flushed to the disk and
// then renamed over the old file. A crash or a full disk leaves either the
// old file or the new one, never a mixture.

#include <string>
#include <string_view>

// Replaces the file at path with bytes. On failure the old file is left as it
// was, no temporary file is left behind, and error (when given) says why.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error = nullptr);

// The whole file, or false when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& bytes);
