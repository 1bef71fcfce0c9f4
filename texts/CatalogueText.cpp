/*
 * Gives catalogue texts in the run's language: Say translates context and source once a function
 * is set, else keeps the source, then FillIn inserts the arguments.
 */
#include "texts/CatalogueText.h"

namespace {

TranslateFunction gTranslate = nullptr;

} // namespace

void SetTranslateFunction(TranslateFunction translate)
{
    gTranslate = translate;
}

std::string Say(const CatalogueText& text, std::initializer_list<std::string_view> arguments)
{
    if (gTranslate)
        return FillIn(gTranslate(text.context, text.source), arguments);
    return FillIn(text.source, arguments);
}

std::string FillIn(std::string_view text, std::initializer_list<std::string_view> arguments)
{
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            // Only one digit is read, so "%12" with one argument gives that argument followed by
            // "2".
            const std::size_t n = static_cast<std::size_t>(text[i + 1] - '1');
            if (n < arguments.size()) {
                out += *(arguments.begin() + n);
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}
