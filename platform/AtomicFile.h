#pragma once
// Whole files, written safely and read with a bound.
//
// Writing: the bytes go to a temporary file beside the file (its name and a
// dot and six letters or digits), which is flushed to the disk and then
// renamed over the old file. A crash or a full disk leaves either the old
// file or the new one, never a mixture. While it is written, the temporary
// file is locked; a temporary file that nobody holds locked was left by a
// program that died while saving. Files that belong together (the two
// players' files at the end of a game) have all their temporary files
// written and flushed before the first is renamed, and are then renamed one
// right after the other, so that a crash leaves them both old or both new
// but for the moment between two renames.
//
// Reading: only a regular file is opened, so a FIFO, a device or a folder in
// a file's place never blocks the game or feeds it without end, and only up
// to kMaxReadBytes: every file the game reads is one short line, so anything
// longer is not one of its files.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

constexpr std::size_t kMaxReadBytes = 64 * 1024;

// Why a write failed: the error number the system gave (errno), and what was
// being done, in English, with the system's wording of the error.
struct FileError {
    int number = 0;
    std::string what;
};

// A file that could not be written: its path and the error number the
// system gave (errno), from which the player is told why.
struct FailedWrite {
    std::string path;
    int errorNumber = 0;

    bool operator==(const FailedWrite&) const = default;
};

// Replaces the file at path with bytes. On failure the old file is left as it
// was, no temporary file is left behind, and error (when given) says why.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, FileError* error = nullptr);

// One file of a set written together.
struct FileToWrite {
    std::string path;
    std::string bytes;
};

// Replaces each file with its bytes: every temporary file is written and
// flushed first, then each is renamed over its file, one right after the
// other. A file whose temporary file cannot be written is left as it was
// and the others are still replaced. For each file, whether it was
// replaced; errors (when given) holds, for each file, why not.
std::vector<bool> WriteFilesAtomically(const std::vector<FileToWrite>& files, std::vector<FileError>* errors = nullptr);

// The whole file, or false when it is not a regular file, cannot be opened
// or read, or is longer than kMaxReadBytes.
bool ReadWholeFile(const std::string& path, std::string& bytes);

// A file read to be copied: its bytes and its permission bits (those of the
// file a link leads to). errorNumber says why it could not be read: the
// system's error number, or 0 when it is no regular file or is longer than
// kMaxReadBytes, so none of the game's files.
struct FileToCopy {
    std::string bytes;
    unsigned mode = 0;
    int errorNumber = 0;
};
bool ReadFileToCopy(const std::string& path, FileToCopy& file);

// New files, written as a batch that may hold thousands: none of them ever
// replaces a file already there. Each file's bytes go to a temporary file
// beside it, which is closed at once, so that no descriptor is held per
// file and any number of files can be written under a low open-file limit.
// finish() then flushes the disk once for all of them (syncfs; each file
// on its own where the system refuses that) and renames each temporary
// file to its name, unless a file has that name by then. A crash
// or a full disk leaves each file either there whole or not there; the
// temporary files a crash leaves are not locked, and the next start removes
// them (RemoveAbandonedTemporaryFile). Only the run that holds the data
// folder's lock writes such a batch there.
class NewFilesBatch {
public:
    NewFilesBatch() = default;
    ~NewFilesBatch(); // removes the temporary files finish() did not rename
    NewFilesBatch(const NewFilesBatch&) = delete;
    NewFilesBatch& operator=(const NewFilesBatch&) = delete;

    // Writes the temporary file of path, with the permission bits mode
    // (never wider than a new file gets under the umask). False, with the
    // reason in error (when given), when it cannot be written.
    bool add(const std::string& path, std::string_view bytes, unsigned mode, FileError* error = nullptr);

    // What finish() did with one file.
    enum class Outcome {
        Placed,     // the file is now there with its bytes
        WasThere,   // a file of that name was there already; it is kept
        Failed,     // the file is not there
    };
    struct Result {
        std::vector<Outcome> outcomes; // one for each file added, in order
        FileError error;               // the first failure's reason
    };
    // Flushes the temporary files to the disk, then renames each to its
    // name, calling afterRename (when given) with the number of renames done
    // after each one.
    Result finish(const std::function<void(int renamed)>& afterRename = {});

private:
    struct Pending {
        std::string path;
        std::string tempPath;
    };
    std::vector<Pending> pending_;
    std::vector<bool> added_; // for each add(): whether its temporary file was written
};

// Opens the file for reading, without waiting and only when it is a regular
// file: a FIFO, a device or a folder, or a name that cannot be opened, gives
// -1. The descriptor is closed on exec; the caller closes it.
int OpenRegularFileForReading(const std::string& path);

// The name of the file that a temporary file of this name would replace
// ("Flipstakes3.tsd" for "Flipstakes3.tsd.a8Zq0c"), or nothing when the
// name is not that of a temporary file.
std::optional<std::string> TemporaryFileTarget(std::string_view fileName);

// Removes a temporary file that a dead writer left behind: only a regular
// file that no live writer holds locked. True when it was removed.
bool RemoveAbandonedTemporaryFile(const std::string& path);
