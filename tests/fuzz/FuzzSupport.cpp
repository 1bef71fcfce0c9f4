/*
 * Gives all fuzz targets in one process a shared scratch folder, plus the file helpers and the
 * check they use. RunFolder keeps the path in a function-local static, so the first FuzzGame makes
 * the folder and registers RemoveRunFolder with atexit, and each later FuzzGame reuses that
 * folder. Require prints what failed and the input, passed through Quoted so every byte is
 * readable, then aborts.
 */
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// mkdtemp fills the XXXXXX in place, so pattern itself becomes the new folder's path. Without a
// folder no target can run, hence the abort.
std::string MakeRunFolder()
{
    std::string base;
    if (const char* tmp = std::getenv("TMPDIR"); tmp && *tmp)
        base = tmp;
    else if (access("/dev/shm", W_OK | X_OK) == 0)
        base = "/dev/shm";
    else
        base = "/tmp";
    std::string pattern = base + "/flipstakes-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        std::perror(("cannot make a folder under " + base).c_str());
        std::abort();
    }
    return pattern;
}

std::string& RunFolder()
{
    static std::string folder;
    return folder;
}

void RemoveRunFolder()
{
    // Errors are dropped, since this runs from atexit and nothing is left to report them to.
    std::error_code ignored;
    std::filesystem::remove_all(RunFolder(), ignored);
}

} // namespace

FuzzGame::FuzzGame()
{
    if (RunFolder().empty()) {
        RunFolder() = MakeRunFolder();
        std::atexit(RemoveRunFolder);
    }
    programFolder = RunFolder();
    dataFolder = RunFolder();
}

void PutFile(const std::string& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // The stream is tested after close, so a failed write or close stops the run, not only a
    // failed open.
    Require(static_cast<bool>(out), "the input could not be written to " + path, bytes);
}

void RemoveFile(const std::string& path)
{
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

std::string Quoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte >= 0x20 && byte < 0x7F) {
            out += c;
        } else {
            // Any other byte becomes four characters, such as 0x0A written as \x0A. The buffer
            // holds those four and the terminator.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        }
    }
    return out + "\"";
}

void Require(bool condition, std::string_view what, std::string_view input)
{
    if (condition)
        return;
    std::fprintf(stderr, "\n*** %.*s\n*** input: %s\n", static_cast<int>(what.size()), what.data(),
        Quoted(input).c_str());
    std::abort();
}
