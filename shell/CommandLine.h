#pragma once
// The program's command line. The game takes no arguments but --help and
// --version (or -h and -V); both are answered before the window system is
// touched, so they work without a display. `--language ja|en` (or
// --language=ja) chooses the language of the windows for this run, and may
// stand before or after the others. Anything else is refused with exit
// status 2. An answer that cannot be written (standard output on a full
// disk) is said on standard error, with exit status 1.

#include "platform/DataFolder.h"
#include "shell/Language.h"

#include <iosfwd>
#include <optional>
#include <string>

enum class CommandLineRequest {
    Play,    // no arguments: the game starts
    Help,    // --help, -h
    Version, // --version, -V
    Refused, // anything else
};

struct CommandLine {
    CommandLineRequest request = CommandLineRequest::Play;
    std::string refused; // the first argument not taken
    std::optional<Language> language = std::nullopt; // --language, when given
};

CommandLine ReadCommandLine(int argc, const char* const argv[]);

// Answers a request other than Play on out (help, version) or err (a
// refusal) and returns the program's exit status: 0, 1 when out could not
// be written, or 2 for a refusal.
// The help names the folders of this copy: programFolder with card/ and
// sound/, and dataFolder with the settings and player files.
int AnswerCommandLine(const CommandLine& command, const std::string& version, const std::string& programFolder,
    const std::string& dataFolder, std::ostream& out, std::ostream& err);
