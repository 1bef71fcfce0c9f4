#pragma once
// One text of the game's catalogue (Catalogue.h): the part of the game it
// belongs to (Qt's translation context) and its source text, in Japanese,
// the game's own language. Say() gives it in the language of the run.

#include <initializer_list>
#include <string>
#include <string_view>

// lupdate finds every text of the catalogue by this mark; the mark itself
// gives the source text unchanged, as Qt's own does.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

struct CatalogueText {
    const char* context;
    const char* source;
};

// The text in the language of the run, with %1, %2, ... replaced by the
// arguments in order.
std::string Say(const CatalogueText& text, std::initializer_list<std::string_view> arguments = {});

// How a text is found in the language of the run: by its context and
// source text. Without one, every text is its source text; the program
// sets Qt's translation (QCoreApplication::translate).
using TranslateFunction = std::string (*)(const char* context, const char* source);
void SetTranslateFunction(TranslateFunction translate);

// %1, %2, ... in a text replaced by the arguments in order; a number with no
// argument stays as it is.
std::string FillIn(std::string_view text, std::initializer_list<std::string_view> arguments);
