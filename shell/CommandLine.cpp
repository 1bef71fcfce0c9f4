/*
 * Reads the program's arguments into a CommandLine and answers the request. ReadCommandLine first
 * takes every --language option out of a copy of argv. It then hands the rest to
 * ReadOtherArguments, which picks Play, Help, Version or Refused by what is left.
 * AnswerCommandLine writes help or version to out, or a refusal to err, and returns the exit
 * status. It clears errno first, so that Written can name the error of a failed flush.
 */
#include "shell/CommandLine.h"

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string_view>
#include <vector>

namespace {

// The answer on out has reached its file, or the program says on err that
// it could not be written (a full disk, a closed pipe) and ends with 1. The
// reason is the error of the write that failed (errno was cleared before
// the answer).
int Written(std::ostream& out, std::ostream& err)
{
    out.flush();
    if (out)
        return 0;
    // Read before anything goes to err, since writing to err could itself change errno.
    const int error = errno;
    err << "flipstakes: cannot write the answer to standard output";
    if (error != 0)
        err << ": " << std::strerror(error);
    err << "\n";
    return 1;
}

// The arguments once --language and its value are taken out.
CommandLine ReadOtherArguments(int argc, const char* const argv[])
{
    // Only the program name, or no argument at all when argc is 0: the game is played.
    if (argc <= 1)
        return {};
    const std::string first = argv[1];
    // The short forms GNU programs take as well.
    const bool help = first == "--help" || first == "-h";
    const bool version = first == "--version" || first == "-V";
    // Help and version are answered only when they stand alone: "--help --version" has argc 3 and
    // is refused, naming "--version".
    if (argc == 2 && help)
        return {CommandLineRequest::Help, {}};
    if (argc == 2 && version)
        return {CommandLineRequest::Version, {}};
    const bool known = help || version;
    // Otherwise the first argument is refused, e.g. "play" gives refused "play".
    return {CommandLineRequest::Refused, known ? std::string(argv[2]) : first};
}

} // namespace

CommandLine ReadCommandLine(int argc, const char* const argv[])
{
    // --language VALUE or --language=VALUE, once; a value other than ja or
    // en, a second --language or one without a value is refused, by what
    // was given.
    std::vector<const char*> others(argv, argv + (argc > 0 ? argc : 0));
    std::optional<Language> language;
    for (std::size_t i = 1; i < others.size(); ++i) {
        const std::string_view argument = others[i];
        // A prefix test: rfind from position 0 can match only at the start.
        const bool joined = argument.rfind("--language=", 0) == 0;
        if (argument != "--language" && !joined)
            continue;
        const bool valueFollows = !joined && i + 1 < others.size();
        // 11 is the length of "--language=", so "--language=en" gives "en". A --language that ends
        // the line gets an empty value.
        const std::string_view value = joined ? argument.substr(11) : valueFollows ? others[i + 1] : "";
        const std::optional<Language> named = LanguageNamed(value);
        if (language || !named) {
            // The refusal quotes a separate value too: "--language fr" is refused as "--language
            // fr", while a second "--language en" is refused as "--language" alone.
            const bool givenApart = !language && valueFollows;
            return {CommandLineRequest::Refused, std::string(argument) + (givenApart ? " " + std::string(value) : "")};
        }
        language = named;
        const auto from = others.begin() + static_cast<long>(i);
        // Takes out the option and, in the separate form, its value, so ReadOtherArguments never
        // sees them.
        others.erase(from, from + (joined ? 1 : 2));
        // The entry that moved into slot i is looked at next, after the loop's ++i.
        --i;
    }
    CommandLine command = ReadOtherArguments(static_cast<int>(others.size()), others.data());
    // The language is set on every request, so "--language en --help" gives Help and still carries
    // the language read.
    command.language = language;
    return command;
}

int AnswerCommandLine(const CommandLine& command, const std::string& version, const std::string& programFolder,
    const std::string& dataFolder, std::ostream& out, std::ostream& err)
{
    // Cleared so that Written reports an error from this answer only.
    errno = 0;
    switch (command.request) {
    case CommandLineRequest::Play:
        // Play has nothing to answer: nothing is written and the status is 0.
        return 0;
    case CommandLineRequest::Version:
        out << "flipstakes " << version << "\n";
        return Written(out, err);
    case CommandLineRequest::Help:
        out << "Usage: flipstakes [--help | --version]\n"
               "       flipstakes [--language ja|en]\n"
               "\n"
               "Flipstakes " << version << ", a card game for two players at one computer: a memory\n"
               "game scored like Blackjack. The user interface is in Japanese or English:\n"
               "Japanese under a Japanese locale and under C or POSIX, English under any\n"
               "other (LANGUAGE, LC_ALL, LC_MESSAGES and LANG, as gettext reads them).\n"
               "Started without arguments, it opens its title window.\n"
               "\n"
               "  -h, --help       show this help and exit\n"
               "  -V, --version    show the version and exit\n"
               "  --language LANG  show the game in Japanese (ja) or English (en) this time\n"
               "\n"
               "Card pictures and sound: " << programFolder << "\n"
               "Settings and players:    " << dataFolder << "\n"
               "  (Flipstakes.tdf, and Flipstakes<ID>.tsd for each registered player)\n"
               "\n"
               "Environment:\n"
               "  XDG_DATA_HOME    a copy installed for the whole system keeps each\n"
               "                   player's settings and players in $XDG_DATA_HOME/flipstakes\n"
               "                   (by default ~/.local/share/flipstakes)\n"
               "  HOME             the player's home folder\n"
               "  LANGUAGE, LC_ALL, LC_MESSAGES, LANG\n"
               "                   the language of the windows, as above\n"
               "  QT_SCALE_FACTOR  scales every window, e.g. 2 on a high-density screen\n"
               "  QT_QPA_PLATFORM  the window system to use (xcb, wayland, offscreen...)\n"
               "  DISPLAY          the X display to show the windows on\n"
               "  FLIPSTAKES_DEAL_STRIDE\n"
               "                   a deal number from 1 to 51: every game of the run is\n"
               "                   dealt table number N of the 51 the deal can make, so\n"
               "                   two players who set the same number play the same table\n";
        return Written(out, err);
    case CommandLineRequest::Refused:
        // A refusal leaves the switch for the message below, with exit status 2.
        break;
    }
    err << "flipstakes: unknown argument '" << command.refused
        << "': the game takes no arguments but --help, --version and --language ja|en\n";
    return 2;
}
