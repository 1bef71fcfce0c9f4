#pragma once
// A text of the game's catalogue as a window shows it: in the language of
// the run, with %1, %2, ... filled in.

#include "qt/QtText.h"
#include "texts/CatalogueText.h"

#include <QString>

#include <initializer_list>
#include <string_view>

inline QString Tr(const CatalogueText& text, std::initializer_list<std::string_view> arguments = {})
{
    return Text(Say(text, arguments));
}
