#include "shell/Language.h"

#include <cstdlib>
#include <string>

namespace {

std::string_view Set(const char* value)
{
    return value ? std::string_view(value) : std::string_view();
}

// The language part of a locale name, language[_territory][.codeset][@modifier].
std::string_view LanguagePart(std::string_view locale)
{
    return locale.substr(0, locale.find_first_of("_.@"));
}

// C and POSIX, with or without a codeset: the game's own language. Only
// "C" and "POSIX" themselves make gettext pass LANGUAGE over; "C.UTF-8"
// does not.
bool IsPlainLocale(std::string_view locale)
{
    return locale == "C" || locale == "POSIX";
}

std::optional<Language> LanguageOfLocale(std::string_view locale)
{
    const std::string_view language = LanguagePart(locale);
    if (language == "ja" || language == "C" || language == "POSIX")
        return Language::Japanese;
    if (language == "en")
        return Language::English;
    return std::nullopt;
}

} // namespace

LocaleVariables LocaleVariablesOfThisProcess()
{
    return {std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")};
}

Language LanguageFor(const LocaleVariables& variables)
{
    // The locale of messages: an empty variable counts as unset.
    std::string_view locale = "C";
    for (const char* variable : {variables.lcAll, variables.lcMessages, variables.lang}) {
        if (!Set(variable).empty()) {
            locale = Set(variable);
            break;
        }
    }
    if (!IsPlainLocale(locale)) {
        std::string_view list = Set(variables.language);
        while (!list.empty()) {
            const std::size_t colon = list.find(':');
            const std::string_view entry = list.substr(0, colon);
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
            // C and POSIX name no language here.
            if (entry.empty() || IsPlainLocale(LanguagePart(entry)))
                continue;
            if (const auto language = LanguageOfLocale(entry))
                return *language;
        }
    }
    return LanguageOfLocale(locale).value_or(Language::English);
}

std::optional<Language> LanguageNamed(std::string_view code)
{
    if (code == "ja")
        return Language::Japanese;
    if (code == "en")
        return Language::English;
    return std::nullopt;
}

const char* LanguageCode(Language language)
{
    return language == Language::English ? "en" : "ja";
}
