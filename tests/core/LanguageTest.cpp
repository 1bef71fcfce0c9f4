#include "TestSupport.h"

#include "shell/Language.h"

#include <string>

namespace {

// The language of a run, by its environment, as gettext reads it: the
// locale of messages (LC_ALL, then LC_MESSAGES, then LANG, an empty one
// counting as unset), and LANGUAGE before it unless that locale is C or
// POSIX; Japanese for Japanese, C and POSIX, English for anything else.
TEST(LanguageTest, TheLocaleOfMessagesAndLanguageDecideAsGettextDoes)
{
    using enum Language;
    const struct {
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        Language expected;
    } cases[] = {
        {nullptr, nullptr, nullptr, nullptr, Japanese}, // nothing set: C
        {nullptr, nullptr, nullptr, "C", Japanese},
        {nullptr, nullptr, nullptr, "POSIX", Japanese},
        {nullptr, nullptr, nullptr, "C.UTF-8", Japanese},
        {nullptr, nullptr, nullptr, "C.utf8", Japanese},
        {nullptr, nullptr, nullptr, "ja_JP.UTF-8", Japanese},
        {nullptr, nullptr, nullptr, "ja_JP.EUC-JP", Japanese},
        {nullptr, nullptr, nullptr, "ja", Japanese},
        {nullptr, nullptr, nullptr, "en_US.UTF-8", English},
        {nullptr, nullptr, nullptr, "en_GB", English},
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", English},
        {nullptr, nullptr, nullptr, "fr_FR@euro", English},
        {nullptr, nullptr, nullptr, "jam_JM", English}, // Jamaican, not Japanese
        {nullptr, nullptr, nullptr, "", Japanese},      // empty: unset
        // LC_ALL before LC_MESSAGES before LANG; empty ones are passed over.
        {nullptr, "en_US.UTF-8", "ja_JP.UTF-8", "ja_JP.UTF-8", English},
        {nullptr, "ja_JP.UTF-8", "en_US.UTF-8", "en_US.UTF-8", Japanese},
        {nullptr, nullptr, "en_US.UTF-8", "ja_JP.UTF-8", English},
        {nullptr, "", "", "en_US.UTF-8", English},
        {nullptr, "C", nullptr, "en_US.UTF-8", Japanese},
        {nullptr, "C.UTF-8", nullptr, "en_US.UTF-8", Japanese},
        // LANGUAGE, its first entry that is Japanese or English...
        {"en", nullptr, nullptr, "ja_JP.UTF-8", English},
        {"ja", nullptr, nullptr, "en_US.UTF-8", Japanese},
        {"en_GB:ja", nullptr, nullptr, "ja_JP.UTF-8", English},
        {"fr:de:ja:en", nullptr, nullptr, "en_US.UTF-8", Japanese},
        {"::en", nullptr, nullptr, "ja_JP.UTF-8", English},
        {"ja", nullptr, nullptr, "C.UTF-8", Japanese},
        {"en", nullptr, nullptr, "C.UTF-8", English}, // gettext reads LANGUAGE under C.UTF-8
        // ... else the locale, when LANGUAGE names neither.
        {"fr:de", nullptr, nullptr, "ja_JP.UTF-8", Japanese},
        {"fr", nullptr, nullptr, "de_DE.UTF-8", English},
        {"C", nullptr, nullptr, "en_US.UTF-8", English},
        {"", nullptr, nullptr, "en_US.UTF-8", English},
        // Under C or POSIX, or with no locale set, LANGUAGE is passed over.
        {"en", nullptr, nullptr, "C", Japanese},
        {"en", nullptr, nullptr, "POSIX", Japanese},
        {"en", nullptr, nullptr, nullptr, Japanese},
        {"en", "C", nullptr, "ja_JP.UTF-8", Japanese},
    };
    for (const auto& c : cases) {
        auto shown = [](const char* value) { return value ? "\"" + std::string(value) + "\"" : std::string("unset"); };
        SCOPED_TRACE("LANGUAGE=" + shown(c.language) + " LC_ALL=" + shown(c.lcAll) + " LC_MESSAGES="
            + shown(c.lcMessages) + " LANG=" + shown(c.lang));
        EXPECT_EQ(LanguageFor({c.language, c.lcAll, c.lcMessages, c.lang}), c.expected);
    }
}

TEST(LanguageTest, TheCodesAreJaAndEnAlone)
{
    EXPECT_EQ(LanguageNamed("ja"), Language::Japanese);
    EXPECT_EQ(LanguageNamed("en"), Language::English);
    for (const char* other : {"", "JA", "En", "english", "ja_JP", "en_US.UTF-8", "de", "C", "ja "})
        EXPECT_EQ(LanguageNamed(other), std::nullopt) << other;
    for (Language language : {Language::Japanese, Language::English})
        EXPECT_EQ(LanguageNamed(LanguageCode(language)), language);
}

} // namespace
