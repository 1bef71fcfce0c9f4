#include "shell/CommandLine.h"

#include <ostream>

CommandLine ReadCommandLine(int argc, const char* const argv[])
{
    if (argc <= 1)
        return {};
    const std::string first = argv[1];
    if (argc == 2 && first == "--help")
        return {CommandLineRequest::Help, {}};
    if (argc == 2 && first == "--version")
        return {CommandLineRequest::Version, {}};
    const bool known = first == "--help" || first == "--version";
    return {CommandLineRequest::Refused, known ? std::string(argv[2]) : first};
}

int AnswerCommandLine(const CommandLine& command, const std::string& version, const std::string& programFolder,
    const std::string& dataFolder, std::ostream& out, std::ostream& err)
{
    switch (command.request) {
    case CommandLineRequest::Play:
        return 0;
    case CommandLineRequest::Version:
        out << "flipstakes " << version << "\n";
        return 0;
    case CommandLineRequest::Help:
        out << "Usage: flipstakes [--help | --version]\n"
               "\n"
               "Flipstakes " << version << ", a card game for two players at one computer: a memory\n"
               "game scored like Blackjack. The user interface is in Japanese. Started\n"
               "without arguments, it opens its title window.\n"
               "\n"
               "  --help     show this help and exit\n"
               "  --version  show the version and exit\n"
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
               "  QT_SCALE_FACTOR  scales every window, e.g. 2 on a high-density screen\n"
               "  QT_QPA_PLATFORM  the window system to use (xcb, wayland, offscreen...)\n"
               "  DISPLAY          the X display to show the windows on\n";
        return 0;
    case CommandLineRequest::Refused:
        break;
    }
    err << "flipstakes: unknown argument '" << command.refused
        << "': the game takes no arguments but --help and --version\n";
    return 2;
}
