#pragma once
// The game's texts are UTF-8 std::strings; the windows show QStrings.

#include <QString>

#include <string>

inline QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}
