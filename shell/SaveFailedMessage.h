#pragma once
// The message that tells the player a file could not be written, and why.

#include "platform/AtomicFile.h"

#include <string>

// 「path」に書き込めなかったため、保存できませんでした。 followed by the
// reason, in full-width brackets, from the error number the write met
// (errno): a full disk, no permission, a missing folder, a folder in the
// file's place, or another error. A folder named in Shift-JIS or EUC-JP is
// shown by its name, as the card-back chooser shows it.
std::string SaveFailedMessage(const std::string& path, int errorNumber);
std::string SaveFailedMessage(const FailedWrite& failed);

// The reason alone: "（ディスクがいっぱいです）" and so on.
std::string SaveFailedReason(int errorNumber);
