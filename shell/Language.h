#pragma once
// The language of the game's windows and of what a screen reader hears:
// Japanese, the game's own, or English. The desktop decides, as it does for
// every program that uses gettext: LC_ALL, LC_MESSAGES and LANG name the
// locale of messages (the first one set and not empty), and LANGUAGE, a list
// of languages separated by colons, comes before it unless that locale is C
// or POSIX. Japanese for a Japanese locale and for C or POSIX (the game as
// it was made), English for every other; in LANGUAGE the first entry that
// is Japanese or English decides. `--language ja|en` overrides it for one
// run (CommandLine).

#include <optional>
#include <string_view>

enum class Language {
    Japanese,
    English,
};

// The four variables as the environment gives them; null when unset.
struct LocaleVariables {
    const char* language = nullptr;   // LANGUAGE
    const char* lcAll = nullptr;      // LC_ALL
    const char* lcMessages = nullptr; // LC_MESSAGES
    const char* lang = nullptr;       // LANG
};

// The variables of this process's environment.
LocaleVariables LocaleVariablesOfThisProcess();

// The language those variables ask for.
Language LanguageFor(const LocaleVariables& variables);

// "ja" and "en", as --language takes them and as Qt names them.
std::optional<Language> LanguageNamed(std::string_view code);
const char* LanguageCode(Language language);
