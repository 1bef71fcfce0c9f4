#pragma once
// The message that tells the player a file could not be written.

#include <string>

// 「path」に書き込めなかったため、保存できませんでした。
std::string SaveFailedMessage(const std::string& path);
