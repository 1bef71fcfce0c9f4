/*
 * Checks ReadCommandLine, which turns the argument list into a request (Play, Help, Version or
 * Refused) together with the first rejected text and an optional language. It also checks
 * AnswerCommandLine, which writes help or the version to one stream or a refusal to the other, and
 * returns the exit status. Read prepends the program name, so each case lists only the arguments.
 * The reading tests run case tables through Read, while the answer tests write to string streams
 * or to a stream whose every write fails.
 */
#include "TestSupport.h"

#include "shell/CommandLine.h"

#include <cerrno>
#include <optional>
#include <sstream>
#include <vector>

namespace {

// The vector is taken by value, so inserting the program name leaves the caller's list alone; the
// count passed includes that name.
CommandLine Read(std::vector<const char*> arguments)
{
    arguments.insert(arguments.begin(), "flipstakes");
    return ReadCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLineTest, OnlyHelpAndVersionAreTakenAndEachAlone)
{
    // refused is the text of the first argument not accepted, and it is empty when the line is
    // accepted.
    const struct {
        std::vector<const char*> arguments;
        CommandLineRequest request;
        const char* refused;
    } cases[] = {
        {{}, CommandLineRequest::Play, ""},
        {{"--help"}, CommandLineRequest::Help, ""},
        {{"--version"}, CommandLineRequest::Version, ""},
        {{"-h"}, CommandLineRequest::Help, ""},
        {{"-V"}, CommandLineRequest::Version, ""},
        {{"-v"}, CommandLineRequest::Refused, "-v"},
        {{"-H"}, CommandLineRequest::Refused, "-H"},
        {{"-hV"}, CommandLineRequest::Refused, "-hV"},
        {{"-h", "-V"}, CommandLineRequest::Refused, "-V"},
        {{"--HELP"}, CommandLineRequest::Refused, "--HELP"},
        {{"--help=1"}, CommandLineRequest::Refused, "--help=1"},
        {{"help"}, CommandLineRequest::Refused, "help"},
        {{""}, CommandLineRequest::Refused, ""},
        {{"-platform", "xcb"}, CommandLineRequest::Refused, "-platform"},
        {{"--help", "--version"}, CommandLineRequest::Refused, "--version"},
        {{"--version", "extra"}, CommandLineRequest::Refused, "extra"},
        {{"card.gif", "--help"}, CommandLineRequest::Refused, "card.gif"},
    };
    for (const auto& c : cases) {
        std::string line;
        // Brackets keep an empty argument visible in the trace.
        for (const char* argument : c.arguments)
            line += std::string(" [") + argument + "]";
        SCOPED_TRACE(line);
        const CommandLine command = Read(c.arguments);
        EXPECT_EQ(command.request, c.request);
        EXPECT_EQ(command.refused, c.refused);
    }
}

TEST(CommandLineTest, TheAnswersGoToTheirStreamWithTheirExitStatus)
{
    // onOut says whether the answer belongs on out (true) or on err.
    const struct {
        CommandLine command;
        int status;
        bool onOut;
    } cases[] = {
        {{CommandLineRequest::Help, {}}, 0, true},
        {{CommandLineRequest::Version, {}}, 0, true},
        {{CommandLineRequest::Refused, "--bogus"}, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        std::ostringstream out, err;
        EXPECT_EQ(AnswerCommandLine(c.command, "9.8", "/data", "/files", out, err), c.status);
        // Exactly one of the two streams must receive text.
        EXPECT_EQ(out.str().empty(), !c.onOut);
        EXPECT_EQ(err.str().empty(), c.onOut);
    }
}

TEST(CommandLineTest, TheHelpNamesThisCopysFoldersAndTheEnvironmentItReads)
{
    std::ostringstream out, err;
    AnswerCommandLine({CommandLineRequest::Help, {}}, "9.8", "/usr/share/flipstakes",
        "/home/u/.local/share/flipstakes", out, err);
    const std::string help = out.str();
    // rfind from position 0 matches only at the start, so help must open with the usage line.
    EXPECT_EQ(help.rfind("Usage: flipstakes [--help | --version]\n", 0), 0u) << help;
    for (const char* needed : {"Flipstakes 9.8", "--help", "--version", "Japanese", "--language", "English",
             "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG",
             "Card pictures and sound: /usr/share/flipstakes\n",
             "Settings and players:    /home/u/.local/share/flipstakes\n", "Flipstakes.tdf",
             "Flipstakes<ID>.tsd", "XDG_DATA_HOME", "HOME", "QT_SCALE_FACTOR", "QT_QPA_PLATFORM", "DISPLAY"})
        EXPECT_NE(help.find(needed), std::string::npos) << needed;
    std::istringstream lines(help);
    // Every help line is at most 79 characters.
    for (std::string line; std::getline(lines, line);)
        EXPECT_LE(line.size(), 79u) << "fits a terminal: " << line;
}

// A stream whose file is full: every write fails.
class FullDevice : public std::streambuf {
protected:
    // A single-character write sets ENOSPC and returns eof, so the stream fails.
    int overflow(int) override
    {
        errno = ENOSPC;
        return traits_type::eof();
    }
    // A bulk write reports zero characters written and sets ENOSPC.
    std::streamsize xsputn(const char*, std::streamsize) override
    {
        errno = ENOSPC;
        return 0;
    }
};

TEST(CommandLineTest, AnAnswerThatCannotBeWrittenIsSaidOnStandardErrorWithStatusOne)
{
    // Help and version both write to out, so both must report the failure.
    for (const CommandLineRequest request : {CommandLineRequest::Help, CommandLineRequest::Version}) {
        FullDevice full;
        std::ostream out(&full);
        std::ostringstream err;
        EXPECT_EQ(AnswerCommandLine({request, {}}, "9.8", "/d", "/f", out, err), 1);
        // The reason after the colon is the text for ENOSPC, which shows that the answer reports
        // errno.
        EXPECT_EQ(err.str(), "flipstakes: cannot write the answer to standard output: No space left on device\n");
    }
}

TEST(CommandLineTest, TheHelpNamesTheShortFormsAndTheNumberedDeal)
{
    std::ostringstream out, err;
    AnswerCommandLine({CommandLineRequest::Help, {}}, "9.8", "/d", "/f", out, err);
    for (const char* needed : {"-h, --help", "-V, --version", "FLIPSTAKES_DEAL_STRIDE", "1 to 51", "same table"})
        EXPECT_NE(out.str().find(needed), std::string::npos) << needed;
}

TEST(CommandLineTest, TheVersionAndTheRefusalAreOneLineEach)
{
    std::ostringstream out, err;
    // The same streams are reused, so out holds only the version line and err only the refusal.
    AnswerCommandLine({CommandLineRequest::Version, {}}, "9.8", "/d", "/f", out, err);
    EXPECT_EQ(out.str(), "flipstakes 9.8\n");
    AnswerCommandLine({CommandLineRequest::Refused, "--fullscreen"}, "9.8", "/d", "/f", out, err);
    EXPECT_EQ(err.str(),
        "flipstakes: unknown argument '--fullscreen': the game takes no arguments but --help, --version and "
        "--language ja|en\n");
}

TEST(CommandLineTest, TheLanguageIsTakenOnceBeforeOrAfterTheOthers)
{
    // language holds the value expected from --language, either as a separate argument or after
    // "=".
    const struct {
        std::vector<const char*> arguments;
        CommandLineRequest request;
        const char* refused;
        // Only lowercase en and ja are accepted; a bad value is refused as the option and value
        // joined by a space, and a repeated option is refused at its second appearance.
        std::optional<Language> language;
    } cases[] = {
        {{"--language", "en"}, CommandLineRequest::Play, "", Language::English},
        {{"--language", "ja"}, CommandLineRequest::Play, "", Language::Japanese},
        {{"--language=en"}, CommandLineRequest::Play, "", Language::English},
        {{"--language", "en", "--help"}, CommandLineRequest::Help, "", Language::English},
        {{"--version", "--language=ja"}, CommandLineRequest::Version, "", Language::Japanese},
        {{"--language", "en", "extra"}, CommandLineRequest::Refused, "extra", Language::English},
        {{"--language", "fr"}, CommandLineRequest::Refused, "--language fr", std::nullopt},
        {{"--language", "EN"}, CommandLineRequest::Refused, "--language EN", std::nullopt},
        {{"--language", "en_US"}, CommandLineRequest::Refused, "--language en_US", std::nullopt},
        {{"--language="}, CommandLineRequest::Refused, "--language=", std::nullopt},
        {{"--language"}, CommandLineRequest::Refused, "--language", std::nullopt},
        {{"--language", "--help"}, CommandLineRequest::Refused, "--language --help", std::nullopt},
        {{"--language", "en", "--language", "en"}, CommandLineRequest::Refused, "--language", std::nullopt},
        {{"--language=ja", "--language=en"}, CommandLineRequest::Refused, "--language=en", std::nullopt},
        {{"-language", "en"}, CommandLineRequest::Refused, "-language", std::nullopt},
    };
    for (const auto& c : cases) {
        std::string line;
        for (const char* argument : c.arguments)
            line += std::string(" [") + argument + "]";
        SCOPED_TRACE(line);
        const CommandLine command = Read(c.arguments);
        EXPECT_EQ(command.request, c.request);
        EXPECT_EQ(command.refused, c.refused);
        // Language is compared only for accepted lines; the nullopt given for refusals is never
        // checked.
        if (c.request != CommandLineRequest::Refused) {
            EXPECT_EQ(command.language, c.language);
        }
    }
}

} // namespace
